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
booking="AAPON_MAQUINA = 'PRENSA-01      ' AND AAPON_DATA_INICIO = '20261216' AND AAPON_HORA_INICIO = '0800000000'"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

menu_option 25
see "Menu Nivel 02"
keys Home                                  # the submenu holds more rows than it shows
see "Apontamento de Produção"
menu_option 2
see "Tipo (R/G) R"
keys Tab
type_text "PRENSA-01"
keys Tab
see "Prensa hidráulica 60 t"
type_text "16122026"
keys Tab
type_text "080000"
keys Tab
see "Matrícula ADMIN"
keys Tab
type_text "100000"
keys Tab
type_text "1"
keys Tab
type_text "001"
keys Tab
see "Atividade 001               USINAGEM"
type_text "501"
keys Tab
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
