#!/usr/bin/env bash
# A receiving note typed at the terminal and reopened after a new login: its
# item lines keep their taxes. A new note with freight 30,00 gets two lines
# of PORCA-M8 (10 at 12,3456 and 20 at 12,3460, CFOP 1102), each typed with
# F7, its taxes computed with F9 and saved with F5; an empty line is refused
# and the list passed on the way round the fields does not bring a taken
# line number back; line 001 shown again shows its price as typed. Then the user logs off and on, opens the note, shows
# line 001 with Enter and saves it unchanged: its taxes stay on screen and in
# the database, and the note's value does not move.
#
# Usage: receiving_line_reopened.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
note="ANRMI_NUM_NRM = '0000000011'"
line_taxes="SELECT ANRMI_VALOR_IPI || '|' || ANRMI_VALOR_ICM || '|' || ANRMI_PERC_IPI || '|' || ANRMI_PERC_ICM || '|' || ANRMI_BASE_ICM FROM ADMANRMI WHERE $note"
note_value="SELECT ANRMC_VALOR_NF FROM ADMANRMC WHERE ANRMC_NUM_NRM = '0000000011'"

# From the line number of a new item line: PORCA-M8, its quantity, unit
# price and value, CFOP 1102; its taxes computed with F9.
item_line() {
  keys Tab Tab Tab Tab Tab                 # order type, number, line, instalment
  type_text "PORCA-M8"
  keys Tab
  see "Porca sextavada M8 aço zincado"
  type_text "$1"
  keys Tab Tab Tab                         # gross quantity, quotation date
  type_text "$2"
  keys Tab
  type_text "$3"
  keys Tab
  type_text "1102"
  keys Tab
  see "CFOP 1102"
  keys F9
}
# From the lines window back to the menu, and the session ended.
log_off() {
  keys Escape
  see "NRM 0000000011"
  keys Escape
  see "Nivel 01"
  keys F10
  see "FIM DO TREL rc=0"
}

start_demo_trel "$trel" "$setup"
first_login_demo_admin

# ---- a new header with freight 30,00, saved as 0000000011
new_demo_note_header 4712
# nature, freight terms, five key parts, six withheld taxes of three fields
for _ in $(seq 1 25); do keys Tab; done
keys Tab                                   # the note's freight
type_text "30,00"
keys Tab
see "Frete             30,00"
keys F5
see "NRM 0000000011"
see "Aços Fornecedora"

# ---- the lines window: an empty item line is refused, naming the item
keys F6
see "Linhas da NRM"
keys F7
see "Modo I Tipo I"
keys F5
see "LINHA 001 DA NOTA DE RECEBIMENTO 0000000011 NÃO GRAVADA: ITEM NÃO INFORMADO"
expect_db_row "SELECT COUNT(*) FROM ADMANRMI WHERE $note" "0"

# ---- line 001: 10 nuts at 12,3456
item_line 10 12,3456 123,46
see "IPI            123,46      5,00                6,17"
keys F5
see "001 I PORCA-M8"
see "Linha 002"

# ---- line 002: F7, then back past the list and on: still line 002
keys F7
see "Linha 002"
# the cursor stayed on Origem: back over CFOP, the values, the quantities,
# the item, the order's four fields to the line number, then round to the
# list and on to the line number again
for _ in $(seq 1 12); do keys BTab; done
keys BTab Tab
step_ended
see "Linha 002"
item_line 20 12,3460 246,92
see "ICMS            246,92     18,00               44,45"
keys F5
see "002 I PORCA-M8"
expect_db_row "SELECT COUNT(*) FROM ADMANRMI WHERE $note" "2"
expect_db_row "$line_taxes AND ANRMI_LINHA_NRM = '001'" "6.17|22.22|5|18|123.46"

# ---- line 001 shown again with Enter: its unit price as typed
# the cursor stayed on Origem: back to the line number, then round to the list
for _ in $(seq 1 13); do keys BTab; done
keys Up Enter
see "Modo A Tipo I"
see "12,3456"
value=$(db_row "$note_value")
[ -n "$value" ] || fail "a nota não tem valor"
line_001="SELECT * FROM ADMANRMI WHERE $note AND ANRMI_LINHA_NRM = '001'"
row=$(db_row "$line_001")

# ---- log off and on
log_off
login_demo_admin_again "$trel"

# ---- the note reopened, line 001 shown with Enter and saved unchanged
keys Home Down Down Down Down Down Down Down Down Enter
see "Nota de Recebimento de Materiais"
type_text "11"
keys Tab
see "Número NF 4712"
keys F6
see "001 I PORCA-M8"
keys BTab                                  # from the line number round to the list
keys Enter
see "Modo A Tipo I"
see "IPI            123,46      5,00                6,17"
see "ICMS            123,46     18,00               22,22"
keys F5
see "LINHA 001 DA NOTA DE RECEBIMENTO 0000000011 SEM ALTERAÇÕES"   # nothing written
see "IPI            123,46      5,00                6,17"
expect_db_row "$line_taxes AND ANRMI_LINHA_NRM = '001'" "6.17|22.22|5|18|123.46"
expect_db_row "$note_value" "$value"
expect_db_row "$line_001" "$row"                 # the whole row as it was

# ---- back to the menu and log off
log_off
echo "ok: linha de nota de recebimento reaberta guarda seus impostos"
