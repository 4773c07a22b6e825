/*
 *  NOTEBOOK.C   one-line notes kept in C:\NOTES\NOTES.TXT
 *
 *  NOTEBOOK ADD text...    adds a note
 *  NOTEBOOK LIST           lists them, numbered
 *  NOTEBOOK DEL n          deletes note n (through a temporary file)
 *  NOTEBOOK FIND word      the notes holding word, any case
 *  NOTEBOOK INFO           sizes, and the binary count file checked
 *  NOTEBOOK EXPORT file    copies the notes, CR LF, to a file of its own
 *
 *  NOTES.CNT holds the number of notes as a long, written with fwrite.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <ctype.h>
#include <dir.h>
#include <io.h>

/* Runs one command on a text file of notes, one to a line, and ends. A note's number is just its
   line's position, so a deletion renumbers the notes after it. add and del change the text file
   and then rewrite the count file; info compares the two. Failures go through fail, which does not
   return, so the code after a check can rely on it. */
#define NOTEDIR  "C:\\NOTES"
#define NOTEFILE "C:\\NOTES\\NOTES.TXT"
#define CNTFILE  "C:\\NOTES\\NOTES.CNT"

char line[200];

void fail(what, name)
char *what, *name;
{
    fprintf(stderr, "NOTEBOOK: %s %s\n", what, name);
    exit(1);
}

void setcount(n)
long n;
{
    FILE *f;

    if ((f = fopen(CNTFILE, "wb")) == NULL)
        fail("cannot write", CNTFILE);
    fwrite(&n, sizeof n, 1, f);
    fclose(f);
}

long count()
{
    FILE *f;
    long n;
    int c;

    n = 0;
    if ((f = fopen(NOTEFILE, "r")) == NULL)
        return 0;
    while ((c = fgetc(f)) != EOF)
        if (c == '\n')
            n++;
    fclose(f);
    return n;
}

void add(argc, argv)
int argc;
char **argv;
{
    FILE *f;
    int i;

    if (access(NOTEDIR, 0) != 0 && mkdir(NOTEDIR) != 0)
        fail("cannot make", NOTEDIR);
    if ((f = fopen(NOTEFILE, "a")) == NULL)
        fail("cannot open", NOTEFILE);
    /* The arguments become one line again: a space after each but the last, which gets the newline
       that count looks for. */
    for (i = 2; i < argc; i++)
        fprintf(f, i < argc - 1 ? "%s " : "%s\n", argv[i]);
    if (ferror(f))
        fail("cannot write", NOTEFILE);
    fclose(f);
    /* Must follow fclose: count opens the file again and would miss text still in the buffer. */
    setcount(count());
    printf("Note %ld added.\n", count());
}

void list(word)
char *word;
{
    FILE *f;
    int n, shown;
    char up[200], *p;

    if ((f = fopen(NOTEFILE, "r")) == NULL)
        fail("no notes in", NOTEFILE);
    n = shown = 0;
    while (fgets(line, sizeof line, f) != NULL) {
        n++;
        /* The search uses an upper-case copy, so line prints as written. strupr changes word
           itself, in place; with NULL the test stops before reaching it. */
        strcpy(up, line);
        for (p = up; *p; p++)
            *p = toupper(*p);
        if (word == NULL || strstr(up, strupr(word)) != NULL) {
            printf("%3d  ", n);
            fputs(line, stdout);
            shown++;
        }
    }
    fclose(f);
    printf("%d of %d notes\n", shown, n);
}

void del(which)
int which;
{
    FILE *in, *out;
    char tmp[L_tmpnam];
    int n;

    if ((in = fopen(NOTEFILE, "r")) == NULL)
        fail("no notes in", NOTEFILE);
    tmpnam(tmp);
    if ((out = fopen(tmp, "w")) == NULL)
        fail("cannot make", tmp);
    n = 0;
    while (fgets(line, sizeof line, in) != NULL)
        if (++n != which)
            fputs(line, out);
    fclose(in);
    fclose(out);
    /* Tested after the copy because n is known only now. A bad number, such as the 0 atoi gives
       for a word, drops the copy and leaves the notes as they were. */
    if (which < 1 || which > n) {
        remove(tmp);
        sprintf(line, "%d", which);
        fail("no such note:", line);
    }
    /* DOS will not rename onto an existing file, so the old one goes first. */
    remove(NOTEFILE);
    if (rename(tmp, NOTEFILE) != 0)
        fail("cannot rename", tmp);
    setcount(n - 1L);
    printf("Note %d deleted, %d left.\n", which, n - 1);
}

void info()
{
    FILE *f;
    long size, n, saved;
    char buf[64];
    int got, blocks;

    if ((f = fopen(NOTEFILE, "rb")) == NULL)
        fail("no notes in", NOTEFILE);
    fseek(f, 0L, SEEK_END);
    size = ftell(f);
    rewind(f);
    blocks = 0;
    /* Counts blocks of 64 and a short last one: 130 bytes make 3. feof then tells the end from a
       read error. */
    while ((got = fread(buf, 1, sizeof buf, f)) > 0)
        blocks++;
    if (!feof(f))
        fail("cannot read", NOTEFILE);
    fseek(f, -2L, SEEK_END);
    got = fgetc(f);
    fclose(f);
    n = count();
    /* A count is never negative, so a missing count file shows as differs. */
    saved = -1;
    if ((f = fopen(CNTFILE, "rb")) != NULL) {
        fread(&saved, sizeof saved, 1, f);
        fclose(f);
    }
    printf("%s: %ld bytes in %d blocks, %ld notes (count file %s)\n", NOTEFILE, size,
           blocks, n, saved == n ? "agrees" : "differs");
    printf("Last character '%c'\n", got);
}

void export(name)
char *name;
{
    FILE *in, *out;
    int c, lines;

    if ((in = fopen(NOTEFILE, "r")) == NULL)
        fail("no notes in", NOTEFILE);
    if ((out = fopen(name, "wb")) == NULL)
        fail("cannot make", name);
    lines = 0;
    while ((c = getc(in)) != EOF) {
        if (c == '\n') {
            /* Text mode reads CR LF as a lone newline and binary output adds nothing, so the CR is
               put back here. */
            putc('\r', out);
            lines++;
        }
        putc(c, out);
    }
    fclose(in);
    fclose(out);
    printf("%d lines to %s\n", lines, name);
}

int main(argc, argv)
int argc;
char **argv;
{
    char cmd[8];

    if (argc < 2) {
        fprintf(stderr, "usage: NOTEBOOK ADD|LIST|DEL|FIND|INFO|EXPORT ...\n");
        return 1;
    }
    /* strncpy adds no terminator when the argument fills all 7 characters. Seven is one more than
       EXPORT needs, so a longer word still fails to match. */
    strncpy(cmd, argv[1], 7);
    cmd[7] = '\0';
    strupr(cmd);
    if (strcmp(cmd, "ADD") == 0 && argc > 2)
        add(argc, argv);
    else if (strcmp(cmd, "LIST") == 0)
        list(NULL);
    else if (strcmp(cmd, "FIND") == 0 && argc > 2)
        list(argv[2]);
    else if (strcmp(cmd, "DEL") == 0 && argc > 2)
        del(atoi(argv[2]));
    else if (strcmp(cmd, "INFO") == 0)
        info();
    else if (strcmp(cmd, "EXPORT") == 0 && argc > 2)
        export(argv[2]);
    else
        fail("unknown command", argv[1]);
    return 0;
}
