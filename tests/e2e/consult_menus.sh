#!/usr/bin/env bash
# The consult menus as a person uses them from the demo menu: the invoice
# menu with an invoice typed, its observations and its additional
# information; the receiving-note menu with the note's observations,
# additional information and referenced documents; the commodity menu with
# the commodity's items; the resource menu with the resource's
# qualifications paged with the keys. Each consult is closed back to its
# menu, each menu back to the main menu.
#
# Usage: consult_menus.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

start_demo_trel "$trel" "$setup"

# ---- the login of the demo administrator and the password it must change
first_login_demo_admin

# ---- the invoice menu: option 5 of the main menu
see "Consultas da Nota Fiscal"
keys Home Down Down Down Down Enter
see "Tipo da nota S"                       # the invoice type offered the first time
keys Tab
type_text "64"
keys Tab                                   # leaving the number checks the invoice
see "Metalúrgica Cliente"
see "15/03/2024"
see "AUTORIZADA"
# the list: entry 12 is the invoice's observations
keys Down Down Down Down Down Down Down Down Down Down Down
see "Observação da Nota Fiscal"
keys Enter
see "Pedido do cliente 4512/2024"
see "Material embalado em caixas de madeira"
keys Escape
gone "Pedido do cliente 4512/2024"
see "Consultas da Nota Fiscal"
# entry 7: the invoice's additional information
keys Up Up Up Up Up
keys Enter
see "Volumes conferidos na expedição"
keys Escape
gone "Volumes conferidos na expedição"
keys Escape
see "Nivel 01"

# ---- the receiving-note menu: option 6; its last entry, the note's observations
keys Home Down Down Down Down Down Enter
see "Consultas da Nota de Recebimento"
type_text "64"
keys Tab
see "Aços Fornecedora"
keys End
see "Observação da Nota de Recebimento de Material"
keys Enter
see "Recebido com uma caixa avariada"
keys Escape
gone "Recebido com uma caixa avariada"
# entry 7: the note's additional information
keys Up Up Up Up Up
keys Enter
see "Frete pago pelo fornecedor"
keys Escape
gone "Frete pago pelo fornecedor"
# entry 5: the documents the note refers to (none for this note)
keys Up Up
keys Enter
gone "Consultas da Nota de Recebimento"
see "Documentos Referenciados"
keys Escape
see "Consultas da Nota de Recebimento"
keys Escape
see "Nivel 01"

# ---- the commodity menu: option 7; entry 2, the commodity's items
keys Home Down Down Down Down Down Down Enter
see "Consultas do Commodity Code"
type_text "8482.10"
keys Tab Down Enter
see "ROLAMENTO-6204"
keys Escape
gone "ROLAMENTO-6204"
keys Escape
see "Nivel 01"

# ---- the resource menu: option 8, above the receiving notes; its last entry, the qualifications
keys Home Down Down Down Down Down Down Down Enter
see "Consultas do Recurso"
type_text "TORNO-CNC-64"
keys Tab
see "Torno CNC 64"
keys End
see "Qualificação do Recurso"
keys Enter
see "1-12 de 25"                          # the twelve rows shown of the first group
see "Torneamento externo"                 # qualification 40, the first row
keys Tab
keys PageDown
see "4-15 de 25"
see "Faceamento de peças fundidas"        # qualification 43: the group starts at row 4
keys PageUp
see "1-12 de 25"
keys Escape
gone "1-12 de 25"
see "Consultas do Recurso"
keys Escape
see "Nivel 01"

# ---- log off
keys F10
see "FIM DO TREL rc=0"
echo "ok: menus de consulta no terminal"
