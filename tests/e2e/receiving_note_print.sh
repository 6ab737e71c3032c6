#!/usr/bin/env bash
# The receiving note a person enters from the demo menu (as receiving_note.sh
# enters it: supplier F/00010, invoice 12'3, issued 04/03/2024, arrived
# 31/03/2024 (the costs' closing day), saved as 0000000011) printed by hand with erp-batch: one line
# of the demo's items is added to it (the lines screen is another test's),
# the freight condition set (the header screen leaves it blank),
# the print runs with its progress on the terminal, and the print matches
# receiving_note_print.txt apart from the run's date and time.
#
# Usage: receiving_note_print.sh TREL erp-setup erp-batch
set -euo pipefail
trel=$1
setup=$2
batch=$3
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/terminal.sh"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

# ---- the note, entered and saved as in receiving_note.sh
keys Home Down Down Down Down Down Down Down Down Enter
see "Nota de Recebimento de Materiais"
type_text "0"
keys Tab
see "Cadastro"
see "Chave NF-e 00 0000 00000000000000 00 000"   # the new note's blank key, drawn after its read
keys Tab
type_text "10"
keys Tab
see "Natureza 1102"
keys Tab Tab Tab
type_text "12'3"
keys Tab
see "55 001 000000123"                     # the invoice number in the key
type_text "04032024"
keys Tab
see "Chave NF-e 35 2403"                   # the year and month in the key
type_text "31032024"                       # the demo's costs are closed on 31/03/2024
keys Tab
keys F5
see "NRM 0000000011"
see "Aços Fornecedora"                     # the saved note read back, drawn last
keys Escape
see "Nivel 01"
keys F10
see "FIM DO TREL rc=0"

# ---- one line of the demo's items on it; the header screen leaves the
# freight condition blank and the print joins the delivery conditions, so
# the note gets the demo's CIF
db_row "UPDATE ADMANRMC SET ANRMC_COND_FRETE = 'CF' WHERE ANRMC_NUM_NRM = '0000000011';"
db_row "INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO,
  ANRMI_TIPO_OC, ANRMI_OC, ANRMI_LINHA_OC, ANRMI_PARCELA, ANRMI_COD_ITEM, ANRMI_DATA_COTACAO,
  ANRMI_QTD_RECEBIDA, ANRMI_VLR_MATERIAL, ANRMI_CUSTO_MAT, ANRMI_COD_FISCAL, ANRMI_APLICACAO)
  VALUES ('01', 'MATRIZ  ', '0000000011', '001', 'N', ' ', '0000000000', '00', '00', 'NRM-CHAPA-A     ',
  '20240304', 12, 540.00, 540.00, '1124', 'ESTOQUE        ');"

# ---- the print of note 0000000011, progress shown in the terminal
printf '%-80s1%s%s%s1111' 'EMPRESA DEMONSTRACAO LTDA - MATRIZ' 0000000011 0000000011 "$(printf '0%.0s' {1..61})" \
  > "$work/ADMLNRMI"
"$tmux" -S "$sock" -f /dev/null new-session -d -s print -x 100 -y 10 \
  "env ERP_CONNECTION_FILE='$work/erp.conn' ERP_TEMP_DIR='$work/tmp' '$batch' --params '$work/ADMLNRMI' \
   --print '$work/nrm.txt' MTLI0007; echo \"FIM rc=\$?\"; sleep 60"
print_screen() { "$tmux" -S "$sock" capture-pane -p -t print; }
wait_for sh -c "'$tmux' -S '$sock' capture-pane -p -t print | grep -qF 'FIM rc='"
print_screen | grep -qF "MTLI0007 1/1 0000000011" || { print_screen; fail "sem andamento da nota"; }
print_screen | grep -qF "FIM rc=0" || { print_screen; fail "a impressão não terminou bem"; }
# The run's date and time (line 2, columns 111-120 and 128-132) and the
# note's registration date, the day it was entered (line 5, columns 73-82),
# set aside.
mask() {
  LC_ALL=C sed -E -e '2s/^(.{110}).{10}(.{7}).{5}/\1dd\/mm\/aaaa\2hh.mm/' -e '5s/^(.{72}).{10}/\1dd\/mm\/aaaa/' "$1"
}
diff <(mask "$work/nrm.txt") "$here/receiving_note_print.txt" || fail "a impressão difere de receiving_note_print.txt"
echo "ok: nota de recebimento impressa"
