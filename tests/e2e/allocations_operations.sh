#!/usr/bin/env bash
# The allocation process data and the production-order operations as a
# person uses them, from the demo menu's Produção submenu: order 503 loaded,
# a steel sheet allocated by pieces, length and width (the quantity used
# computed), its process-data text typed, both found again after the order
# is read anew; then the order's press operation asks another
# qualification, and a booking of the drill on it is refused.
#
# Usage: allocations_operations.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
source "$(dirname "${BASH_SOURCE[0]}")/time_booking_steps.sh"
allocation="SELECT TRIM(AALOC_COD_ITEM) || ':' || AALOC_NRO_PECAS || ':' || AALOC_QTD_UTIL || ':' || AALOC_QTD_REQ
  FROM ADMAALOC WHERE AALOC_NUM_OP = '0000000503' AND AALOC_LINHA = '002' AND AALOC_COMPL = '00'"
text="SELECT ADPRC_TEXTO FROM ADMADPRC WHERE ADPRC_NUM_OP = '0000000503' AND ADPRC_LINHA = '002'"

start_demo_trel "$trel" "$setup"
first_login_demo_admin
# The submenu's rows stand in line order: where lines 11 and 12 stand.
place() {
  db_row "SELECT COUNT(*) FROM GRLAMENU WHERE AMENU_SELETOR = '0001' AND AMENU_MENU = '0000000004'
    AND AMENU_DISPONIVEL = 'S' AND AMENU_LINHA <= '$1'"
}
allocations=$(place 11)
operations=$(place 12)

# Every key is typed only once the screen shows what the step before it
# draws last: keys typed while a program still works under its wait
# indicator are dropped.

# ---- a new allocation of order 503
menu_option 25
see "Menu Nivel 02"
see "Dados do Processo da Alocação"
menu_option "$allocations"
see "Ordem Prod."
type_text "503"
keys Tab
see "CHAPA-ACO-2MM"
see "SUPORTE-MOTOR"
keys F11                                  # a new allocation
see "PROGRAMADA"
keys Tab Tab                              # past the list, which comes from the component
type_text "2"
keys Tab
keys Tab                                  # complement 00
type_text "CHAPA-CORTE-3MM"
keys Tab
see "Chapa de aço 3 mm cortada"
keys Tab                                  # the revision
type_text "Cortar na guilhotina"
keys Tab Tab Tab                          # note, process, sequence
type_text "4"
keys Tab
type_text "2500"
keys Tab
type_text "1200"
keys Tab
keys Tab                                  # the quantity used, computed
see "12,000000000"
type_text "15"
keys Tab
keys F5
saved "$allocation" "CHAPA-CORTE-3MM:4:12:15"
step_ended

# ---- its process-data text, typed in the text window
keys F6
see "Atualiza Dados do Processo da Alocação"
type_text "Rebarbar as bordas depois do corte"
keys F5
saved "$text" "Rebarbar as bordas depois do corte"
see "Dados do Processo da Alocação"
gone "Atualiza Dados do Processo da Alocação"
keys Escape
see "Menu Nivel 02"

# ---- both found again
menu_option "$allocations"
see "Ordem Prod."
type_text "503"
keys Tab
see "CHAPA-CORTE-3MM"
keys Down
keys F4
see "Cortar na guilhotina"
keys F7
see "Rebarbar as bordas depois do corte"
keys Escape
see "Ordem Prod."
gone "Rebarbar as bordas depois do corte"
keys Escape
see "Menu Nivel 02"

# ---- the press operation of order 503 asks qualification 02
menu_option "$operations"
see "Operações da Ordem de Produção"
see "F12=Ordem..."                        # the window, not the menu's row
keys Tab
type_text "503"
keys Tab
see "Suporte do motor soldado"
type_text "10"
keys Tab
see "PRENSAS"
keys Tab                                  # the sub-centre
type_text "02"
keys Tab
see "Prensagem"
keys F5                                    # the save checks every field again
see "LOTE DE PRODUÇÃO 00000000000"          # the stored operation has no lot yet
type_text "500"
keys Tab
type_text "10"                             # a minimum quantity (or a percentage, not both)
keys Tab
keys F5
saved "SELECT AOPOP_QUALIFICACAO FROM CPRAOPOP WHERE AOPOP_NUM_OP = '0000000503' AND AOPOP_OPERACAO = '00010'" "02"
step_ended
keys Escape
see "Menu Nivel 02"

# ---- the drill holds 03, not 02: its booking on that operation is refused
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
keys F10
see "FIM DO TREL rc=0"
echo "ok: alocações e operações da ordem no terminal"
