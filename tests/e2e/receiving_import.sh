#!/usr/bin/env bash
# The receiving screen of imported invoices from the demo menu: the demo
# supplier named by its code, its imported and validated invoice listed,
# shown and loaded with the totals as the interface holds them; its lines,
# instalments and references each in their window; F5 checks it line by
# line and saves it as the next receiving note, with its lines and
# instalments, and the invoice's interface rows go, and the imported file
# the demo placed moves from its "ESPERA" folder to the note's month folder
# with no error box; the screen ended. The demo's rows are as the setup
# installed them (paths relative to the connection file's folder) and TREL
# runs from another folder, as scripts/run.sh starts it.
#
# Usage: receiving_import.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

# ---- option 13, the thirteenth row of the main menu
keys Home Down Down Down Down Down Down Down Down Down Down Down Down Enter
demo_supplier_invoices
see "Notas 002"
see "0000004521 NFE 001 30/11/2021 1102     01/12/2021 OK"
see "0000009021 NFE 001 01/12/2021 1102     02/12/2021 OK"

# ---- the header of the chosen invoice, then loaded whole
keys Tab Tab Enter                          # past the CPF to the list
see "Nota Fiscal Importada"
see "Número 0000004521"
keys F6
see "DUPLICATA 001: Vencimento"               # due dates already past: kept, with a warning
see "menor que a Data de hoje"
see "Chave 35211147123890000192550010000045211100045216"
see "Produtos         2.970,00     Total NF         2.970,00"
see "Linhas 0002"
see "Duplicatas 002"

# ---- the lines, the instalments and the references
keys F8
see "Linhas da Nota Fiscal"
see "001 OK      I CHAPA-ACO-2MM           300,000         1.800,00"
see "002 OK      I CHAPA-ACO-3MM           150,000         1.170,00"
keys Escape
see "Nota Fiscal Importada"
keys F9
see "Duplicatas da Nota Fiscal"
see "Total         2.970,00"
see "001 30/12/2021 DP            1.485,00 OK"
keys Escape
keys F7
see "Notas Referenciadas"
see "Referências 000"
keys Escape
see "Nota Fiscal Importada"

# ---- F5: the checks, then the save as receiving note 11
key=35211147123890000192550010000045211100045216
[ "$(db_row "SELECT WRENF_ANEXO FROM UTLWRENF WHERE WRENF_CHAVE_NFE = '$key';")" = "importacao/ESPERA/$key-nfe.xml" ] ||
  fail "a linha da interface não é a instalada"
[ "$(pwd -P)" != "$(cd "$work" && pwd -P)" ] || fail "o teste roda na pasta do arquivo de conexão"
[ "$(db_row "SELECT COUNT(*) FROM ADMANRMC WHERE ANRMC_CHAVE_NFE = '35211147123890000192550010000045211100045216';")" = 0 ] || fail "nota já recebida"
keys F5
saved() { [ "$(db_row "SELECT COUNT(*) FROM ADMANRMC WHERE ANRMC_NUM_NRM = '0000000011';")" = 1 ]; }
wait_for saved || fail "a nota 11 não foi gravada"
see "Notas 001"                             # back at the list, the received invoice gone
wait_for test ! -e "$work/importacao/ESPERA/$key-nfe.xml" || fail "o arquivo importado não saiu de ESPERA"
moved=$(ls "$work"/importacao/[0-9]*/"$key-nfe.xml" 2>/dev/null | head -1)
[ -n "$moved" ] || fail "o arquivo importado não está na pasta do mês"
shows "Erro ao trocar o Arquivo de Diretório" && fail "a gravação avisou que o arquivo não mudou de pasta"
expect_db_row "SELECT ANRAN_ARQUIVO FROM ADMANRAN WHERE ANRAN_NUM_NRM = '0000000011';" "${moved#"$work"/}"
note=$(db_row "SELECT ANRMC_TIPO || ANRMC_FORNECEDOR || ' ' || ANRMC_TIPO_NF || ANRMC_SERIE_NF || ANRMC_NUM_NF FROM ADMANRMC WHERE ANRMC_NUM_NRM = '0000000011';")
[ "$note" = "F00010 NFE0010000004521" ] || fail "nota gravada: '$note'"
[ "$(db_row "SELECT COUNT(*) FROM ADMANRMI WHERE ANRMI_NUM_NRM = '0000000011';")" = 2 ] || fail "linhas da nota"
[ "$(db_row "SELECT COUNT(*) || ' ' || SUM(ANRDP_VALOR) FROM ADMANRDP WHERE ANRDP_NUM_NRM = '0000000011';")" = "2 2970" ] ||
  fail "duplicatas da nota"
left=$(db_row "SELECT (SELECT COUNT(*) FROM UTLWRENF WHERE WRENF_HORA = '0000090000') || (SELECT COUNT(*) FROM UTLWRELN WHERE WRELN_HORA = '0000090000') || (SELECT COUNT(*) FROM UTLWREDP WHERE WREDP_HORA = '0000090000');")
[ "$left" = 000 ] || fail "registros da interface restantes: $left"

# ---- the second invoice: its freight on its first item alone, a discount
# on the second, the supplier's bill numbers; received as note 12
see "Recebimento de Notas Fiscais Eletrônicas"
see "Notas 001"
see "0000009021 NFE 001 01/12/2021 1102     02/12/2021 OK"
keys Enter
see "Número 0000009021"
keys F6
see "Frete           120,00"
keys F9
see "001 15/12/2021 DP              550,00 OK 9021/1"
keys Escape
keys F8                                     # the lines: the first one shown at once
see "Linhas da Nota Fiscal"
see "Linha 001"
see "Valor           600,00"
keys Down Enter                             # the second, chosen and shown
see "Linha 002"
see "Valor           390,00"
keys Escape
see "Número 0000009021"
keys F5
saved12() { [ "$(db_row "SELECT COUNT(*) FROM ADMANRMC WHERE ANRMC_NUM_NRM = '0000000012';")" = 1 ]; }
wait_for saved12 || fail "a nota 12 não foi gravada"
see "Notas 000"
expect_db_row "SELECT group_concat(ANRMI_LINHA_NRM || printf(' %.2f %.2f %.2f %.2f %.2f ', ANRMI_VLR_MATERIAL, COALESCE(ANRMI_VALOR_FRETE, 0), COALESCE(ANRMI_VALOR_DESC, 0), ANRMI_CUSTO_MAT, COALESCE(ANRMI_FRETE_MAT, 0) + COALESCE(ANRMI_VALOR_FRETE, 0) + COALESCE(ANRMI_VALOR_SEGURO, 0) + COALESCE(ANRMI_VALOR_DESP1, 0) + COALESCE(ANRMI_VALOR_DESP2, 0) + COALESCE(ANRMI_VALOR_DSPF, 0)) || ANRMI_CST_IPI || ANRMI_CST_PIS || ANRMI_CST_COFINS, ', ') FROM (SELECT * FROM ADMANRMI WHERE ANRMI_NUM_NRM = '0000000012' ORDER BY ANRMI_LINHA_NRM);" \
  "001 600.00 120.00 0.00 600.00 120.00 005050, 002 390.00 0.00 10.00 380.00 0.00 005050"
expect_db_row "SELECT group_concat(ATPAG_DATA_VENC || ' ' || ATPAG_NUM_DUP || '/' || ATPAG_NUM_FAT, ', ') FROM (SELECT * FROM FINATPAG WHERE ATPAG_NUM_NRM = '0000000012' ORDER BY ATPAG_PARCELA);" \
  "20211215 9021/1/9021, 20220115 9021/2/9021"

# ---- the screen ended, back to the menu and log off
see "Recebimento de Notas Fiscais Eletrônicas"
keys Escape
see "Nivel 01"
keys F10
see "FIM DO TREL rc=0"
echo "ok: recebimento de nota fiscal importada no terminal"
