/* CONFORM: an order form in a conio window. Up and Down (or Tab and
 * Enter) move between the fields, typing fills the one in hand, F10 or
 * Enter on the last field accepts it and Esc leaves it empty. */
#include <conio.h>
#include <string.h>

#define FIELDS 3
#define WIDTH 20

#define KEY_UP 72
#define KEY_DOWN 80
#define KEY_F10 68

static const char *labels[FIELDS] = { "Name", "Town", "Items" };
static char values[FIELDS][WIDTH + 1];

static void show_field(int i, int current)
{
    gotoxy(10, 2 + i * 2);
    textattr(current ? (BLACK | (CYAN << 4)) : (WHITE | (BLUE << 4)));
    cprintf("%-*s", WIDTH, values[i]);
    textattr(YELLOW | (BLUE << 4));
}

static void draw_form(void)
{
    int i;
    window(20, 6, 60, 15);
    textattr(YELLOW | (BLUE << 4));
    clrscr();
    gotoxy(14, 1);
    cputs("ORDER FORM");
    for (i = 0; i < FIELDS; i++) {
        gotoxy(2, 2 + i * 2);
        cprintf("%s:", labels[i]);
        show_field(i, i == 0);
    }
    gotoxy(2, 9);
    cputs("F10 accepts, Esc leaves");
}

int main(void)
{
    int field = 0, key, done = 0, len, i;

    for (i = 0; i < FIELDS; i++)
        values[i][0] = '\0';
    textattr(LIGHTGRAY);
    clrscr();
    draw_form();
    while (!done) {
        len = (int)strlen(values[field]);
        gotoxy(10 + len, 2 + field * 2);
        key = getch();
        if (key == 0) {
            key = getch();
            show_field(field, 0);
            if (key == KEY_UP && field > 0)
                field--;
            else if (key == KEY_DOWN && field < FIELDS - 1)
                field++;
            else if (key == KEY_F10)
                done = 1;
            show_field(field, 1);
        } else if (key == 27) {
            for (i = 0; i < FIELDS; i++)
                values[i][0] = '\0';
            done = 2;
        } else if (key == '\r' || key == '\t') {
            show_field(field, 0);
            if (field == FIELDS - 1 && key == '\r')
                done = 1;
            else
                field = (field + 1) % FIELDS;
            show_field(field, 1);
        } else if (key == '\b') {
            if (len > 0) {
                values[field][len - 1] = '\0';
                show_field(field, 1);
            }
        } else if (key >= ' ' && len < WIDTH) {
            values[field][len] = (char)key;
            values[field][len + 1] = '\0';
            show_field(field, 1);
        }
    }

    window(1, 1, 80, 25);
    textattr(LIGHTGRAY);
    clrscr();
    if (done == 1)
        cprintf("Order: %s of %s, %s items.\r\n", values[0], values[1], values[2]);
    else
        cputs("No order.\r\n");
    return 0;
}
