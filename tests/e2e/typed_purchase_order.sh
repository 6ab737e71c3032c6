#!/usr/bin/env bash
# A purchase order typed at the terminal as a new user would: a new order of
# the demo supplier, one line of an item without a requisition (the screw,
# application MANUTENCAO, 0,35) with a delivery of 5, saved; the line gets
# the item's destination, and the site purchase-order form KRAI0001 prints
# the order with 00000.
#
# Usage: typed_purchase_order.sh TREL erp-setup   (erp-batch lies beside TREL)
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
line="AOCIT_TIPO_OC = 'N' AND AOCIT_OC = '0000000101' AND AOCIT_LINHA_OC = '01'"

start_demo_trel "$trel" "$setup"
first_login_demo_admin
menu_option 24
see "Menu Nivel 02"
menu_option 1
see "Comprador"                                 # the header
step_ended                                      # its start read done

# ---- the header: supplier and buyer, saved under the next number
new_demo_purchase_order

# ---- the line: the item, its application and value
keys F7
see "Linhas da Ordem de Compra N0000000101"
keys Tab Tab                                    # from the grid to Requisição, then Item
type_text "EST-PARAFUSO"
keys Tab
see "Parafuso sextavado"
see "UM compra CX"                              # the purchase history's unit, drawn last
type_text "MANUTENCAO"
keys Tab
step_ended                                      # the application read
keys Tab Tab Tab Tab Tab                        # from Requisitante to Valor unit.
type_text "0,35"
keys Tab

# ---- its delivery of 5, saved with the line
keys F6
item_delivery 20122026 5
expect_db_row "SELECT AOCIT_ITEM || ' ' || AOCIT_APLICACAO || ' ' || AOCIT_DESTINO FROM SUPAOCIT WHERE $line" \
  "EST-PARAFUSO     MANUTENCAO      01"
expect_db_row "SELECT CAST(AOCPC_QNT_ENC AS INTEGER) FROM SUPAOCPC WHERE AOCPC_TIPO_OC = 'N' AND AOCPC_OC = '0000000101'" "5"
see "Modo A"
keys Escape
see "Linhas da Ordem de Compra"
keys Escape
see "Transportadora 00311"
keys Escape
see "Menu Nivel 02"
keys Escape
see "Menu Nivel 01"
keys F10
see "FIM DO TREL rc=0"
echo "ok: ordem de compra digitada no terminal"

# ---- the site purchase-order form: the demo's record of type N, this order alone
apps=$(dirname "$trel")
cp "$ERP_SOURCE_DIR/schema/demo/kra/SUPLOCIM-N" "$work/suplocim"
printf '1' | dd of="$work/suplocim" bs=1 seek=81 conv=notrunc status=none
printf '00000001010000000101' | dd of="$work/suplocim" bs=1 seek=84 conv=notrunc status=none
ERP_TEMP_DIR="$work/tmp" "$apps/erp-batch" --conn "$work/erp.conn" --user ADMIN --params "$work/suplocim" \
  --print "$work/oc.txt" KRAI0001 >"$work/batch.out" 2>"$work/batch.err" ||
  { cat "$work/batch.out" "$work/batch.err" "$work/oc.txt"; fail "erp-batch KRAI0001"; }
grep -qF "KRAI0001: 00000" "$work/batch.out" || { cat "$work/batch.out" "$work/oc.txt"; fail "KRAI0001 não terminou com 00000"; }
grep -aq "NAO INCLUIDA" "$work/oc.txt" && { cat "$work/oc.txt"; fail "a ordem não foi incluída no formulário"; }
# the form of Latin-1 lines: its number, the line and its destination
grep -aqF "|      000101    |" "$work/oc.txt" || { cat "$work/oc.txt"; fail "o formulário não tem a ordem"; }
grep -aqF "|01|EST-PARAFUSO|" "$work/oc.txt" || { cat "$work/oc.txt"; fail "o formulário não tem a linha"; }
grep -aqF "DESTINO : ESTOQUE" "$work/oc.txt" || { cat "$work/oc.txt"; fail "o formulário não tem o destino da linha"; }
echo "ok: ordem digitada impressa pelo KRAI0001"
