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
# The database answers the value once the screen's save has committed.
db_is() { [ "$(db_row "$1")" = "$2" ]; }
saved() { wait_for db_is "$1" "$2" || fail "o banco respondeu '$(db_row "$1")' e não '$2' a: $1"; }
booking="AAPON_MAQUINA = 'PRENSA-01      ' AND AAPON_DATA_INICIO = '20240415' AND AAPON_HORA_INICIO = '0800000000'"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

menu_option 25
see "Apontamento de Produção"
menu_option 2
see "Tipo (R/G)"

# ---- the key: by resource, the press, 15/04/2024 08:00
keys Tab
type_text "PRENSA-01"
keys Tab
see "Prensa hidráulica 60 t"
type_text "15042024"
keys Tab
type_text "080000"
keys Tab
see "ADMIN"

# ---- the booking: until 11:30, shift 1, activity 001 on operation 20 of order 501
keys Tab
type_text "113000"
keys Tab
type_text "1"
keys Tab
type_text "001"
keys Tab
see "USINAGEM"
type_text "501"
keys Tab
see "Suporte do motor soldado"
type_text "20"
keys Tab
see "Furação"
type_text "USINAGEM"
keys Tab
see "Usinagem"
keys Tab
type_text "12"
keys Tab
keys F5
saved "SELECT AAPON_NUM_OP || '/' || AAPON_NUM_OPERACAO || '/' || AAPON_ATIVIDADE || '/' || AAPON_TURNO FROM CPRAAPON WHERE $booking" "0000000501/00020/001/1"
expect_db_row "SELECT AAPON_QTD_PROD FROM CPRAAPON WHERE $booking" "12"
expect_db_row "SELECT AAPOD_QTD_HORAS FROM CPRAAPOD WHERE AAPOD_MAQUINA = 'PRENSA-01      ' AND AAPOD_DATA_INICIO = '20240415'" "3.5"

# ---- read again as stored, then deleted
keys F4
see "12,000"
see "Furação"
keys F8
saved "SELECT COUNT(*) FROM CPRAAPON WHERE $booking" "0"
expect_db_row "SELECT COUNT(*) FROM CPRAAPOD WHERE AAPOD_MAQUINA = 'PRENSA-01      ' AND AAPOD_DATA_INICIO = '20240415'" "0"

# ---- a start before the monthly closing
keys BTab BTab BTab BTab BTab BTab BTab BTab BTab BTab BTab
type_text "29032024"
keys Tab
see "Data menor que a Data do Encerramento Mensal"

keys Escape
see "Nivel"
keys F10
see "FIM DO TREL rc=0"
echo "ok: apontamento de produção no terminal"
