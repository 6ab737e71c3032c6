#!/usr/bin/env bash
# A register screen's refused save, as a person meets it, from the demo
# menu's Produção submenu (the tax-situation codes): the demo's codes of the
# pressure gauges under 5102 read, an unregistered PIS situation typed and
# the COFINS one changed, F5 refused naming the field and its code while the
# record stays on screen as typed and the row stays as stored; the cursor
# back on the PIS situation, typed over there, F5 saves the record still
# loaded.
#
# Usage: register_refused_save.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
row="ATCST_EMPRESA = '01' AND ATCST_CLASS_FISCAL = '9026.20.10     ' AND ATCST_COD_FISCAL = '5102'"
codes="SELECT ATCST_COD_PIS || ATCST_COD_COF || ATCST_COD_IPI FROM GRLATCST WHERE $row"
refusal="SITUAÇÃO PIS 10: Código ou Tabela de Situação Tributária não cadastrada"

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
expect_db_row "$codes" "010150"

# ---- an unregistered PIS situation, the COFINS one changed, F5 refused
type_text "10"
keys Tab
see "$refusal"                      # the field's own check
type_text "06"
keys Tab
see "COFINS 06  Operação Tributável a Alíquota Zero"
gone "$refusal"
keys F5
see "$refusal"                      # the save checks the field again
step_ended
# The record stays loaded as typed; nothing was written.
see "CST PIS 10"
see "COFINS 06  Operação Tributável a Alíquota Zero"
see "Manômetros"
expect_db_row "$codes" "010150"

# ---- corrected where the refusal left the cursor (on the field it named),
# ---- the same record saved
type_text "06"
keys Tab
see "PIS 06  Operação Tributável a Alíquota Zero"
gone "$refusal"
keys F5
see "SITUAÇÃO TRIBUTÁRIA NCM 9026.20.10 CFOP 5102 ALTERADA"
expect_db_row "$codes" "060650"
step_ended

keys Escape
see "Menu Nivel 02"
keys F10
see "FIM DO TREL rc=0"
echo "ok: gravação recusada num cadastro mantém o registro"
