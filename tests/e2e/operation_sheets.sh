#!/usr/bin/env bash
# The operation sheet and its revisions as a person uses them, from the
# demo menu's Produção submenu: the motor support's sheet listed, an
# operation inserted, another changed and a third deleted, the list read
# again as stored; then a new revision of the sheet with its date and two
# texts, found again when it is opened once more.
#
# Usage: operation_sheets.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
sheet="AFOOP_COD_ITEM = 'SUPORTE-MOTOR   ' AND AFOOP_REV_ITEM = '02' AND AFOOP_REV_FO = '01'"

# Every key is typed only once the screen shows what the step before it
# draws last: keys typed while a program still works under its wait
# indicator are dropped.
#
# Option N of the Produção submenu (the operation sheet 9, its revisions
# 10) with the motor support, its current revision and the sheet revision
# given.
open_motor_support() {
  menu_option "$1"
  see "Revisão FO"
  type_text "SUPORTE-MOTOR"
  keys Tab
  see "Suporte do motor"
  keys Tab
  type_text "$2"
  keys Tab
}

start_demo_trel "$trel" "$setup"
first_login_demo_admin

menu_option 25
see "Menu Nivel 02"

# ---- the item, its current revision and the sheet listed
open_motor_support 9 01
see "00012"

# ---- an operation inserted at the first row
keys F6
see "Operações da Folha"
see "Ação A"                                # the first row in the fields, drawn last
keys F6
see "Ação I"
keys Tab
type_text "15"
keys Tab
see "Percentual 100,00"
keys Tab
type_text "USINAGEM"
keys Tab
see "Usinagem"
type_text "01"
keys Tab
see "Soldagem"
keys Tab
type_text "0,30"
keys Tab
keys F5
expect_db_row "SELECT AFOOP_SUBCENTRO || AFOOP_QUALIFICACAO FROM ENGAFOOP WHERE $sheet AND AFOOP_OPERACAO = '00015'" \
  "USINAGEM       01"
see " 00015 00 USINAGEM        01       0,30"
see "Ação A"

# ---- the operation 20 (now the third row) changed
keys BTab BTab BTab BTab BTab BTab BTab
keys Home Down Down Enter
see "Operação 00020"
keys Tab Tab Tab Tab Tab Tab
type_text "0,07"
keys Tab
keys F5
expect_db_row "SELECT AFOOP_TEMPO_EXEC FROM ENGAFOOP WHERE $sheet AND AFOOP_OPERACAO = '00020'" "0.07"
see " 00020 00 PRENSAS         02       0,07"

# ---- the operation 30 (the fourth row) deleted
keys BTab BTab BTab BTab BTab BTab BTab
keys Home Down Down Down Enter
see "Operação 00030"
keys F8
see "Operação 00020"
expect_db_row "SELECT COUNT(*) FROM ENGAFOOP WHERE $sheet AND AFOOP_OPERACAO = '00030'" "0"
expect_db_row "SELECT COUNT(*) FROM ENGAFOOP WHERE $sheet" "12"
gone " 00030 00 "

# ---- the list read again as stored
keys Escape
see "Folha de Operações"
see "F10=Ações..."
keys Escape
see "Menu Nivel 02"
open_motor_support 9 01
see "00012"
keys F6
see "Operações da Folha"
see "Ação A"
see " 00010 00 PRENSAS         02       0,10"
see " 00020 00 PRENSAS         02       0,07"
see " 00040 00 USINAGEM"
hides " 00030 00 " || fail "a operação 30 voltou"
keys Escape
see "Folha de Operações"
see "F10=Ações..."
keys Escape
see "Menu Nivel 02"

# ---- a new revision of the sheet with its date and two texts
open_motor_support 10 02
see "Modo I"
type_text "15122026"
keys Tab Tab Tab
type_text "Usinar a base antes da soldagem"
keys BTab BTab
type_text "M"
keys Tab
see "Linha 001"
keys Tab
type_text "Montar no gabarito G-12"
keys F5
expect_db_row "SELECT AFORV_DATA_REV || AFORV_USUARIO FROM ENGAFORV WHERE AFORV_COD_ITEM = 'SUPORTE-MOTOR   ' AND AFORV_REV_ITEM = '02' AND AFORV_REV_FO = '02'" \
  "20261215ADMIN"
expect_db_row "SELECT COUNT(*) FROM ENGAFODS WHERE AFODS_COD_ITEM = 'SUPORTE-MOTOR   ' AND AFODS_REV_FO = '02'" "2"
step_ended                                  # the save draws nothing new

# ---- opened again: both texts
keys Escape
see "Menu Nivel 02"
open_motor_support 10 02
see "Modo A"
see "15/12/2026"
see "Montar no gabarito G-12"
keys Tab
type_text "D"
keys Tab
see "Usinar a base antes da soldagem"

keys Escape
see "Menu Nivel 02"
keys F10
see "FIM DO TREL rc=0"
echo "ok: folha de operações e suas revisões no terminal"
