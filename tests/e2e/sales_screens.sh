#!/usr/bin/env bash
# The sales screens as a person uses them: a demo invoice's observations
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

# ---- the invoice observations (option 17, the 17th row of the menu)
open_observations() {
  keys Home Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Enter
  see "Observações da Nota Fiscal"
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
keys F5
keys Escape
see "Nivel 01"

open_observations
see "Entrega com D'Avila"
see "Lacres 7401 e 7402"
keys Escape
see "Nivel 01"

# ---- the contact-letter request (option 16, the 16th row)
keys Home Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Enter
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
