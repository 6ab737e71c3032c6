#!/usr/bin/env bash
# Documents chosen at the terminal in the lists F2 opens, as a new user
# does without knowing their numbers: at the invoice header a demo invoice
# found by its customer's name, its type and number back; at the invoice
# from a shipping order the released demo order found by its customer's
# name, back, and read with F4.
#
# Usage: document_picks.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

# ---- the invoice header: the invoice of Ferramentas Paulista (its issue
# date still zeros, shown blank), listed among the type S invoices
menu_option 14
see "Doc/Série"
keys Tab
see "F2=Consulta  F5=Gravar"               # the number's keys
keys F2
pick_in_list "Notas Fiscais e Notas de Recebimento" "Ferramentas" "S0000000090                      C 00140 Ferramentas Paulista"
see "Número 0000000090"                    # back in the number, read as typed
keys Escape
see "Nivel 01"

# ---- the invoice from a shipping order: the released order of the same
# customer
menu_option 22
see "Nota Fiscal por Ordem de Empacotamento"
step_ended                                  # its start read done
keys F2
pick_in_list "Ordens de Empacotamento Liberadas" "Ferramentas" "0000000610           05/12/2024  C 00140 Ferramentas Paulista"
see "0000000610"
keys F4                                    # the order read
see "LIBERADA"
see "Ferramentas Paulista"
step_ended
keys Escape
see "Nivel 01"

# ---- log off
keys F10
see "FIM DO TREL rc=0"
echo "ok: documentos escolhidos nas listas do F2"
