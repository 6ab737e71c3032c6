#!/usr/bin/env bash
# A purchase-order line typed and not saved is never lost without a
# question. A new order of the demo supplier saved, its lines opened (F7):
# a line drawn on requisition 701 (its item and application come with it),
# then Esc asks "Existem alterações não gravadas. Sair sem gravar?": N stays
# on the line with what was typed, S goes back to the header with nothing
# written; the header, saved and untouched, is then left without a
# question. Opened again, the lines window shows no line.
#
# Usage: purchase_order_line_leave.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

start_demo_trel "$trel" "$setup"
first_login_demo_admin
menu_option 24
see "Menu Nivel 02"
menu_option 1
see "Comprador"                               # the header
step_ended                                    # its start read done
new_demo_purchase_order

# ---- a line on requisition 701, typed and not saved
keys F7
see "Linhas da Ordem de Compra N0000000101"
keys Tab                                      # from the grid to Requisição
type_text "701"
keys Tab
see "EST-PARAFUSO"
see "UM compra CX"                            # the second read of the line, drawn last
keys Escape
see "Existem alterações não gravadas. Sair sem gravar?"
keys n
gone "Sair sem gravar?"
see "Linhas da Ordem de Compra"
see "EST-PARAFUSO"
keys Escape
see "Existem alterações não gravadas. Sair sem gravar?"
keys s
see "Transportadora 00311"                    # back on the header
expect_db_row "SELECT COUNT(*) FROM SUPAOCIT WHERE AOCIT_OC = '0000000101'" "0"

# ---- the header as saved: left without a question
keys Escape
see "Menu Nivel 02"
if shows "Sair sem gravar"; then fail "o pedido gravado perguntou ao sair"; fi
keys F10
see "FIM DO TREL rc=0"
