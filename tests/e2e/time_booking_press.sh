#!/usr/bin/env bash
# A time booking on the demo press as the shop floor books it today: resource
# PRENSA-01, 16/12/2026 from 08:00 to 10:00, shift 1, activity 001 on
# operation 00010 (Estampagem) of order 501, sub-centre PRENSAS, 20 pieces;
# F5 saves it whole, with its resource of 15 characters.
#
# Usage: time_booking_press.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
source "$(dirname "${BASH_SOURCE[0]}")/time_booking_steps.sh"
booking="AAPON_MAQUINA = 'PRENSA-01      ' AND AAPON_DATA_INICIO = '20261216' AND AAPON_HORA_INICIO = '0800000000'"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

open_booking_screen
book_until_operation "PRENSA-01" "Prensa hidráulica 60 t" "16122026" "501" "100000"
see "Suporte do motor soldado"
type_text "10"
keys Tab
see "Estampagem"
type_text "PRENSAS"
keys Tab
see "Subcentro PRENSAS           Prensas"
keys Tab
type_text "20"
keys Tab
keys F5
expect_db_row "SELECT AAPON_MAQUINA || '/' || AAPON_NUM_OP || '/' || AAPON_NUM_OPERACAO || '/' || AAPON_SUBCENTRO || '/' || AAPON_ATIVIDADE FROM CPRAAPON WHERE $booking" \
  "PRENSA-01      /0000000501/00010/PRENSAS        /001"
expect_db_row "SELECT AAPON_QTD_PROD || ' ' || AAPON_HORAS FROM CPRAAPON WHERE $booking" "20 2"
expect_db_row "SELECT AAPOD_QTD_APONTADA || ' ' || AAPOD_QTD_HORAS FROM CPRAAPOD WHERE AAPOD_MAQUINA = 'PRENSA-01      ' AND AAPOD_DATA_INICIO = '20261216'" "20 2"

keys Escape
see "Menu Nivel 02"
keys F10
see "FIM DO TREL rc=0"
echo "ok: apontamento da prensa em dezembro de 2026"
