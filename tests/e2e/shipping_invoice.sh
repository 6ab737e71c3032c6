#!/usr/bin/env bash
# An invoice from a shipping order at the terminal: the demo order 610 is
# typed, loaded (customer, two lines and the freight of its sales order),
# classified and priced; a line is shown; "Gerar" shows the invoice's number
# and its total with the IPI, and a second "Gerar" says the order is already
# invoiced. The new invoice then opens in the invoice lines screen with its
# lines and taxes. While another user holds the order, typing it shows the
# lock message.
#
# Usage: shipping_invoice.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

# ---- the order typed and loaded
menu_option 22
see "Nota Fiscal por Ordem de Empacotamento"
see "F4=Carregar"                            # the window, not the menu's entry
type_text "610"
keys F4
see "LIBERADA"
see "Ferramentas Paulista"
see "PARAFUSO-SX-10"
see "PARAFUSO-SX-12"
see "FRETE01"
see "Natureza 5101"

# ---- the second line shown
keys Tab Down
keys Enter
see "Qtd OE         50,000"

# ---- generated: the number and the total; a second time is refused
keys F5
see "Nota S 0000000101"
gone "Total NF             0,00"
see "4.590,00"
keys F5
see "Ordem de Empacotamento já está faturada"
keys Escape
see "Nivel 01"

# ---- the invoice in the invoice lines screen
menu_option 18
see "Linhas da Nota Fiscal"
see "Origem (P/I)"                          # the window, not the menu's entry
type_text "S"
keys Tab
type_text "101"
keys Tab
see "Gravadas 03"
see "Base ICMS         4.180,00"
see "PARAFUSO-SX-10"
see "FRETE01"
keys Escape
see "Nivel 01"

# ---- another user holds the order
if command -v sqlite3 >/dev/null; then
  # A session of this script's own (running) process, with its lock on the
  # order; values at their full widths.
  other=$(printf '%-40.40s' "$(hostname):$$:9")
  key=$(printf '%-80s' 0000000610)
  db_row "INSERT INTO GRLACOMA (ACOMA_SESSAO, ACOMA_MATRICULA, ACOMA_EMPRESA, ACOMA_UNIDADE, ACOMA_TIPO_BANCO, ACOMA_DATA_HORA) VALUES ('$other', 'OUTRO          ', '01', 'MATRIZ  ', 'SYBASEANY      ', '20250101000000')" >/dev/null
  db_row "INSERT INTO GRLABLOQ (ABLOQ_TABELA, ABLOQ_CHAVE, ABLOQ_MATRICULA, ABLOQ_PROGRAMA, ABLOQ_SESSAO) VALUES ('VNDAOECD', '$key', 'OUTRO          ', 'SLSP0010', '$other')" >/dev/null
  menu_option 22
  see "Nota Fiscal por Ordem de Empacotamento"
  see "F4=Carregar"
  type_text "610"
  keys F4
  see "Registro Sendo Utilizado por outro usuário"
  keys Escape
  see "Nivel 01"
fi
keys F10
see "FIM DO TREL rc=0"
echo "ok: nota fiscal por ordem de empacotamento no terminal"
