#!/usr/bin/env bash
# A receiving note as a person enters it from the demo menu: note 0 starts a
# new note, the header is filled (supplier, then the supplier's invoice
# number typed with an apostrophe and the dates; note type, series and
# nature come from the supplier) and saved; the screen shows the number the
# receiving notes' series handed out. The note reopened shows what was
# stored, the apostrophe included; it is deleted, and reopening it then
# says it is not there.
#
# Usage: receiving_note.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

# ---- option 9, the last of the main menu; note 0 starts a new note
keys Home Down Down Down Down Down Down Down Down Enter
see "Nota de Recebimento de Materiais"
type_text "0"
keys Tab
see "Cadastro"
see "Chave NF-e 00 0000 00000000000000 00 000"   # the new note's blank key, drawn after its read
keys Tab                                   # supplier type F as offered
type_text "10"
keys Tab                                   # supplier 00010
see "CNPJ 47.123.890/0001-92"              # the supplier read's CNPJ, shown formatted
see "Tipo NF NFE"                          # its note type, series and nature
see "Série 001"
see "Natureza 1102"
keys Tab Tab Tab                           # CNPJ, note type, series
type_text "12'3"
keys Tab
see "47123890000192 55 001 000000123"      # the supplier's CNPJ and the invoice number in the key
type_text "04032024"
keys Tab
see "Chave NF-e 35 2403"                   # the issue's year and month in the key
type_text "31032024"                       # the demo's costs are closed on 31/03/2024
keys Tab                                   # to the arrival time

# ---- the save: the series hands out 0000000011, and the message says so
keys F5
see "NOTA DE RECEBIMENTO 0000000011 INCLUÍDA"
see "NRM 0000000011"
see "Aços Fornecedora"

# ---- reopened from the number field: what was stored. A new note (0) is
# started first, so that what the reopened note shows is drawn by its read.
keys BTab BTab BTab BTab BTab BTab BTab BTab BTab
keys BSpace BSpace                         # 11 taken out of the number field
type_text "0"
keys Tab
see "Emissão 00/00/0000"                   # the new note's blank header
gone "Aços Fornecedora"
keys BTab                                  # back to the number field
type_text "11"
keys Tab
see "Chave NF-e 35 2403 47123890000192 55 001 000000123"   # the stored key with the supplier's CNPJ, drawn last
see "NRM 0000000011"
see "Fornecedor F 00010  Aços Fornecedora     CNPJ 47.123.890/0001-92"
see "Tipo NF NFE  NF-e de compra"
see "Série 001  Série 1"
see "Número NF 12'3"
see "Emissão 04/03/2024        Chegada 31/03/2024"

# ---- deleted (asked once, the screen cleared); reopening names what is not there
keys F8
see "Confirma a Exclusão ?"
keys S
see "NOTA DE RECEBIMENTO 0000000011 EXCLUÍDA"
gone "Aços Fornecedora"
expect_db_row "SELECT COUNT(*) FROM ADMANRMC WHERE ANRMC_NUM_NRM = '0000000011'" "0"
keys BTab                                  # back to the number field
keys BSpace BSpace
type_text "11"
keys Tab
see "NRM 0000000011: Registro não cadastrado"

# ---- back to the menu and log off
keys Escape                                # leaves after the message
see "Nivel 01"
keys F10
see "FIM DO TREL rc=0"
echo "ok: nota de recebimento no terminal"
