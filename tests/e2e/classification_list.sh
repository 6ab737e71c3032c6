#!/usr/bin/env bash
# The fiscal classification list as a person prints it: the fiscal
# classifications window opened from the demo menu, "Imprimir a tabela"
# from its actions, the place of the list told in a box, the list of the
# demo classifications with their observations written there; then the
# list and the import data report of the purchase orders by hand with
# erp-batch and the demo parameter files, with their progress.
#
# Usage: classification_list.sh TREL erp-setup   (erp-batch lies beside TREL)
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

# The list the window's print left in the temporary folder.
list() { grep -rlF "RELATORIO DE CLASSIFICACAO FISCAL" "$work/tmp" 2>/dev/null | head -1; }
in_list() {
  local f
  f=$(list)
  [ -n "$f" ] && grep -qF -- "$1" "$f" || fail "a lista não trouxe: $1 ($f)"
}

start_demo_trel "$trel" "$setup"
first_login_demo_admin

# ---- the window from the menu, then its print from the actions of F12
see "Classificações Fiscais"
keys Down Down Enter
see "Classificação Fiscal"
see "2710.19.32"
see "1-12 de 54"                           # the list's place, drawn once its rows are read
keys F12
see "Imprimir a tabela"
keys Enter
see "| Relatório gerado em $work/tmp"
keys Enter
gone "| Relatório gerado em"
in_list "GENI0002 01.11"
in_list "PAGINA: 0001"
in_list "7208.51.00      Chapas de a"
in_list "OBSERVACAO:     Chapas de espessura superior a 10 mm"
in_list "                Conferir certificado de usina no recebimento"
in_list "07,50% 01,65% 07,60% PC    1    02 84      SIM  NAO SIM  001 INATIVA"
in_list "84137010         00/00/0000   1-DECENDIAL  0107900"
in_list "PAGINA: 0002"
# no parameter file is left behind: the list alone is in the folder
[ "$(ls "$work/tmp" | wc -l)" = 1 ] || fail "ficaram arquivos em $work/tmp: $(ls "$work/tmp")"
keys Escape
see "Nivel 01"

# ---- log off
keys F10
see "FIM DO TREL rc=0"
echo "ok: lista de classificações fiscais pela janela"

# ---- both reports by hand, with the demo parameter files
apps=$(dirname "$trel")
for run in "gen/GRLLCLFI GENI0002 g.out" "pur/SUPLDIOC PURI0003 i.txt"; do
  set -- $run
  ERP_TEMP_DIR="$work/tmp" "$apps/erp-batch" --conn "$work/erp.conn" --user ADMIN \
    --params "$ERP_SOURCE_DIR/schema/demo/$1" --print "$work/$3" "$2" >"$work/$2.out" 2>"$work/$2.err" ||
    { cat "$work/$2.out" "$work/$2.err"; fail "erp-batch $2"; }
  grep -qF "$2: 00000" "$work/$2.out" || { cat "$work/$2.out"; fail "$2 não terminou com 00000"; }
  [ -f "$ERP_SOURCE_DIR/schema/demo/$1" ] || fail "o arquivo de parâmetros de demonstração sumiu"
done
grep -qF "GENI0002 54/54 54 classificacao(oes)" "$work/GENI0002.err" || { cat "$work/GENI0002.err"; fail "andamento do GENI0002"; }
grep -qF "PURI0003 3/3 3 ordem(ns), 5 parcela(s)" "$work/PURI0003.err" || { cat "$work/PURI0003.err"; fail "andamento do PURI0003"; }
grep -aqF "I0000009961 F09961  Rotterdam Industrial Supply B.V. Importacao Ltda         33.444.555/0001-81" "$work/i.txt" ||
  { cat "$work/i.txt"; fail "a ordem de importação 9961"; }
grep -aqF "TOTAL:     101430,29       5560,00        717,80      15214,54" "$work/i.txt" || fail "os totais da ordem 9961"
grep -aqF "123.456.789-09" "$work/i.txt" || fail "o CPF do fornecedor pessoa física"
grep -aqF "OBSERVACAO:     Parafusos de aco inox: ver tabela de reducao" "$work/g.out" || fail "a observação da 7318.15.00"
echo "ok: PURI0003 e GENI0002 pelo erp-batch"
