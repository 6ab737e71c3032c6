#!/usr/bin/env bash
# The invoice header's customer list closed without a pick, as a new user
# does: the customer C 00140 typed and read, the list F2 opens left with
# Escape, and the code and name stay as they were; an unregistered code
# typed over it refused at once, named, with no name of the customer before
# beside it, and refused by F5 with the code named and nothing written; the
# customer typed again, the header saved as the demo's next invoice stores
# it; an invoice number picked from its list is read as if typed.
#
# Usage: invoice_lookup_closed.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
header="SELECT ANFCD_TIPO_EMPR || ANFCD_CLIENTE FROM VNDANFCD WHERE ANFCD_TIPO_NOTA = 'S' AND ANFCD_NUM_NOTA = '0000000101'"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

# ---- the customer typed and read
new_invoice_header
type_text "00140"
keys Tab
see "Ferramentas Paulista"
see "F5=Gravar  F6=Excluir  F7=Totais"     # the cursor past the code
step_ended

# ---- back on the code, its list opened and closed without a pick
keys BTab
see "F2=Consulta  F7=Ficha"
keys F2
see "Clientes, Fornecedores e Transportadoras"
see "Enter=Escolher"
keys Escape
gone "Enter=Escolher"
step_ended
see "Cliente C 00140  Ferramentas Paulista"

# ---- an unregistered customer refused by F5, nothing written
type_text "99999"
keys Tab
see "CLIENTE C 99999: Empresa inexistente no cadastro"
gone "Ferramentas Paulista"                # no name of the customer before beside it
step_ended
keys F5
see "CLIENTE C 99999 NÃO CADASTRADO"
step_ended
expect_db_row "SELECT COUNT(*) FROM VNDANFCD WHERE ANFCD_TIPO_NOTA = 'S' AND (ANFCD_NUM_NOTA = '0000000101' OR ANFCD_CLIENTE = '99999')" "0"

# ---- the customer typed again, saved with it
keys BTab
see "F2=Consulta  F7=Ficha"
type_text "00140"
keys Tab
gone "CLIENTE C 99999"
see "Cliente C 00140  Ferramentas Paulista"
step_ended
keys Tab Tab                               # past the CNPJ and CPF to the nature
save_demo_sale_header
expect_db_row "$header" "C00140"

keys Escape
see "Nivel 01"

# ---- an invoice number picked from its list is read as if typed: the
# invoice and its customer shown, not "Cliente 00000"
menu_option 14
see "Doc/Série"
keys Tab
see "F2=Consulta  F5=Gravar"               # the number's keys
keys F2
pick_in_list "Notas Fiscais" "POTIGUAR" "S0000009011          14/12/2026  C 09004 POTIGUAR ROL"
see "Número 0000009011"
see "Cliente C 09004"
step_ended
if shows "NÃO CADASTRADO"; then fail "a nota escolhida na lista não foi lida"; fi
keys Escape
see "Nivel 01"
keys F10
see "FIM DO TREL rc=0"
echo "ok: lista do cliente fechada sem escolha mantém o código"
