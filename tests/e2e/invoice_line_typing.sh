#!/usr/bin/env bash
# What is typed on an invoice line stays until the person gives it up. A new
# header saved in "Nota Fiscal" (101), its lines opened from the menu, a new
# line left at origin "P" with no order: the screws PARAFUSO-SX-12, 5 of
# them, CFOP 5102 and 32 typed as the unit price make a product value of
# 160,00; F4 computes the line from that price (32,000000000 and 160,00
# stay, no zero). Esc on the line asks "Existem alterações não gravadas.
# Sair sem gravar?": N stays on the line with everything typed, S goes back
# to the list with nothing saved. A second new line with only an item typed
# asks too; a new line left untouched goes back without a question, and so
# does the list once nothing typed is left on it.
#
# Usage: invoice_line_typing.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

# ---- a new invoice header: number 0, the demo customer, nature and type
new_invoice_header
type_text "140"
keys Tab
see "Ferramentas Paulista"
keys Tab Tab
save_demo_sale_header
keys Escape
see "Nivel 01"

# ---- its lines, from the menu
menu_option 18
see "Gravadas"
keys Tab
see "F2=Consulta  Enter=Abrir linha"
type_text "101"
keys Tab
see "Ferramentas Paulista"
see "Gravadas 00"

# ---- a new line of origin P without an order, its price typed
keys F6
see "Linha da Nota Fiscal"
see "Origem P"
keys Tab Tab Tab                           # past the order, its line and delivery
type_text "PARAFUSO-SX-12"
keys Tab
see "Parafuso sextavado M12"
keys Tab DC                                # past the revision, the delivered quantity
type_text "5"
keys Tab DC                                # the invoiced quantity
type_text "5"
keys Tab Tab                               # past the sale type, to the fiscal code
keys BSpace BSpace BSpace BSpace
type_text "5102"
keys Tab
see "CFOP 5102"
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
type_text "32"
keys Tab
see "32,000000000"
see "160,00"                               # the product value of what was typed
keys F4
step_ended
see "32,000000000"                         # the typed price stays
see "160,00"
if shows " 0,000000000"; then fail "F4 apagou o preço digitado"; fi

# ---- Esc on the line: asked; N stays with the typing, S gives it up
keys Escape
see "Existem alterações não gravadas. Sair sem gravar?"
keys n
gone "Sair sem gravar?"
see "Linha da Nota Fiscal"
see "PARAFUSO-SX-12"
see "32,000000000"
keys Escape
see "Existem alterações não gravadas. Sair sem gravar?"
keys s
see "Linhas da Nota Fiscal"
see "Gravadas 00"
gone "Linha da Nota Fiscal "
expect_db_row "SELECT COUNT(*) FROM VNDANFLN WHERE ANFLN_NUM_NOTA = '0000000101'" "0"

# ---- a second new line with only an item typed asks as well
keys F6
see "Linha da Nota Fiscal"
keys Tab Tab Tab
type_text "EST-ARRUELA"
keys Tab
see "Arruela lisa M8"
keys Escape
see "Existem alterações não gravadas. Sair sem gravar?"
keys s
see "Gravadas 00"

# ---- an untouched new line, then the list, leave without a question
keys F6
see "Linha da Nota Fiscal"
keys Escape
see "Gravadas 00"
if shows "Sair sem gravar"; then fail "a linha intocada perguntou ao sair"; fi
keys Escape
see "Nivel 01"
if shows "Sair sem gravar"; then fail "a lista sem digitação perguntou ao sair"; fi
keys F10
see "FIM DO TREL rc=0"
