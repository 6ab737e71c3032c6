#!/usr/bin/env bash
# An invoice typed at the terminal from a fresh demo goes whole through its
# outputs. First a customer without commercial rows: named by its field and
# by F5, which writes nothing. Then the header for the demo customer, whose
# representative retyped 00000 is refused by its field and again by F5
# until a valid one is typed; a line of M12 screws at the
# listed price; a line of washers under the fiscal code its nature proposes
# (5101, the sale of own production, accepted as proposed), with the origin
# of goods proposed for it (0: its provenance "N" is none, its sales data
# say 0), saved by one F5 as proposed. Its NF-e XML and text layout, written by
# erp-batch, carry both lines and pass the outside check of NF-e files; the
# output register leaves it out, named as an NF-e not authorised, until it
# is marked authorised as the README says, then books it, and the register
# passes its check against the NF-e file.
#
# Usage: typed_invoice_books.sh TREL erp-setup   (erp-batch lies beside TREL;
# ERP_NFE_CHECK and ERP_REGISTER_CHECK name the outside checks when built)
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

# ---- a customer without commercial rows: named, and F5 writes nothing,
# ---- however often it is pressed, nor draws a number
new_invoice_header
type_text "101"
keys Tab
see "CLIENTE C 00101 SEM DADOS COMERCIAIS (VNDAEMCM)"
keys F5
step_ended
keys F5
step_ended
see "CLIENTE C 00101 SEM DADOS COMERCIAIS (VNDAEMCM)"
expect_db_row "SELECT COUNT(*) FROM VNDANFCD WHERE ANFCD_CLIENTE = '00101'" "0"
expect_db_row "SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ANUMS_SERIE = 'NFF'" "0000000100"
keys Escape                                 # the new invoice typed is not saved: asked once
see "Existem alterações não gravadas. Sair sem gravar?"
keys s
see "Nivel 01"

# ---- the header: number 0, the demo customer, nature 5101 and type V01;
# ---- the representative retyped 00000 is refused, by its field and by F5
new_invoice_header
type_text "140"
keys Tab
see "Ferramentas Paulista"
keys Tab Tab
demo_sale_nature_and_type
see "30/60/90 dias"
keys Tab Tab
type_text "63"
keys Tab
see "Rodoviário"
keys Tab Tab                                # from the carrier past the redispatch
see "Roberto Repr."
type_text "00000"
keys Tab
see "Código Representante Inválido"
keys F5
see "REPRESENTANTE 00000: Código Representante Inválido"
expect_db_row "SELECT COUNT(*) FROM VNDANFCD WHERE ANFCD_NUM_NOTA = '0000000101'" "0"
type_text "00141"                           # the refusal left the cursor on the representative
keys Tab
see "Roberto Repr."
keys F5
see "Número 0000000101"
see "Nota fiscal gravada."

# ---- its lines
keys F8
see "Linhas da nota"
keys Enter
see "Linhas da Nota Fiscal"
see "Gravadas 00"
keys Tab Tab
type_text "I"                               # lines typed, not from an order

# ---- line 1: 20 M12 screws at the listed 32,00
keys F6
see "Linha da Nota Fiscal"
type_text "PARAFUSO-SX-12"
keys Tab
see "Parafuso sextavado M12"
see "Orig. 0     CST 00    IPI 50  PIS 01    COF 01"   # the item's defaults
keys Tab
type_text "20"
keys Tab
type_text "20"
keys Tab Tab
see "CFOP 5102"
keys F4
see "704,00"                                # 640,00 and IPI 10 %
keys F5
see "Gravadas 01"
see "PARAFUSO-SX-12"

# ---- line 2: 50 washers under the code proposed for them
keys F6
see "Linha da Nota Fiscal"
type_text "EST-ARRUELA"
keys Tab
see "Arruela lisa M8"
see "NCM 73182200          Orig. 0"          # its own class, the origin of its sales data
keys Tab
type_text "50"
keys Tab
type_text "50"
keys Tab Tab
see "CFOP 5101"                             # the code its nature proposes (own production)
type_text "5101"
keys Tab
see "CST 00    IPI 50  PIS 01    COF 01"     # the situations of its class under 5101
gone "Inativa"                              # 5101 accepted, the cursor on the application
keys F4
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
type_text "1,20"                            # no listed price: typed
keys Tab
see "60,00"
keys F7
see "63,00"                                 # with IPI 5 %
keys F5                                     # the origin proposed is taken as it stands
see "Gravadas 02"
see "EST-ARRUELA"
expect_db_row "SELECT ANFLN_COD_ORIG || '|' || ANFLN_COD_TRIB || '|' || ANFLN_CST_IPI || '|' || ANFLN_CST_PIS || '|' || ANFLN_CST_COFINS || '|' || ANFLN_COD_FISCAL || '|' || ANFLN_VALOR_LINHA FROM VNDANFLN WHERE ANFLN_NUM_NOTA = '0000000101' AND ANFLN_LINHA_NOTA = '02'" \
  "0|00|50|01|01|5101|63"
expect_db_row "SELECT printf('%.2f', SUM(ANFPC_VALOR)) FROM VNDANFPC WHERE ANFPC_NUM_NOTA = '0000000101'" "767.00"
keys Escape
see "Doc/Série"
keys Escape
see "Nivel 01"
keys F10
see "FIM DO TREL rc=0"
echo "ok: nota digitada com a linha recusada e corrigida"

# ---- its NF-e XML and text layout: the demo record with this invoice alone
apps=$(dirname "$trel")
mkdir -p "$work/nfe"
cp "$ERP_SOURCE_DIR/schema/demo/nfe/VNDLCNFE" "$work/vndlcnfe.demo"
printf '%-256s' "$work/nfe" | dd of="$work/vndlcnfe.demo" bs=1 seek=80 conv=notrunc status=none
bash "$ERP_SOURCE_DIR/scripts/nfe-params.sh" --from "$work/vndlcnfe.demo" "$work/vndlcnfe" S:101   # as the README says
cp "$work/vndlcnfe" "$work/vndlcnft"
batch() {
  ERP_TEMP_DIR="$work/tmp" "$apps/erp-batch" --conn "$work/erp.conn" --user ADMIN "$@"
}
batch --params "$work/vndlcnfe" --print "$work/nfe.txt" SLSI0001 >"$work/batch.out" 2>"$work/batch.err" ||
  { cat "$work/batch.out" "$work/batch.err" "$work/nfe.txt"; fail "erp-batch SLSI0001"; }
xml=$(ls "$work"/nfe/*-nfe.XML 2>/dev/null | head -1)
[ -n "$xml" ] || { cat "$work/nfe.txt"; fail "nenhum XML escrito"; }
[ "$(grep -o "<det nItem=" "$xml" | wc -l)" = 2 ] || { cat "$xml"; fail "o XML não tem as duas linhas"; }
grep -q "<vNF>767.00</vNF>" "$xml" || { cat "$xml"; fail "vNF não é 767,00"; }
grep -q "<fat><nFat>[0-9]*</nFat><vOrig>767.00</vOrig>" "$xml" || { cat "$xml"; fail "a fatura não é de 767,00"; }
grep -q "<orig>0</orig><CST>00</CST>" "$xml" || { cat "$xml"; fail "o ICMS não tem a origem 0"; }
check=${ERP_NFE_CHECK:-}
[ -z "$check" ] || "$check" "$xml" || { cat "$xml"; fail "o XML não passa na verificação da NF-e"; }
batch --params "$work/vndlcnft" --print "$work/nfe-txt.txt" SLSI0002 >"$work/batch2.out" 2>"$work/batch2.err" ||
  { cat "$work/batch2.out" "$work/batch2.err" "$work/nfe-txt.txt"; fail "erp-batch SLSI0002"; }
lot=$(ls "$work"/nfe/*-env-lot.TXT 2>/dev/null | head -1)
[ -n "$lot" ] || { cat "$work/nfe-txt.txt"; fail "nenhum lote de texto escrito"; }
grep -q "EST-ARRUELA" "$lot" || fail "o lote não tem a segunda linha"
[ -z "$check" ] || "$check" "$lot" || fail "o leiaute texto não passa na verificação"
echo "ok: NF-e e leiaute texto da nota digitada"

# ---- the output register of invoice 101: not authorised, it waits, named
printf '%-80s%s%8s%8s%s%s%s' 'LIVRO DE SAIDAS' ' ' '' '' 1 0000000101 0000000101 > "$work/lvflgrsa"
batch --params "$work/lvflgrsa" --print "$work/saidas.txt" TXBI0003 >"$work/batch3.out" 2>"$work/batch3.err" ||
  { cat "$work/batch3.out" "$work/batch3.err"; fail "erp-batch TXBI0003"; }
grep -q "0000000101  NAO LANCADA: NF-E NAO AUTORIZADA (SITUACAO ' ')" "$work/saidas.txt" ||
  { cat "$work/saidas.txt"; fail "o livro não diz por que a nota ficou de fora"; }
[ "$(db_row "SELECT COUNT(*) FROM LVFARSHD WHERE ARSHD_NUM_NF = '0000000101'")" = 0 ] || fail "lançada sem autorização"

# ---- marked authorised as the README says, the next run books it
readme_update=$(grep -o "sqlite3 var/erp.db \"UPDATE VNDANFCD SET ANFCD_STS_NFE = 'P'[^\"]*\"" "$ERP_SOURCE_DIR/README.md")
[ -n "$readme_update" ] || fail "o README não diz como marcar a nota autorizada"
sql=${readme_update#sqlite3 var/erp.db \"}
db_row "${sql%\"}" >/dev/null
printf '%-80s%s%8s%8s%s%s%s' 'LIVRO DE SAIDAS' ' ' '' '' 1 0000000101 0000000101 > "$work/lvflgrsa"
batch --params "$work/lvflgrsa" --print "$work/saidas2.txt" TXBI0003 >"$work/batch4.out" 2>"$work/batch4.err" ||
  { cat "$work/batch4.out" "$work/batch4.err" "$work/saidas2.txt"; fail "erp-batch TXBI0003 depois da autorização"; }
[ ! -s "$work/saidas2.txt" ] || ! grep -q "0000000101" "$work/saidas2.txt" ||
  { cat "$work/saidas2.txt"; fail "a nota autorizada não foi lançada"; }
[ "$(db_row "SELECT COUNT(*) FROM LVFARSIT WHERE ARSIT_NUM_NF = '0000000101'")" = 2 ] ||
  fail "o livro não tem as duas linhas da nota"
# Term 63 has no payment kind of its own: its three instalments make it "1"
# (a prazo), never a blank the fiscal file would write empty.
[ "$(db_row "SELECT ARSHD_IND_PGTO FROM LVFARSHD WHERE ARSHD_NUM_NF = '0000000101'")" = 1 ] ||
  fail "o indicador de pagamento da nota não é 1 (a prazo)"
register=${ERP_REGISTER_CHECK:-}
[ -z "$register" ] || "$register" "$work/erp.conn" 0000000101 "$xml" || fail "o livro não confere com a NF-e"
echo "ok: livro de saídas com a nota autorizada"
