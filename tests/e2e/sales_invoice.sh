#!/usr/bin/env bash
# An invoice header as a person enters it from the demo menu: number 0
# starts a new invoice, the demo customer brings its representative,
# carrier and terms, the nature and type of operation are typed, and the
# save shows the number the NFF series handed out. F2 on the customer's code
# opens a window not available here; closed, it leaves the code as it was.
# A transport remark with an apostrophe is saved and seen again when the invoice is reopened; the
# totals window opens; the invoice is deleted, and its number then opens
# empty. Demo invoice S 7300 opens with its customer and saves.
#
# Usage: sales_invoice.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

# Every key is typed only once the screen shows a text that the step before
# it draws last: keys typed while the program still works under its wait
# indicator are dropped, and a save's rows are in the database before it
# has finished.
start_demo_trel "$trel" "$setup"
first_login_demo_admin

open_invoices() {
  keys Home Down Down Down Down Down Down Down Down Down Down Down Down Down Enter   # option 14
  see "Doc/Série"                          # the header screen, not the menu's own "Nota Fiscal"
  keys Tab                                 # type S as offered, to the number
  see "F2=Consulta  F5=Gravar"             # the number's keys
}

# ---- number 0: a new invoice; the customer brings its proposals
open_invoices
new_invoice_number
type_text "140"
keys Tab
see "Ferramentas Paulista"
see "Roberto Repr."
see "Transp. Rápidos"
see "CIF - Emitente"
# F2 on the code opens the list of customers; closed with Esc, without a
# pick, it leaves the code as it was, never C 00000.
keys BTab
see "F7=Ficha"
keys F2
see "Clientes, Fornecedores e Transportadoras"
see "Enter=Escolher"
keys Escape
gone "Enter=Escolher"
see "C 00140"
see "Ferramentas Paulista"
keys Tab                                   # back to the CNPJ
keys Tab Tab                               # CNPJ, CPF
see "Natureza 5101"                         # the operation proposed for the customer,
see "Tipo oper. V01"                         # typed again
see "F2=Consulta  F5=Gravar"                # the cursor on the nature
keys BSpace BSpace BSpace BSpace
type_text "5101"
keys Tab
see "VENDA DE PRODUÇÃO DO ESTABELECIMENTO"   # the nature's text, as the nature register holds it
keys BSpace BSpace BSpace
type_text "V01"
keys Tab
see "Tipo oper. V01       Venda"              # the type's text

# ---- saved: the series hands out 101
keys F5
see "Número 0000000101"
see "Nota fiscal gravada."                  # drawn after the number

# ---- a transport remark with an apostrophe, saved and reopened
keys Tab Tab Tab Tab Tab Tab Tab Tab       # from the payment terms to the remark
type_text "Entregar a D'Avila"
see "Obs. transp. Entregar a D'Avila"
keys Tab
keys F5                                    # the save's message goes at the key
expect_db_row "SELECT TRIM(ANFCD_OBS_TRNS) FROM VNDANFCD WHERE ANFCD_NUM_NOTA = '0000000101'" "Entregar a D'Avila"
see "Nota fiscal gravada."                  # and comes back once the save is over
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
see "Doc/Série NFE 001"                    # the header again, not the totals

# ---- deleted once confirmed: its number then opens empty
keys F6
see "Confirma a Exclusão ?"                 # asked once
keys S
see "Número 0000000101"
gone "Ferramentas Paulista"
gone "Entregar a D'Avila"
see "Nota fiscal excluída."                 # drawn last
expect_db_row "SELECT COUNT(*) FROM VNDANFCD WHERE ANFCD_NUM_NOTA = '0000000101'" "0"
# F6 again: no invoice read, nothing asked and nothing said deleted
keys F6
see "NENHUMA NOTA FISCAL LIDA: NADA EXCLUÍDO"
gone "Nota fiscal excluída."
gone "Confirma a Exclusão"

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
# an issued invoice keeps the document type and series it was stored with
# (none here): a save writes only what the screen changed
expect_db_row "SELECT COUNT(*) FROM VNDANFCD WHERE ANFCD_NUM_NOTA = '0000007300' AND TRIM(COALESCE(ANFCD_SERIE_NF, '')) = ''" "1"

# ---- back to the menu and log off
keys Escape
see "Nivel 01"
keys F10
see "FIM DO TREL rc=0"
echo "ok: nota fiscal no terminal"
