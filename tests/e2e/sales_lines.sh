#!/usr/bin/env bash
# A whole invoice at the terminal: a new header is saved in "Nota Fiscal",
# its lines open from the header's screens menu, a typed line of 10 screws
# at the listed price on fiscal code 5102 is computed (IPI 10 %, ICMS 18 %)
# and saved; a freight line is added and deleted again, once the delete
# asked and was answered (N keeps the line, S deletes it and says so). The header's
# totals window then shows what the lines sum, and the stored line and
# header totals are read from the database. The invoice is then printed
# with the proof print (erp-batch SLSI0007) and compared with its golden
# file, sales_lines_proof.txt.
#
# Usage: sales_lines.sh TREL erp-setup   (erp-batch lies beside TREL)
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

# Every key is typed only once the screen shows a text that the step before
# it draws last: keys typed while the program still works under its wait
# indicator are dropped, and a save's rows are in the database before it
# has finished.
start_demo_trel "$trel" "$setup"
first_login_demo_admin

# ---- a new invoice header: number 0, the demo customer, nature and type
new_invoice_header
type_text "140"
keys Tab
see "Ferramentas Paulista"
keys Tab Tab
save_demo_sale_header

# ---- its lines, from the header's screens menu
keys F8
see "Linhas da nota"
keys Enter
see "Linhas da Nota Fiscal"
see "EMITIDA"
see "Ferramentas Paulista"

# ---- a typed line: origin "I", 10 screws at the listed 25,00
keys Tab Tab BSpace
type_text "I"
keys F6
see "Linha da Nota Fiscal"
see "Origem I"
type_text "PARAFUSO-SX-10"
keys Tab
see "Parafuso sextavado M10"
keys Tab DC                                # past the revision, the delivered quantity
type_text "10"
keys Tab DC                                # the invoiced quantity
type_text "10"
keys Tab Tab                               # past the sale type, to the fiscal code
keys BSpace BSpace BSpace BSpace
type_text "5102"
keys Tab
see "CFOP 5102"
see "ICMS 18,00"                           # the fiscal code's rates
keys F4
see "250,00"                               # the product value
see "25,00"                                # IPI 10 %
see "45,00"                                # ICMS 18 % of 250,00
see "275,00"                               # the line total
keys F5
see "Linhas da Nota Fiscal"
see "Gravadas 01"
see "Próxima 02"

# ---- a freight line, saved and deleted again
keys F6
see "Linha da Nota Fiscal"
type_text "FRETE01"
keys Tab
see "OUTROS"
keys Tab DC
type_text "1"
keys Tab DC
type_text "1"
keys Tab Tab
keys BSpace BSpace BSpace BSpace
type_text "5102"
keys Tab
see "ICMS 18,00"                           # the fiscal code's rates
keys F4
see "80,00"
keys F5
see "Gravadas 02"
keys Tab Home Down Enter                   # line 2 from the list
see "Linha da Nota Fiscal"
see "FRETE01"
see "Total linha            80,00"         # the line window's own, not the list's
keys F6                                    # the delete is asked: N keeps the line
see "Confirma a Exclusão ?"
keys n
see "EXCLUSÃO NÃO CONFIRMADA: LINHA 02"
see "Total linha            80,00"
keys F6                                    # asked again: S deletes it
see "Confirma a Exclusão ?"
keys s
see "Linhas da Nota Fiscal"
see "Gravadas 01"
see "LINHA 02 DA NOTA FISCAL S 0000000101 EXCLUÍDA"

# ---- what was stored: the line and the header totals (waited for: the
# deletion's rows may come after the list is drawn)
if command -v sqlite3 >/dev/null; then
  line_sql="SELECT ANFLN_PRODUTO || '|' || ANFLN_VALOR_ENTR || '|' || ANFLN_VALOR_IPI || '|' || ANFLN_VALOR_ICMS || '|' || ANFLN_VALOR_LINHA FROM VNDANFLN WHERE ANFLN_NUM_NOTA = '0000000101'"
  total_sql="SELECT ANFCD_NRO_LINHAS || '|' || ANFCD_TOT_NOTA FROM VNDANFCD WHERE ANFCD_NUM_NOTA = '0000000101'"
  line_stored() { case "$(db_row "$line_sql")" in PARAFUSO-SX-10*"|250"*"|25"*"|45"*"|275"*) ;; *) return 1 ;; esac; }
  totals_stored() { case "$(db_row "$total_sql")" in 01\|275*) ;; *) return 1 ;; esac; }
  wait_for line_stored || fail "VNDANFLN: $(db_row "$line_sql")"
  wait_for totals_stored || fail "VNDANFCD: $(db_row "$total_sql")"
fi

# ---- back to the header: its totals window sums the line
keys Escape
gone "Gravadas"                             # the lines screen has closed,
see "Doc/Série"                             # the header is drawn again, and only
if command -v "${SQLITE3_PROGRAM:-sqlite3}" >/dev/null; then   # then locks the invoice again
  expect_db_row "SELECT ABLOQ_PROGRAMA FROM GRLABLOQ WHERE ABLOQ_TABELA = 'VNDANFCD' AND ABLOQ_CHAVE LIKE 'S0000000101%'" SLSP0005
  step_ended
fi
keys F7
see "Totais da Nota Fiscal"
see "275,00"
keys Escape
see "Doc/Série"                             # the header again
keys Escape
see "Nivel 01"
keys F10
see "FIM DO TREL rc=0"
echo "ok: linhas da nota fiscal no terminal"

# ---- the invoice's proof print with erp-batch: progress per invoice, and
# the print as its golden file apart from the run's date and time and the
# invoice's registration date (both the day the test runs)
apps=$(dirname "$trel")
printf '%-80s%s%s%23s%010d%010d%60s' 'CONFERENCIA' N S '' 101 101 '' >"$work/vndlnfco"
ERP_TEMP_DIR="$work/tmp" "$apps/erp-batch" --conn "$work/erp.conn" --user ADMIN --params "$work/vndlnfco" \
  --print "$work/prova.txt" SLSI0007 >"$work/batch.out" 2>"$work/batch.err" ||
  { cat "$work/batch.out" "$work/batch.err"; fail "erp-batch SLSI0007"; }
grep -qF "SLSI0007: 00000" "$work/batch.out" || { cat "$work/batch.out"; fail "impressão de conferência"; }
[ "$(cat "$work/batch.err")" = $'SLSI0007 0 S 0000000101\nSLSI0007 1/1' ] ||
  { cat "$work/batch.err"; fail "progresso da impressão"; }
# The registration and emission dates (the day of the save) stand in
# columns 96-105 and 108-117 of the line under the recipient's captions; the
# instalments of the bill fall due 30, 60 and 90 days after the emission.
LC_ALL=C sed -e 's|DATA:[0-9/]\{10\}  HORA:[0-9.]\{5\}|DATA:DD/MM/AAAA  HORA:HH.MM|' \
  -e '/^0000000101\/0[0-9]  /s|[0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9]|DD/MM/AAAA|g' "$work/prova.txt" |
  LC_ALL=C awk 'function date(s) { return s ~ /^[0-9][0-9]\/[0-9][0-9]\/[0-9][0-9][0-9][0-9]$/ }
                prev ~ /^RAZAO SOCIAL/ && date(substr($0, 96, 10)) {
                  $0 = substr($0, 1, 95) "DD/MM/AAAA" substr($0, 106) }
                prev ~ /^RAZAO SOCIAL/ && date(substr($0, 108, 10)) {
                  $0 = substr($0, 1, 107) "DD/MM/AAAA" substr($0, 118) }
                { prev = $0; print }' >"$work/prova-sem-data.txt"
diff "$(dirname "${BASH_SOURCE[0]}")/sales_lines_proof.txt" "$work/prova-sem-data.txt" >&2 ||
  fail "a impressão de conferência difere do arquivo esperado"
echo "ok: impressão de conferência da nota"
