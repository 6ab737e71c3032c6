#!/usr/bin/env bash
# A whole receiving note as a person enters it from the demo menu: a new
# header saved; an item line (10 nuts at 12,3456, fiscal code 1102) entered,
# its taxes computed and saved; a line taken from the demo supplier's
# purchase order 200 (line 01, instalment 01: 10 boxes of 100 at 25,00),
# saved and deleted again; the note reopened by its number shows its one
# line with its values and the note's totals; the note is deleted. After
# each save the rows left in the database are checked.
# The line's taxes: IPI 6,17 and ICMS 22,22; the note value 129,63.
#
# Usage: receiving_note_lines.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
lines_of_11="FROM ADMANRMI WHERE ANRMI_NUM_NRM = '0000000011'"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

# ---- a new header, saved as 0000000011 (option 9 of the menu)
keys Home Down Down Down Down Down Down Down Down Enter
see "Nota de Recebimento de Materiais"
type_text "0"
keys Tab
see "Cadastro"
see "Chave NF-e 00 0000 00000000000000 00 000"   # the new note's blank key, drawn after its read
keys Tab                                   # supplier type F as offered
type_text "10"
keys Tab
see "Natureza 1102"
keys Tab Tab Tab                           # CNPJ, note type, series
type_text "4712"
keys Tab
see "55 001 000004712"                     # the invoice number in the key
type_text "04032024"
keys Tab
see "Chave NF-e 35 2403"                   # the issue's year and month in the key
type_text "31032024"                       # the demo's costs are closed on 31/03/2024
keys Tab                                   # to the arrival time
keys F5
see "NRM 0000000011"
see "Aços Fornecedora"                     # the saved note read back, drawn last

# ---- the lines window, on line 001
keys F6
see "Linhas da NRM"
see "Linha 001"

# ---- an item line: the item gives its description, class, origin and IPI
# rate, the supplier's state its ICMS rate, the arrival date the quotation
# date
keys F7
see "Modo I Tipo I"
keys Tab Tab Tab Tab Tab                   # order type, number, line, instalment
type_text "PORCA-M8"
keys Tab
see "Porca sextavada M8 aço zincado"
see "Cotação 31/03/2024"
see "Class. fiscal 73181600"
see "IPI              0,00      5,00"
see "ICMS              0,00     18,00"
type_text "10"
keys Tab Tab Tab                           # gross quantity, quotation date
type_text "12,3456"
keys Tab
type_text "123,46"
keys Tab
type_text "1102"
keys Tab
see "Qtd recebida         10,000"
see "Valor unit.             12,3456  Valor item            123,46"
see "CFOP 1102"
keys F9                                    # the taxes of the line
see "IPI            123,46      5,00                6,17"
see "ICMS            123,46     18,00               22,22"
keys F5
see "001 I PORCA-M8"
see "Linha 002"
expect_db_row "SELECT COUNT(*) $lines_of_11" "1"
expect_db_row "SELECT ANRMI_TIPO || ANRMI_COD_ITEM || '|' || ANRMI_COD_FISCAL || '|' || ANRMI_QTD_RECEBIDA || '|' || ANRMI_VLR_MATERIAL || '|' || ANRMI_PERC_IPI || '|' || ANRMI_PERC_ICM $lines_of_11 AND ANRMI_LINHA_NRM = '001'" \
  "IPORCA-M8        |1102|10|123.46|5|18"
expect_db_row "SELECT ANRMC_NRO_LINHAS FROM ADMANRMC WHERE ANRMC_NUM_NRM = '0000000011'" "1"

# ---- an order line: order 200, its line 01 (the item, 25,00 a box of 100)
# and instalment 01 (10 boxes open: 1.000 nuts), priced at once
keys F4
see "Modo I Tipo C"
keys BTab BTab BTab BTab BTab BTab BTab BTab BTab BTab   # back to the order number
type_text "200"
keys Tab
type_text "1"
keys Tab
see "Valor unit.             25,0000"
see "Porca sextavada M8 aço zincado"
type_text "1"
keys Tab
see "Qtd recebida      1.000,000"
see "Valor item         25.000,00"
see "Cotação 15/03/2024"
keys F5
see "002 C PORCA-M8         N  0000000200      1.000,000        25.000,00"
expect_db_row "SELECT ANRMI_TIPO || ANRMI_TIPO_OC || ANRMI_OC || ANRMI_LINHA_OC || ANRMI_PARCELA || '|' || ANRMI_QTD_RECEBIDA || '|' || ANRMI_VLR_MATERIAL $lines_of_11 AND ANRMI_LINHA_NRM = '002'" \
  "CN00000002000101|10|25000"
expect_db_row "SELECT ANRMC_NRO_LINHAS FROM ADMANRMC WHERE ANRMC_NUM_NRM = '0000000011'" "2"

# ---- that line chosen in the list and deleted
keys BTab BTab BTab BTab BTab BTab         # from the item back round to the list
keys Enter
see "Modo A Tipo C"
see "Linha 002"
keys F8
see "Confirma a Exclusão ?"                # asked once
keys S
see "LINHA 002 DA NOTA DE RECEBIMENTO 0000000011 EXCLUÍDA"
gone "002 C PORCA-M8"
see "Linha 001"
expect_db_row "SELECT COUNT(*) $lines_of_11" "1"
expect_db_row "SELECT ANRMC_NRO_LINHAS FROM ADMANRMC WHERE ANRMC_NUM_NRM = '0000000011'" "1"

# ---- reopened by its number: the header's totals, then its one line
keys Escape
see "NRM 0000000011"
keys BTab BTab BTab BTab BTab BTab BTab BTab BTab
keys BSpace BSpace                         # 11 taken out of the number field
type_text "11"
keys Tab
see "Número NF 4712"
see "Material            123,46"
see "Valor NF            129,63"
see "IPI              6,17        ICMS             22,22"
step_ended                                  # the note's read done
keys F6
see "Linhas da NRM"
see "001 I PORCA-M8"
gone "0000000200"
keys BTab                                  # from the line number round to the list
keys Enter
see "Modo A Tipo I"
see "Item PORCA-M8"
see "Qtd recebida         10,000"
see "Valor unit.             12,3456  Valor item            123,46"   # the price as typed
see "CFOP 1102"

# ---- the note deleted with its line; reopening says it is not there
keys Escape
see "NRM 0000000011"
keys F8
see "Confirma a Exclusão ?"
keys S
see "NOTA DE RECEBIMENTO 0000000011 EXCLUÍDA"
expect_db_row "SELECT COUNT(*) FROM ADMANRMC WHERE ANRMC_NUM_NRM = '0000000011'" "0"
keys BTab                                  # back to the number field
keys BSpace BSpace
type_text "11"
keys Tab
see "NRM 0000000011: Registro não cadastrado"
expect_db_row "SELECT COUNT(*) $lines_of_11" "0"
expect_db_row "SELECT COUNT(*) FROM ADMANRMC WHERE ANRMC_NUM_NRM = '0000000011'" "0"

# ---- back to the menu and log off
keys Escape
see "Nivel 01"
keys F10
see "FIM DO TREL rc=0"
echo "ok: nota de recebimento com linhas no terminal"
