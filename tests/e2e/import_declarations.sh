#!/usr/bin/env bash
# The import declarations of a demo import invoice as a person keeps them
# from the menu (option 19): line 1 of invoice E 78 with its four
# import-tax values saved; a new declaration (dates, place, state,
# transport way, intermediation type, exporter) saved; an addition with a
# drawback number holding an apostrophe saved; everything seen again when
# the screen is reopened on that line; the declaration listed by LKPW0024;
# line 2, of national goods, refused with message 1558.
#
# Usage: import_declarations.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

# Every key is typed only once the screen shows a text that the step before
# it draws last: keys typed while a program still works under its wait
# indicator are dropped, and the rows of a save are in the database before
# the program has left the statement.
#
# A save of this screen draws nothing: its row in the database tells that
# the save has begun, the program waiting for a key again (its main thread
# polling the terminal) that it has ended.
saved() {
  expect_db_row "$1" "$2"
  step_ended
}
line1="ANFLN_TIPO_NOTA = 'E' AND CAST(ANFLN_NUM_NOTA AS INTEGER) = 78 AND CAST(ANFLN_LINHA_NOTA AS INTEGER) = 1"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

# The screen on invoice E 78 and one of its lines: the type "E" as
# offered, the number, the line.
open_line() {
  menu_option 19
  see "Declarações de Importação"
  see "Despesas aduaneiras"                  # the menu shows the option's name too
  keys Tab
  type_text "78"
  keys Tab
  see "Fasteners Export"
  type_text "$1"
  keys Tab
}

# ---- line 1: its four import-tax values
open_line 1
see "Parafuso sextavado M8 x 30"
type_text "25400,00"
keys Tab
type_text "1850,35"
keys Tab
type_text "4064,00"
keys Tab
type_text "96,52"
keys Tab
keys F5
saved "SELECT CAST(ROUND(ANFLN_VALOR_IOF * 100) AS INTEGER) FROM VNDANFLN WHERE $line1" "9652"
gone "Registro não cadastrado"

# ---- a new declaration of the line
keys F7
see "Declaração de Importação"
type_text "2405001"
keys Tab
see "Situação I"                           # the number looked up: a new one
keys Tab                                   # the type "1" of a new declaration
type_text "10052024"
keys Tab
type_text "15052024"
keys Tab
type_text "SANTOS"
keys Tab
type_text "SP"
keys Tab
type_text "63"
keys Tab
see "Rodoviário"
keys Tab                                   # no AFRMM value
type_text "1"
keys Tab
see "Importação por conta própria"
keys Tab Tab                               # no acquirer
keys Tab                                   # the exporter type "F" as offered
type_text "78"
keys Tab
see "Hamburg Export"
keys F5
saved "SELECT ANFDI_LOCAL_DESEMB FROM VNDANFDI WHERE ANFDI_NUM_GUIA LIKE '2405001%'" "SANTOS"
gone "Registro não cadastrado"

# ---- an addition with a drawback number holding an apostrophe
keys F7
see "Adição da Declaração de Importação"
type_text "1"
keys Tab
type_text "1"
keys Tab
see "Situação I"                           # the addition looked up: a new one
keys Tab                                   # the manufacturer type "F" as offered
type_text "79"
keys Tab
see "Stuttgart Werke"
type_text "AC D'AVILA 2024"
keys Tab
keys F5
saved "SELECT ANFAI_DRAWBACK FROM VNDANFAI WHERE ANFAI_NUM_GUIA LIKE '2405001%'" "AC D'AVILA 2024"
gone "Registro não cadastrado"
keys Escape
see "Declaração de Importação"
see "Hamburg Export"                       # the declaration's window again
keys Escape
see "Valor do IOF"
keys Escape
see "Menu Nivel 01"

# ---- reopened on line 1: every value again
open_line 1
see "1.850,35"
keys Tab                                   # off the import-tax base, shown edited
see "25.400,00"
see "4.064,00"
see "96,52"
keys F7
type_text "2405001"
keys Tab
see "SANTOS"
see "15/05/2024"
see "Rodoviário"
see "Importação por conta própria"
see "Hamburg Export"
keys F7
see "Adição da Declaração de Importação"
type_text "1"
keys Tab
type_text "1"
keys Tab
see "Stuttgart Werke"
see "AC D'AVILA 2024"
keys Escape
keys Escape
see "Valor do IOF"

# ---- the declarations of the line, listed by LKPW0024
keys BTab BTab                             # back to the line
keys F2
see "2405001"
keys Escape
see "Valor do IOF"

# ---- line 2, of national goods, is refused
open_line_two() {
  keys BSpace BSpace
  type_text "2"
  keys Tab
}
open_line_two
see "Código de Origem da Mercadoria incompativel"
keys Escape
see "Menu Nivel 01"
