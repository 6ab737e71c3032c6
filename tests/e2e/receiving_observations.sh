#!/usr/bin/env bash
# A receiving note's observations as a person edits them: note 1 loaded on
# the receiving-note screen of the demo menu, its observations opened from
# the screen's actions (the note-level text "ZZZ", since the screen names no
# text), two lines typed under the stored one (one with an apostrophe) and
# saved; opened again, the three lines are there; and once more from the
# menu's own option for the observations, with the note number typed.
#
# The receiving-note screen holds the note's record lock while the note is
# loaded; the observations editor, opened by it in the same session, is
# granted the same lock.
#
# Usage: receiving_observations.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

# ---- the receiving-note screen (option 9), note 1 loaded
keys Home Down Down Down Down Down Down Down Down Enter
see "Nota de Recebimento de Materiais"
type_text "1"
keys Tab
see "NRM 0000000001"
see "Chave NF-e 35 2403 47123890000192"    # the note's key, drawn after its read

# ---- its observations, from the actions of F12
open_observations() {
  keys F12
  see "Observações da NRM"
  keys Down Down Down Down Enter
  see "Observações da Nota de Recebimento"
  see "Frete pago pelo fornecedor (CIF)"
}
open_observations
see "NRM 0000000001"
keys Tab Tab Tab                           # note, text, line 1: to line 2
type_text "Conferido por D'Avila"
keys Tab
type_text "Lacres 1234 e 1235"
keys F5
# the save shows nothing new: its rows are waited for, then the editor left
expect_db_row "SELECT group_concat(ANRMO_LINHA || ' ' || trim(ANRMO_OBSERVACAO), '|') FROM (SELECT * FROM ADMANRMO
  WHERE ANRMO_NUM_NRM = '0000000001' AND ANRMO_LINHA_NRM = 'ZZZ' ORDER BY ANRMO_LINHA)" \
  "01 Frete pago pelo fornecedor (CIF)|02 Conferido por D'Avila|03 Lacres 1234 e 1235"
keys Escape
see "Nota de Recebimento de Materiais"
gone "Observações da Nota de Recebimento"

# ---- opened again: the stored line and the two typed ones
open_observations
see "Conferido por D'Avila"
see "Lacres 1234 e 1235"
keys Escape
gone "Observações da Nota de Recebimento"

# ---- back to the menu; option 10 opens the editor without a note
keys Escape
see "Nivel 01"
keys Home Down Down Down Down Down Down Down Down Down Enter
see "Observações da Nota de Recebimento"
see "Texto (0/Z)"                          # the editor's own screen (the menu names it too)
gone "Frete pago pelo fornecedor (CIF)"
type_text "1"
keys Tab
see "Frete pago pelo fornecedor (CIF)"
see "Conferido por D'Avila"
see "Lacres 1234 e 1235"
keys Escape
see "Nivel 01"

# ---- log off
keys F10
see "FIM DO TREL rc=0"
echo "ok: observações da nota de recebimento no terminal"
