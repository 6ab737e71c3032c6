#!/usr/bin/env bash
# A PostgreSQL server of one test's own, which the test may stop and start
# again without disturbing the other tests (they use the shared server of
# scripts/pg-test-server.sh), set up the same way as that one.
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
  [ "${#run[@]}" -gt 0 ] && chown postgres: "$dir"
  chmod 700 "$dir"
  # A random password for the role the test uses; it lives only in the
  # connection string the test reads (mode 600) and in the server.
  password=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
  (umask 077 && printf '%s\n' "$password" >"$dir/pwfile")
  [ "${#run[@]}" -gt 0 ] && chown postgres: "$dir/pwfile"
  "${run[@]}" "$bin/initdb" -D "$data" -U erp_test --pwfile="$dir/pwfile" --auth=scram-sha-256 -E UTF8 \
    --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 </dev/null || {
    cat "$dir/initdb.log" >&2
    exit 1
  }
  rm -f "$dir/pwfile"
  {
    echo "listen_addresses = '127.0.0.1'"
    echo "unix_socket_directories = '$dir'"
    echo "fsync = off"
    echo "synchronous_commit = off"
    echo "full_page_writes = off"
    echo "max_connections = 50"
  } >>"$data/postgresql.conf"
  # A random free port, kept in the server's own settings so that a plain
  # start brings it back there. Tests starting side by side may pick the
  # same one: a start that fails tries another.
  started=0
  for _ in 1 2 3 4 5 6 7 8; do
    port=$((20000 + RANDOM % 20000))
    if (echo >"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then continue; fi
    sed -i '/^port = /d' "$data/postgresql.conf"
    echo "port = $port" >>"$data/postgresql.conf"
    if "${run[@]}" "$bin/pg_ctl" -D "$data" -w -t 30 -l "$dir/server.log" start >/dev/null </dev/null; then
      started=1
      break
    fi
  done
  if [ "$started" != 1 ]; then
    cat "$dir/server.log" >&2
    exit 1
  fi
  (umask 077 && printf 'Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=%s;Uid=erp_test;Pwd=%s;\n' \
    "$port" "$password" >"$dir/conn")
  ;;
stop) "${run[@]}" "$bin/pg_ctl" -D "$data" -m fast -w stop >/dev/null ;;
again) "${run[@]}" "$bin/pg_ctl" -D "$data" -w -t 30 -l "$dir/server.log" start >/dev/null </dev/null ;;
remove)
  "${run[@]}" "$bin/pg_ctl" -D "$data" -m immediate stop >/dev/null 2>&1 </dev/null || true
  rm -rf "${dir:?}"/*
  ;;
*) echo "uso: $0 start|stop|again|remove DIR" >&2; exit 1 ;;
esac
