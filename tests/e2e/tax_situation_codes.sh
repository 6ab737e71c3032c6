#!/usr/bin/env bash
# The tax-situation codes as a person uses them, from the demo menu's
# Produção submenu: the demo's codes of the pressure gauges under 5102
# read, the PIS and COFINS situations changed, the IPI one chosen in the
# list F2 opens (the fixed table of the IPI situations, narrowed by a word
# of the description), all saved, and seen again on a new opening of the screen.
#
# Usage: tax_situation_codes.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
row="ATCST_EMPRESA = '01' AND ATCST_CLASS_FISCAL = '9026.20.10     ' AND ATCST_COD_FISCAL = '5102'"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

menu_option 25
see "Menu Nivel 02"
menu_option 6
see "F2=Consulta  F5=Gravar"        # the key line, drawn once the screen is up

# ---- the stored codes read
type_text "9026.20.10"
keys Tab
see "Manômetros"
type_text "5102"
keys Tab
see "Saída Tributada"

# ---- PIS and COFINS changed and saved
type_text "06"
keys Tab
see "PIS 06  Operação Tributável a Alíquota Zero"
type_text "06"
keys Tab
see "COFINS 06  Operação Tributável a Alíquota Zero"
keys F2                                     # the cursor on the IPI situation
pick_in_list "Situações Tributárias do IPI" "Outras Sa" "99                   Outras Saídas"
see "IPI 99  Outras Saídas"
keys F5
expect_db_row "SELECT ATCST_COD_PIS || ATCST_COD_COF FROM GRLATCST WHERE $row" "0606"
expect_db_row "SELECT ATCST_COD_IPI FROM GRLATCST WHERE $row" "99"

# ---- seen again on a new opening
keys Escape
see "Menu Nivel 02"
menu_option 6
see "F2=Consulta  F5=Gravar"
type_text "9026.20.10"
keys Tab
see "Manômetros"
type_text "5102"
keys Tab
see "Operação Tributável a Alíquota Zero"

keys Escape
see "Menu Nivel 02"
keys F10
see "FIM DO TREL rc=0"
echo "ok: códigos de situação tributária no terminal"
