#!/usr/bin/env bash
# The fiscal classification window as a person uses it from the demo menu:
# opened from the menu, the list filtered with "%", paged forward and back
# with the keys, a row chosen, and back to the menu.
#
# Usage: lookup_window.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

start_demo_trel "$trel" "$setup"

# ---- the login of the demo administrator and the password it must change
first_login_demo_admin

# ---- the fiscal classifications from the menu
see "Classificações Fiscais"
keys Down Down Enter
see "Classificação Fiscal"
see "2710.19.32"                          # the whole list, first group
see "1-12 de 54"                          # the footer counts the twelve rows shown
# a filter typed over the one shown: "73%" shows every row it selects
type_text "73%"
keys Tab
see "7306.30.00"
see "7326.90.90"
see "1-8 de 8"
gone "2710.19.32"
keys BTab
type_text "%"                             # every classification again
keys Tab
see "1-12 de 54"
keys Tab                                   # to the list
# forward a group, then back, then to the end and the start
keys PageDown
see "23-34 de 54"
see "7326.90.90"                          # in the next group of 22 rows, from row 23
gone "2710.19.32"
keys PageUp
see "1-12 de 54"
see "2710.19.32"
keys End
see "43-54 de 54"
keys Home
see "1-12 de 54"
# past the last row shown: the arrow brings the next row of the list
keys Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down
see "12-23 de 54"
# choose a row: its code goes to the code field; Enter hands it back and closes
keys Home
see "1-12 de 54"
keys Down Enter
gone "Classificação Fiscal"
see "Nivel 01"
see "Atividades"

# ---- log off
keys F10
see "FIM DO TREL rc=0"
echo "ok: janela de classificações fiscais no terminal"
