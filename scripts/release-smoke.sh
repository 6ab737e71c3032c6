#!/usr/bin/env bash
# What a user starts, checked headless before the tests (scripts/test.sh):
# the optimised build of the executables (scripts/setup.sh release, as
# scripts/run.sh builds it), the demo started through scripts/run.sh in a
# terminal up to the login and the menu, and one batch program run by hand
# as the README shows. A warning of that build fails the check. The demo
# database is a throw-away one in a temporary folder, named to run.sh by
# ERP_CONNECTION_FILE, so a developer's var/erp.db is not touched.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
export ERP_SOURCE_DIR=$root
source tests/support/terminal.sh

# The user's build prints warnings and goes on; here a warning fails the
# check, as it fails the sanitizer build (ccache repeats a cached
# compilation's warnings, so a warm build shows them too).
bash scripts/setup.sh release 2>&1 | tee "$work/build.log"
if grep -q 'warning:' "$work/build.log"; then
  grep 'warning:' "$work/build.log"
  fail "a compilação otimizada deu avisos"
fi
build/release/apps/erp-setup --sqlite "$work/erp.db" --demo --conn "$work/erp.conn" >/dev/null

"$tmux" -S "$sock" -f /dev/null new-session -d -s erp -x 80 -y 24 \
  "cd '$root' && env ERP_CONNECTION_FILE='$work/erp.conn' bash scripts/run.sh; echo \"FIM DO TREL rc=\$?\"; sleep 60"
first_login_demo_admin
keys F10
end_terminal

print=$work/notas-recebidas.txt
ERP_CONNECTION_FILE=$work/erp.conn bash scripts/run.sh erp-batch --params schema/demo/mtl/ADMLNRMI \
  --print "$print" MTLI0007 >"$work/batch.log" 2>&1 || { cat "$work/batch.log"; fail "erp-batch MTLI0007 falhou"; }
[ -s "$print" ] || { cat "$work/batch.log"; fail "erp-batch MTLI0007 não imprimiu o relatório"; }
echo "Versão otimizada: TREL abriu o menu da demonstração e erp-batch MTLI0007 imprimiu $(wc -l <"$print") linhas"
