#!/usr/bin/env bash
# Goods a customer sends back, booked lot by lot from the demo menu: demo
# return note 70, line 001, against sales invoice S/70 line 01, which left
# in two lots; 2 units of the first lot returned and saved; the lot's
# returned and balance quantities change; the screen left and opened again
# on the same lines shows the 2 units on that lot.
#
# Usage: receiving_returns.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

open_lines() {
  keys Home
  for _ in 1 2 3 4 5 6 7 8 9 10 11; do keys Down; done
  keys Enter                               # option 12
  see "Devolução por Lote da Nota de Recebimento"
  type_text "70"
  keys Tab                                 # the note and its stock document
  see "Aços Fornecedora"
  type_text "1"
  keys Tab                                 # the return line
  see "CHAPA-ACO-2MM"
  type_text "70"
  keys Tab                                 # the invoice: confirmed, authorised, same partner
  see "15/12/2023"
  type_text "1"
  keys Tab                                 # the invoice line and its lots
  see "LT-2023-0522"
}

# ---- the lots of the invoice line, the first one picked
open_lines
see "LT-2023-0415             6,000          0,000          6,000          0,000 I"
keys Tab                                   # the lot as picked
type_text "2"
keys Tab                                   # the quantity checked
keys F5                                    # saved
see "LT-2023-0415             6,000          2,000          4,000          2,000 A"
see "Qtd. Dev.          2,000"

# ---- left, opened again on the same lines
keys Escape
see "Nivel 01"
open_lines
see "LT-2023-0415             6,000          2,000          4,000          2,000 A"
see "LT-2023-0522             4,000          0,000          4,000          0,000 I"

# ---- back to the menu and log off
keys Escape
see "Nivel 01"
keys F10
see "FIM DO TREL rc=0"
echo "ok: devolução por lote no terminal"
