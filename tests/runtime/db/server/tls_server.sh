#!/usr/bin/env bash
# A private PostgreSQL server with TLS on, its authority and certificate
# made for this run, and the TLS tests against it: encrypted sessions
# through the connection file, a wrong authority refused; with TREL, the
# refusal said in one line before the login. Skipped (77) without openssl
# or PostgreSQL.
#
# Usage: tls_server.sh TEST_BINARY SOURCE_DIR [TREL]
set -euo pipefail
tests=$1
source_dir=$2
trel=${3:-}
if ! command -v openssl >/dev/null; then
  echo "openssl não encontrado: teste de TLS pulado"
  exit 77
fi
source "$source_dir/scripts/pg-test-server.sh"
certs=$(mktemp -d)
trap 'pg_test_server_stop; rm -rf "$certs"' EXIT
pg_test_server_start
if [ -z "${ERP_TEST_PG:-}" ]; then
  echo "PostgreSQL não encontrado: teste de TLS pulado"
  exit 77
fi
pg_test_tls_ca "$certs" raiz
pg_test_tls_ca "$certs" outra
pg_test_tls_server_cert "$certs" raiz
pg_test_server_enable_tls "$certs"

ERP_TEST_TLS_PG=$ERP_TEST_PG ERP_TEST_TLS_DIR=$certs "$tests" --gtest_filter='TlsServer.*'

# Before the login window, TREL says in one line that the server's
# certificate was refused, and ends with 1.
if [ -n "$trel" ]; then
  port=$(sed 's/.*Port=\([0-9]*\);.*/\1/' <<<"$ERP_TEST_PG")
  password=$(sed 's/.*Pwd=\([^;]*\);.*/\1/' <<<"$ERP_TEST_PG")
  conn="$certs/outra.conn"
  printf 'driver=PostgreSQL Unicode\nserver=localhost\nport=%s\ndatabase=postgres\nuser=erp_test\n' "$port" >"$conn"
  printf 'password_env=ERP_TEST_TLS_SENHA\nsslmode=verify-full\nsslrootcert=%s/outra.crt\n' "$certs" >>"$conn"
  chmod 600 "$conn"
  rc=0
  out=$(env ERP_CONNECTION_FILE="$conn" ERP_TEST_TLS_SENHA="$password" "$trel" 2>&1 </dev/null) || rc=$?
  [ "$rc" = 1 ] || { echo "FALHA: TREL terminou com $rc: $out" >&2; exit 1; }
  [ "$(wc -l <<<"$out")" = 1 ] || { echo "FALHA: TREL disse mais de uma linha: $out" >&2; exit 1; }
  # TREL writes Latin-1: "O certificado do servidor da conexão 1 foi recusado: ..."
  grep -qF "O certificado do servidor da conex" <<<"$out" || { echo "FALHA: TREL disse: $out" >&2; exit 1; }
  grep -qF " foi recusado: " <<<"$out" || { echo "FALHA: TREL disse: $out" >&2; exit 1; }
  grep -qF "certificate verify failed" <<<"$out" || { echo "FALHA: TREL disse: $out" >&2; exit 1; }
  if grep -qF "responde" <<<"$out"; then echo "FALHA: TREL disse que o servidor não responde: $out" >&2; exit 1; fi
  if grep -qF "$password" <<<"$out"; then echo "FALHA: a senha apareceu" >&2; exit 1; fi
  echo "ok: TREL recusa o servidor de certificado desconhecido antes da entrada"
fi
