#!/usr/bin/env bash
# The purchase-order screen as a buyer uses it, from the demo menu's Compras
# submenu: a new order of type N with the demo supplier (its expediter,
# payment term and carrier fill in) and a buyer, saved under the next number
# of the series; its text typed with an apostrophe; the order opened again,
# chosen in the list F2 opens, shows both. A second person opening the same
# order meanwhile is told that it is in use; after a delete, opening it says
# it is not there.
#
# Usage: purchase_order.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
# Every key is typed only once the screen shows a text that the step before
# it draws last: keys typed while a program still works under its wait
# indicator are dropped, and the rows of a save are in the database before
# the program has left the statement.
order="AOCCD_TIPO_OC = 'N' AND AOCCD_OC = '0000000101'"

open_orders() {
  menu_option 24
  see "Menu Nivel 02"                         # the Compras submenu
  menu_option 1
  see "Comprador"                             # the header
  step_ended                                  # its start read done
  if shows "Ana Souza"; then fail "um nome de comprador ao lado de um código vazio"; fi
}
# Type and number, then F4 reads the order.
open_order() {
  type_text "N"
  keys Tab
  type_text "$1"
  keys F4
}

start_demo_trel "$trel" "$setup"
"$tmux" -S "$sock" rename-window -t erp:0 first
first_login_demo_admin
open_orders

# ---- a new order: the supplier brings its defaults, a buyer is chosen
open_order 0
see "Modo I"
keys Tab Tab                                  # Emissão, then Fornecedor
type_text "310"
keys Tab
see "Aços Paulista"
see "Diligenciador 01  Marta Reis"
see "Cond. Pagto 30  30 dias"
see "Transportadora 00311   Rápido Sul"
type_text "PROP-7"                            # Oferta
keys Tab                                      # Comprador
type_text "01"
keys Tab
see "Comprador 01  Ana Souza"
keys F5
see "0000000101"
expect_db_row "SELECT AOCCD_FORN || AOCCD_COMPRADOR || AOCCD_DILI || AOCCD_PRAZO_PAG || AOCCD_TRANS FROM SUPAOCCD WHERE $order" "0031001013000311"
see "Modo A"                                  # the saved order read again

# ---- its text, with an apostrophe
keys F6
see "Atualiza Observação da Ordem de Compra"
type_text "Entregar na doca d'agua"
keys F5
expect_db_row "SELECT AOCOB_TEXTO FROM SUPAOCOB WHERE AOCOB_OC = '0000000101' AND AOCOB_LINHA_OC = '00'" "Entregar na doca d'agua"
gone "Atualiza Observação"                    # back in the order

# ---- opened again, chosen in the orders' list F2 opens on the number
# (narrowed by its type and number): the header and the text
keys Escape
see "Menu Nivel 02"
menu_option 1
see "Comprador"                             # the header
step_ended                                  # its start read done
keys Tab                                      # to the number, where F2 lists the orders
see "F2=Consulta"
keys F2
see "Ordens de Compra"
see "Enter=Escolher"
type_text "N0000000101"                       # the code, then the supplier's name, narrow the list
pick_in_list "Ordens de Compra" "Paulista" "N0000000101          00310 Aços Paulista"
see "Modo A"
see "Número 0000000101"
see "Comprador 01  Ana Souza"
see "PROP-7"
keys F6
see "Entregar na doca d'agua"
keys Escape
see "Fornecedor"

# ---- a second person opening the same order meanwhile
db_row "INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA) VALUES ('VENDAS         ', 'PURP0008')" >/dev/null
start_second_trel "$trel"
at second
first_login_demo VENDAS vendas22
open_orders
open_order 101
see "Registro Sendo Utilizado por outro usuário"
keys Escape
see "Menu Nivel 02"
keys Escape
see "Menu Nivel 01"
keys F10
see "FIM DO TREL rc=0"

# ---- deleted once confirmed, then not found
at first
keys F8
see "Confirma a Exclusão ?"
keys S
see "Ordem de Compra N 0000000101 excluída"
expect_db_row "SELECT COUNT(*) FROM SUPAOCCD WHERE $order" "0"
expect_db_row "SELECT COUNT(*) FROM SUPAOCOB WHERE AOCOB_OC = '0000000101'" "0"
gone "Modo A"                                 # "Modo E" while deleting,
gone "Modo E"                                 # then no mode
keys BTab Tab                                 # into the number again: what is typed replaces it
type_text "101"
keys Tab                                      # leaving the number reads the order
see "Registro não cadastrado"
see "Número 0000000101"
keys Escape
see "Menu Nivel 02"
keys Escape
see "Menu Nivel 01"
keys F10
see "FIM DO TREL rc=0"
echo "ok: ordem de compra no terminal"
