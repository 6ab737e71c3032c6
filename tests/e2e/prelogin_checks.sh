#!/usr/bin/env bash
# Before the login window opens, TREL and GENP0003 check the connection file
# and the connection: a line the file cannot hold, a file others may write,
# or a server that does not answer is said in one message naming what is
# wrong, and the run ends with 1. run.sh stops when the connection file the
# user names does not exist, creating nothing.
#
# Usage: prelogin_checks.sh TREL GENP0003 SOURCE_DIR
set -euo pipefail
trel=$1
admin=$2
source_dir=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FALHA: $*" >&2
  exit 1
}
# A port nobody listens on: a server that is down.
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')

printf 'driver=SQLite3\ndatabase=%s/erp.db\nsslmod=require\n' "$work" >"$work/linha.conn"
printf 'driver=SQLite3\ndatabase=%s/erp.db\n' "$work" >"$work/aberto.conn"
printf 'driver=PostgreSQL Unicode\nserver=127.0.0.1\nport=%s\ndatabase=erp\nuser=erp\n' "$port" >"$work/parado.conn"
chmod 600 "$work/linha.conn" "$work/parado.conn"
chmod 666 "$work/aberto.conn"

check() { # file, words the one message must hold
  local exe rc out
  for exe in "$trel" "$admin"; do
    rc=0
    out=$(env ERP_CONNECTION_FILE="$work/$1" "$exe" 2>&1 </dev/null) || rc=$?
    [ "$rc" = 1 ] || fail "$(basename "$exe") com $1 terminou com $rc: $out"
    [ "$(wc -l <<<"$out")" = 1 ] || fail "$(basename "$exe") com $1 disse mais de uma linha: $out"
    grep -qF "$2" <<<"$out" || fail "$(basename "$exe") com $1 disse: $out"
    if grep -qF "Senha" <<<"$out"; then fail "$(basename "$exe") com $1 abriu a janela de entrada"; fi
  done
}
check linha.conn "linha.conn: linha 3 inválida: chave desconhecida \"sslmod\""
check aberto.conn "gravação para outros usuários"
check parado.conn "não responde"
if [ -e "$work/erp.db" ]; then fail "um banco foi criado"; fi

# run.sh with a mistyped connection file stops before setting anything up.
rc=0
out=$(env ERP_CONNECTION_FILE="$work/erp-pg.con" bash "$source_dir/scripts/run.sh" 2>&1 </dev/null) || rc=$?
[ "$rc" = 1 ] || fail "run.sh com arquivo inexistente terminou com $rc"
grep -qF "Arquivo de conexão inexistente: $work/erp-pg.con" <<<"$out" || fail "run.sh disse: $out"
if [ -e "$work/erp-pg.con" ]; then fail "run.sh gravou o arquivo de conexão digitado errado"; fi
echo "ok: as verificações antes da entrada dizem o que está errado"
