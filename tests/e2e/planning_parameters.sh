#!/usr/bin/env bash
# The planning and production parameters as a person uses them, from the
# demo menu's Produção submenu: the default RMP document changed and saved,
# found again on a new opening (F6 brings back the codes saved).
#
# Usage: planning_parameters.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
record="APRMS_ROTINA = 'CHK00142' AND APRMS_EMPRESA = '01' AND APRMS_UNIDADE = 'MATRIZ  '"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

menu_option 25
see "Menu Nivel 02"
menu_option 8
see "Acerto genérico"               # a stored code's text, read at the start

type_text "TRS"
keys Tab
see "RMP TRS   Transferência - saíd"  # the first 20 characters of its text
keys F5
expect_db_row "SELECT SUBSTR(APRMS_REGISTRO, 1, 5) FROM GRLAPRMS WHERE $record" "TRS"
# The default person code the purchasing screens read stays.
expect_db_row "SELECT SUBSTR(APRMS_REGISTRO, 41, 15) FROM GRLAPRMS WHERE $record" "ADMIN"

keys Escape
see "Menu Nivel 02"
menu_option 8
see "Acerto genérico"
keys F6
see "RMP TRS"

keys Escape
see "Menu Nivel 02"
keys F10
see "FIM DO TREL rc=0"
echo "ok: parâmetros de planejamento no terminal"
