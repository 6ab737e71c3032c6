#!/usr/bin/env bash
# The time-booking check list as a person uses it: a time booked on order
# 501 in the booking screen of the Produção submenu, then the request
# screen of the check list, from the Custos submenu, with the range of that one order,
# confirmed; the report the run leaves holds the booking with its hours.
#
# Usage: time_booking_report.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
source "$(dirname "${BASH_SOURCE[0]}")/time_booking_steps.sh"
booking="AAPON_MAQUINA = 'PRENSA-01      ' AND AAPON_DATA_INICIO = '20240415' AND AAPON_HORA_INICIO = '0800000000'"
# The report of the run: the file of the temporary folder with its title.
report() { grep -rlF "RELATORIO DE APONTAMENTOS POR OP" "$work/tmp" 2>/dev/null | head -1; }
report_has() {
  local f
  f=$(report)
  [ -n "$f" ] && grep -qF -- "$1" "$f"
}
in_report() { wait_for report_has "$1" || fail "o relatório não trouxe: $1 ($(report))"; }

start_demo_trel "$trel" "$setup"
first_login_demo_admin

# ---- a booking on the press: 15/04/2024 08:00 to 11:30, order 501, operation 20
book_press_time
expect_db_row "SELECT COUNT(*) FROM CPRAAPON WHERE $booking" "1"
keys Escape
see "Menu Nivel 02"
keys Escape
see "Menu Nivel 01"

# ---- the check list of order 501 from the Custos submenu: the order range
# on, the other ranges off
menu_option 26
see "Menu Nivel 02"
menu_option 1
see "Horas por atividade"
keys Tab
type_text "501"
keys Tab
type_text "501"
keys Tab
type_text "0"
keys Tab Tab Tab
type_text "0"
keys Tab Tab Tab
type_text "0"
keys Tab Tab Tab
type_text "0"
keys Tab
keys F5
see "Relatório de apontamentos solicitado."
in_report "0000000501 SUPORTE-MOTOR"
in_report "15/04/2024 08:00:00 15/04/2024 11:30:00 USINAGEM"
in_report "12,000    3:30:00"
in_report "TOTAL RELATORIO:"
report_has "0000000502" && fail "a OP 502 está fora da faixa escolhida"
expect_db_row "SELECT ACONF_REGISTRO FROM GRLACONF WHERE ACONF_PROGRAMA = 'PRDP0002'" ""

keys Escape
see "Menu Nivel 02"
expect_db_row "SELECT ACONF_REGISTRO FROM GRLACONF WHERE ACONF_PROGRAMA = 'PRDP0002'" "10000120"
keys F10
see "FIM DO TREL rc=0"
echo "ok: relatório de apontamentos por OP no terminal"
