# A private, throw-away PostgreSQL 15 server for the database tests.
# Source this file, then:
#   pg_test_server_start   starts it and exports ERP_TEST_PG (an ODBC
#                          connection string without a database name)
#   pg_test_server_stop    stops it and removes its files
# Works without a terminal (CI). As root, the server runs as the "postgres"
# OS user; otherwise as the current user.
# The tests' server does not flush its writes to disk (fsync, synchronous
# commits and full-page writes off): it is thrown away after the run. With
# PG_TEST_DURABLE=1 it keeps the server's own defaults, flushing every
# commit as a production server does (for the batch benchmarks).

PG_TEST_BIN=${PG_TEST_BIN:-/usr/lib/postgresql/15/bin}
PG_TEST_DIR=
PG_TEST_RUN=()

pg_test_server_start() {
    if [ ! -x "$PG_TEST_BIN/initdb" ]; then
        echo "PostgreSQL não encontrado em $PG_TEST_BIN: testes só em SQLite" >&2
        return 0
    fi
    PG_TEST_RUN=()
    [ "$(id -u)" -eq 0 ] && PG_TEST_RUN=(runuser -u postgres --)
    PG_TEST_DIR=$(mktemp -d /tmp/erp-pg-test.XXXXXX)
    chmod 700 "$PG_TEST_DIR"
    [ ${#PG_TEST_RUN[@]} -gt 0 ] && chown postgres: "$PG_TEST_DIR"

    # A random password for the role the tests use; it lives only in this
    # process's environment and in a file only the server's user can read.
    local password
    password=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
    (umask 077 && printf '%s\n' "$password" >"$PG_TEST_DIR/pwfile")
    [ ${#PG_TEST_RUN[@]} -gt 0 ] && chown postgres: "$PG_TEST_DIR/pwfile"

    "${PG_TEST_RUN[@]}" "$PG_TEST_BIN/initdb" -D "$PG_TEST_DIR/data" -U erp_test \
        --pwfile="$PG_TEST_DIR/pwfile" --auth=scram-sha-256 -E UTF8 --locale=C.UTF-8 \
        >"$PG_TEST_DIR/initdb.log" 2>&1 </dev/null || {
        cat "$PG_TEST_DIR/initdb.log" >&2
        return 1
    }
    rm -f "$PG_TEST_DIR/pwfile"

    # The first free port from 55432 on.
    local port=55432
    while (echo >"/dev/tcp/127.0.0.1/$port") 2>/dev/null; do port=$((port + 1)); done

    local durability="-c fsync=off -c synchronous_commit=off -c full_page_writes=off"
    [ "${PG_TEST_DURABLE:-0}" = 1 ] && durability=
    "${PG_TEST_RUN[@]}" "$PG_TEST_BIN/pg_ctl" -D "$PG_TEST_DIR/data" -w -t 30 \
        -l "$PG_TEST_DIR/server.log" \
        -o "-p $port -c listen_addresses=127.0.0.1 -k $PG_TEST_DIR $durability -c max_connections=200" \
        start >/dev/null </dev/null || {
        cat "$PG_TEST_DIR/server.log" >&2
        return 1
    }
    export ERP_TEST_PG="Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=$port;Uid=erp_test;Pwd=$password;"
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
