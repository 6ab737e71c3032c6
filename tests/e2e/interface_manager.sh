#!/usr/bin/env bash
# The receiving-interface manager TLSP0002 as a person at a terminal starts
# it: the login (with the password change of the demo administrator's first
# login), the main window, the configuration dialog (folder and importer),
# an import run over a folder holding a file the importer refuses (the user
# is told the file, why, and where the report is), the print options, the
# clean-up dialog
# opened and left, the log-off; then a second start shows the configuration
# kept.
#
# Usage: interface_manager.sh TREL erp-setup   (TLSP0002 lies beside TREL)
set -euo pipefail
manager=$(dirname "$1")/TLSP0002
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
sqlite=${SQLITE3_PROGRAM:-sqlite3}

demo_database "$setup"
mkdir -p "$work/tmp" "$work/xml"
printf '<?xml version="1.0"?><nada/>\n' >"$work/xml/RUIM.XML"

start() { open_interface_manager "$manager"; }

# ---- the login and the password change
start
see "TEREL - Gerenciador de Interface de Recebimento"
first_login ADMIN segredo1

# ---- the main window with the defaults of a first start
see "TEREL - Interface de Recebimento - Versão"
see "Pasta dos XML"
see "MTLI0011"
see "Intervalo 00:03:00"
see "SYBASEANY"

# ---- the configuration: the folder and an importer that is not this system's
keys F9
see "TEREL - Configuração para Interface de Recebimento"
see "Importadores: MTLI0011 (NF-e e CT-e) ou ZELI0001 (CFDI)."
type_text "$work/xml"
keys Tab BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace
type_text "genp0004"                                     # taken in capitals
keys Enter Enter
see "Opção Inválida"
keys BTab BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace   # back to the importer
type_text "MTLI0011"
keys Enter Enter
gone "TEREL - Configuração para Interface de Recebimento"
see "Intervalo 00:03:00"                                  # the interval as it was
see "Interface de Recebimento - Versão"
see "Pasta dos XML $work/xml"                             # the folder taken, on the main window

# ---- the folder check and the import run
keys F6
gone "Opção Inválida"
keys F5
see "| Relatório gerado em $work/tmp"
see "| RUIM.XML"                                          # the refused file and why, on the screen
see "|   Não foi possível Identificar arquivo como <NFe> ou <CTe>"
keys Enter
gone "| Relatório gerado em"
[ -f "$work/xml/ERRO/RUIM.XML" ] || fail "o arquivo recusado não foi para ERRO"

# ---- the print options: the option shown, the window stays
keys F8
see "| Opção de Impressão: 12"
keys Enter
gone "| Opção de Impressão"
see "Interface de Recebimento - Versão"

# ---- the clean-up dialog, opened and left
keys F11
see "TEREL - Limpeza dos Arquivos de Interfaces"
see "Data Limite"
see "Remove as notas da interface de recebimento até a data limite."
keys Escape
gone "Data Limite"
see "Interface de Recebimento - Versão"

# ---- the log-off
keys F10
see "FIM DO TLSP0002 rc=0"
end_terminal

# ---- a second start keeps the folder
start
see "Matrícula"
keys Tab
type_text "ADMIN"
keys Tab
type_text "segredo1"
keys Enter
see "TEREL - Interface de Recebimento - Versão"          # the main window, not the login's title
see "$work/xml"

# ---- "Validar" over 500 imported invoices of the demo company and unit,
# each with a line, a lot and an instalment
{
  echo "BEGIN;"
  for i in $(seq 1 500); do
    t=$(printf '%010d' "$i")
    k="'01', 'MATRIZ  ', '20240105', '$t'"
    echo "INSERT INTO UTLWRENF (WRENF_EMPRESA, WRENF_UNIDADE, WRENF_DATA, WRENF_HORA, WRENF_TIPO_EMPRESA, WRENF_COD_EMPRESA, WRENF_TIPO_CGC_CPF, WRENF_CGC_EMPRESA, WRENF_CPF_EMPRESA, WRENF_TIPO_NF, WRENF_SERIE_NF, WRENF_NUMERO_NF, WRENF_DATA_EMISSAO, WRENF_DATA_CHEGADA, WRENF_MATRICULA, WRENF_STATUS) VALUES ($k, 'F', '00002', ' ', '000000000000000', '00000000000', 'NFE', '001', '$i', '20240105', '00000000', 'ADMIN', '  ');"
    echo "INSERT INTO UTLWRELN (WRELN_EMPRESA, WRELN_UNIDADE, WRELN_DATA, WRELN_HORA, WRELN_LINHA, WRELN_TIPO_ITEM, WRELN_CODIGO_ITEM, WRELN_QTD_RECEBIDA, WRELN_QTD_BRUTA, WRELN_VALOR_ITEM, WRELN_CFOP, WRELN_STATUS) VALUES ($k, '001', 'I', 'ITEM', 1, 1, 10, '1102', '  ');"
    echo "INSERT INTO UTLWRELT (WRELT_EMPRESA, WRELT_UNIDADE, WRELT_DATA, WRELT_HORA, WRELT_LINHA, WRELT_LOTE_ITEM, WRELT_DATA_FAB, WRELT_DATA_VAL, WRELT_QTD_RECEBIDA, WRELT_STATUS) VALUES ($k, '001', 'L1             ', '20240101', '20250101', 1, '  ');"
    echo "INSERT INTO UTLWREDP (WREDP_EMPRESA, WREDP_UNIDADE, WREDP_DATA, WREDP_HORA, WREDP_LINHA, WREDP_DATA_DUP, WREDP_DOC_DUP, WREDP_VALOR_DUP, WREDP_STATUS) VALUES ($k, '001', '20991231', 'DPL', 10, '  ');"
  done
  echo "COMMIT;"
} | "$sqlite" "$work/erp.db"
keys F4
see "Validadas"
wait_for shows "00500" || fail "a contagem não chegou a 00500"
see "05/01/2024"                                          # the last invoice in hand
[ "$("$sqlite" "$work/erp.db" "SELECT COUNT(*) FROM UTLWRENF WHERE WRENF_DATA = '20240105' AND WRENF_STATUS IN ('OK', 'ER');")" = 500 ] ||
  fail "nem todas as notas receberam situação"
[ "$("$sqlite" "$work/erp.db" "SELECT COUNT(*) FROM UTLWRELT WHERE WRELT_STATUS = '  ';")" = 0 ] ||
  fail "lotes sem situação"
keys F10
see "FIM DO TLSP0002 rc=0"
