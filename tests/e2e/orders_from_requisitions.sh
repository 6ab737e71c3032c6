#!/usr/bin/env bash
# Purchase orders generated at the terminal: the demo buyer's two washer
# requisitions of 12/12/2026 turned into one order of the supplier with the
# cheapest quotation, Weserlager in euros (the second joins the first's
# order), and their list printed;
# the demo price collection 0000000704 compared and Aços Paulista's row
# turned into an order with a line and a delivery per requisition; both
# orders opened in the purchase-order screen with their lines and
# deliveries.
#
# Usage: orders_from_requisitions.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

# Every key is typed only once the screen shows a text that the step before
# it draws last: keys typed while a program still works under its wait
# indicator are dropped, and the rows of a save are in the database before
# the program has left the statement.

# The list's print draws nothing when it ends. F6 opens the defaults once
# the program takes keys again: an F6 typed while it prints is dropped, so
# it is typed again until they show (inside them F6 does nothing).
opens_defaults() {
  keys F6
  shows "Padrões das Ordens de Compra"
}

start_demo_trel "$trel" "$setup"
first_login_demo_admin
menu_option 24
see "Menu Nivel 02"

# ---- PURP0010: the orders' type among the defaults, the two requisitions
menu_option 7
see "Comprador"
see "Ana Souza"
keys F6
see "Padrões das Ordens de Compra"
keys Tab Tab Tab Tab                          # to Tipo de OC
type_text "N"
keys Tab
keys Escape
see "Ordens de Compra a partir de Requisições"
keys Tab                                      # Emissão de
type_text "12122026"
keys Tab
type_text "12122026"
keys Tab                                      # the grid
keys F4
see "0000009521"
see "0000009522"
see "RCs 0002"
keys Enter                                    # the first row prepared
see "WESERLAGER"
see "EUR"
see "OC N 0000000000"                         # its order, drawn last
keys F5
expect_db_row "SELECT AOCCD_TIPO_OC || AOCCD_OC || ' ' || AOCCD_FORN FROM SUPAOCCD WHERE AOCCD_OC = '0000000101'" "N0000000101 08503"
expect_db_row "SELECT AOCIT_LINHA_OC FROM SUPAOCIT WHERE AOCIT_RC = '0000009521'" "01"
see "RCs 0001"
keys Enter                                    # the second joins that order
see "0000000101"
see "Linha 02"                                # its line there, drawn last
keys F5
expect_db_row "SELECT AOCIT_OC || ' ' || AOCIT_LINHA_OC FROM SUPAOCIT WHERE AOCIT_RC = '0000009522'" "0000000101 02"
expect_db_row "SELECT COUNT(*) FROM SUPAOCCD WHERE AOCCD_FORN = '08503' AND AOCCD_TIPO_OC = 'N'" "1"
expect_db_row "SELECT GROUP_CONCAT(AOCGE_MODO, '') FROM SUPAOCGE" "IA"
see "RCs 0000"
keys F7                                       # the list printed (PURI0010)
wait_for opens_defaults || fail "F6 depois da impressão não abriu os padrões"
keys Escape
see "Ordens de Compra a partir de Requisições"
keys Escape
see "Menu Nivel 02"

# ---- PURP0009: the collection compared, Aços Paulista's row generated
menu_option 8
see "Coleta de Preços"
keys F6
see "Escolhas da Ordem de Compra"
type_text "N"
keys Tab
keys Escape
see "Ordem de Compra a partir de Coleta"
type_text "704"
keys Tab
see "Ana Souza"
keys F4
see "WESERLAGER"
see "COMPLETA"
keys Enter                                    # Aços Paulista, the first row
see "Fornecedor 00310   Aços Paulista"
see "Linhas 00003"
keys F5
expect_db_row "SELECT COUNT(*) FROM SUPAOCIT WHERE AOCIT_OC = '0000000102'" "3"
expect_db_row "SELECT COUNT(*) FROM SUPAOCPC WHERE AOCPC_OC = '0000000102'" "3"
expect_db_row "SELECT AOCCD_TIPO_OC || AOCCD_FORN FROM SUPAOCCD WHERE AOCCD_OC = '0000000102'" "N00310"
see "OC N 0000000102"                         # the order generated, drawn last
keys Escape
see "Menu Nivel 02"

# ---- PURP0008: the generated orders with their lines and deliveries
menu_option 1
see "Comprador"                             # the header
step_ended                                  # its start read done
type_text "N"
keys Tab
type_text "101"
keys F4
see "Modo A"
see "WESERLAGER"
keys F7
see "EST-ARRUELA"
see "0000009522"
keys F6
see "Entregas da Linha 01"
see "300,000"
keys Escape
see "Linhas da Ordem de Compra"
keys Escape
gone "Linhas da Ordem de Compra"              # back in the header
see "Fornecedor"
keys Escape
see "Menu Nivel 02"
menu_option 1
see "Comprador"                             # the header
step_ended                                  # its start read done
type_text "N"
keys Tab
type_text "102"
keys F4
see "Modo A"
see "Aços Paulista"
keys F7
see "EST-PARAFUSO"
see "0000009533"
keys Escape
gone "Linhas da Ordem de Compra"
see "Fornecedor"
keys Escape
see "Menu Nivel 02"
keys Escape
see "Menu Nivel 01"
keys F10
see "FIM DO TREL rc=0"
echo "ok: ordens de compra geradas de requisições e de coleta no terminal"
