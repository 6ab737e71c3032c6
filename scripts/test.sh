#!/usr/bin/env bash
# Sets everything up, starts a private PostgreSQL server and runs every test
# against SQLite and PostgreSQL, in the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh debug

# A throw-away PostgreSQL server for the database tests; stopped on exit.
source scripts/pg-test-server.sh
pg_test_server_start
trap pg_test_server_stop EXIT

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp}
ctest --preset debug -j "$(nproc)"
