# Throw-away PostgreSQL 15 servers for the database tests. Source this
# file, then:
#   pg_test_server_start   starts the tests' shared server and exports
#                          ERP_TEST_PG (an ODBC connection string without a
#                          database name)
#   pg_test_server_stop    stops it and removes its files
# and, for a test that stops and starts a server without disturbing the
# others, a server of its own in a folder the test made (empty):
#   pg_private_server_start DIR    sets it up and starts it on a free port,
#                                  writing DIR/conn (mode 600): its ODBC
#                                  connection string, without a database name
#   pg_private_server_stop DIR     stops it as an administrator's restart
#                                  does (pg_ctl stop -m fast)
#   pg_private_server_again DIR    starts it again on the same port
#   pg_private_server_remove DIR   stops it at once and removes DIR's files
# Works without a terminal (CI). As root, the servers run as the "postgres"
# OS user; otherwise as the current user. A function answers 2 when
# PostgreSQL is not installed (pg_test_server_start says so and answers 0:
# the tests then run on SQLite only).
# The tests' servers do not flush their writes to disk (fsync, synchronous
# commits and full-page writes off): they are thrown away after the run.
# With PG_TEST_DURABLE=1 the shared server keeps the server's own defaults,
# flushing every commit as a production server does (for the batch
# benchmarks).

PG_TEST_BIN=${PG_TEST_BIN:-/usr/lib/postgresql/15/bin}
PG_TEST_DIR=
PG_TEST_RUN=()

# The command prefix that runs the server's programs (as "postgres" when
# root), in PG_TEST_RUN.
_pg_test_runner() {
    PG_TEST_RUN=()
    if [ "$(id -u)" -eq 0 ]; then PG_TEST_RUN=(runuser -u postgres --); fi
}

# A new cluster in DIR/data (DIR made the server user's, mode 700) whose one
# role, erp_test, has a random password, left in _PG_TEST_PASSWORD: it lives
# only in the caller's process and, during initdb, in a file only the
# server's user can read.
_pg_test_initdb() {
    local dir=$1
    chmod 700 "$dir"
    if [ ${#PG_TEST_RUN[@]} -gt 0 ]; then chown postgres: "$dir"; fi
    _PG_TEST_PASSWORD=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
    (umask 077 && printf '%s\n' "$_PG_TEST_PASSWORD" >"$dir/pwfile")
    if [ ${#PG_TEST_RUN[@]} -gt 0 ]; then chown postgres: "$dir/pwfile"; fi
    if ! "${PG_TEST_RUN[@]}" "$PG_TEST_BIN/initdb" -D "$dir/data" -U erp_test --pwfile="$dir/pwfile" \
        --auth=scram-sha-256 -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 </dev/null; then
        rm -f "$dir/pwfile"
        cat "$dir/initdb.log" >&2
        return 1
    fi
    rm -f "$dir/pwfile"
}

# The ODBC connection string of a test server on PORT.
_pg_test_conn() {
    printf 'Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=%s;Uid=erp_test;Pwd=%s;' "$1" "$_PG_TEST_PASSWORD"
}

# Starts the server of DATA (log LOG, with the server OPTIONS) on the first
# free port from FROM on, left in _PG_TEST_PORT. Tests or checkouts starting
# side by side may take the same port first: the server then does not
# start, and the next free port is tried.
_pg_test_start_free() {
    local data=$1 log=$2 port=$3 options=$4 try
    for try in 1 2 3 4 5 6 7 8 9 10; do
        while (echo >"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do port=$((port + 1)); done
        if "${PG_TEST_RUN[@]}" "$PG_TEST_BIN/pg_ctl" -D "$data" -w -t 30 -l "$log" -o "-p $port $options" \
            start >/dev/null </dev/null; then
            _PG_TEST_PORT=$port
            return 0
        fi
        port=$((port + 1))
    done
    cat "$log" >&2
    return 1
}

pg_test_server_start() {
    if [ ! -x "$PG_TEST_BIN/initdb" ]; then
        echo "PostgreSQL não encontrado em $PG_TEST_BIN: testes só em SQLite" >&2
        return 0
    fi
    _pg_test_runner
    PG_TEST_DIR=$(mktemp -d /tmp/erp-pg-test.XXXXXX)
    _pg_test_initdb "$PG_TEST_DIR" || return 1

    local durability="-c fsync=off -c synchronous_commit=off -c full_page_writes=off"
    [ "${PG_TEST_DURABLE:-0}" = 1 ] && durability=
    # The first free port from 55432 on.
    _pg_test_start_free "$PG_TEST_DIR/data" "$PG_TEST_DIR/server.log" 55432 \
        "-c listen_addresses=127.0.0.1 -k $PG_TEST_DIR $durability -c max_connections=200" || return 1
    local port=$_PG_TEST_PORT
    ERP_TEST_PG=$(_pg_test_conn "$port")
    export ERP_TEST_PG
    echo "PostgreSQL de teste na porta $port"
}

pg_test_server_stop() {
    if [ -n "$PG_TEST_DIR" ] && [ -d "$PG_TEST_DIR/data" ]; then
        "${PG_TEST_RUN[@]}" "$PG_TEST_BIN/pg_ctl" -D "$PG_TEST_DIR/data" -m immediate stop \
            >/dev/null 2>&1 </dev/null || true
    fi
    [ -n "$PG_TEST_DIR" ] && rm -rf "$PG_TEST_DIR"
    PG_TEST_DIR=
    unset ERP_TEST_PG
}

pg_private_server_start() {
    local dir=$1 data=$1/data
    [ -x "$PG_TEST_BIN/initdb" ] || return 2
    _pg_test_runner
    _pg_test_initdb "$dir" || return 1
    # Its settings in its own configuration file, so that a plain start
    # (pg_private_server_again) brings it back as it was, on the same port.
    {
        echo "listen_addresses = '127.0.0.1'"
        # No local socket: the tests reach it over 127.0.0.1, and a socket
        # under a long TMPDIR passes the 107 bytes a socket path may hold.
        echo "unix_socket_directories = ''"
        echo "fsync = off"
        echo "synchronous_commit = off"
        echo "full_page_writes = off"
        echo "max_connections = 50"
    } >>"$data/postgresql.conf"
    # A free port from a random one on, written into the configuration
    # once the server has it.
    _pg_test_start_free "$data" "$dir/server.log" $((20000 + RANDOM % 20000)) "" || return 1
    local port=$_PG_TEST_PORT
    echo "port = $port" >>"$data/postgresql.conf"
    (umask 077 && printf '%s\n' "$(_pg_test_conn "$port")" >"$dir/conn")
}

pg_private_server_stop() {
    [ -x "$PG_TEST_BIN/pg_ctl" ] || return 2
    _pg_test_runner
    "${PG_TEST_RUN[@]}" "$PG_TEST_BIN/pg_ctl" -D "$1/data" -m fast -w stop >/dev/null </dev/null
}

pg_private_server_again() {
    [ -x "$PG_TEST_BIN/pg_ctl" ] || return 2
    _pg_test_runner
    "${PG_TEST_RUN[@]}" "$PG_TEST_BIN/pg_ctl" -D "$1/data" -w -t 30 -l "$1/server.log" start >/dev/null </dev/null
}

pg_private_server_remove() {
    local dir=$1
    [ -n "$dir" ] && [ -d "$dir" ] || return 0
    if [ -x "$PG_TEST_BIN/pg_ctl" ] && [ -d "$dir/data" ]; then
        _pg_test_runner
        "${PG_TEST_RUN[@]}" "$PG_TEST_BIN/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 </dev/null || true
    fi
    rm -rf "${dir:?}"/*
}

# TLS for the tests' server, with certificates made at test time (openssl):
#   pg_test_tls_ca DIR NAME           a self-signed authority DIR/NAME.crt
#                                     (key DIR/NAME.key)
#   pg_test_tls_server_cert DIR CA    DIR/server.crt and DIR/server.key for
#                                     "localhost" and 127.0.0.1, signed by
#                                     the authority DIR/CA.crt
#   pg_test_server_enable_tls DIR     the running test server restarted with
#                                     ssl=on and DIR's server pair (clients
#                                     may still connect without TLS)
# Short-lived keys on the P-256 curve: quick to make, thrown away after the run.
pg_test_tls_ca() {
    local dir=$1 name=$2
    (umask 077 && openssl req -x509 -new -nodes -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 \
        -keyout "$dir/$name.key" -out "$dir/$name.crt" -days 2 -subj "/CN=$name" \
        -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign") \
        >"$dir/$name.log" 2>&1 </dev/null || {
        cat "$dir/$name.log" >&2
        return 1
    }
}

pg_test_tls_server_cert() {
    local dir=$1 ca=$2
    printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\nextendedKeyUsage=serverAuth\n' >"$dir/server.ext"
    (umask 077 && openssl req -new -nodes -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 \
        -keyout "$dir/server.key" -out "$dir/server.csr" -subj "/CN=localhost" &&
        openssl x509 -req -in "$dir/server.csr" -CA "$dir/$ca.crt" -CAkey "$dir/$ca.key" -set_serial 1 \
            -days 2 -extfile "$dir/server.ext" -out "$dir/server.crt") \
        >"$dir/server.log" 2>&1 </dev/null || {
        cat "$dir/server.log" >&2
        return 1
    }
}

pg_test_server_enable_tls() {
    local dir=$1 data="$PG_TEST_DIR/data"
    if [ -z "$PG_TEST_DIR" ] || [ ! -d "$data" ]; then
        echo "servidor de teste não iniciado" >&2
        return 1
    fi
    (umask 077 && cp "$dir/server.crt" "$dir/server.key" "$data/") || return 1
    [ ${#PG_TEST_RUN[@]} -gt 0 ] && chown postgres: "$data/server.crt" "$data/server.key"
    printf "ssl = on\nssl_cert_file = 'server.crt'\nssl_key_file = 'server.key'\n" >>"$data/postgresql.conf"
    # A restart keeps the options the server was started with.
    "${PG_TEST_RUN[@]}" "$PG_TEST_BIN/pg_ctl" -D "$data" -w -t 30 -m fast -l "$PG_TEST_DIR/server.log" \
        restart >/dev/null </dev/null || {
        cat "$PG_TEST_DIR/server.log" >&2
        return 1
    }
}
