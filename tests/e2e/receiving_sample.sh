#!/usr/bin/env bash
# A public NF-e sample received end to end, as the people who do it work:
# the importer (erp-batch MTLI0011) reads the sample from the import folder
# into the receiving interface; the interface manager (TLSP0002) validates
# it; the receiving screen of imported invoices (menu option 13) lists it for
# its supplier, loads it, shows its references, line and instalments, takes
# the corrections the manager asked for and saves it as a receiving note;
# the XML file goes to the month folder beside "ESPERA".
#
# The sample (tests/pgms/MTL/data) is addressed to another company than the
# demo's: receiving_sample_setup.sql gives the test's copy of the demo
# database the sample's recipient CNPJ, its issuer as a new supplier and
# its product as an item.
#
# Usage: receiving_sample.sh TREL erp-setup   (erp-batch and TLSP0002 lie
# beside TREL)
set -euo pipefail
trel=$1
setup=$2
apps=$(dirname "$trel")
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/../support/terminal.sh"
sample=15231207933914000154550010006643501427015088-procNFe-ibscbs.xml

demo_database "$setup"
"${SQLITE3_PROGRAM:-sqlite3}" "$work/erp.db" <"$here/receiving_sample_setup.sql"
mkdir -p "$work/tmp" "$work/xml"
cp "$here/../pgms/MTL/data/$sample" "$work/xml/"

# ---- the import, by the demo's second user (the manager checks who
# imported it: a user it does not know would be an error of the invoice)
ERP_TEMP_DIR="$work/tmp" "$apps/erp-batch" --conn "$work/erp.conn" --user VENDAS --print "$work/import.txt" \
  MTLI0011 "$work/xml" >"$work/batch.out" 2>&1 || { cat "$work/batch.out"; fail "erp-batch MTLI0011"; }
grep -qF "MTLI0011: 00000" "$work/batch.out" || { cat "$work/batch.out"; fail "importação"; }
[ -f "$work/xml/ESPERA/$sample" ] || fail "o arquivo não foi para ESPERA"
stamp=$(db_row "SELECT WRENF_DATA || WRENF_HORA FROM UTLWRENF WHERE WRENF_CHAVE_NFE = '${sample:0:44}';")
[ -n "$stamp" ] || fail "nota não importada"

# ---- the validation by the interface manager
open_interface_manager "$apps/TLSP0002"
first_login ADMIN segredo1
see "F4=Validar"                           # the main window (the login's title has its words)
keys F4
see "Validadas 00001"
see "Número 000664350"
keys F10
see "FIM DO TLSP0002 rc=0"
end_terminal
# The manager's verdict: the line passes (warnings only: no order, and its
# NCM is the item's own, so no 1334); the invoice has no type yet (a first
# invoice of the supplier) and the supplier's 5405 as its nature, which the
# nature register does not hold: the log names both; its three instalments fell
# due in 2023 and 2024, before today: warnings, the dates kept.
expect_db_row "SELECT WRENF_STATUS FROM UTLWRENF WHERE WRENF_DATA || WRENF_HORA = '$stamp';" "ER"
expect_db_row "SELECT WRELN_STATUS FROM UTLWRELN WHERE WRELN_DATA || WRELN_HORA = '$stamp';" "OK"
expect_db_row "SELECT group_concat(WRELG_TIPO || WRELG_LINHA || ' ' || trim(WRELG_MENSAGEM), '; ') FROM (SELECT * FROM UTLWRELG WHERE WRELG_TIPOM = 'E' ORDER BY WRELG_TIPO, WRELG_LINHA);" \
  "NF000 TIPO DE NOTA FISCAL NÃO INFORMADO; NF000 NATUREZA DE OPERAÇÃO 5405 NÃO CADASTRADA"
expect_db_row "SELECT group_concat(WRELG_TIPO || WRELG_LINHA || ' ' || trim(WRELG_MENSAGEM), '; ') FROM (SELECT * FROM UTLWRELG WHERE WRELG_TIPOM = 'A' ORDER BY WRELG_TIPO, WRELG_LINHA);" \
  "DP001 Data não pode ser menor que a Data de hoje; DP002 Data não pode ser menor que a Data de hoje; DP003 Data não pode ser menor que a Data de hoje; LN001 Recebimento sendo feito sem Ordem de Compra"

# ---- the receiving screen
login_demo_admin_again "$trel"
menu_option 13
see "Recebimento de Notas Fiscais Eletrônicas"
see "Busca (C/G/F) G"                      # by CNPJ; the title is a menu entry too
see "Enter=Nota  F4=Listar"
keys Tab Tab Tab
type_text "F"
keys Tab Tab
type_text "00127786000102"
keys Tab
see "Contribuinte A"
keys F4
see "Notas 001"
see "000664350      001 01/07/2025 5405"

# ---- the invoice: refused while marked "ER"; the invoice type the supplier's
# first invoice lacks typed in, which clears the mark, and the nature 2403
# typed in place of the supplier's 5405; then loaded whole,
# with the totals as the XML holds them (vFrete, vSeg, vProd, vNF)
keys Tab Enter
see "Nota Fiscal Importada"
see "Status ER"
keys F6
see "Nota Fiscal possui Erros: NATUREZA DE OPERAÇÃO 5405 NÃO CADASTRADA; TIPO DE NOTA"
type_text "NFE"
keys Tab
gone "Status ER"
keys Tab                                      # the series as it came, to the nature
type_text "2403"
keys Tab
see "Natureza 2403"
keys F6
see "DUPLICATA 001: Vencimento"               # the due dates already past: a warning
see "menor que a Data de hoje"
see "Entrada $(date +%d/%m/%Y)"
see "Chave ${sample:0:44}"
see "Protocolo 315230052780138"
see "Frete            30,00       Seguro            20,00"
see "Produtos       158.106,35     Total NF       164.746,81"
see "Linhas 0001               Duplicatas 003"

# ---- the two referenced keys (nothing of the company's to resolve them to)
keys F7
see "Notas Referenciadas"
see "Referências 002"
see "35250137241249000107550014231152171571688010"
see "21323412888283895737729149494949494171688099"
keys Escape
gone "Notas Referenciadas"
see "Nota Fiscal Importada"
see "F6=Carregar"

# ---- the instalments (dup) as the XML holds them, with the supplier's bill
# numbers; no due date to type: those already past are kept
keys F9
see "Duplicatas da Nota Fiscal"
see "Total       164.746,81"
see "001 31/12/2023 DPL          54.915,05 OK 001"
see "002 10/01/2024 DPL          54.915,05 OK 002"
see "003 20/01/2024 DPL          54.916,71 OK 003"
keys Escape
gone "Duplicatas da Nota Fiscal"
see "Nota Fiscal Importada"
see "F6=Carregar"

# ---- the line: the company's item found by the supplier's code; the entry
# code 2403 given in place of the supplier's 5405
keys F8
see "001 OK      I POLPA-ACEROLA             6,000            14,88"
keys Enter
see "Item POLPA-ACEROLA             98007"
see "Quantidade          6,000   Unitário             2,48"
keys Tab
type_text "2403"
keys F4
see "CFOP 2403"
see "001    2403 I POLPA-ACEROLA"
keys Escape
gone "001    2403 I POLPA-ACEROLA"
see "F6=Carregar"

# ---- F5 again: checked and saved as receiving note 11; the invoice leaves
# the list
[ "$(db_row "SELECT COUNT(*) FROM ADMANRMC WHERE ANRMC_NUM_NRM = '0000000011';")" = 0 ] || fail "NRM 11 já existe"
keys F5
see "Notas 000"
see "Recebimento de Notas Fiscais Eletrônicas"
expect_db_row "SELECT ANRMC_TIPO || ANRMC_FORNECEDOR || ' ' || ANRMC_TIPO_NF || ANRMC_SERIE_NF || ' ' || ANRMC_NUM_NF || ' ' || ANRMC_CHAVE_NFE FROM ADMANRMC WHERE ANRMC_NUM_NRM = '0000000011';" \
  "F00050 NFE001 000664350  ${sample:0:44}"
expect_db_row "SELECT printf('%.2f %.2f %.2f %d', ANRMC_VALOR_NF, ANRMC_VALOR_FRETE, ANRMC_VALOR_SEGURO, ANRMC_NRO_LINHAS) FROM ADMANRMC WHERE ANRMC_NUM_NRM = '0000000011';" \
  "164746.81 30.00 20.00 1"
# The line: its own discount 1.40 kept, its material cost the material less
# it; the freight, insurance and other expenses the invoice states in its
# total alone (30 + 20 + 50) spread onto it, in their own columns; the
# supplier's exit situations (IPI 51, PIS and COFINS 01) as the entry ones
# (01, 50, 50).
expect_db_row "SELECT trim(ANRMI_COD_ITEM) || printf(' %.3f %.2f %.2f %.2f %.2f ', ANRMI_QTD_RECEBIDA, ANRMI_VLR_MATERIAL, ANRMI_VALOR_DESC, ANRMI_CUSTO_MAT, COALESCE(ANRMI_FRETE_MAT, 0) + COALESCE(ANRMI_VALOR_FRETE, 0) + COALESCE(ANRMI_VALOR_SEGURO, 0) + COALESCE(ANRMI_VALOR_DESP1, 0) + COALESCE(ANRMI_VALOR_DESP2, 0) + COALESCE(ANRMI_VALOR_DSPF, 0)) || ANRMI_CST_IPI || ANRMI_CST_PIS || ANRMI_CST_COFINS FROM ADMANRMI WHERE ANRMI_NUM_NRM = '0000000011';" \
  "POLPA-ACEROLA 6.000 14.88 1.40 13.48 100.00 015050"
# The instalments and their payables with the XML's due dates and the
# supplier's bill numbers.
expect_db_row "SELECT group_concat(ANRDP_DATA_VENC || printf(' %.2f ', ANRDP_VALOR) || ANRDP_NUM_DUP || '/' || ANRDP_NUM_FAT, ', ') FROM (SELECT * FROM ADMANRDP WHERE ANRDP_NUM_NRM = '0000000011' ORDER BY ANRDP_DATA_VENC);" \
  "20231231 54915.05 001/0000664350, 20240110 54915.05 002/0000664350, 20240120 54916.71 003/0000664350"
expect_db_row "SELECT group_concat(ATPAG_DATA_VENC || ' ' || ATPAG_NUM_DUP || '/' || ATPAG_NUM_FAT, ', ') FROM (SELECT * FROM FINATPAG WHERE ATPAG_NUM_NRM = '0000000011' ORDER BY ATPAG_DATA_VENC);" \
  "20231231 001/0000664350, 20240110 002/0000664350, 20240120 003/0000664350"
expect_db_row "SELECT (SELECT COUNT(*) FROM UTLWRENF WHERE WRENF_DATA || WRENF_HORA = '$stamp') || (SELECT COUNT(*) FROM UTLWRELN WHERE WRELN_DATA || WRELN_HORA = '$stamp') || (SELECT COUNT(*) FROM UTLWREDP WHERE WREDP_DATA || WREDP_HORA = '$stamp') || (SELECT COUNT(*) FROM UTLWRERF WHERE WRERF_DATA || WRERF_HORA = '$stamp');" \
  "0000"

# ---- the XML file in the month folder beside ESPERA, named as the note's
# attachment
month=$(date +%Y%m)
[ -f "$work/xml/$month/$sample" ] || fail "o XML não foi para a pasta do mês"
[ ! -e "$work/xml/ESPERA/$sample" ] || fail "o XML ficou em ESPERA"
expect_db_row "SELECT trim(ANRAN_ARQUIVO) || '|' || ANRAN_DESCRICAO FROM ADMANRAN WHERE ANRAN_NUM_NRM = '0000000011';" \
  "$work/xml/$month/$sample|ARQUIVO ORIGEM DA NRM"

# ---- the screen ended, back to the menu and log off
keys Escape
see "Nivel 01"
keys F10
see "FIM DO TREL rc=0"
echo "ok: amostra pública de NF-e importada, validada e recebida no terminal"
