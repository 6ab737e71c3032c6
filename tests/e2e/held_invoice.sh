#!/usr/bin/env bash
# The demo's invoice S 7300 held by the administrator at one terminal and
# opened by the salesperson VENDAS at a second one: refused with "Registro
# Sendo Utilizado por outro usuário", and shown with the same descriptions
# the administrator sees: the transport way's name, the carrier's, the
# representative's and the delivery and billing addresses.
#
# Usage: held_invoice.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
invoice_lock="SELECT RTRIM(ABLOQ_MATRICULA) || '|' || ABLOQ_PROGRAMA FROM GRLABLOQ
    WHERE ABLOQ_TABELA = 'VNDANFCD' AND ABLOQ_CHAVE LIKE 'S0000007300%'"
# Invoice S 7300 in the header screen, from the demo menu (option 14).
open_7300() {
  menu_option 14
  see "Doc/Série"                            # the header screen, not the menu's own "Nota Fiscal"
  keys Tab
  see "F2=Consulta  F5=Gravar"               # the number's keys
  type_text "7300"
  keys Tab
}
# The screen's lines of the descriptions beside the codes.
descriptions() { screen | grep -E "Via transp\.|Transport\.|Represent\.|End\. entr\.|End\. cobr\."; }

start_demo_trel "$trel" "$setup"
"$tmux" -S "$sock" rename-window -t erp:0 first
first_login_demo_admin
open_7300
see "Agrícola Paulista"
expect_db_row "$invoice_lock" "ADMIN|SLSP0005"
step_ended
held=$(descriptions)
echo "$held" | grep -q "Via transp\. *[0-9][0-9] *[A-Za-z]" || fail "a via de transporte sem nome: $held"

# ---- the salesperson opens the same invoice while the administrator holds it
start_second_trel "$trel"
at second
first_login_demo VENDAS vendas22
open_7300
see "Registro Sendo Utilizado por outro usuário"
see "Agrícola Paulista"
step_ended
shown=$(descriptions)
[ "$shown" = "$held" ] || fail "descrições diferentes de quem segura a nota:
$held
---
$shown"
expect_db_row "$invoice_lock" "ADMIN|SLSP0005"
keys Escape
see "Nivel 01"
keys F10
see "FIM DO TREL rc=0"
at first
keys Escape
see "Nivel 01"
keys F10
see "FIM DO TREL rc=0"
echo "ok: nota segurada por outro usuário mostrada com as mesmas descrições"
