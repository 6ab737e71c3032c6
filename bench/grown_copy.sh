#!/usr/bin/env bash
# A month grown the way an installation's database grows when invoices are
# added by another tool: the demo, its month booked, then N copies of the
# issued invoice S 0000008006 (five lines each, numbers 0100000001 on)
# added in one sqlite3 transaction that no program of the system sees.
# Each size is measured on the embedded SQLite database as it stands and on
# a PostgreSQL copy of it made by `erp-setup --from-sqlite`, with the
# programs as a user runs them (erp-batch, release build):
#   the invoice proof (SLSI0007) over the copies' number range,
#   the output register (TXBI0003) over that number range, then again over
#   the month's dates after the copies were taken out of the books,
#   the SPED EFD ICMS/IPI file of the month (TXBI0001).
# Each size is measured ERP_BENCH_REPETITIONS times (3 unless set), the
# sizes alternating. Prints one line a run (seconds elapsed, processor
# seconds of the client, peak resident MB), then each program's growth from
# the first size to the last by the fastest run of each.
#
# Usage: bench/grown_copy.sh [SIZE ...]     (default 1000 10000)
# PostgreSQL runs when ERP_TEST_PG holds the test server's ODBC connection
# string (scripts/pg-test-server.sh). The folder and the databases are
# removed at the end, unless ERP_BENCH_KEEP is set (then they are named).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$root/build/release/apps
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1000 10000)
for tool in erp-setup erp-batch; do
  [ -x "$bin/$tool" ] || { echo "falta $bin/$tool: bash scripts/setup.sh release" >&2; exit 1; }
done
work=$(mktemp -d)
pg_dbs=()
pg() { PGPASSWORD=$pg_password psql -h "$pg_host" -p "$pg_port" -U "$pg_user" -X -q -A -t -v ON_ERROR_STOP=1 "$@"; }
cleanup() {
  if [ -n "${ERP_BENCH_KEEP:-}" ]; then
    echo "mantidos: $work ${pg_dbs[*]}"
    return
  fi
  for d in "${pg_dbs[@]}"; do pg -d postgres -c "DROP DATABASE IF EXISTS $d" >/dev/null 2>&1 || true; done
  rm -rf "$work"
}
trap cleanup EXIT
if [ -n "${ERP_TEST_PG:-}" ]; then
  field() { sed -n "s/.*$1=\([^;]*\);.*/\1/p" <<<"$ERP_TEST_PG"; }
  pg_host=$(field Server) pg_port=$(field Port) pg_user=$(field Uid) pg_password=$(field Pwd)
  (umask 077 && printf '%s\n' "$pg_password" >"$work/pg.pass")
fi

# erp-batch on connection file $1 in folder $2: "elapsed client-cpu peak-MB".
timed() {
  local conn=$1 dir=$2 out=$3
  shift 3
  ( cd "$dir" && /usr/bin/time -o "$out.time" -f '%e %U %S %M' "$bin/erp-batch" --conn "$conn" "$@" >"$out" 2>&1 ) ||
    { echo "falhou: erp-batch $* (veja $out)" >&2; cat "$out" >&2; exit 1; }
  awk '{ printf "%.2f %.2f %.0f\n", $1, $2 + $3, $4 / 1024 }' "$out.time"
}

# The demo with its month booked and its inventory computed.
base=$work/base
mkdir -p "$base/sped"
"$bin/erp-setup" --sqlite "$base/erp.db" --conn "$base/erp.conn" --demo >/dev/null
timed "$base/erp.conn" "$base" "$base/book.txt" --params "$root/schema/demo/sped/LVFLGRSA" TXBI0003 >/dev/null
timed "$base/erp.conn" "$base" "$base/inv.txt" --params "$root/schema/demo/sped/LVFLGRIV" TXBI0002 >/dev/null

declare -A result
printf '%-80s%s%s%s%s%10s%10s' 'LIVRO DE SAIDAS' 1 01122026 31122026 ' ' '' '' >"$work/date.par"
backends=(sqlite)
[ -n "${ERP_TEST_PG:-}" ] && backends+=(postgresql)
for n in "${sizes[@]}"; do
  db=$work/grown-$n.db
  cp "$base/erp.db" "$db"
  # Each copy's number and access key (its number in the key, the check
  # digit computed: modulo 11 with weights 2 to 9 from the right); its one
  # line becomes five, the total with them.
  awk -v n="$n" 'BEGIN {
    print "BEGIN;"
    print "CREATE TEMP TABLE C (NUM CHAR(10), CHAVE CHAR(44));"
    for (i = 1; i <= n; i++) {
      num = sprintf("%010d", 100000000 + i)
      k = "3526120000000000019155001" substr(num, 2, 9) "1" sprintf("%08d", i)
      s = 0; w = 2
      for (j = 43; j >= 1; j--) { s += substr(k, j, 1) * w; w = w == 9 ? 2 : w + 1 }
      r = s % 11
      printf "INSERT INTO C VALUES (\x27%s\x27, \x27%s%d\x27);\n", num, k, r < 2 ? 0 : 11 - r
    }
  }' >"$work/copies.sql"
  sqlite3 "$db" <<SQL
.read $work/copies.sql
CREATE TEMP TABLE P AS WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 5)
  SELECT printf('%02d', I) AS LINHA FROM N;
CREATE TEMP TABLE H AS SELECT * FROM VNDANFCD WHERE ANFCD_TIPO_NOTA = 'S' AND ANFCD_NUM_NOTA = '0000008006';
CREATE TEMP TABLE L AS SELECT * FROM VNDANFLN WHERE ANFLN_TIPO_NOTA = 'S' AND ANFLN_NUM_NOTA = '0000008006';
UPDATE H SET ANFCD_FLAG_RSCD = ' ', ANFCD_TOT_NOTA = 5 * ANFCD_TOT_NOTA;
CREATE TEMP TABLE HC AS SELECT * FROM H, C;
UPDATE HC SET ANFCD_NUM_NOTA = NUM, ANFCD_CHAVE_NFE = CHAVE;
ALTER TABLE HC DROP COLUMN NUM;
ALTER TABLE HC DROP COLUMN CHAVE;
INSERT INTO VNDANFCD SELECT * FROM HC;
CREATE TEMP TABLE LC AS SELECT * FROM L, C, P;
UPDATE LC SET ANFLN_NUM_NOTA = NUM, ANFLN_LINHA_NOTA = LINHA;
ALTER TABLE LC DROP COLUMN NUM;
ALTER TABLE LC DROP COLUMN CHAVE;
ALTER TABLE LC DROP COLUMN LINHA;
INSERT INTO VNDANFLN SELECT * FROM LC;
COMMIT;
SQL
  for b in "${backends[@]}"; do
    run=$work/$b-$n
    mkdir -p "$run/sped"
    if [ "$b" = sqlite ]; then
      cp "$db" "$run/erp.db"
      sed "s|^database=.*|database=$run/erp.db|" "$base/erp.conn" >"$run/erp.conn"
    else
      name=erp_grown_${n}_$$
      pg -d postgres -c "CREATE DATABASE $name ENCODING 'UTF8' TEMPLATE template0" >/dev/null
      pg_dbs+=("$name")
      printf 'driver=PostgreSQL Unicode\nserver=%s\nport=%s\ndatabase=%s\nuser=%s\npassword_file=%s\n' \
        "$pg_host" "$pg_port" "$name" "$pg_user" "$work/pg.pass" >"$run/erp.conn"
      chmod 600 "$run/erp.conn"
      s=$(date +%s.%N)
      "$bin/erp-setup" --conn "$run/erp.conn" --from-sqlite "$db" >/dev/null
      echo "$b $n copia --from-sqlite $(awk -v s="$s" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }') s"
    fi
  done
done

# The copies taken out of the books (before each run of the output register).
unbook() {
  local sql="DELETE FROM LVFARSIT WHERE ARSIT_NUM_NF >= '0100000001';
DELETE FROM LVFARSCD WHERE ARSCD_NUM_NF >= '0100000001';
DELETE FROM LVFARSHD WHERE ARSHD_NUM_NF >= '0100000001';
UPDATE VNDANFCD SET ANFCD_FLAG_RSCD = ' ' WHERE ANFCD_NUM_NOTA >= '0100000001';"
  if [ "$1" = sqlite ]; then sqlite3 "$work/$1-$2/erp.db" "$sql"; else pg -d "erp_grown_$2_$$" -c "$sql" >/dev/null; fi
}
# One measured run: prints its line and keeps the fastest elapsed time of
# the repetitions (the machine's other work only ever slows a run down).
measure() {
  local b=$1 n=$2 what=$3 r
  shift 3
  r=$(timed "$work/$b-$n/erp.conn" "$work/$b-$n" "$work/$b-$n/$what.txt" "$@")
  echo "$b $n $what $r"
  local best=${result[$b,$n,$what]:-}
  if [ -z "$best" ] || awk -v a="${r%% *}" -v b="$best" 'BEGIN { exit !(a < b) }'; then result[$b,$n,$what]=${r%% *}; fi
}
# The sizes alternate within each repetition, so a slower spell of the
# machine falls on both.
for rep in $(seq 1 "${ERP_BENCH_REPETITIONS:-3}"); do
  for n in "${sizes[@]}"; do
    last=$(printf '%010d' $((100000000 + n)))
    printf '%-80s%s%s%23s%s%s%60s' 'CONFERENCIA' N S '' 0100000001 "$last" '' >"$work/proof.par"
    printf '%-80s%s%8s%8s%s%s%s' 'LIVRO DE SAIDAS' 0 '' '' 1 0100000001 "$last" >"$work/number.par"
    for b in "${backends[@]}"; do
      run=$work/$b-$n
      measure "$b" "$n" SLSI0007 --params "$work/proof.par" --print "$run/prova.txt" SLSI0007
      unbook "$b" "$n"
      measure "$b" "$n" TXBI0003-numeros --params "$work/number.par" --print "$run/saidas-n.txt" TXBI0003
      unbook "$b" "$n"
      measure "$b" "$n" TXBI0003-datas --params "$work/date.par" --print "$run/saidas-d.txt" TXBI0003
      measure "$b" "$n" TXBI0001 --params "$root/schema/demo/sped/LVFLGEFD" --print "$run/efd-r.txt" TXBI0001
      # Every copy is declared in the file (its C100's NUM_DOC is 100000001 on).
      c100=$(awk -F'|' '$2 == "C100" && $9 + 0 > 100000000' "$run/sped/efd_122026.txt" | wc -l)
      [ "$c100" -eq "$n" ] || { echo "o arquivo fiscal de $b $n declara $c100 cópias, não $n" >&2; exit 1; }
    done
  done
done
first=${sizes[0]} last=${sizes[-1]}
for b in sqlite postgresql; do
  for p in SLSI0007 TXBI0003-numeros TXBI0003-datas TXBI0001; do
    [ -n "${result[$b,$first,$p]:-}" ] || continue
    awk -v b="$b" -v p="$p" -v f="${result[$b,$first,$p]}" -v l="${result[$b,$last,$p]}" -v k=$((last / first)) \
      'BEGIN { printf "%s %s: %s s -> %s s, %.1f vezes para %d vezes as notas\n", b, p, f, l, l / f, k }'
  done
done
