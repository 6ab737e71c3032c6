#!/usr/bin/env bash
# The test screen at a real terminal: a paged list of 500 rows moved with
# End, PgUp, Home and the arrows; an amount typed with decimals and a minus
# sign and shown through its picture; F2 on the account opens its lookup.
#
# Usage: demo_screen.sh erp_demo_screen
set -euo pipefail
demo=$1
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

"$tmux" -S "$sock" -f /dev/null new-session -d -s erp -x 80 -y 24 \
  "env ERP_SCREENS_DIR='$ERP_SCREENS_DIR' '$demo' '$work/out'; echo \"FIM rc=\$?\"; sleep 60"

see "Tela de Teste"
see "1-10 de 500"
see "LINHA 0010"
keys BTab                               # Shift-Tab from the amount: the list
keys End
see "491-500 de 500"
see "LINHA 0500"
keys PPage
see "481-490 de 500"
keys Home
see "1-10 de 500"
keys Down Down Down Down Down Down Down Down Down Down   # past the tenth row shown: the group moves
see "2-11 de 500"
see "LINHA 0011"

keys Tab                                # the amount
type_text "-1234567,5"
keys Tab                                # the account: the amount shows through its picture
see "Valor -  1.234.567,50"
see "F2=Consulta"
keys F2
see "CONTA ESCOLHIDA NA CONSULTA"
see "004711"
keys Escape
see "FIM rc=0"
read -r amount account < "$work/out"
[ "$amount" = "0012345675p" ] || fail "valor gravado: $amount"   # -1234567,50: the sign in the last byte
[ "$account" = "004711" ] || fail "conta gravada: $account"
echo "ok"
