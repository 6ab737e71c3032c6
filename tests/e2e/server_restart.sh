#!/usr/bin/env bash
# The PostgreSQL server goes away while an invoice is being edited, at a
# real terminal (tmux), on a server of the test's own
# (pg_private_server_start, scripts/pg-test-server.sh): restarted, the save
# meets the lost connection, the program connects again at once (no box
# waits for Enter) and saves the edit in the same F5; stopped and left down,
# after the tries the screen asks whether to try again and stays with what
# was typed, and once the server is back the next F5 reconnects and saves;
# on the demo's invoice S 7300 an edit typed before a restart is not thrown
# away by Esc: the screen asks first, and one F5 saves it;
# after the program is killed, the next login leaves no row or lock of that
# session.
#
# Runs only when the tests have PostgreSQL (ERP_TEST_PG set).
# Usage: server_restart.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
if [ -z "${ERP_TEST_PG:-}" ]; then
  echo "sem ERP_TEST_PG: teste só em PostgreSQL"
  exit 0
fi
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/pg-test-server.sh"
pgdir=$(mktemp -d)
trap 'pg_private_server_remove "$pgdir" || true; rm -rf "$pgdir"; "$tmux" -S "$sock" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
server() { "pg_private_server_$1" "$pgdir"; }
server start
conn=$(cat "$pgdir/conn")
port=$(sed -n 's/.*Port=\([0-9]*\);.*/\1/p' <<<"$conn")
password=$(sed -n 's/.*Pwd=\([^;]*\);.*/\1/p' <<<"$conn")
(umask 077 && printf '%s\n' "$password" >"$work/db.pass")
psql() { PGPASSWORD=$password "${PG_TEST_BIN:-/usr/lib/postgresql/15/bin}/psql" -h 127.0.0.1 -p "$port" -U erp_test \
  -X -q -A -t -v ON_ERROR_STOP=1 "$@"; }
psql -d postgres -c "CREATE DATABASE erp ENCODING 'UTF8' TEMPLATE template0"
printf 'driver=PostgreSQL Unicode\nserver=127.0.0.1\nport=%s\ndatabase=erp\nuser=erp_test\npassword_file=%s\n' \
  "$port" "$work/db.pass" >"$work/erp.conn"
chmod 600 "$work/erp.conn"
"$setup" --conn "$work/erp.conn" --demo >/dev/null
mkdir -p "$work/tmp"
db_row() { psql -d erp -c "$1" | sed 's/ *$//'; }
expect_db_row() {
  local got
  got=$(db_row "$1")
  [ "$got" = "$2" ] || fail "o banco respondeu '$got' e não '$2' a: $1"
}
rows() { db_row "SELECT (SELECT COUNT(*) FROM GRLACOMA) || ' ' || (SELECT COUNT(*) FROM GRLABLOQ)"; }
# The connection row and locks of one session.
rows_of() {
  db_row "SELECT (SELECT COUNT(*) FROM GRLACOMA WHERE ACOMA_SESSAO = '$1') || ' ' ||
                 (SELECT COUNT(*) FROM GRLABLOQ WHERE ABLOQ_SESSAO = '$1')"
}

open_trel "$trel"
first_login_demo_admin
open_invoices() {
  keys Home Down Down Down Down Down Down Down Down Down Down Down Down Down Enter   # option 14
  see "Doc/Série"                          # the header screen, not the menu's own "Nota Fiscal"
  keys Tab                                 # type S as offered, to the number
}

# ---- a new invoice, saved: number 101, held by this session's lock
open_invoices
type_text "0"
keys Tab
see "EMITIDA"
type_text "C"
keys Tab
type_text "140"
keys Tab
see "Ferramentas Paulista"
keys Tab Tab
see "Natureza 5101"
keys BSpace BSpace BSpace BSpace
type_text "5101"
keys Tab BSpace BSpace BSpace
type_text "V01"
keys Tab
see "VENDA DE PRODUÇÃO DO ESTABELECIMENTO"
keys F5
see "Número 0000000101"
session=$(db_row "SELECT ACOMA_SESSAO FROM GRLACOMA")
held=$(rows_of "$session")
[ "$(db_row "SELECT ABLOQ_SESSAO FROM GRLABLOQ WHERE ABLOQ_TABELA LIKE 'VNDANFCD%'")" = "$session" ] ||
  fail "esperava o bloqueio da nota pela sessão"

# ---- an edit typed; the server restarted; F5 meets the lost connection,
# connects again and saves the edit in the same step
keys Tab Tab Tab Tab Tab Tab Tab Tab       # from the payment terms to the remark
type_text "Entregar na portaria"
keys Tab
server stop
server again
keys F5
# no box waits for Enter, and no second F5 is needed
remark_saved() {
  [ "$(db_row "SELECT COUNT(*) FROM VNDANFCD WHERE ANFCD_OBS_TRNS LIKE '%$1%'")" = 1 ]
}
wait_for remark_saved "Entregar na portaria" || fail "a observação não foi gravada pelo F5 que reconectou"
see "Nota fiscal gravada"
if shows "Registro Sendo Utilizado"; then fail "a conexão perdida foi dita bloqueio de outro usuário"; fi
see "Entregar na portaria"
[ "$(rows_of "$session")" = "$held" ] || fail "a sessão não tomou de novo a linha e os bloqueios: $(rows)"

# ---- the server left down: after the tries the screen asks, and stays with
# what was typed; once the server is back the next F5 reconnects and saves
keys BTab
keys End
type_text " sala 2"
keys Tab
server stop
keys F5
see "Conexão com o banco de dados perdida: o servidor não responde"   # the box then asks "Tentar de novo?"
keys n
see "Sem conexão com o banco de dados"
see "Entregar na portaria sala 2"
if shows "FIM DO TREL"; then fail "a tela terminou com o servidor parado"; fi
server again
keys F5
wait_for remark_saved "Entregar na portaria sala 2" || fail "o F5 com o servidor de volta não gravou"
see "Nota fiscal gravada"
[ "$(rows_of "$session")" = "$held" ] || fail "a sessão não tomou de novo a linha e os bloqueios: $(rows)"

# ---- the demo's invoice S 7300: "TEXTO DOIS" typed in "Obs. transp." and
# the server restarted; Esc asks before the typing is lost, "N" stays with
# it, one F5 connects again and saves it, and Esc then leaves without asking
# (as it did from the invoice just saved)
keys Escape
see "Nivel 01"
if shows "Sair sem gravar"; then fail "a nota gravada perguntou ao sair"; fi
open_invoices
keys BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace
type_text "7300"
keys Tab
see "Agrícola Paulista"
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab   # from the customer's type to the remark
type_text "TEXTO DOIS"
see "TEXTO DOIS"
server stop
server again
keys Escape
see "Existem alterações não gravadas. Sair sem gravar?"
keys n
gone "Sair sem gravar?"
see "TEXTO DOIS"
if shows "Nivel 01"; then fail "a tela voltou ao menu com a digitação não gravada"; fi
keys F5
wait_for remark_saved "TEXTO DOIS" || fail "o F5 depois do servidor reiniciado não gravou a observação"
see "Nota fiscal gravada"
keys Escape
see "Nivel 01"
if shows "Sair sem gravar"; then fail "a nota gravada perguntou ao sair"; fi

# ---- the next login on this host leaves nothing of the ended session
login_demo_admin_again "$trel"
[ "$(rows_of "$session")" = "0 0" ] || fail "ficou algo da sessão encerrada: $(rows_of "$session")"
keys F10
see "FIM DO TREL rc=0"
[ "$(rows)" = "0 0" ] || fail "a sessão ficou no banco: $(rows)"
echo "ok: o servidor reiniciado no meio de uma edição"
