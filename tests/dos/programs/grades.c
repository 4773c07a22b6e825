/*
 *  GRADES.C   a class average, asked line by line
 *
 *  Asks for the class, the number of pupils, then each pupil's name and
 *  mark, and prints the list with the average and the best.  Works the
 *  same from a file:   GRADES < CLASS.IN > CLASS.OUT
 *
 *  Exit status 0, 1 when the answers make no sense, 2 when there are
 *  none at all.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <ctype.h>

#define MAXP 20

char cls[40];
char name[MAXP][16];
int mark[MAXP];
int npupils;

void stop(msg, code)
char *msg;
int code;
{
    fprintf(stderr, "GRADES: %s\n", msg);
    exit(code);
}

/* a whole number, asked again until one comes */
int asknum(prompt, lo, hi)
char *prompt;
int lo, hi;
{
    int n, tries;

    for (tries = 0; tries < 3; tries++) {
        printf("%s (%d-%d): ", prompt, lo, hi);
        n = -1;
        if (scanf("%d", &n) == EOF)
            stop("no more answers", 2);
        fflush(stdin);
        if (n >= lo && n <= hi)
            return n;
        puts("  Out of range, try again.");
    }
    stop("three wrong answers", 1);
    return 0;
}

int yes(prompt)
char *prompt;
{
    int c, answer;

    printf("%s (Y/N)? ", prompt);
    answer = 0;
    while ((c = getchar()) != '\n' && c != EOF)
        if (!answer && !isspace(c))
            answer = toupper(c);
    return answer == 'Y';
}

void report()
{
    int i, best, total;
    char stars[21];

    total = 0;
    best = 0;
    putchar('\n');
    printf("%-15s %5s\n", "Pupil", "Mark");
    printf("%-15s %5s\n", "-----", "----");
    for (i = 0; i < npupils; i++) {
        memset(stars, '*', mark[i] / 5);
        stars[mark[i] / 5] = '\0';
        printf("%-15s %5d  %s\n", name[i], mark[i], stars);
        total += mark[i];
        if (mark[i] > mark[best])
            best = i;
    }
    printf("\nClass %s: %d pupils, average %d.%d, best %s\n", cls, npupils,
           total / npupils, (total * 10 / npupils) % 10, name[best]);
}

int main()
{
    int i;
    char *p;

    puts("GRADES 2.0");
    printf("Class: ");
    if (gets(cls) == NULL)
        stop("no class given", 2);
    for (p = cls; *p; p++)
        *p = toupper(*p);
    if (cls[0] == '\0')
        stop("no class given", 2);
    do {
        npupils = asknum("How many pupils", 1, MAXP);
        for (i = 0; i < npupils; i++) {
            printf("Name of pupil %d: ", i + 1);
            if (gets(name[i]) == NULL)
                stop("no more answers", 2);
            if (name[i][0] == '\0')
                sprintf(name[i], "Pupil %d", i + 1);
            mark[i] = asknum("Mark", 0, 100);
        }
        report();
    } while (yes("\nAnother try"));
    fputs("Goodbye.\n", stdout);
    return 0;
}
