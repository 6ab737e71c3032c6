#!/usr/bin/env bash
# The month's receiving of a supplier nobody has registered yet, as a new
# user does it from the README: a public NF-e sample made the company's own
# by its recipient's CNPJ (the file edited, no SQL), put in the folder the
# interface manager (TLSP0002) is configured with, imported (F5) and
# validated (F4). The screen names the supplier by its CNPJ in the first
# line of its errors (F12); the invoice is refused ("ER"), and the import
# report (F7) prints under it why, the supplier's CNPJ first. The demo is
# fresh, its rows as installed.
#
# Usage: month_receiving.sh TREL erp-setup   (TLSP0002 lies beside TREL)
set -euo pipefail
manager=$(dirname "$1")/TLSP0002
setup=$2
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/terminal.sh"
sample=15231207933914000154550010006643501427015088-procNFe-ibscbs.xml

# ---- the sample addressed to the demo company (CNPJ 00.000.000/0001-91)
demo_database "$setup"
mkdir -p "$work/tmp" "$work/xml"
sed 's|<CNPJ>00127912000129</CNPJ>|<CNPJ>00000000000191</CNPJ>|' "$here/../pgms/MTL/data/$sample" >"$work/xml/$sample"
grep -qF "<CNPJ>00000000000191</CNPJ>" "$work/xml/$sample" || fail "o destinatário da amostra não foi trocado"

# ---- the manager's first start: the login and the password change
open_interface_manager "$manager"
first_login ADMIN segredo1
see "F4=Validar"                           # the main window

# ---- the folder of the suppliers' files
keys F9
see "TEREL - Configuração para Interface de Recebimento"
type_text "$work/xml"
keys Tab                                   # to the importer, MTLI0011 as it is
keys Enter Enter
gone "TEREL - Configuração para Interface de Recebimento"
see "Pasta dos XML $work/xml"

# ---- the import: the file taken goes to the folder's ESPERA
keys F5
file_waits() { [ -f "$work/xml/ESPERA/$sample" ]; }
wait_for file_waits || fail "o arquivo importado não foi para ESPERA"
step_ended

# ---- the validation: the supplier named by its CNPJ, the invoice refused
keys F4
see "Validadas 00001"
see "Fornecedor 00000  00.127.786/0001-02"
see "Número 000664350"
if command -v "${SQLITE3_PROGRAM:-sqlite3}" >/dev/null; then
  expect_db_row "SELECT WRENF_STATUS FROM UTLWRENF WHERE WRENF_CHAVE_NFE = '${sample:0:44}'" "ER"
fi

# ---- the run's errors on screen, each with its invoice and row (F12)
keys F12
see "Erros da Validação"
see "FORNECEDOR CNPJ 00.127.786/0001-02 NÃO CADASTRADO"
# the supplier's refusal first, before the line errors that follow from it
first=$(screen | grep -A1 -F "Nota       Tp Lin Mensagem" | tail -1)
[ "$first" = " 000664350  NF 000 FORNECEDOR CNPJ 00.127.786/0001-02 NÃO CADASTRADO" ] ||
  fail "a primeira linha dos erros não é a do fornecedor: $first"
keys Escape
gone "Erros da Validação"

# ---- the import report: the refused invoice and, under it, why
keys F7
see "| Relatório gerado em $work/tmp"
report=$(find "$work/tmp" -name 'TLSI0002-*' -type f | head -1)
[ -n "$report" ] || fail "relatório não gerado"
iconv -f latin1 -t utf-8 "$report" >"$work/report.txt"
grep -qF "00.127.786/0001-02  001   000664350" "$work/report.txt" || { cat "$work/report.txt"; fail "a nota não está no relatório sob o CNPJ do fornecedor"; }
grep -qE "000664350 .*Com erros" "$work/report.txt" || { cat "$work/report.txt"; fail "a nota não consta com erros"; }
grep -qF "Nota: FORNECEDOR CNPJ 00.127.786/0001-02 NÃO CADASTRADO" "$work/report.txt" ||
  { cat "$work/report.txt"; fail "o relatório não diz que o fornecedor não está cadastrado"; }
keys Enter
gone "| Relatório gerado em"
keys F10
see "FIM DO TLSP0002 rc=0"
echo "ok: fornecedor não cadastrado recusado na validação, com o motivo na tela e no relatório"
