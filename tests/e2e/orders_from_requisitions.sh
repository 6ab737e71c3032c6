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

# A save's rows, waited for as the screen is: the key returns before the
# program has written.
db_answers() { [ "$(db_row "$1")" = "$2" ]; }
expect_db() { wait_for db_answers "$1" "$2" || fail "o banco não respondeu '$2' a: $1 (respondeu '$(db_row "$1")')"; }

start_demo_trel "$trel" "$setup"
first_login_demo_admin
menu_option 24
see "Ordens de Compra de Requisições"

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
keys Enter                                    # the first row prepared
see "WESERLAGER"
see "EUR"
keys F5
expect_db "SELECT AOCCD_TIPO_OC || AOCCD_OC || ' ' || AOCCD_FORN FROM SUPAOCCD WHERE AOCCD_OC = '0000000101'" "N0000000101 08503"
expect_db "SELECT AOCIT_LINHA_OC FROM SUPAOCIT WHERE AOCIT_NUMERO_RC = '0000009521'" "01"
see "RCs 0001"
keys Enter                                    # the second joins that order
see "0000000101"
keys F5
expect_db "SELECT AOCIT_OC || ' ' || AOCIT_LINHA_OC FROM SUPAOCIT WHERE AOCIT_NUMERO_RC = '0000009522'" "0000000101 02"
expect_db "SELECT COUNT(*) FROM SUPAOCCD WHERE AOCCD_FORN = '08503' AND AOCCD_TIPO_OC = 'N'" "1"
expect_db "SELECT GROUP_CONCAT(AOCGE_MODO, '') FROM SUPAOCGE" "IA"
keys F7                                       # the list printed (PURI0010)
see "Ordens de Compra a partir de Requisições"
keys Escape
see "Ordem de Compra de Coleta"

# ---- PURP0009: the collection compared, Aços Paulista's row generated
menu_option 8
see "Coleta"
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
see "Aços Paulista"
keys F5
expect_db "SELECT COUNT(*) FROM SUPAOCIT WHERE AOCIT_OC = '0000000102'" "3"
expect_db "SELECT COUNT(*) FROM SUPAOCPC WHERE AOCPC_OC = '0000000102'" "3"
expect_db "SELECT AOCCD_TIPO_OC || AOCCD_FORN FROM SUPAOCCD WHERE AOCCD_OC = '0000000102'" "N00310"
keys Escape
see "Ordem de Compra de Coleta"

# ---- PURP0008: the generated orders with their lines and deliveries
menu_option 1
see "Fornecedor"
type_text "N"
keys Tab
type_text "101"
keys F4
see "WESERLAGER"
keys F7
see "EST-ARRUELA"
see "0000009522"
keys F6
see "Entregas da Linha"
see "300,000"
keys Escape
see "Linhas da Ordem de Compra"
keys Escape
see "Fornecedor"
keys Escape
see "Ordem de Compra de Coleta"
menu_option 1
see "Fornecedor"
type_text "N"
keys Tab
type_text "102"
keys F4
see "Aços Paulista"
keys F7
see "EST-PARAFUSO"
see "0000009533"
keys Escape
see "Fornecedor"
keys Escape
see "Ordem de Compra de Coleta"
keys Escape
see "Nivel"
keys F10
see "FIM DO TREL rc=0"
echo "ok: ordens de compra geradas de requisições e de coleta no terminal"
