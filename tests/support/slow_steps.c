/* Preloaded into the programs a terminal test drives (slowed_terminal_test.sh),
 * this makes every SQLite step slow after it ran: SLOW_WRITE_MS milliseconds
 * for a statement that writes, SLOW_READ_MS for one that only reads. A
 * save's rows are then in the database while the program is still inside
 * the statement, and every start or event takes long enough for the wait
 * box: a script that types before the screen shows the step's end loses
 * its key every time instead of once in many runs. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <time.h>

typedef struct sqlite3_stmt sqlite3_stmt;

static void nap(const char* ms_text) {
    if (!ms_text) return;
    const long ms = atol(ms_text);
    if (ms <= 0) return;
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&t, 0);
}

int sqlite3_step(sqlite3_stmt* s) {
    static int (*real_step)(sqlite3_stmt*);
    static int (*real_readonly)(sqlite3_stmt*);
    if (!real_step) {
        real_step = (int (*)(sqlite3_stmt*))dlsym(RTLD_NEXT, "sqlite3_step");
        real_readonly = (int (*)(sqlite3_stmt*))dlsym(RTLD_NEXT, "sqlite3_stmt_readonly");
    }
    const int rc = real_step(s);
    nap(getenv(real_readonly(s) ? "SLOW_READ_MS" : "SLOW_WRITE_MS"));
    return rc;
}
