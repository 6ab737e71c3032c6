#!/usr/bin/env bash
# The time bookings as a person uses them, from the demo menu's Produção
# submenu: a time booked by resource on an operation of an order (activity,
# shift, sub-centre, quantity), saved, read again as stored and deleted; a
# start before the monthly closing is refused.
#
# Usage: time_bookings.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
source "$(dirname "${BASH_SOURCE[0]}")/time_booking_steps.sh"
booking="AAPON_MAQUINA = 'PRENSA-01      ' AND AAPON_DATA_INICIO = '20240415' AND AAPON_HORA_INICIO = '0800000000'"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

book_press_time
expect_db_row "SELECT AAPON_NUM_OP || '/' || AAPON_NUM_OPERACAO || '/' || AAPON_ATIVIDADE || '/' || AAPON_TURNO FROM CPRAAPON WHERE $booking" "0000000501/00020/001/1"
expect_db_row "SELECT AAPON_QTD_PROD FROM CPRAAPON WHERE $booking" "12"
expect_db_row "SELECT AAPOD_QTD_HORAS FROM CPRAAPOD WHERE AAPOD_MAQUINA = 'PRENSA-01      ' AND AAPOD_DATA_INICIO = '20240415'" "3.5"

# ---- read again as stored (its 12 pieces now among those booked on the
# operation), then deleted. The save draws nothing when it ends: its last
# rows above are what shows it has written.
keys F4
see "Já apontada         87,000"
see "12,000"
see "Furação"
keys F8
see "Confirma a Exclusão ?"
keys S
see "APONTAMENTO DO RECURSO PRENSA-01 EM 15/04/2024 08:00 EXCLUÍDO"
expect_db_row "SELECT COUNT(*) FROM CPRAAPON WHERE $booking" "0"
expect_db_row "SELECT COUNT(*) FROM CPRAAPOD WHERE AAPOD_MAQUINA = 'PRENSA-01      ' AND AAPOD_DATA_INICIO = '20240415'" "0"

# ---- a start before the monthly closing
keys BTab BTab BTab BTab BTab BTab BTab BTab BTab BTab BTab
type_text "29032024"
keys Tab
see "Data menor que a Data do Encerramento Mensal"

keys Escape
see "Menu Nivel 02"
keys F10
see "FIM DO TREL rc=0"
echo "ok: apontamento de produção no terminal"
