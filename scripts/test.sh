#!/usr/bin/env bash
# Sets everything up, starts a private PostgreSQL server and runs every test
# against SQLite and PostgreSQL, in the sanitizer build; before them, the
# optimised build of the executables is started as a user starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh debug

# What a user starts: the optimised build of the executables, the demo
# through scripts/run.sh up to the menu and one batch program by hand. A
# fault only the optimiser shows stops the run here, not at a user's start.
bash scripts/release-smoke.sh

# A throw-away PostgreSQL server for the database tests; stopped on exit.
source scripts/pg-test-server.sh
pg_test_server_start
trap pg_test_server_stop EXIT

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp}

# The processor time of the tests (ctest and every test process) and of the
# PostgreSQL server, so a slower suite shows in every run, as the build's
# does. The server's time is its own, that of its processes that ended
# (sessions, summed in its own) and that of those still running (the
# checkpointer, which copies each test's database, and the other workers).
pg_server_cpu() {
    local pid child ticks
    [ -n "${PG_TEST_DIR:-}" ] && [ -r "$PG_TEST_DIR/data/postmaster.pid" ] || { echo 0; return; }
    pid=$(head -1 "$PG_TEST_DIR/data/postmaster.pid")
    [ -r "/proc/$pid/stat" ] || { echo 0; return; }
    # Fields 14-17 after the name: user, system, and those of ended children.
    ticks=$(sed 's/^.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 + $14 + $15 }')
    for child in $(cat "/proc/$pid/task/$pid/children" 2>/dev/null); do
        ticks=$((ticks + $(sed 's/^.*) //' "/proc/$child/stat" 2>/dev/null | awk '{ t = $12 + $13 } END { print t + 0 }')))
    done
    awk -v t="$ticks" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f", t / hz }'
}
pg_before=$(pg_server_cpu)
times_file=$(mktemp)
ctest_status=0
TIMEFORMAT='%U %S %R'
# One test more than the cores: a terminal test waits on the screen most of
# its time and a database test on the server, so a core would stand idle.
{ time ctest --preset debug -j "$(($(nproc) + 1))" 1>&3 2>&4; } 3>&1 4>&2 2>"$times_file" || ctest_status=$?
pg_after=$(pg_server_cpu)
read -r user_s sys_s wall_s <"$times_file"
rm -f "$times_file"
awk -v u="$user_s" -v s="$sys_s" -v r="$wall_s" -v a="$pg_before" -v b="$pg_after" \
  'BEGIN { printf "Testes: %.1f s de CPU (usuário %.1f + sistema %.1f) e %.1f s do servidor PostgreSQL, %.1f s decorridos\n", u + s, u, s, b - a, r }'
exit "$ctest_status"
