#!/usr/bin/env bash
# A user is never locked out by a program that died. At a real terminal (tmux):
# TREL is hung up on (SIGHUP) after the login and ends its session in order;
# the connection administrator GENP0003 is killed outright (SIGKILL), leaving
# its connection row and lock, which the next administrator window and the
# next login of the same user remove; a stop request (SIGTERM) ends it in
# order too. Then the start-up failures: no connection file, or a database
# without the system's tables, say so and end with 1.
#
# Usage: killed_sessions.sh TREL GENP0003 erp-setup
set -euo pipefail
trel=$1
admin=$2
setup=$3
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

demo_database "$setup"

# Starts an executable in a fresh terminal; the line after it tells how it ended.
start() {
  end_terminal
  "$tmux" -S "$sock" -f /dev/null new-session -d -s erp -x 80 -y 24 \
    "env ERP_CONNECTION_FILE='$work/erp.conn' '$1'; echo \"FIM rc=\$?\"; sleep 60"
}
# The process id of the executable running in the terminal.
program_pid() {
  local shell
  shell=$("$tmux" -S "$sock" display-message -p -t erp '#{pane_pid}')
  pgrep -P "$shell" | head -1
}
login() {
  see "Matrícula"
  keys Tab
  type_text "ADMIN"
  keys Tab
  type_text "$1"
  keys Enter
}
rows() { # connection rows and locks left in the database
  sqlite3 "$work/erp.db" "SELECT (SELECT COUNT(*) FROM GRLACOMA) || ' ' || (SELECT COUNT(*) FROM GRLABLOQ);"
}

# ---- the first login changes the demo password; then the terminal hangs up
start "$trel"
login ""
see "Troca de Senha"
type_text "segredo1"
keys Enter
see "Redigite a Nova Senha de Acesso ao Sistema"
type_text "segredo1"
keys Enter
see "Nivel 01"
kill -HUP "$(program_pid)"
see "FIM rc=129"
[ "$(rows)" = "0 0" ] || fail "a sessão ficou no banco: $(rows)"

# ---- the same user again: straight to the menu
start "$trel"
login "SEGREDO1"
see "Nivel 01"
keys F10
see "FIM rc=0"

# ---- the administrator window killed outright: its row and lock stay behind
start "$admin"
login "SEGREDO1"
see "Gerenciamento de Conexões"
kill -KILL "$(program_pid)"
see "FIM rc=137"
[ "$(rows)" = "1 1" ] || fail "esperava a linha e o bloqueio do processo morto: $(rows)"

# ---- the next administrator window is granted; a stop request ends it in order
start "$admin"
login "SEGREDO1"
see "Gerenciamento de Conexões"
kill -TERM "$(program_pid)"
see "FIM rc=143"
[ "$(rows)" = "0 0" ] || fail "a sessão do administrador ficou no banco: $(rows)"

# ---- killed again: the next login of the same user still reaches the menu
start "$admin"
login "SEGREDO1"
see "Gerenciamento de Conexões"
kill -KILL "$(program_pid)"
see "FIM rc=137"
start "$trel"
login "SEGREDO1"
see "Nivel 01"
keys F10
see "FIM rc=0"
[ "$(rows)" = "0 0" ] || fail "sobrou sessão no banco: $(rows)"
"$tmux" -S "$sock" kill-server 2>/dev/null || true

# ---- start-up failures end with 1 and say why
for exe in "$trel" "$admin"; do
  rc=0
  out=$(env ERP_CONNECTION_FILE="$work/nenhum.conn" "$exe" 2>&1 </dev/null) || rc=$?
  [ "$rc" = 1 ] || fail "$exe sem arquivo de conexão terminou com $rc"
  grep -qF "Falta Arquivo de Conexão, Favor comunicar ao CPD ($work/nenhum.conn)" <<<"$out" ||
    fail "$exe sem arquivo de conexão disse: $out"
  # No file named at all: the message says which setting is missing.
  rc=0
  out=$(env -u ERP_CONNECTION_FILE "$exe" 2>&1 </dev/null) || rc=$?
  [ "$rc" = 1 ] || fail "$exe sem ERP_CONNECTION_FILE terminou com $rc"
  grep -qF "(ERP_CONNECTION_FILE não definida)" <<<"$out" || fail "$exe sem ERP_CONNECTION_FILE disse: $out"
done
sqlite3 "$work/vazio.db" "CREATE TABLE OUTRA (A INTEGER);"
printf 'driver=SQLite3\ndatabase=%s\n' "$work/vazio.db" >"$work/vazio.conn"
chmod 600 "$work/vazio.conn"
for exe in "$trel" "$admin"; do
  rc=0
  out=$(env ERP_CONNECTION_FILE="$work/vazio.conn" "$exe" 2>&1 </dev/null) || rc=$?
  [ "$rc" = 1 ] || fail "$exe num banco vazio terminou com $rc"
  [ "$(wc -l <<<"$out")" = 1 ] && grep -qF "não tem as tabelas do sistema" <<<"$out" ||
    fail "$exe num banco vazio disse: $out"
done
echo "ok: sessões de programas mortos não prendem o usuário"
