#!/usr/bin/env bash
# Writes the run-parameter record of the NF-e runs (SLSI0001, SLSI0002:
# VNDLCNFE, 2379 characters) for the invoices named on the command line,
# every other field (issuer, folder, options) taken from a record already
# made: the demo's, or the one given with --from.
#
# Usage: scripts/nfe-params.sh [--from RECORD] OUT TYPE:NUMBER...
#   scripts/nfe-params.sh /tmp/vndlcnfe S:101 S:102
#   bash scripts/run.sh erp-batch --params /tmp/vndlcnfe --print /tmp/nfe.txt SLSI0001
#
# The list: positions 1277-1279 the count (at most 100), then from 1280 each
# invoice's type (one letter) and ten-digit number, the rest blank.
set -euo pipefail

from=$(dirname "$0")/../schema/demo/nfe/VNDLCNFE
if [ "${1:-}" = --from ]; then
  from=${2:?--from needs a record}
  shift 2
fi
if [ $# -lt 2 ]; then
  echo "Uso: scripts/nfe-params.sh [--from REGISTRO] SAIDA TIPO:NUMERO..." >&2
  exit 2
fi
out=$1
shift
if [ "$(wc -c <"$from")" -ne 2379 ]; then
  echo "$from: o registro de parâmetros tem 2379 caracteres" >&2
  exit 2
fi
if [ $# -gt 100 ]; then
  echo "no máximo 100 notas fiscais por execução" >&2
  exit 2
fi

list=""
for invoice in "$@"; do
  if [[ ! "$invoice" =~ ^([A-Za-z]):([0-9]{1,10})$ ]]; then
    echo "$invoice: informe TIPO:NUMERO, como S:101" >&2
    exit 2
  fi
  list+=$(printf '%s%010d' "${BASH_REMATCH[1]^^}" "$((10#${BASH_REMATCH[2]}))")
done

tmp=$(mktemp "${out}.XXXXXX")
trap 'rm -f "$tmp"' EXIT
{
  head -c 1276 "$from"
  printf '%03d%-1100s' $# "$list"
} >"$tmp"
mv "$tmp" "$out"
trap - EXIT
