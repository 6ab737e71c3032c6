#!/usr/bin/env bash
# The documents a receiving note refers to, as a person keeps them from the
# demo menu: demo note 1 shows its invoice and its note reference; a
# reference to note 68 is added in the detail window (its supplier invoice
# and supplier come from the note) and the list saved; the screen left and
# opened again shows the three references.
#
# Usage: receiving_references.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

open_note_one() {
  keys Home Down Down Down Down Down Down Down Down Down Down Enter   # option 11 of the main menu
  see "Documentos Referenciados da Nota de Recebimento"
  type_text "1"
  keys Tab
  see "Aços Fornecedora"
}

# ---- note 1 with its two references
open_note_one
see "Referências 002"
see "E 0000000050"
see "N 0000000064"

# ---- a reference to note 68 on the first free row
keys F4
see "Documento Referenciado"
see "Linha 003"
keys BSpace                                # the kind last shown
type_text "N"
keys Tab
type_text "68"
keys Tab                                   # the note is read
see "Documento 0000006868"
see "47.123.890/0001-92"
keys Enter                                 # from the kind to the number
keys Enter                                 # the last field: confirmed into the list
see "Referências 003"
see "N 0000000068"

# ---- saved, left, opened again (the save shows nothing new: its rows,
# written in one commit, are waited for)
keys F5
expect_db_row "SELECT group_concat(ANRRF_TIPO_NREF || ANRRF_NUM_NREF, ' ') FROM (SELECT * FROM ADMANRRF
  WHERE ANRRF_NUM_NRM = '0000000001' ORDER BY ANRRF_TIPO_NREF, ANRRF_NUM_NREF)" "E0000000050 N0000000064 N0000000068"
keys Escape
see "Nivel 01"
open_note_one
see "Referências 003"
see "N 0000000064"
see "N 0000000068"

# ---- back to the menu and log off
keys Escape
see "Nivel 01"
keys F10
see "FIM DO TREL rc=0"
echo "ok: documentos referenciados no terminal"
