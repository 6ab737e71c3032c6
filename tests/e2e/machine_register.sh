#!/usr/bin/env bash
# The machine register as a person uses it, from the demo menu's Produção
# submenu: a new machine registered, read again as stored and changed; the
# demo's qualified press cannot be deleted (2137).
#
# Usage: machine_register.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
machine="EMPRESA = '01' AND RECURSO = 'SERRA-02       '"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

# Every key is typed only once the screen shows what the step before it
# draws last: keys typed while the program still works under its wait
# indicator are dropped.
# This window shows no mode and draws nothing new once a new code is read or
# a save is over, so there the script waits for the program to wait for a
# key again, once the step has shown it began (the footer of the data fields
# is drawn as the key field is left, a save's rows are written).
menu_option 25
see "Menu Nivel 02"
keys Home                                  # the submenu holds more rows than it shows
see "Cadastro de Máquinas"
menu_option 1
see "F7=Recurso  F9=Liberar"               # the window's footer, on the key field
read_key() {
  keys Tab
  see "F9=Liberar  F3=Sobre"               # the key field left
  step_ended
}

# ---- a new machine
type_text "SERRA-02"
read_key
type_text "Serra circular"
keys Tab
type_text "Serra 2"
keys F5
expect_db_row "SELECT DESC_RECURSO FROM GRLAMAQN WHERE $machine" "Serra circular"
expect_db_row "SELECT STATUS_RECURSO FROM GRLAMAQN WHERE $machine" "M"
step_ended

# ---- read again as stored, and changed
keys BTab BTab
see "F7=Recurso  F9=Liberar"
type_text "SERRA-02"
read_key
see "Serra circular"
type_text "Serra circular nova"
keys F5
expect_db_row "SELECT DESC_RECURSO FROM GRLAMAQN WHERE $machine" "Serra circular nova"
step_ended

# ---- the qualified press stays
keys BTab
see "F7=Recurso  F9=Liberar"
type_text "PRENSA-01"
keys Tab
see "Prensa hidráulica 60 t"
keys F8
see "Recurso Relacionado a Qualificação, não pode excluir"
expect_db_row "SELECT COUNT(*) FROM GRLAMAQN WHERE RECURSO = 'PRENSA-01      '" "1"

keys Escape
see "Menu Nivel 02"
keys F10
see "FIM DO TREL rc=0"
echo "ok: cadastro de máquinas no terminal"
