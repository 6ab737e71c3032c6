#!/usr/bin/env bash
# An invoice header as a person enters it from the demo menu: number 0
# starts a new invoice, the demo customer brings its representative,
# carrier and terms, the nature and type of operation are typed, and the
# save shows the number the NFF series handed out. A transport remark with
# an apostrophe is saved and seen again when the invoice is reopened; the
# totals window opens; the invoice is deleted, and its number then opens
# empty. Demo invoice S 7300 opens with its customer and saves.
#
# Usage: sales_invoice.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

open_invoices() {
  keys Home Down Down Down Down Down Down Down Down Down Down Down Down Down Enter   # option 14
  see "Doc/Série"                          # the header screen, not the menu's own "Nota Fiscal"
  keys Tab                                 # type S as offered, to the number
}

# ---- number 0: a new invoice; the customer brings its proposals
open_invoices
type_text "0"
keys Tab
see "EMITIDA"
type_text "C"
keys Tab
type_text "140"
keys Tab
see "Ferramentas Paulista"
see "Roberto Repr."
see "Transp. Rápidos"
see "CIF - Emitente"
keys Tab Tab                               # CNPJ, CPF
see "Natureza 5101"                         # the operation proposed for the customer,
see "Tipo oper. V01"                         # typed again
keys BSpace BSpace BSpace BSpace
type_text "5101"
keys Tab BSpace BSpace BSpace
type_text "V01"
keys Tab
see "Venda de produção do estabelecimento"   # the nature's text

# ---- saved: the series hands out 101
keys F5
see "Número 0000000101"

# ---- a transport remark with an apostrophe, saved and reopened
keys Tab Tab Tab Tab Tab Tab Tab Tab       # from the payment terms to the remark
type_text "Entregar a D'Avila"
keys Tab
keys F5
keys Escape
see "Nivel 01"
open_invoices
keys BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace
type_text "101"
keys Tab
see "Ferramentas Paulista"
see "Entregar a D'Avila"

# ---- the totals window
keys F7
see "Totais da Nota Fiscal"
see "Total nota"
keys Escape
see "Obs. transp."

# ---- deleted: its number then opens empty
keys F6
see "Número 0000000101"
gone "Ferramentas Paulista"
gone "Entregar a D'Avila"

# ---- demo invoice S 7300 opens with its customer and no message, and saves
keys Escape
see "Nivel 01"
open_invoices
keys BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace
type_text "7300"
keys Tab
see "Agrícola Paulista"
see "Estrada Real"
if shows "Registro não cadastrado"; then fail "a nota 7300 abriu com Registro não cadastrado"; fi
keys F5
see "Nota fiscal gravada."
see "Doc/Série NFE 001"                    # the unit's document type and series

# ---- back to the menu and log off
keys Escape
see "Nivel 01"
keys F10
see "FIM DO TREL rc=0"
echo "ok: nota fiscal no terminal"
