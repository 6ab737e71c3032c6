#!/usr/bin/env bash
# The purchasing registers as a buyer uses them, from the demo menu's
# Compras submenu: a quotation of the demo item EST-PARAFUSO by supplier
# 00310 with two components (the second typed as a percentage), a guide
# with two expenses for the demo import installment whose guide value then
# changes, and the purchase unit of EST-PARAFUSO in the demo CF document; each
# saved and shown again when reopened.
#
# Usage: purchasing_registers.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
# Every key is typed only once the screen shows a text that the step before
# it draws last: keys typed while a program still works under its wait
# indicator are dropped, and the rows of a save are in the database before
# the program has left the statement.

# Option N of the Compras submenu.
open_register() {
  menu_option 24
  see "Menu Nivel 02"
  menu_option "$1"
  see "$2"
}
back_to_menu() {
  keys Escape
  see "Menu Nivel 02"
  keys Escape
  see "Menu Nivel 01"
}
# A save of these registers draws nothing new when it ends (the mode stays
# as it was): its rows tell that it has begun, the program waiting for a key
# again that it has ended.
# The quotation of 05/12/2026: item, supplier and date, read in mode $1.
open_quotation() {
  open_register 4 "Data Cotação"
  type_text "EST-PARAFUSO"
  keys Tab
  see "Parafuso sextavado"
  type_text "310"
  keys Tab
  see "Aços Paulista"
  type_text "05122026"
  keys Tab
  see "Modo $1"
}

start_demo_trel "$trel" "$setup"
first_login_demo_admin

# ---- a new quotation with two components
open_quotation I
see "30 dias"
type_text "020"                               # Prazo Entrega
keys Tab Tab                                  # Cond. Pagto, then Moeda:
see "F4=Lista"                                # its keys, once the term is read
keys Tab                                      # Item Forn.
gone "F4=Lista"                               # once the currency is read
type_text "AP-PAR-M8X"
keys Tab
type_text "500,000"                           # Quantidade
keys Tab
type_text "200,00"                            # Valor Cotado
keys Tab
type_text "12,00"                             # Frete: value
keys Tab Tab                                  # its percentage, then Seguro
see "6,00"                                    # the percentage of 12,00
keys Tab                                      # Seguro: percentage
type_text "10,00"
keys Tab
see "20,00"                                   # its value
keys F5
expect_db_row "SELECT printf('%.2f|%.2f|%.2f|%s|%s', AITFR_VLR_ULT_COTA, AITFR_VALOR_01, AITFR_VALOR_02, AITFR_COND_PAG, trim(AITFR_ITEM_FORN)) FROM SUPAITFR WHERE AITFR_ITEM = 'EST-PARAFUSO    ' AND AITFR_FORN = '00310' AND AITFR_DT_ULT_COTA = '20261205'" \
  "200.00|12.00|20.00|30|AP-PAR-M8X"
step_ended
back_to_menu
open_quotation A
see "AP-PAR-M8X"
see "20,00"
see "232,00"                                  # 200 + freight 12 + insurance 20
back_to_menu

# ---- two expenses of the demo installment's new guide, then its value
open_register 5 "Guia"
type_text "70"
keys Tab
see "Fornecedor 00310"
type_text "1"
keys Tab
see "EST-PARAFUSO"
type_text "1"
keys Tab
type_text "DI-26-0071"
keys Tab
see "Modo I"
keys Tab Tab                                  # Cód. Guia, Despachante (their keys F4, F2)
gone "F4=Lista"                               # Valor Guia, once both are read
type_text "1000,00"                           # Valor Guia
keys Tab
see "1.000,00"
keys Tab Tab Tab Tab Tab Tab                  # the dates and places
type_text "12,50"                             # DESPESA 01: percentage
keys Tab Tab                                  # its value, then DESPESA 09 beside it
see "125,00"
keys Tab Tab Tab                              # DESPESA 09's value, DESPESA 02's pair
type_text "40,00"
keys Tab
see "4,00"
keys F5
expect_db_row "SELECT printf('%.2f|%.2f|%.2f', AOCDI_VALOR_GUIA, AOCDI_VLR_DESP_01, AOCDI_VLR_DESP_02) FROM SUPAOCDI WHERE AOCDI_OC = '0000000070' AND AOCDI_NUM_GUIA = 'DI-26-0071     '" \
  "1000.00|125.00|40.00"
step_ended
back_to_menu
open_register 5 "Guia"
type_text "70"
keys Tab
see "Fornecedor 00310"
type_text "1"
keys Tab
see "EST-PARAFUSO"
type_text "1"
keys Tab
type_text "DI-26-0071"
keys Tab
see "Modo A"
see "125,00"
keys Tab Tab                                  # to Valor Guia
gone "F4=Lista"
type_text "2000,00"
keys Tab
see "2.000,00"
see "250,00"                                  # 12,50 % of the new value
see "80,00"                                   # 4,00 % of it
keys F5
expect_db_row "SELECT printf('%.2f|%.2f|%.2f', AOCDI_VALOR_GUIA, AOCDI_VLR_DESP_01, AOCDI_VLR_DESP_02) FROM SUPAOCDI WHERE AOCDI_OC = '0000000070' AND AOCDI_NUM_GUIA = 'DI-26-0071     '" \
  "2000.00|250.00|80.00"
step_ended
back_to_menu

# ---- the purchase unit of the CF document's item
open_register 6 "Número CF"
type_text "71"
keys Tab
see "Contrato 2027"
type_text "EST-PARAFUSO"
keys Tab
see "Parafuso sextavado"
keys Tab Tab                                  # Código, Ind., then U/M Compra
type_text "UN"
keys Tab
see "UNIDADE"                                 # the unit read
keys F5
expect_db_row "SELECT ACFIT_UM_COMPRA FROM SUPACFIT WHERE ACFIT_NUMERO = '0000000071' AND ACFIT_ITEM = 'EST-PARAFUSO    '" "UN"
step_ended
back_to_menu
open_register 6 "Número CF"
type_text "71"
keys Tab
see "Contrato 2027"
type_text "EST-PARAFUSO"
keys Tab
see "Parafuso sextavado"
see "UN  "
back_to_menu
keys F10
see "FIM DO TREL rc=0"
