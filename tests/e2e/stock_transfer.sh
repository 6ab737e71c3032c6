#!/usr/bin/env bash
# The transfer between locations as a person uses it, from the demo menu's
# Estoque submenu: the demo location ALM01 listed, its 10-unit position of
# lot L001 picked, the exit and entry documents' lists opened and left
# with Esc (TRS and TRE stay, nothing said), 4 units moved to ALM02 lot L003, the position seen with
# 6; the list loaded again for ALM% shows the new position with 4; the
# listing submitted. The database holds one exit and one entry.
#
# Usage: stock_transfer.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
item="ATRNS_COD_ITEM = 'EST-PARAFUSO    '"

# Every key is typed only once the screen shows a text that the step before
# it draws last: keys typed while a program still works under its wait
# indicator are dropped, and the rows of a save are in the database before
# the program has left the statement.

start_demo_trel "$trel" "$setup"
first_login_demo_admin

menu_option 23
see "Transferência entre Localizações"
menu_option 1
see "Localização"

# ---- the demo location's positions
type_text "ALM01"
keys Tab
see "Almoxarifado Central"
transfer_open_first_position
see "Doc. saída TRS"
# ---- F2 then Esc on the exit and entry documents leaves each as it was
# and says nothing
keys F2
see "Documentos de Estoque"
keys Escape
see "Doc. saída TRS"
keys Tab Tab Tab Tab Tab                   # to the entry document
see "Doc. entrada TRE"
keys F2
see "Documentos de Estoque"
keys Escape
see "Doc. entrada TRE"
if shows "cadastrad"; then fail "a lista fechada com Esc disse que o documento não está cadastrado"; fi
keys Tab Tab                               # to the destination location

# ---- 4 units to ALM02, lot L003
type_text "ALM02"
keys Tab
see "Almoxarifado Norte"                   # the location looked up
transfer_4_to_lot_l003
expect_db_row "SELECT COUNT(*) FROM ADMAESTQ WHERE AESTQ_LOCALIZACAO = 'ALM02     ' AND AESTQ_LOTE = 'L003           '" "1"

# ---- the list again, for every ALM location
keys BTab BTab                             # from the list to the location
keys BSpace BSpace BSpace BSpace BSpace BSpace
type_text "ALM%"
keys Tab
gone "Almoxarifado Central"                # a pattern names no location
keys F4
see "L003"
see "4,000"

# ---- the listing (its run-parameter file is read and removed by the run)
# The submit draws nothing when it is taken: the run ends when the program
# waits for a key again, and only then are the screen and the folder looked at.
keys F7
step_ended
gone "Opção Inválida"
[ -z "$(grep -l "ADMLTRIT\|EMPRESA" "$work"/tmp/PARM* 2>/dev/null || true)" ] || fail "arquivo de parâmetros da listagem ficou"

expect_db_row "SELECT COUNT(*) FROM ADMATRNS WHERE $item AND ATRNS_SINAL = '-' AND ATRNS_DOCUMENTO = 'TRS  '" "1"
expect_db_row "SELECT COUNT(*) FROM ADMATRNS WHERE $item AND ATRNS_SINAL = '+' AND ATRNS_DOCUMENTO = 'TRE  ' AND ATRNS_LOTE = 'L003           '" "1"
expect_db_row "SELECT COUNT(*) FROM ADMATRNS WHERE $item AND ATRNS_SINAL = '+' AND ATRNS_LOTE = 'L003           '" "1"

keys Escape
see "Menu Nivel 02"
keys F10
see "FIM DO TREL rc=0"
echo "ok: transferência entre localizações no terminal"
