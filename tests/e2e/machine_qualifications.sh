#!/usr/bin/env bash
# The machine qualifications and their revision dates as a person uses
# them, from the demo menu's Produção submenu: the drill's qualifications
# opened from the machine register, two moved to the held list and saved;
# the revision date of one set in the past; a time booking after that date
# on an operation asking for it is refused (2138). A machine added to a
# work centre's sub-centre and removed again.
#
# Usage: machine_qualifications.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
source "$(dirname "${BASH_SOURCE[0]}")/time_booking_steps.sh"
held="SELECT GROUP_CONCAT(AMAQL_QUALIFICACAO || ':' || AMAQL_DATA_REV, ' ') FROM (SELECT * FROM CPRAMAQL
  WHERE AMAQL_RECURSO = 'FURAD-01       ' ORDER BY AMAQL_QUALIFICACAO)"

start_demo_trel "$trel" "$setup"
first_login_demo_admin
# Every key is typed only once the screen shows what the step before it
# draws last: keys typed while a program still works under its wait
# indicator are dropped.
# Where a save draws nothing new, the script waits for its rows and then
# for the program to wait for a key again.
# rows_in_order A B: the list shows row A with row B right under it.
rows_in_order() { screen | grep -A1 -F -- "$1" | tail -n1 | grep -qF -- "$2"; }

# ---- the drill's qualifications, from the machine register
menu_option 25
see "Menu Nivel 02"
keys Home                                  # the submenu holds more rows than it shows
see "Cadastro de Máquinas"
menu_option 1
see "F7=Recurso  F9=Liberar"               # the window's footer
type_text "FURAD-01"
keys Tab
see "Furadeira de coluna"
keys F6
see "Qualificações da Máquina"
see "Máquina FURAD-01         Furadeira de coluna"
keys F4
see "Soldagem MIG/MAG"                    # qualification 01, the first the drill lacks
see "Segurança em máquinas"               # 03, held
keys Tab Tab                              # the filter, then the list of those it lacks
see "F4=Carregar  F6=Adicionar  F7=Remover  F5=Gravar  F9=Liberar  F3=Sobre  Esc=Sair"
keys F6                                   # 01 moved
see "02  Operação de prensa hidráulica       01  Soldagem MIG/MAG"
keys F6                                   # then 02, now the first row
see "Operação de prensa hidráulica"
see "41  Torneamento interno e mandrila      02  Operação de prensa hidráulica"
keys F5
saved "$held" "01:99999999 02:99999999 03:99999999 45:20271231"
step_ended
keys Escape
see "Cadastro de Máquinas"
see "F6=Qualificações"
keys Escape
see "Menu Nivel 02"

# ---- the revision date of qualification 03, set in the past
menu_option 4
see "Revisão de Qualificações"
see "Revisão 00/00/0000"                  # the window, not the menu's row
type_text "FURAD-01"
keys Tab
see "Furadeira de coluna"
type_text "03"
keys Tab
see "99/99/9999"
type_text "31052024"
keys Tab
keys F5
saved "$held" "01:99999999 02:99999999 03:20240531 45:20271231"
step_ended
keys Escape
see "Menu Nivel 02"

# ---- a booking of the drill in June 2024 on an operation asking for 03
menu_option 2
see "Tipo (R/G) R"                        # the kind kept in the settings, read at the start
book_until_operation "FURAD-01" "Furadeira de coluna" "10062024" "503"
see "Suporte do motor soldado"              # the order read
type_text "10"
keys Tab
see "Recurso não Qualificado para executar esta Ope"   # after the operation's name, the line may cut the rest
expect_db_row "SELECT COUNT(*) FROM CPRAAPON WHERE AAPON_MAQUINA = 'FURAD-01       ' AND AAPON_NUM_OP = '0000000503'" "0"

keys Escape                                 # the booking typed is not saved: asked once
see "Existem alterações não gravadas. Sair sem gravar?"
keys s
see "Menu Nivel 02"

# ---- a machine added to the work centre's machining sub-centre and removed
resources="SELECT GROUP_CONCAT(TRIM(ACCTR_MAQUINA) || ':' || ACCTR_FATOR_APROV, ' ') FROM (SELECT * FROM CPRACCTR
  WHERE ACCTR_CENTRO_TRAB = 'FABRICA-1      ' AND ACCTR_SUB_CENTRO = 'USINAGEM       ' ORDER BY ACCTR_MAQUINA)"
menu_option 5
see "Recursos do Centro de Trabalho"
see "F12=Recurso..."                      # the window, not the menu's row
type_text "FABRICA-1"
keys Tab
see "Fábrica 1"
type_text "USINAGEM"
keys Tab
see "TORNO-CNC-64"
see "HOMEM"                               # the first row shown: the machinist
type_text "FURAD-01"
keys Tab
see "MAQUINA"
type_text "0,85"
keys Tab
keys F5
saved "$resources" "FURAD-01:0.85 TORNEIRO-01:1 TORNO-CNC-64:0.92"
# the new row is drawn under the others, then the list read again in order
see "FURAD-01        Furadeira            M   0,85"
wait_for rows_in_order "FURAD-01        Furadeira" "TORNEIRO-01" || fail "a lista não foi lida de novo em ordem"
keys F4                                   # the first row, the drill, into the fields
gone "Aguarde"
keys F8
see "Confirma a Exclusão ?"
keys S
saved "$resources" "TORNEIRO-01:1 TORNO-CNC-64:0.92"
see "TORNEIRO-01      Torneiro mecânico do primeiro turno"   # the first row left, in the fields
keys Escape
see "Menu Nivel 02"
keys F10
see "FIM DO TREL rc=0"
echo "ok: qualificações de máquinas no terminal"
