#!/usr/bin/env bash
# The sales screens as a person uses them: the accounts of the demo item
# for fiscal code 6102 (option 15) picked from the item's list, two of them
# changed, saved and seen again; a demo invoice's observations
# opened from the menu (option 17), two lines typed under the stored one
# (one with an apostrophe), saved and seen again; the contact-letter request
# (option 16) refusing a backward customer range with message 434, and
# submitted once the range is corrected.
#
# Usage: sales_screens.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

# ---- the item's accounts per fiscal code (option 15)
open_accounts() {
  menu_option 15
  see "Contas Contábeis do Item por Codificação Fiscal"
  type_text "PARAFUSO-M8X30"
  keys Tab
  see "Parafuso sextavado M8 x 30"           # the item read
}
open_accounts
keys F4                                    # the item's rows per fiscal code
see "Contas Contábeis do Item por Código Fiscal"
see "5102"
see "Receita 3.1.1.02"                     # the first row's accounts, drawn last
keys Down                                  # the second row: 6102
see "Receita 3.1.1.03"
keys Enter                                 # the row read and the item locked
gone "Contas Contábeis do Item por Código Fiscal"
see "6102"
see "3.1.1.03"
see "3.1.2.03"
keys Tab                                   # to the first account
keys Tab BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace
type_text "3.1.1.04"                       # sales revenue
keys Tab BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace
type_text "3.1.2.01"                       # sales returns
keys Tab F5
gone "Conta 01/02/2024"                    # the save dates the row today
keys Escape
see "Nivel 01"

open_accounts
type_text "6102"
keys Tab
see "3.1.1.04"
see "3.1.2.01"
gone "3.1.1.03"
keys Escape
see "Nivel 01"

# ---- the invoice observations (option 17)
open_observations() {
  menu_option 17
  see "Observações da Nota Fiscal"
  see "F7=Página anterior"                 # the window, not the menu's entry
  keys Tab                                 # the type "S" as it is
  type_text "74"
  keys Tab
  see "Pedido do cliente 4530/2024"
  see "EMITIDA"
}
open_observations
keys Tab                                   # line 1: to line 2
type_text "Entrega com D'Avila"
keys Tab
type_text "Lacres 7401 e 7402"
keys F5                                    # the save shows nothing new: its rows are waited for
expect_db_row "SELECT group_concat(trim(ANFOB_DESCRICAO), '|') FROM (SELECT ANFOB_DESCRICAO FROM VNDANFOB WHERE ANFOB_TIPO_NOTA = 'S' AND ANFOB_NUM_NOTA = '0000000074' AND ANFOB_LINHA_NOTA = 'ZZ' ORDER BY ANFOB_LINHA_OBS)" \
  "Pedido do cliente 4530/2024|Entrega com D'Avila|Lacres 7401 e 7402"
keys Escape
see "Nivel 01"

open_observations
see "Entrega com D'Avila"
see "Lacres 7401 e 7402"
keys Escape
see "Nivel 01"

# ---- the contact-letter request (option 16)
menu_option 16
see "Emissão de Carta de Contato com Clientes"
type_text "200"
keys Tab
type_text "100"
keys Tab
see "Código da Empresa Final não pode ser menor que o Inicial"
keys BTab BSpace BSpace BSpace BSpace BSpace  # back to the last customer, cleared
type_text "300"
keys Tab
gone "Código da Empresa Final não pode ser menor que o Inicial"
keys F5
gone "Opção Inválida"
see "Emissão de Carta de Contato com Clientes"
keys Escape
see "Nivel 01"

# ---- log off
keys F10
see "FIM DO TREL rc=0"
echo "ok: telas de vendas no terminal"
