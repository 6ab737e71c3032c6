#!/usr/bin/env bash
# The inventory adjustment as a person uses it, from the demo menu's Estoque
# submenu: the demo item's positions loaded, 7,5 counted where 10 stood in
# ALM01 lot L001 with an observation typed in the text window (an
# apostrophe in it), the position of lot L002 removed, a new position in
# ALM03 lot L009 with 3 added; the screen opened again shows the three
# changes. A second person at another terminal loading the same item
# meanwhile is told that it is in use. The database holds three "IVA"
# transactions.
#
# Usage: stock_adjustment.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
item="ATRNS_COD_ITEM = 'EST-PARAFUSO    '"

# Every key is typed only once the screen shows a text that the step before
# it draws last: keys typed while a program still works under its wait
# indicator are dropped, and the rows of a save are in the database before
# the program has left the statement.
open_adjustment() {
  menu_option 23
  see "Ajuste de Inventário"                  # the submenu's fourth option
  menu_option 4
  see "Observação"
}
# The position window shows nothing of the location it checks, and the check
# takes the location's lock (a write, that may bring the wait box): its lock
# row tells that the check has begun, the program waiting for a key again
# (its main thread polling the terminal) that it has ended.
location_checked() {
  expect_db_row "SELECT COUNT(*) FROM GRLABLOQ WHERE ABLOQ_TABELA = 'GRLALOCA' AND ABLOQ_CHAVE LIKE '$1%'" "1"
  step_ended
}

start_demo_trel "$trel" "$setup"
"$tmux" -S "$sock" rename-window -t erp:0 first
first_login_demo_admin
open_adjustment

# ---- the demo item's positions; observations asked for
type_text "EST-PARAFUSO"
keys Tab
see "Parafuso sextavado M8"
see "L002"
see "20,000"                               # the last row of the list, read with the item
type_text "S"                              # Observação
keys Tab                                   # to the list, row 1: ALM01 L001, 10

# ---- 7,5 counted where 10 stood, with an observation
keys Enter
see "Posição de Estoque"
see "Em estoque"
type_text "7,5"
keys F5
see "Atualiza Observação da Transação de Estoque"
type_text "Contagem d'agua conferida"
keys F5
see "Ajuste de Inventário"
see "7,500"                                # the list read again after the save
expect_db_row "SELECT CAST(AESTQ_QTD_ESTOQUE * 1000 AS INTEGER) FROM ADMAESTQ WHERE AESTQ_LOCALIZACAO = 'ALM01     ' AND AESTQ_LOTE = 'L001           '" "7500"

# ---- the position of lot L002 removed (no observation typed)
keys Down
keys F8
see "Confirma a Exclusão ?"                # the removal is asked once
keys S
see "Atualiza Observação da Transação de Estoque"
keys Escape
see "Ajuste de Inventário"
gone "L002"

# ---- a new position: ALM03, lot L009, 3 units
keys F6
see "Posição de Estoque"
type_text "ALM03"
keys Tab
location_checked "ALM03"
type_text "L009"
keys Tab Tab
type_text "3"
keys F5
see "Atualiza Observação da Transação de Estoque"
keys Escape
see "Ajuste de Inventário"
see "ALM03      L009"                      # the list read again after the save
expect_db_row "SELECT COUNT(*) FROM ADMATRNS WHERE $item AND ATRNS_NUM_DOCUM LIKE '000000000%' AND ATRNS_DOCUMENTO IN ('IVE  ', 'IVS  ')" "3"

# ---- opened again: the three changes
keys Escape
see "Transferência entre Localizações"
menu_option 4
see "Observação"
type_text "EST-PARAFUSO"
keys Tab
see "ALM03"
see "L009"
see "7,500"
see "3,000"
gone "L002"

# ---- a second person loading the same item meanwhile
db_row "INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA) VALUES ('VENDAS         ', 'MTLP0004')" >/dev/null
start_second_trel "$trel"
at second
first_login_demo VENDAS vendas22
open_adjustment
type_text "EST-PARAFUSO"
keys Tab
see "Código de Item Sendo Utilizado por outro usuário"
keys Escape
see "Menu Nivel 02"
keys Escape
see "Menu Nivel 01"
keys F10
see "FIM DO TREL rc=0"

# ---- what was stored: three transactions of the series, the observation
at first
expect_db_row "SELECT COUNT(*) FROM ADMATRNS WHERE $item AND ATRNS_DOCUMENTO IN ('IVE  ', 'IVS  ')" "3"
expect_db_row "SELECT ATRNS_SINAL || CAST(ATRNS_QTD_ESTOQUE * 1000 AS INTEGER) FROM ADMATRNS WHERE $item AND ATRNS_LOTE = 'L001           ' AND ATRNS_DOCUMENTO = 'IVS  '" "--2500"
expect_db_row "SELECT ATRNS_OBSERVACAO FROM ADMATRNS WHERE $item AND ATRNS_LOTE = 'L001           ' AND ATRNS_DOCUMENTO = 'IVS  '" "Contagem d'agua conferida"
expect_db_row "SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = 'IVA'" "0000000003"
keys Escape
see "Transferência entre Localizações"
keys Escape
see "Menu Nivel 01"
keys F10
see "FIM DO TREL rc=0"
echo "ok: ajuste de inventário no terminal"
