#!/usr/bin/env bash
# An invoice line taken from a sales order, and a second user kept out of
# the invoice while the first one works on it, at two terminals.
#
# The administrator saves a new header in "Nota Fiscal" for the demo
# customer and opens its lines. A line of origin "P" names the demo sales
# order 500, its line 01 and delivery 001: the item, the 20 screws still to
# deliver, the sale type and the delivery date come from the order; the
# order's price of US$ 5,00 at R$ 5,0000 the dollar makes 25,00 a unit, so
# the line is 500,00 with IPI 50,00 and ICMS 90,00, 550,00 in all. The order
# is locked while the line is worked on and free once the lines screen is
# left; the stored line keeps its order, line and delivery, and the order
# line's texts become its observations. Reopened, the line shows its origin
# and its order.
#
# Then the demo salesperson VENDAS logs in at a second terminal while the
# administrator has the invoice's lines open: opening the same invoice in
# "Linhas da Nota Fiscal" gets "Registro Sendo Utilizado por outro usuário",
# shows no line and writes nothing. Once the administrator has left the
# invoice, the same steps load it with the order line.
#
# Usage: sales_lines_order.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

# Every key is typed only once the screen shows a text that the step before
# it draws last: keys typed while the program still works under its wait
# indicator are dropped, and a save's rows are in the database before it
# has finished.
locks_of() { echo "SELECT COUNT(*) FROM GRLABLOQ WHERE ABLOQ_TABELA = '$1'"; }
invoice_lock="SELECT RTRIM(ABLOQ_MATRICULA) || '|' || ABLOQ_PROGRAMA FROM GRLABLOQ
    WHERE ABLOQ_TABELA = 'VNDANFCD' AND ABLOQ_CHAVE LIKE 'S0000000101%'"
# Opens invoice 101 in "Linhas da Nota Fiscal" from the menu (option 18).
open_lines_of_101() {
  menu_option 18
  see "Gravadas"                           # the lines screen, not its menu entry
  keys Tab                                 # the type S as offered, to the number
  see "F2=Consulta  Enter=Abrir linha"     # the number's keys
  type_text "101"
  keys Tab
}

start_demo_trel "$trel" "$setup"
"$tmux" -S "$sock" rename-window -t erp:0 first
first_login_demo_admin

# ---- a new invoice header: number 0, the demo customer, nature and type
new_invoice_header
type_text "140"
keys Tab
see "Ferramentas Paulista"
keys Tab Tab
demo_sale_nature_and_type
keys F5
see "Número 0000000101"
see "Nota fiscal gravada."                 # drawn after the number

# ---- its lines; a new line of origin "P" from order 500, line 01, delivery 001
keys F8
see "Linhas da nota"
keys Enter
see "Linhas da Nota Fiscal"
keys Tab Tab BSpace
type_text "P"
keys F6
see "Linha da Nota Fiscal"
see "Origem P"
type_text "500"
keys Tab
see "Pedido 0000000500"
see "Tp venda RV  Revenda"                 # the order's sale type
type_text "01"
keys Tab
see "PARAFUSO-SX-10"                       # the order line's item
see "Parafuso sextavado M10"
type_text "001"
keys Tab
see "Qtd entr.         20,000"             # what the delivery still has to deliver
see "Qtd fat.         20,000"
see "Cotação 01/12/2024"                   # the delivery date
expect_db_row "$(locks_of VNDAPECD)" 1      # the order is locked
keys Tab Tab Tab Tab Tab                   # item, revision, quantities, sale type
keys BSpace BSpace BSpace BSpace
type_text "5102"
keys Tab
see "CFOP 5102"
see "ICMS 18,00"                           # the fiscal code's rates
keys F4
see "25,000000000"                         # US$ 5,00 at R$ 5,0000
see "Produto           500,00"
see "IPI 10,00             500,00               50,00"
see "ICMS 18,00             500,00               90,00"
see "Total linha           550,00"
keys F5
see "Linhas da Nota Fiscal"
see "Gravadas 01"
see "Próxima 02"

# ---- what was stored: the line with its order, its observations, the totals
expect_db_row "SELECT ANFLN_LINHA_NOTA || '|' || RTRIM(ANFLN_PRODUTO) || '|' || ANFLN_PEDIDO || '|' || ANFLN_LINHA_PED
      || '|' || ANFLN_ENTRE_PED || '|' || ANFLN_QTD_IMP || '|' || ANFLN_VALOR_UNIT || '|' || ANFLN_VALOR_ENTR
      || '|' || ANFLN_VALOR_IPI || '|' || ANFLN_VALOR_ICMS || '|' || ANFLN_VALOR_LINHA || '|' || ANFLN_DESTINO
      || '|' || ANFLN_DATA_COTA || '|' || RTRIM(ANFLN_AFM)
      FROM VNDANFLN WHERE ANFLN_NUM_NOTA = '0000000101'" \
  "01|PARAFUSO-SX-10|0000000500|01|001|20|25|500|50|90|550|RV|20241201|AFM-500"
expect_db_row "SELECT GROUP_CONCAT(ANFOB_LINHA_OBS || ':' || RTRIM(ANFOB_DESCRICAO), '/') FROM
      (SELECT * FROM VNDANFOB WHERE ANFOB_NUM_NOTA = '0000000101' AND ANFOB_LINHA_NOTA = '01'
       ORDER BY ANFOB_LINHA_OBS)" \
  "01:Entregar no depósito da Avenida do Depósito/02:Embalagem em caixas de 100 peças"
expect_db_row "SELECT ANFCD_NRO_LINHAS || '|' || ANFCD_TOT_NOTA FROM VNDANFCD WHERE ANFCD_NUM_NOTA = '0000000101'" \
  "01|550"

# ---- reopened from the list: the line shows its origin and its order
keys Tab Home Enter                        # line 1 from the list
see "Linha da Nota Fiscal"
see "Origem P"
see "Pedido 0000000500"
see "Entr. 001"
see "Total linha           550,00"
keys Escape
see "Linhas da Nota Fiscal"
keys Escape                                # leaving the invoice frees the order
see "Doc/Série"                            # the header is drawn again, and only
expect_db_row "$invoice_lock" "ADMIN|SLSP0005"  # then locks the invoice again
step_ended
expect_db_row "$(locks_of VNDAPECD)" 0

# ---- the administrator has the lines open again; a second user comes in
keys F8
see "Linhas da nota"
keys Enter
see "Linhas da Nota Fiscal"
see "Gravadas 01"
start_second_trel "$trel"
at second
first_login_demo VENDAS vendas22
open_lines_of_101
see "Registro Sendo Utilizado por outro usuário"
see "Gravadas 00"                          # no line of the invoice is shown
gone "PARAFUSO-SX-10"
keys F6                                    # no new line for an invoice not held
see "Linha da Nota Fiscal não pode ser igual a zeros"
expect_db_row "SELECT COUNT(*) || '|' || MAX(ANFLN_VALOR_LINHA) FROM VNDANFLN WHERE ANFLN_NUM_NOTA = '0000000101'" \
  "1|550"
expect_db_row "$invoice_lock" "ADMIN|SLSP0008"
keys Escape
see "Nivel 01"

# ---- the administrator leaves the invoice; now the second user gets it
at first
keys Escape
see "Doc/Série"
expect_db_row "$invoice_lock" "ADMIN|SLSP0005"
step_ended
keys Escape
see "Nivel 01"
at second
open_lines_of_101
see "Ferramentas Paulista"
see "Gravadas 01"
see "PARAFUSO-SX-10"
gone "Registro Sendo Utilizado"
keys Tab Home Enter                        # line 1 from the list
see "Linha da Nota Fiscal"
see "Pedido 0000000500"
expect_db_row "$invoice_lock" "VENDAS|SLSP0008"
keys Escape
see "Linhas da Nota Fiscal"
keys Escape
see "Nivel 01"
keys F10
see "FIM DO TREL rc=0"
at first
keys F10
see "FIM DO TREL rc=0"
[ "$(db_row "SELECT COUNT(*) FROM GRLABLOQ WHERE ABLOQ_TABELA <> 'GRLACOMA'")" = 0 ] ||
  fail "sobraram bloqueios: $(db_row "SELECT ABLOQ_TABELA || ABLOQ_CHAVE FROM GRLABLOQ")"
echo "ok: linha de pedido na nota fiscal e segundo usuário barrado"
