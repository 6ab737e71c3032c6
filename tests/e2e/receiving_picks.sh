#!/usr/bin/env bash
# A receiving note found and a purchase order chosen with F2, as a person
# does without knowing the numbers: on the receiving-note screen the note is
# chosen in the list of notes (narrowed by its invoice number) and read at
# once; in its lines window a new order line takes the supplier's order,
# line and instalment from the list of that supplier's purchase orders, and
# the screen prices the line from the three fields the list filled; leaving
# it asks, and nothing is saved.
#
# Usage: receiving_picks.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

# ---- option 9, the last of the main menu; the note chosen in its list
menu_option 9
see "Nota de Recebimento de Materiais"
keys F2
pick_in_list "Notas de Recebimento de Material" "0000004711" "0000000001           NF 0000004711 Aços Fornecedora Ltda"
see "Número NF 0000004711"                 # the note chosen, read at once
see "Fornecedor F 00010  Aços Fornecedora"

# ---- an order line: order, line and instalment chosen in the list of the
# supplier's orders (orders 100 and 200 of supplier 00010)
keys F6
see "Linhas da NRM"
keys F4
see "Modo I Tipo C"
keys Tab Tab                               # past the line number and the order type
see "F2=Ordens"                            # the order number's key
keys F2
pick_in_list "Ordens de Compra do Fornecedor" "porca" "N00000002000101      PORCA-M8 Porca sextavada M8 aço zincado"
see "0000000200"
keys Tab Tab Tab                           # the order, its line and its instalment read as chosen
see "Porca sextavada M8 aço zincado"
see "Valor unit.             25,0000"
see "Qtd recebida      1.000,000"
keys Escape                                # the chosen order line is typing: leaving asks
see "Existem alterações não gravadas. Sair sem gravar?"
keys S
see "NRM 0000000001"
if command -v "${SQLITE3_PROGRAM:-sqlite3}" >/dev/null; then
  expect_db_row "SELECT COUNT(*) FROM ADMANRMI WHERE ANRMI_NUM_NRM = '0000000001'" "2"
fi
