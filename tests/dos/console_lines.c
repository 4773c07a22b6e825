/* Questions asked the old way: printf at gotoxy positions, then gets and
 * scanf reading what the user types, edited as DOS edits a line. */
#include <conio.h>
#include <stdio.h>

int main(void)
{
    char name[30];
    int age;

    clrscr();
    gotoxy(5, 3);
    printf("Your name? ");
    if (gets(name) == NULL)
        name[0] = '\0';
    gotoxy(5, 5);
    printf("Your age? ");
    if (scanf("%d", &age) != 1)
        age = -1;
    fflush(stdin);
    gotoxy(5, 7);
    printf("%s is %d.\n", name, age);
    printf("Press a key.");
    getch();
    return 0;
}
