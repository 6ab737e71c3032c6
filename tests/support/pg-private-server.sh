#!/usr/bin/env bash
# A PostgreSQL server of one test's own, which the test may stop and start
# again without disturbing the other tests (they use the shared server of
# scripts/pg-test-server.sh). Built the same way as that one.
#
#   pg-private-server.sh start DIR    sets up and starts a server in DIR
#                                     (an empty folder the test made) and
#                                     writes DIR/conn: the ODBC connection
#                                     string, without a database name
#   pg-private-server.sh stop DIR     stops it as an administrator's restart
#                                     does (pg_ctl stop -m fast)
#   pg-private-server.sh again DIR    starts it again on the same port
#   pg-private-server.sh remove DIR   stops it at once and removes DIR's files
#
# Exits 2 when PostgreSQL is not installed (the test skips).
set -euo pipefail
cmd=$1
dir=$2
bin=${PG_TEST_BIN:-/usr/lib/postgresql/15/bin}
[ -x "$bin/initdb" ] || exit 2
run=()
[ "$(id -u)" -eq 0 ] && run=(runuser -u postgres --)
data=$dir/data

case $cmd in
start)
  source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/pg-test-server.sh"
  pg_test_server_start >/dev/null
  [ -n "${ERP_TEST_PG:-}" ] || exit 2
  # The shared script's folder becomes this test's: its server is stopped,
  # moved and given its settings in its own configuration, so that a plain
  # start brings it back on the same port.
  port=$(sed -n 's/.*Port=\([0-9]*\);.*/\1/p' <<<"$ERP_TEST_PG")
  "${run[@]}" "$bin/pg_ctl" -D "$PG_TEST_DIR/data" -m fast -w stop >/dev/null
  [ "${#run[@]}" -gt 0 ] && chown postgres: "$dir"
  chmod 700 "$dir"
  mv "$PG_TEST_DIR/data" "$data"
  rm -rf "$PG_TEST_DIR"
  cat >>"$data/postgresql.conf" <<EOF
port = $port
listen_addresses = '127.0.0.1'
unix_socket_directories = '$dir'
fsync = off
synchronous_commit = off
full_page_writes = off
EOF
  "${run[@]}" "$bin/pg_ctl" -D "$data" -w -t 30 -l "$dir/server.log" start >/dev/null </dev/null
  (umask 077 && printf '%s\n' "$ERP_TEST_PG" >"$dir/conn")
  ;;
stop) "${run[@]}" "$bin/pg_ctl" -D "$data" -m fast -w stop >/dev/null ;;
again) "${run[@]}" "$bin/pg_ctl" -D "$data" -w -t 30 -l "$dir/server.log" start >/dev/null </dev/null ;;
remove)
  "${run[@]}" "$bin/pg_ctl" -D "$data" -m immediate stop >/dev/null 2>&1 </dev/null || true
  rm -rf "${dir:?}"/*
  ;;
*) echo "uso: $0 start|stop|again|remove DIR" >&2; exit 1 ;;
esac
