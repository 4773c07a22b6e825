/*
 *  DIRSUM.C   what is in a directory tree, and how long it took
 *
 *  usage:  DIRSUM [path]           (default: the current directory)
 *
 *  Walks the tree with findfirst/findnext and chdir, prints each
 *  directory's files, dates and sizes, the totals and the free space,
 *  and appends a line to C:\DIRSUM.LOG.  Waits 5 seconds at the end, or
 *  until a key; the key's count is the exit status.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <ctype.h>
#include <time.h>
#include <conio.h>
#include <dos.h>
#include <dir.h>
#include <bios.h>

long tbytes;
int tfiles, tdirs;

void walk(depth)
int depth;
{
    struct ffblk ff;
    char here[MAXPATH];
    int done, n;
    long bytes;

    getcwd(here, MAXPATH);
    printf("%s\n", here);
    n = 0;
    bytes = 0;
    done = findfirst("*.*", &ff, FA_DIREC);
    while (!done) {
        if (!(ff.ff_attrib & FA_DIREC)) {
            printf("%*s%-12s %8ld  %02d-%02d-%04d %2d:%02d\n", depth * 2 + 2, "",
                   ff.ff_name, ff.ff_fsize, (ff.ff_fdate >> 5) & 0x0F, ff.ff_fdate & 0x1F,
                   (ff.ff_fdate >> 9) + 1980, ff.ff_ftime >> 11, (ff.ff_ftime >> 5) & 0x3F);
            n++;
            bytes += ff.ff_fsize;
        }
        done = findnext(&ff);
    }
    printf("%*s%d files, %ld bytes\n", depth * 2 + 2, "", n, bytes);
    tfiles += n;
    tbytes += bytes;

    done = findfirst("*.*", &ff, FA_DIREC);
    while (!done) {
        if ((ff.ff_attrib & FA_DIREC) && ff.ff_name[0] != '.') {
            tdirs++;
            if (chdir(ff.ff_name) == 0) {
                walk(depth + 1);
                chdir("..");
            }
        }
        done = findnext(&ff);
    }
}

int main(argc, argv)
int argc;
char *argv[];
{
    char start[MAXPATH], drive[MAXDRIVE], dir[MAXDIR], file[MAXFILE], ext[MAXEXT];
    char back[MAXPATH], logname[MAXPATH];
    struct date d;
    struct time t;
    struct dfree df;
    long t0, ticks, freeb;
    time_t now;
    FILE *log;
    int keys;

    t0 = biostime(0, 0L);
    getcwd(back, MAXPATH);
    if (argc > 1) {
        fnsplit(argv[1], drive, dir, file, ext);
        if (drive[0] && toupper(drive[0]) != 'A' + getdisk()) {
            fprintf(stderr, "DIRSUM: drive %s not ready\n", drive);
            return 3;
        }
        fnmerge(start, "", dir, file, ext);
        if (chdir(start) != 0) {
            fprintf(stderr, "DIRSUM: no directory %s\n", argv[1]);
            return 2;
        }
    }
    getdate(&d);
    gettime(&t);
    printf("DIRSUM   drive %c:   %02d/%02d/%d  %02d:%02d\n\n", 'A' + getdisk(), d.da_mon,
           d.da_day, d.da_year, t.ti_hour, t.ti_min);
    walk(0);
    getdfree(0, &df);
    freeb = (long)df.df_avail * df.df_bsec * df.df_sclus;
    printf("\n%d files, %d directories, %ld bytes; %s free\n", tfiles, tdirs, tbytes,
           freeb > 0 ? "some" : "no space");
    chdir(back);

    fnmerge(logname, "C:", "\\", "DIRSUM", ".LOG");
    if ((log = fopen(logname, "a")) == NULL) {
        perror(logname);
        return 1;
    }
    now = time(NULL);
    fprintf(log, "%.24s  %d files %ld bytes\n", ctime(&now), tfiles, tbytes);
    fclose(log);

    cputs("Any key, or wait ...");
    keys = 0;
    while (biostime(0, 0L) - t0 < 91 && !kbhit())
        delay(50);
    while (kbhit()) {
        getch();
        keys++;
    }
    ticks = biostime(0, 0L) - t0;
    printf("\r\n%s after %s\n", keys ? "Key" : "Time", ticks >= 91 ? "5 seconds" : "less");
    return keys;
}
