#!/usr/bin/env bash
# Sets everything up and starts the system: the main program TREL, or the
# connection administrator GENP0003 or the receiving-interface manager
# TLSP0002 when named.
#
# Usage: scripts/run.sh [TREL|GENP0003|TLSP0002]
#        scripts/run.sh erp-batch PROGRAM [ARGS...]   (a batch program by hand)
#
# The connection file is $ERP_CONNECTION_FILE, else var/erp.conn; a named
# file that does not exist stops the run. When var/erp.conn is missing or
# the file names the embedded database var/erp.db, the database is
# set up with the demo whenever it is missing or holds no installation
# (erp-setup leaves an installed database as it is).
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-TREL}
case "$program" in
  TREL | GENP0003 | TLSP0002) ;;
  erp-batch) shift ;;
  *)
    echo "Uso: bash scripts/run.sh [TREL|GENP0003|TLSP0002 | erp-batch PROGRAMA ...]" >&2
    exit 2
    ;;
esac
# A connection file the user names must exist: a mistyped name would
# otherwise set up a second, embedded database and the work would go there.
if [ -n "${ERP_CONNECTION_FILE:-}" ] && [ ! -f "$ERP_CONNECTION_FILE" ]; then
  echo "Arquivo de conexão inexistente: $ERP_CONNECTION_FILE (ERP_CONNECTION_FILE); nada foi criado." >&2
  exit 1
fi
# The first run installs packages and compiles for minutes; later runs take
# seconds. Say so before the build's own output starts.
echo "Preparando o sistema: pacotes e compilação (scripts/setup.sh release)..."
bash scripts/setup.sh release
bin=build/release/apps
database=$PWD/var/erp.db
export ERP_CONNECTION_FILE=${ERP_CONNECTION_FILE:-$PWD/var/erp.conn}
if [ ! -f "$ERP_CONNECTION_FILE" ] || grep -qxF "database=$database" "$ERP_CONNECTION_FILE"; then
  echo "Verificando o banco de demonstração ($database)..."
  "$bin/erp-setup" --sqlite "$database" --demo --conn "$ERP_CONNECTION_FILE"
fi
# The folder the demo's electronic invoices are written into.
mkdir -p var/nfe
# The folder of the demo IN86 audit files (schema/demo/sped/LVFLIN86).
mkdir -p var/in86
# The MRP work folder of the planning runs, with the demo's control file
# (schema/demo/sch/PLNLGNOL names var/mrp/PLNWGNEC).
export ERP_MRP_DIR=${ERP_MRP_DIR:-$PWD/var/mrp}
mkdir -p var/mrp
[ -f var/mrp/PLNWGNEC ] || cp schema/demo/sch/PLNWGNEC var/mrp/PLNWGNEC
if [ "$program" = erp-batch ]; then exec "$bin/erp-batch" "$@"; fi
echo "Iniciando $program..."
exec "$bin/$program"
