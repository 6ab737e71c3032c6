#!/usr/bin/env bash
# The company e-mail screens as a buyer uses them, from the demo menu's
# Compras submenu: in the purpose groups the demo supplier 08503 gets two
# NF-e sending addresses, saved and shown again; in the additional
# addresses one is added and another removed, saved and shown again. The
# NF-e of the demo entry invoice E 8503 to that supplier then carries the
# first address typed.
#
# Usage: company_mail.sh TREL erp-setup   (erp-batch lies beside TREL)
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
# Every key is typed only once the screen shows a text that the step before
# it draws last: keys typed while a program still works under its wait
# indicator are dropped, and the rows of a save are in the database before
# the program has left the statement.

# Option N of the Compras submenu, the company typed as F 08503.
open_company() {
  menu_option 24
  see "Menu Nivel 02"
  menu_option "$1"
  see "Empresa 00000"                         # the window, not the menu's entries
  type_text "F"
  keys Tab
  see "F2=Consulta"                           # the code's keys, once the type is read
  type_text "8503"
  keys Tab
  see "WESERLAGER"
}
# A save of these screens draws nothing new when it ends: its rows tell
# that it has begun, the program waiting for a key again that it has ended.

start_demo_trel "$trel" "$setup"
first_login_demo_admin

# ---- the purpose groups: two NF-e sending addresses
open_company 2
see "bestellung@weser"                        # the demo's purchase-order group
keys Tab Tab Tab                              # from Qualidade to NF-e Envio
type_text "nfe@weserlager.de;nfe.kopie@weserlager.de"
keys F5
expect_db_row "SELECT AMAIL_ACESSO || AMAIL_IDENTIFICA || AMAIL_E_MAIL_WWW FROM SUPAMAIL WHERE AMAIL_TIPO = 'F' AND AMAIL_CODIGO = '08503' AND AMAIL_IDENTIFICA LIKE 'NFE-ENVIO%' ORDER BY AMAIL_IDENTIFICA" \
  "$(printf '%-21s%s\n%-21s%s' 'SNFE-ENVIO01' 'nfe@weserlager.de' 'SNFE-ENVIO02' 'nfe.kopie@weserlager.de')"
step_ended
keys Escape
see "Menu Nivel 02"
keys Escape
see "Menu Nivel 01"
open_company 2
see "nfe@weserlager.de;nfe.kopie@weserlager.de"
keys Escape
see "Menu Nivel 02"
keys Escape
see "Menu Nivel 01"

# ---- the additional addresses: one added on a free line, one removed
open_company 3
see "vertrieb@weserlager"                     # the cursor is on the list
keys Down Down                                # line 3, free
keys Enter
keys Tab
type_text "SUPORTE"
keys Tab
type_text "suporte@weserlager.de"
keys F5
see "Endereços 003"                           # the line accepted into the list
see "suporte@weserlager.de"
keys BTab BTab                                # back to the list
keys Up                                       # line 2: VENDAS
keys F8
gone "vertrieb@weserlager"
keys F6
expect_db_row "SELECT AMAIL_IDENTIFICA || AMAIL_E_MAIL_WWW FROM SUPAMAIL WHERE AMAIL_TIPO = 'F' AND AMAIL_CODIGO = '08503' AND AMAIL_ACESSO = ' ' ORDER BY AMAIL_IDENTIFICA" \
  "$(printf '%-20s%s\n%-20s%s' 'SITE' 'www.weserlager.de' 'SUPORTE' 'suporte@weserlager.de')"
step_ended
keys Escape
see "Menu Nivel 02"
keys Escape
see "Menu Nivel 01"
open_company 3
see "suporte@weserlager.de"
hides "vertrieb@weserlager" || fail "o endereço removido voltou"
keys Escape
see "Menu Nivel 02"
keys Escape
see "Menu Nivel 01"
keys F10
see "FIM DO TREL rc=0"
echo "ok: e-mails da empresa no terminal"

# ---- the NF-e of the entry invoice to that supplier carries the address
apps=$(dirname "$trel")
mkdir -p "$work/nfe"
cp "$ERP_SOURCE_DIR/schema/demo/nfe/VNDLCNFE" "$work/vndlcnfe"
printf '%-256s' "$work/nfe" | dd of="$work/vndlcnfe" bs=1 seek=80 conv=notrunc status=none
printf '%-1100s' "001E0000008503" | dd of="$work/vndlcnfe" bs=1 seek=1276 conv=notrunc status=none
ERP_TEMP_DIR="$work/tmp" "$apps/erp-batch" --conn "$work/erp.conn" --user ADMIN --params "$work/vndlcnfe" \
  --print "$work/nfe.txt" SLSI0001 >"$work/batch.out" 2>"$work/batch.err" ||
  { cat "$work/batch.out" "$work/batch.err" "$work/nfe.txt"; fail "erp-batch SLSI0001"; }
xml=$(ls "$work"/nfe/*-nfe.XML 2>/dev/null | head -1)
[ -n "$xml" ] || { cat "$work/nfe.txt"; ls -la "$work/nfe"; fail "nenhum XML escrito"; }
grep -q "<email>nfe@weserlager.de</email>" "$xml" || { cat "$xml"; fail "o XML não leva o e-mail do destinatário"; }
echo "ok: NF-e com o e-mail digitado"
