#!/usr/bin/env bash
# A new user's invoice at the terminal with nothing typed from memory: the
# customer, the item and the fiscal code are each chosen in the list F2
# opens (narrowed by a word of the description, the row taken with Enter,
# in the list or at once in its filter);
# the header and its line are saved, and the database holds the codes
# chosen. Then a stock transfer whose location, item and destination are
# chosen in the same lists moves 4 units to a new lot, and a time booking
# whose resource, production order and sub-centre are chosen alike is
# saved with them.
#
# Usage: month_picks.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
source "$(dirname "${BASH_SOURCE[0]}")/time_booking_steps.sh"

# Every key is typed only once the screen shows a text that the step before
# it draws last: keys typed while the program still works under its wait
# indicator are dropped.
start_demo_trel "$trel" "$setup"
first_login_demo_admin

# ---- a new invoice header; the customer chosen in its list
new_invoice_header
keys F2
pick_in_list "Clientes, Fornecedores e Transportadoras" "Ferramentas" "00140                Comercial Paulista de Ferramentas Ltda"
see "C 00140"
see "Ferramentas Paulista"
keys Tab Tab Tab                           # past the CNPJ and CPF to the nature
save_demo_sale_header

# ---- its line: the item and the fiscal code chosen in their lists
keys F8
see "Linhas da nota"
keys Enter
see "Linhas da Nota Fiscal"
see "Ferramentas Paulista"
keys Tab Tab BSpace
type_text "I"
keys F6
see "Origem I"
keys F2
pick_in_list "Itens" "sextavado M10" "PARAFUSO-SX-10       Parafuso sextavado M10 zincado"
see "Item PARAFUSO-SX-10   Rev. 00  Parafuso sextavado M10 zincado"
keys Tab                                   # the item read, to its revision
see "Unid. PC"                             # drawn by the item's check
step_ended
keys Tab DC                                # past the revision, the delivered quantity
type_text "10"
keys Tab DC                                # the invoiced quantity
type_text "10"
keys Tab Tab                               # past the sale type, to the fiscal code
see "Qtd fat.         10,000"
see "F2=Consulta  F4=Calcular"
keys F2
pick_in_list "Códigos Fiscais" "adquirida" "5102                 Venda de mercadoria adquirida de terceiros"
see "CFOP 5102"
see "ICMS 18,00"
keys F4
see "275,00"                               # 10 x 25,00 and IPI 10 %
keys F5
see "Gravadas 01"

if command -v "${SQLITE3_PROGRAM:-sqlite3}" >/dev/null; then
  expect_db_row "SELECT ANFCD_TIPO_EMPR || ANFCD_CLIENTE FROM VNDANFCD WHERE ANFCD_TIPO_NOTA = 'S' AND ANFCD_NUM_NOTA = '0000000101'" "C00140"
  expect_db_row "SELECT TRIM(ANFLN_PRODUTO) || '|' || TRIM(ANFLN_COD_FISCAL) FROM VNDANFLN WHERE ANFLN_TIPO_NOTA = 'S' AND ANFLN_NUM_NOTA = '0000000101'" "PARAFUSO-SX-10|5102"
fi
keys Escape
gone "Gravadas"
see "Doc/Série"
keys Escape
see "Nivel 01"

# ---- a stock transfer: the location, the item and the destination chosen
# in their lists
menu_option 23
see "Transferência entre Localizações"
menu_option 1
see "Localização"
keys F2
pick_in_list "Localizações de Estoque" "Central" "ALM01                Almoxarifado Central"
see "Localização ALM01"
keys Tab
see "Almoxarifado Central"                 # the location read for the code chosen
keys F2
pick_in_list "Itens" "sextavado M8" "EST-PARAFUSO         Parafuso sextavado M8"
see "Item EST-PARAFUSO"
transfer_first_position                    # the item's positions in the location
see "F2=Consulta"
keys F2
pick_in_list "Localizações de Estoque" "Norte" "ALM02                Almoxarifado Norte"
see "Local ALM02"
keys Tab
see "Almoxarifado Norte"                   # the destination read for the code chosen
transfer_4_to_lot_l003
if command -v "${SQLITE3_PROGRAM:-sqlite3}" >/dev/null; then
  expect_db_row "SELECT CAST(AESTQ_QTD_ESTOQUE AS INTEGER) FROM ADMAESTQ WHERE AESTQ_COD_ITEM = 'EST-PARAFUSO    ' AND AESTQ_LOCALIZACAO = 'ALM02     ' AND AESTQ_LOTE = 'L003           '" "4"
fi
keys Escape
see "Menu Nivel 02"
keys Escape
see "Menu Nivel 01"

# ---- a time booking: the resource, the production order and the
# sub-centre chosen in their lists
menu_option 25
see "Menu Nivel 02"
keys Home                                  # the submenu holds more rows than it shows
see "Apontamento de Produção"
menu_option 2
see "Tipo (R/G) R"
keys Tab
keys F2
pick_in_list "Recursos" "Prensa" "PRENSA-01            Prensa"
see "Prensa hidráulica 60 t"               # the resource read for the code chosen
keys Tab
book_times "15042024"                      # 08:00 to 11:30, shift 1, activity 001
keys F2
see "Ordens de Produção"
see "Enter=Escolher"
see "0000000501"                           # the list's first row, shown chosen
step_ended
keys Enter                                 # in the code's filter: one Enter takes the row shown
gone "Enter=Escolher"
see "Suporte do motor soldado"             # the order read for the code chosen
keys Tab
type_text "20"
keys Tab
see "Já apontada         75,000"           # the operation read, the cursor on the sub-centre
keys F2
see "Subcentros"
see "Enter=Escolher"
step_ended
keys Tab                                   # to the description's filter
type_text "Usinagem"
keys Enter                                 # one Enter narrows the list and takes its first row
gone "Enter=Escolher"
see "Subcentro USINAGEM          Usinagem"
keys Tab Tab                               # past the sub-centre and the operator, to the quantity
type_text "12"
keys Tab
keys F5
if command -v "${SQLITE3_PROGRAM:-sqlite3}" >/dev/null; then
  expect_db_row "SELECT AAPON_NUM_OP || '/' || AAPON_NUM_OPERACAO || '/' || AAPON_ATIVIDADE || '/' || AAPON_TURNO || '/' || AAPON_QTD_PROD FROM CPRAAPON WHERE AAPON_MAQUINA = 'PRENSA-01      ' AND AAPON_DATA_INICIO = '20240415' AND AAPON_HORA_INICIO = '0800000000'" "0000000501/00020/001/1/12"
fi
step_ended
keys Escape
see "Menu Nivel 02"
keys F10
see "FIM DO TREL rc=0"
echo "ok: cliente, item e CFOP da nota e localizações e item da transferência escolhidos nas listas do F2"

