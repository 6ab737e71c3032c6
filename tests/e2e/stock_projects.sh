#!/usr/bin/env bash
# The transfer between project codes and the reversal of stock transactions
# as a person uses them, from the demo menu's Estoque submenu: 3 of the demo
# item's 8 units of project "A" at ALM01, lot L004, moved to project "B";
# the list read again shows both positions. Then the item's transactions
# listed, the newest (the entry of 3 into "B") reversed by 2 and saved; the
# list is read again with the reversal first. Meanwhile a second TREL in the
# same tmux server (the demo salesperson) listing the item gets 00574: the
# first holds its lock.
#
# Usage: stock_projects.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
item="ATRNS_COD_ITEM = 'EST-PARAFUSO    '"
project_b="'B                                                 '"

# Every key is typed only once the screen shows a text that the step before
# it draws last: keys typed while a program still works under its wait
# indicator are dropped, and the rows of a save are in the database before
# the program has left the statement.

start_demo_trel "$trel" "$setup"
first_login_demo_admin

# ---- MTLP0012: the item's positions, listed as the item is left (F4 would
# read the same list again and draw nothing new to wait for)
menu_option 23
see "Transferência entre Códigos de Projeto"
menu_option 2
see "Disponível"
type_text "EST-PARAFUSO"
keys Tab
see "Parafuso sextavado M8"
see "L004"
keys Down Down                             # row 3: ALM01 L004 project A, 8 units
keys Enter
see "Doc. saída"

# ---- 3 units to project B at the same location and lot
keys Tab Tab Tab Tab Tab                   # to the destination location
type_text "ALM01"
keys Tab
see "Almoxarifado Central"                 # the location looked up
keys Tab                                   # past the lot, kept
type_text "B"
keys Tab Tab                               # past the application
see "Transferir               8"           # the quantity as it is edited
keys DC
type_text "3"
keys F5
see "Disponível"                           # the list window back after the save
expect_db_row "SELECT CAST(AESTQ_QTD_ESTOQUE AS INTEGER) FROM ADMAESTQ WHERE AESTQ_PROJETO = $project_b" "3"
keys F4
see "5,000"
see "L004            B                             3,000"   # the new position, read by F4
keys Escape
see "Menu Nivel 02"

# ---- MTLP0001: the item's transactions since the closing date
menu_option 3
see "A partir de"
type_text "EST-PARAFUSO"
keys Tab
see "Parafuso sextavado M8"
keys F4
see "L004"                                 # the list, empty before F4

# ---- meanwhile the demo salesperson, given the right to the project
# transfer, lists the item there in a second TREL
db_row "INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA) VALUES ('VENDAS         ', 'MTLP0012')" >/dev/null
"$tmux" -S "$sock" new-session -d -s erp2 -x 80 -y 24 \
  "env ERP_CONNECTION_FILE='$work/erp.conn' ERP_TEMP_DIR='$work/tmp' '$trel'; echo \"FIM DO TREL rc=\$?\"; sleep 60"
keys2() { "$tmux" -S "$sock" send-keys -t erp2 "$@"; }
type2() { "$tmux" -S "$sock" send-keys -t erp2 -l -- "$1"; }
shows2() { "$tmux" -S "$sock" capture-pane -p -t erp2 | grep -qF -- "$1"; }
see2() { wait_for shows2 "$1" || { "$tmux" -S "$sock" capture-pane -p -t erp2; fail "o segundo TREL não mostrou: $1"; }; }
see2 "Matrícula"
keys2 Tab
type2 "VENDAS"
keys2 Tab Enter
see2 "Troca de Senha"
type2 "segredo2"
keys2 Enter
type2 "segredo2"
keys2 Enter
see2 "Nivel 01"
keys2 Home
for _ in $(seq 22); do keys2 Down; done
keys2 Enter
see2 "Transferência entre Códigos de Projeto"
keys2 Home Down Enter
see2 "Disponível"
type2 "EST-PARAFUSO"
keys2 Tab
see2 "Código de Item Sendo Utilizado por outro usuário"
keys2 Escape
see2 "Menu Nivel 02"
keys2 F10
see2 "FIM DO TREL rc=0"

# ---- the newest transaction, the entry of 3 into B, reversed by 2
keys Tab                                   # from the date limit to the list
keys Enter
see "Transação"
keys BSpace BSpace BSpace BSpace BSpace
type_text "TRS"
keys Tab Tab                               # past the document number
type_text "ALM01"
keys Tab
see "Almoxarifado Central"                 # the location looked up
keys Tab                                   # past the lot, kept
type_text "2"
keys F5
see "A partir de"
expect_db_row "SELECT CAST(AESTQ_QTD_ESTOQUE AS INTEGER) FROM ADMAESTQ WHERE AESTQ_PROJETO = $project_b" "1"
expect_db_row "SELECT COUNT(*) FROM ADMATRNS WHERE $item AND ATRNS_PROJETO = $project_b AND ATRNS_SINAL = '-'" "1"
see "- B          -         2,000"        # the list read again shows the reversal

keys Escape
see "Menu Nivel 02"
keys F10
see "FIM DO TREL rc=0"
echo "ok: transferência entre códigos de projeto e devolução no terminal"
