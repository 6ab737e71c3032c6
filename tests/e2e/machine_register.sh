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

menu_option 25
keys Home                                  # the submenu holds more rows than it shows
see "Cadastro de Máquinas"
menu_option 1
see "Máquina"

# ---- a new machine
type_text "SERRA-02"
keys Tab
type_text "Serra circular"
keys Tab
type_text "Serra 2"
keys F5
expect_db_row "SELECT DESC_RECURSO FROM GRLAMAQN WHERE $machine" "Serra circular"
expect_db_row "SELECT STATUS_RECURSO FROM GRLAMAQN WHERE $machine" "M"

# ---- read again as stored, and changed
keys BTab BTab
type_text "SERRA-02"
keys Tab
see "Serra circular"
type_text "Serra circular nova"
keys F5
expect_db_row "SELECT DESC_RECURSO FROM GRLAMAQN WHERE $machine" "Serra circular nova"

# ---- the qualified press stays
keys BTab
type_text "PRENSA-01"
keys Tab
see "Prensa hidráulica 60 t"
keys F8
see "Recurso Relacionado a Qualificação, não pode excluir"
expect_db_row "SELECT COUNT(*) FROM GRLAMAQN WHERE RECURSO = 'PRENSA-01      '" "1"

keys Escape
see "Nivel"
keys F10
see "FIM DO TREL rc=0"
echo "ok: cadastro de máquinas no terminal"
