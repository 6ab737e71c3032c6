#!/usr/bin/env bash
# A new user at the terminal: a wrong password refused and cleared, the
# right one typed next; an invoice typed by hand with its number left at
# zero, its customer and type typed over what the screen shows, its nature
# chosen from the list F2 opens; a
# line whose quantity and unit price are typed over old values (10, not
# 110; 30,00, not 2.530,00), saved and shown in the lines list with its
# amounts edited, a second goods line and a service line taxed by ISS (no
# ICMS); and the NF-e XML and text layout of that invoice written
# by erp-batch and passed by the outside check of NF-e files (erp-nfe-check:
# the schema and the published rules), dated on the day the header was
# saved, with the bill of its 30/60/90 term and the payment it implies. The
# invoice consult shows it issued, with no NF-e state.
#
# Usage: typed_invoice.sh TREL erp-setup   (erp-batch lies beside TREL)
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

start_demo_trel "$trel" "$setup"
first_login_demo_admin
keys F10
see "FIM DO TREL rc=0"

# ---- a second session: a wrong password is refused and cleared
"$tmux" -S "$sock" kill-session -t erp
open_trel "$trel"
see "Matrícula"
keys Tab
type_text "ADMIN"
keys Tab
type_text "errada1"
keys Enter
see "Senha Inválida"
gone "*******"                             # the refused password is gone
type_text "segredo1"
keys Enter
see "Nivel 01"

# ---- an invoice typed by hand, its number left at zero
menu_option 14
see "Doc/Série"
see "EMITIDA"                               # a new invoice from the start
keys Tab Tab                                # over the type and the number
type_text "C"
keys Tab
type_text "140"
keys Tab
see "Ferramentas Paulista"
keys Tab Tab
keys F2                                     # the nature register as a list
see "Naturezas de Operação"
see "5.101"
type_text "5102"                            # the filter
keys Tab                                    # to the list: its one row chosen
see "1-1 de 1"                              # the list read again under the filter
keys Enter
gone "Naturezas de Operação"
see "Natureza 5102"
see "VENDA DE MERCADORIA ADQUIRIDA"         # the nature read for the chosen code
keys Tab
type_text "V01"
keys Tab
see "V01       Venda"                       # the type read
see "30/60/90 dias"
keys Tab
keys F4                                     # the freight terms, each with its description
see "Condições de Entrega"
see "Descrição"
see "FOB - Destinatário"
keys Escape
gone "Condições de Entrega"
keys Tab
type_text "63"
keys Tab
see "Rodoviário"
keys F5
see "Número 0000000101"
see "Nota fiscal gravada."
# dated on the day it is saved, not left for the NF-e run
expect_db_row "SELECT CASE WHEN ANFCD_DATA_EMISSAO = ANFCD_DATA_CAD AND ANFCD_DATA_EMISSAO <> '00000000' THEN 'datada' ELSE ANFCD_DATA_EMISSAO END FROM VNDANFCD WHERE ANFCD_NUM_NOTA = '0000000101'" \
  "datada"

# ---- a line: quantity and unit price typed over the values shown
keys F8
see "Linhas da nota"
keys Enter
see "Linhas da Nota Fiscal"
see "Gravadas 00"
keys Tab Tab
type_text "I"
keys F6
see "Linha da Nota Fiscal"
type_text "PARAFUSO-SX-10"
keys Tab
see "Parafuso sextavado M10"
keys Tab
type_text "1"
keys Tab
type_text "1"
keys BTab
type_text "10"                              # over 1: ten, not 110
keys Tab
type_text "10"
keys Tab Tab
see "CFOP 5102"                             # proposed for the reseller in SP and origin 0
type_text "5102"
keys Tab
see "CFOP 5102"
see "ICMS 18,00"                            # the rates of the fiscal code read
keys F4                                     # the line built at the listed price
see "250,00"
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
type_text "30"                              # over the listed 25,00
keys Tab
see "30,000000000"
gone "2.530"
see "300,00"                                # the product value
keys F7
see "330,00"                                # with IPI 10 %
keys F5
see "Linhas da Nota Fiscal"
see "Gravadas 01"
see "PARAFUSO-SX-10"
see "10,000"                                # the list shows edited amounts
see "330,00"
gone "00000010000"
expect_db_row "SELECT ANFLN_QTD_IMP || '|' || ANFLN_VALOR_UNIT FROM VNDANFLN WHERE ANFLN_NUM_NOTA = '0000000101'" \
  "10|30"

# ---- a second goods line: four screws at the listed price
keys F6
see "Linha da Nota Fiscal"
type_text "PARAFUSO-SX-10"
keys Tab
see "Parafuso sextavado M10"
keys Tab
type_text "4"
keys Tab
type_text "4"
keys Tab Tab
see "CFOP 5102"
keys F4
see "100,00"
keys F7
see "110,00"                                # with IPI 10 %
keys F5
see "Gravadas 02"

# ---- a service line: the installation service, billed under 5933 with ISS
keys F6
see "Linha da Nota Fiscal"
type_text "SERV-INSTALACAO"
keys Tab
see "Serviço de instalação"
see "SERVICO"                               # the item's sales data make it a service
keys Tab
type_text "2"
keys Tab
type_text "2"
keys Tab Tab
type_text "5933"                            # over the code proposed for goods
keys Tab
see "CFOP 5933"
see "PIS  1,65"                             # the rates of the fiscal code read
keys F4
see "300,00"
see "15,00"                                 # ISS 5 % of 300,00
keys F7
keys F5
see "Gravadas 03"
see "SERV-INSTALACAO"
# the bill of the 30/60/90 term: 330,00 + 110,00 + 300,00 = 740,00 in three
# instalments, the cent left over going to the first two
expect_db_row "SELECT COUNT(*) || '|' || printf('%.2f', SUM(ANFPC_VALOR)) || '|' || printf('%.2f', MIN(ANFPC_VALOR)) FROM VNDANFPC WHERE ANFPC_NUM_NOTA = '0000000101'" \
  "3|740.00|246.66"
expect_db_row "SELECT ANFLN_TIPO_LINHA || '|' || ANFLN_COD_FISCAL || '|' || ANFLN_COD_TRIB || '|' || ANFLN_PERC_ISS || '|' || ANFLN_VALOR_ISS || '|' || ANFLN_VALOR_ICMS || '|' || ANFLN_VALOR_LINHA FROM VNDANFLN WHERE ANFLN_NUM_NOTA = '0000000101' AND ANFLN_LINHA_NOTA = '03'" \
  "S|5933|41|5|15|0|300"
keys Escape
gone "Gravadas"
see "Doc/Série"
# the header reads the invoice again and locks it; that read draws nothing
# new, so its lock is waited for
expect_db_row "SELECT COUNT(*) FROM GRLABLOQ WHERE ABLOQ_TABELA = 'VNDANFCD' AND ABLOQ_PROGRAMA = 'SLSP0005'" "1"
keys Escape
see "Nivel 01"

# ---- the screen opened again: nothing of the last invoice but the nature,
# ---- which the user's settings keep
menu_option 14
see "Natureza 5102"
see "Cliente   00000"
gone "Ferramentas Paulista"
see "EMITIDA"                               # a new invoice started when the window opened
keys Escape
see "Nivel 01"

# ---- the invoice consult: an invoice not yet issued nor sent shows no
# ---- issue date and no NF-e state
keys Home Down Down Down Down Enter
see "Consultas da Nota Fiscal"
see "Enter=Consultar"                       # the window, not the menu's entry
keys Tab
type_text "101"
keys Tab
see "Situação EMITIDA"
gone "00/00/0000"
screen | grep -F "Situação" | grep -qF "NF-e" && fail "a consulta mostra um estado de NF-e"
keys Escape
see "Nivel 01"
keys F10
see "FIM DO TREL rc=0"
echo "ok: nota digitada no terminal"

# ---- its NF-e XML: the demo record with this invoice alone and a folder of the test's own
apps=$(dirname "$trel")
mkdir -p "$work/nfe"
cp "$ERP_SOURCE_DIR/schema/demo/nfe/VNDLCNFE" "$work/vndlcnfe.demo"
printf '%-256s' "$work/nfe" | dd of="$work/vndlcnfe.demo" bs=1 seek=80 conv=notrunc status=none
bash "$ERP_SOURCE_DIR/scripts/nfe-params.sh" --from "$work/vndlcnfe.demo" "$work/vndlcnfe" S:101   # as the README says
ERP_TEMP_DIR="$work/tmp" "$apps/erp-batch" --conn "$work/erp.conn" --user ADMIN --params "$work/vndlcnfe" \
  --print "$work/nfe.txt" SLSI0001 >"$work/batch.out" 2>"$work/batch.err" ||
  { cat "$work/batch.out" "$work/batch.err" "$work/nfe.txt"; fail "erp-batch SLSI0001"; }
grep -q "NAO GERADA" "$work/nfe.txt" && { cat "$work/nfe.txt"; fail "NF-e não gerada"; }
xml=$(ls "$work"/nfe/*-nfe.XML 2>/dev/null | head -1)
[ -n "$xml" ] || { cat "$work/nfe.txt"; ls -la "$work/nfe"; fail "nenhum XML escrito"; }
[ "$(grep -o "<ICMS00>" "$xml" | wc -l)" = 2 ] || { cat "$xml"; fail "o XML não tem o ICMS das duas linhas de mercadoria"; }
grep -q "<ISSQN><vBC>300.00</vBC><vAliq>5.00</vAliq><vISSQN>15.00</vISSQN>" "$xml" ||
  { cat "$xml"; fail "o XML não tem o ISSQN do serviço"; }
grep -q "<ISSQNtot>" "$xml" || { cat "$xml"; fail "o XML não tem o total do ISSQN"; }
# the goods lines taxed in their commercial quantity, the service line with
# ISS and no ICMS: ICMS base 300,00 + 100,00 (IPI outside it) at 18 %
[ "$(grep -o "<qCom>[^<]*</qCom>" "$xml" | sed 's/qCom/q/g')" = "$(grep -o "<qTrib>[^<]*</qTrib>" "$xml" | sed 's/qTrib/q/g')" ] ||
  { cat "$xml"; fail "qTrib não é a quantidade de cada linha"; }
grep -q "<qTrib>10.000</qTrib>" "$xml" || { cat "$xml"; fail "a primeira linha não tem qTrib 10"; }
# the emission date saved with the header, the bill of its term, paid by boleto
emitted=$(db_row "SELECT ANFCD_DATA_EMISSAO FROM VNDANFCD WHERE ANFCD_NUM_NOTA = '0000000101'")
if [ -n "$emitted" ]; then
  grep -q "<dhEmi>${emitted:0:4}-${emitted:4:2}-${emitted:6:2}T" "$xml" ||
    { cat "$xml"; fail "dhEmi não é a data de emissão gravada ($emitted)"; }
fi
[ "$(grep -o "<dup>" "$xml" | wc -l)" = 3 ] || { cat "$xml"; fail "o XML não tem as três parcelas do prazo 30/60/90"; }
grep -q "<fat><nFat>[0-9]*</nFat><vOrig>740.00</vOrig>" "$xml" || { cat "$xml"; fail "a fatura não é de 740,00"; }
grep -q "<tPag>15</tPag><vPag>740.00</vPag>" "$xml" || { cat "$xml"; fail "o pagamento não é boleto de 740,00"; }
# the outside check of the file: the schema and the published rules
check=${ERP_NFE_CHECK:-}
if [ -n "$check" ]; then
  "$check" "$xml" || { cat "$xml"; fail "o XML não passa na verificação da NF-e"; }
fi
echo "ok: NF-e da nota digitada"

# ---- and its NF-e text layout, from the same record
ERP_TEMP_DIR="$work/tmp" "$apps/erp-batch" --conn "$work/erp.conn" --user ADMIN --params "$work/vndlcnfe" \
  --print "$work/nfe-txt.txt" SLSI0002 >"$work/batch2.out" 2>"$work/batch2.err" ||
  { cat "$work/batch2.out" "$work/batch2.err" "$work/nfe-txt.txt"; fail "erp-batch SLSI0002"; }
grep -q "NAO GERADA" "$work/nfe-txt.txt" && { cat "$work/nfe-txt.txt"; fail "leiaute texto não gerado"; }
lot=$(ls "$work"/nfe/*-env-lot.TXT 2>/dev/null | head -1)
[ -n "$lot" ] || { cat "$work/nfe-txt.txt"; ls -la "$work/nfe"; fail "nenhum lote de texto escrito"; }
grep -q "PARAFUSO-SX-10" "$lot" || fail "o lote não tem a linha da nota"
grep -q "^U|300.00|5.00|15.00|" "$lot" || { cat "$lot"; fail "o lote não tem o ISSQN do serviço"; }
if [ -n "$check" ]; then
  # its records by the layout (its issue time is that of its own run, so it
  # is not compared with the XML file's)
  "$check" "$lot" || fail "o leiaute texto não passa na verificação"
fi
echo "ok: leiaute texto da nota digitada"
