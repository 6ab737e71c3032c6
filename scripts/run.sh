#!/usr/bin/env bash
# Sets everything up, creates the embedded SQLite database with demo data on
# the first run (reused afterwards) and starts the system.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh release
bin=build/release/apps
export ERP_CONNECTION_FILE=${ERP_CONNECTION_FILE:-$PWD/var/erp.conn}
mkdir -p "$PWD/var"
if [ ! -f "$ERP_CONNECTION_FILE" ]; then
  "$bin/erp-setup" --sqlite "$PWD/var/erp.db" --demo --conn "$ERP_CONNECTION_FILE"
fi
exec "$bin/TREL"
