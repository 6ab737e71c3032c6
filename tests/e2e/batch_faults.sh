#!/usr/bin/env bash
# Batch runs by hand under odd input and faults, on the demo database:
# an empty parameter file issues nothing; a mail outbox that is a link
# leaves every letter out, each named with why, and the run says so; a
# temporary folder that is a link is refused before
# anything is made through it; a routine called without a connection
# says so once.
#
# Usage: batch_faults.sh TREL erp-setup   (erp-batch and erp-run lie beside TREL)
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

demo_database "$setup"
mkdir -p "$work/tmp"
apps=$(cd "$(dirname "$trel")" && pwd)
demo=$ERP_SOURCE_DIR/schema/demo

# erp-batch on the demo database; its exit status in $rc, its output in
# $work/out and $work/err (the reports are Latin-1: read as UTF-8).
batch() {
  rc=0
  ERP_TEMP_DIR=${TEMP_DIR:-$work/tmp} ERP_MAIL_OUTBOX="$work/mail" \
    "$apps/erp-batch" --conn "$work/erp.conn" --user ADMIN "$@" >"$work/out" 2>"$work/err" || rc=$?
}
said() { grep -qF -- "$1" "$work/out" "$work/err" || { cat "$work/out" "$work/err"; fail "a execução não disse: $1"; }; }
in_report() { iconv -f LATIN1 -t UTF-8 "$1" | grep -qF -- "$2" || { cat "$1"; fail "o relatório não diz: $2"; }; }
issued() { db_row "SELECT COUNT(*) FROM SUPACOLE WHERE ACOLE_STATUS = 'E'"; }

# ---- an empty parameter file: 01442, nothing issued, no e-mail queued
before=$(issued)
: >"$work/vazio"
batch --params "$work/vazio" --print "$work/p.txt" PURI0004
[ "$rc" = 1 ] || fail "PURI0004 sem registro saiu com $rc"
said "PURI0004: 01442"
said "o arquivo de parâmetros SUPLEMCP está vazio"
[ "$(issued)" = "$before" ] || fail "linhas de coleta marcadas sem registro de parâmetros"
[ ! -e "$work/mail" ] || fail "e-mails na fila sem registro de parâmetros"
[ ! -s "$work/p.txt" ] || fail "cartas impressas sem registro de parâmetros"
echo "ok: arquivo de parâmetros vazio"

# ---- the mail outbox a link: every letter left out, each named with why
mkdir "$work/alvo"
ln -s "$work/alvo" "$work/mail"
batch --params "$demo/pur/SUPLEMCP" --print "$work/p.txt" PURI0004
[ "$rc" = 3 ] || { cat "$work/out" "$work/err"; fail "PURI0004 com a caixa de saída ligada saiu com $rc"; }
said "PURI0004: 02146"
said "Não incluídos:"
in_report "$work/p.txt" "liga"
in_report "$work/p.txt" "simbólica"
[ -z "$(ls -A "$work/alvo")" ] || fail "e-mails gravados através da ligação"
# The printed letter is issued; the e-mailed one (0000000702) stays.
[ "$(db_row "SELECT COUNT(*) FROM SUPACOLE WHERE ACOLE_NUM_COLETA = '0000000702' AND ACOLE_STATUS = 'E'")" = 0 ] ||
  fail "linhas marcadas sem o e-mail na fila"
rm "$work/mail"
echo "ok: caixa de saída que é uma ligação"

# ---- a temporary folder that is a link: refused, nothing made through it
ln -s "$work/tmp" "$work/tmplink"
before_tmp=$(ls -A "$work/tmp" | wc -l)
TEMP_DIR="$work/tmplink" batch --params "$demo/csg/CSTLHOPR" CSGI0003
[ "$rc" = 1 ] || { cat "$work/out" "$work/err"; fail "CSGI0003 com a pasta temporária ligada saiu com $rc"; }
said "ligação simbólica"
[ "$(ls -A "$work/tmp" | wc -l)" = "$before_tmp" ] || fail "arquivos feitos através da ligação: $(ls -A "$work/tmp")"
echo "ok: pasta temporária que é uma ligação"

# ---- a routine called without a connection says so once
"$apps/erp-run" CHK00144 L >"$work/out" 2>"$work/err" || true
[ "$(grep -c "sem conexão com o banco de dados" "$work/out" "$work/err" | awk -F: '{s += $2} END {print s}')" = 1 ] ||
  { cat "$work/out" "$work/err"; fail "CHK00144 sem conexão não disse uma vez"; }
grep -qF "sem diagnóstico" "$work/out" "$work/err" && fail "CHK00144 sem conexão: diagnóstico vazio"
echo "ok: rotina sem conexão"
