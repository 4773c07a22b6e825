/* An old program's habits in a real terminal: the screen through a far
 * pointer made from a number, printf at a gotoxy position, bioskey, and
 * the keyboard drained through the BIOS data area. */
#include <bios.h>
#include <conio.h>
#include <dos.h>
#include <stdio.h>

int main(void)
{
    char far *screen = (char far *)0xB8000000L;
    unsigned short far *head = (unsigned short far *)MK_FP(0x40, 0x1A);
    unsigned short far *tail = (unsigned short far *)MK_FP(0x40, 0x1C);
    int key;

    if (!zfdos_video_alias()) {
        fprintf(stderr, "far_number: 0xB8000000 could not be mapped\n");
        return 2;
    }
    clrscr();
    screen[(24 * 80 + 79) * 2] = 'E'; /* the last cell */
    screen[(24 * 80 + 79) * 2 + 1] = 0x4F;
    gotoxy(10, 5);
    printf("Press a key: ");
    key = bioskey(0);
    gotoxy(10, 7);
    printf("scan %02X char %02X\n", key >> 8, key & 0xFF);
    delay(300);
    while (*head != *tail) /* whatever else was typed meanwhile */
        getch();
    printf("Any key ends.");
    bioskey(0);
    return 0;
}
