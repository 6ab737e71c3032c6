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

# Each key waits for a text that the step before draws last and that was
# not on the screen yet (keys typed while a program still reads are
# dropped): a window's own key line, not its title, which the menu shows as
# an entry; the key line of a consult menu again once a consult is closed.

# ---- the invoice menu: option 5 of the main menu
see "Consultas da Nota Fiscal"
keys Home Down Down Down Down Enter
see "Tipo da nota S"                       # the invoice type offered the first time
see "Enter=Consultar  Esc=Sair  F3=Sobre"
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
see "Enter=Consultar"
# entry 7: the invoice's additional information
keys Up Up Up Up Up
keys Enter
see "Volumes conferidos na expedição"
keys Escape
gone "Volumes conferidos na expedição"
see "Enter=Consultar"
keys Escape
see "Nivel 01"

# ---- the receiving-note menu: option 6; its last entry, the note's observations
keys Home Down Down Down Down Down Enter
see "Consultas da Nota de Recebimento"
see "F2=Procurar NRM"
type_text "64"
keys Tab
see "Aços Fornecedora"
gone "F2=Procurar NRM"                     # the note read, the entries in hand
keys End
see "Observação da Nota de Recebimento de Material"
keys Enter
see "Recebido com uma caixa avariada"
keys Escape
gone "Recebido com uma caixa avariada"
see "Enter=Consultar"
# entry 7: the note's additional information
keys Up Up Up Up Up
keys Enter
see "Frete pago pelo fornecedor"
keys Escape
gone "Frete pago pelo fornecedor"
see "Enter=Consultar"
# entry 5: the documents the note refers to (none for this note)
keys Up Up
keys Enter
gone "Consultas da Nota de Recebimento"
see "Documentos Referenciados"
see "Nota receb. 0000000064"
keys Escape
see "Consultas da Nota de Recebimento"
see "Enter=Consultar"
keys Escape
see "Nivel 01"

# ---- the commodity menu: option 7; entry 2, the commodity's items
keys Home Down Down Down Down Down Down Enter
see "Consultas do Commodity Code"
see "F2=Procurar"
type_text "8482.10"
keys Tab
gone "F2=Procurar"                         # the commodity read, the entries in hand
keys Down Enter
see "ROLAMENTO-6204"
see "1-1 de 1"
keys Escape
gone "ROLAMENTO-6204"
see "Enter=Consultar"
keys Escape
see "Nivel 01"

# ---- the resource menu: option 8, above the receiving notes; its last entry, the qualifications
keys Home Down Down Down Down Down Down Down Enter
see "Consultas do Recurso"
see "F2=Procurar"
type_text "TORNO-CNC-64"
keys Tab
see "Torno CNC 64"
gone "F2=Procurar"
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
see "Enter=Consultar"
keys Escape
see "Nivel 01"

# ---- log off
keys F10
see "FIM DO TREL rc=0"
echo "ok: menus de consulta no terminal"
