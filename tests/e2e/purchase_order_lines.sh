#!/usr/bin/env bash
# A whole purchase order at the terminal: a new order of the demo supplier,
# a line drawn on the demo requisition 701 whose first open instalment
# becomes its delivery, a line of a washer never bought with a delivery of
# 5, a second delivery added and removed; the order opened again shows both
# lines and their deliveries, and the requisition's instalment is ordered.
#
# Usage: purchase_order_lines.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
order="AOCPC_TIPO_OC = 'N' AND AOCPC_OC = '0000000101'"

# Every key is typed only once the screen shows a text that the step before
# it draws last: keys typed while a program still works under its wait
# indicator are dropped, and the rows of a save are in the database before
# the program has left the statement.
open_orders() {
  menu_option 24
  see "Menu Nivel 02"
  menu_option 1
  see "Comprador"                             # the header
  step_ended                                  # its start read done
}
# Opened by leaving the number: F4 after a typed number would read the order
# twice (leaving the changed field, then the key), with nothing on the
# screen to tell the second read has ended.
open_order() {
  type_text "N"
  keys Tab
  type_text "$1"
  keys Tab
}

start_demo_trel "$trel" "$setup"
first_login_demo_admin
open_orders

# ---- the header: supplier and buyer, saved under the next number
new_demo_purchase_order

# ---- a line on requisition 701: its item comes with it
keys F7
see "Linhas da Ordem de Compra N0000000101"
keys Tab                                      # from the grid to Requisição
type_text "701"
keys Tab
see "EST-PARAFUSO"
see "MANUTENCAO"
see "UM compra CX"                            # the second read of the line, drawn last
keys Tab Tab Tab Tab Tab Tab Tab              # from Item to Valor unit.: a line is not
type_text "35,50"                             # written with its first delivery at zero
keys BTab BTab BTab BTab BTab BTab BTab       # and back to Item
# its deliveries: the first open instalment (200 asked, 50 ordered) proposed
keys F6
see "Parcelas da RC 0000000701"
see "150,000"
see "20/12/2026"
keys F5
expect_db_row "SELECT COUNT(*) FROM SUPAOCIT WHERE AOCIT_OC = '0000000101' AND AOCIT_LINHA_OC = '01'" "1"
expect_db_row "SELECT AOCPC_PARCELA_RC || ' ' || CAST(AOCPC_QNT_ENC AS INTEGER) FROM SUPAOCPC WHERE $order AND AOCPC_LINHA_OC = '01'" "01 150"
expect_db_row "SELECT CAST(ARCPC_QNT_ATENDIDA AS INTEGER) FROM SUPARCPC WHERE ARCPC_RC = '0000000701' AND ARCPC_PARCELA = '01'" "200"
see "Já Atendida"
keys Escape
see "Linhas da Ordem de Compra"

# ---- a line of an item: row 2 of the grid, the item, its value
keys BTab BTab                                # from Item (the field left last) to the grid
keys Down Enter
see "Linha 02"
keys Tab Tab                                  # Requisição, then Item
type_text "EST-ARRUELA"
keys Tab
see "Arruela lisa"
type_text "MANUTENCAO"                        # a line is not written without its application
keys Tab
step_ended
keys Tab Tab Tab Tab Tab                      # from Requisitante to Valor unit.
type_text "0,35"
keys Tab
keys F6
see "Linha da OC sem RC"
see "Necessidade 00/00/0000"
# ---- a delivery refused, then Esc back to the line: what was typed stays
keys F5
step_ended
keys Escape
see "Linhas da Ordem de Compra"
see "Arruela lisa"
see "EST-ARRUELA"
keys F6
item_delivery 20122026 5
expect_db_row "SELECT CAST(AOCPC_QNT_ENC AS INTEGER) FROM SUPAOCPC WHERE $order AND AOCPC_LINHA_OC = '02'" "5"
expect_db_row "SELECT AOCIT_ITEM FROM SUPAOCIT WHERE AOCIT_OC = '0000000101' AND AOCIT_LINHA_OC = '02'" "EST-ARRUELA"
see "Modo A"

# ---- a second delivery, added and removed
keys Down Enter                               # the grid's row 2: a new delivery
see "Entrega 02"
keys BTab BTab BTab BTab
type_text "21122026"
keys Tab
type_text "21122026"
keys Tab
type_text "21122026"
keys Tab
type_text "3"
keys Tab
keys F5
expect_db_row "SELECT COUNT(*) FROM SUPAOCPC WHERE $order AND AOCPC_LINHA_OC = '02'" "2"
see "Modo A"
keys Enter                                    # the grid, on the second delivery
keys F8
expect_db_row "SELECT COUNT(*) FROM SUPAOCPC WHERE $order AND AOCPC_LINHA_OC = '02'" "1"
see "Modo I"
keys Escape
see "Linhas da Ordem de Compra"
keys Escape
see "Transportadora 00311"
keys Escape
see "Menu Nivel 02"

# ---- opened again: both lines and their deliveries
menu_option 1
see "Comprador"                             # the header
step_ended                                  # its start read done
open_order 101
see "Aços Paulista"
keys F7
see "EST-PARAFUSO"
see "EST-ARRUELA"
keys F6
see "Entregas da Linha 01"
see "150,000"
keys Escape
see "Linhas da Ordem de Compra"
keys Down Enter                               # the grid keeps the cursor
see "Linha 02"
keys F6
see "Entregas da Linha 02"
see "5,000"
gone "3,000"
keys Escape
see "Linhas da Ordem de Compra"
keys Escape
see "Transportadora 00311"
keys Escape
see "Menu Nivel 02"
keys Escape
see "Menu Nivel 01"
keys F10
see "FIM DO TREL rc=0"
echo "ok: linhas e entregas da ordem de compra no terminal"
