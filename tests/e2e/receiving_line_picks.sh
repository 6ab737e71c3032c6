#!/usr/bin/env bash
# Codes chosen with F2 in the receiving line windows are typing like any
# other: on the imported-invoice screen the demo supplier's invoice is
# loaded, its first line's CFOP chosen in the list and Esc asks before the
# choice is given up ("N" keeps it, "Corrigir" takes it into the line, and
# Esc then goes back to the invoice); leaving the invoice asks for what was
# taken. On the receiving-note screen the second line of note 0000000001
# (the gloves) is shown with its item's description, its item registered.
#
# Usage: receiving_line_picks.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

# ---- the imported invoice 4521 of supplier F 00010, loaded (option 13)
menu_option 13
demo_supplier_invoices
see "0000004521 NFE 001 30/11/2021 1102     01/12/2021 OK"
keys Tab Tab Enter
see "Número 0000004521"
keys F6
see "Linhas 0002"
keys F8
see "Linhas da Nota Fiscal"
see "Linha 001"

# ---- the first line's CFOP chosen in its list; Esc asks
keys Tab                                   # from the list to the CFOP
see "F2=Consulta"
keys F2
pick_in_list "Códigos Fiscais" "comercializa" "1102                 Compra para comercialização"
see "CFOP 1102"
keys Escape
see "Existem alterações não gravadas. Sair sem gravar?"
keys N
gone "Sair sem gravar?"
see "CFOP 1102"                            # the choice kept
see "Linhas da Nota Fiscal"
keys F4                                    # taken into the line
see "001    1102 I CHAPA-ACO-2MM"
keys Escape                                # taken: back without a question
see "Nota Fiscal Importada"
keys Escape                                # the invoice left: what was taken is asked about
see "Existem alterações não gravadas. Sair sem gravar?"
keys S
see "Recebimento de Notas Fiscais Eletrônicas"
keys Escape
see "Nivel 01"

# ---- receiving note 0000000001 (option 9): its gloves line shown whole
menu_option 9
see "Nota de Recebimento de Materiais"
keys F2
pick_in_list "Notas de Recebimento de Material" "0000004711" "0000000001           NF 0000004711 Aços Fornecedora Ltda"
see "Número NF 0000004711"
keys F6
see "002 I LUVA-RASPA"
keys BTab                                  # from the line number to the list
keys Down Enter                            # its second row
see "Modo A Tipo I"
see "Item LUVA-RASPA       Luva de raspa para solda"
see "Class. fiscal 61161000"
shows "não cadastrado" && fail "a linha mostrada foi recusada"
keys Escape
see "NRM 0000000001"
keys Escape
see "Nivel 01"
keys F10
see "FIM DO TREL rc=0"
echo "ok: códigos escolhidos nas linhas do recebimento"
