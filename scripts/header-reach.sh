#!/usr/bin/env bash
# How many compile steps of the release build (target erp-apps, what
# scripts/setup.sh builds) a touch of a header rebuilds, and what share of
# the build's compile time those steps take.
# Usage: scripts/header-reach.sh HEADER...   (paths from the source tree,
#          e.g. runtime/db/runner.hpp routines/CHK/CHK00250.hpp)
#        scripts/header-reach.sh --top N     the N headers that reach most
#
# The steps are the release build's objects (build/release is configured
# when it is not). What each step reads comes from a build's dependency
# log, which holds a step only once that build has compiled it: the debug
# tree (build/debug) by default, whose unity units are the release
# build's, file for file, so no release build is needed. Another tree:
# DEPS_DIR=build/release scripts/header-reach.sh ...
# A header reached by one file of a unity unit rebuilds the whole unit,
# and the unit's log says so: every step is counted once.
# The time of a step is the one the same tree's build log (.ninja_log)
# gives for its last compile; a step taken from the compiler cache logs
# the cache's time, not the compiler's, so the shares mean most for a tree
# whose steps were compiled (built with CCACHE_DISABLE=1, or the first
# build that filled the cache).
set -euo pipefail
cd "$(dirname "$0")/.."
release_dir=${RELEASE_DIR:-build/release}
deps_dir=${DEPS_DIR:-build/debug}

top=0
if [ "${1:-}" = --top ]; then
  top=${2:?"--top quer um número"}
  shift 2
fi
if [ "$top" -eq 0 ] && [ $# -eq 0 ]; then
  sed -n '2,6s/^# \{0,1\}//p' "$0" >&2
  exit 2
fi
for h in "$@"; do
  [ -f "$h" ] || { echo "header-reach: $h não existe" >&2; exit 2; }
done

[ -f "$release_dir/build.ninja" ] || cmake --preset release >/dev/null
[ -f "$deps_dir/build.ninja" ] || {
  echo "header-reach: $deps_dir não está configurado (cmake --preset debug)" >&2; exit 2; }
mapfile -t steps < <(ninja -C "$release_dir" -t inputs erp-apps | grep '\.o$')

# ninja names each read file relative to the build folder: a source file is
# ../../<path>; generated files (the unity units) stay inside the build.
up=$(realpath --relative-to="$deps_dir" .)
ninja -C "$deps_dir" -t deps "${steps[@]}" | awk -v up="$up/" -v tree="$deps_dir" -v top="$top" -v total="${#steps[@]}" -v wanted="$*" '
  BEGIN {
    n = split(wanted, w, " ")
    # The build log: start, end (milliseconds), mtime, output, hash; the
    # last line of an output is its last compile.
    log_file = tree "/.ninja_log"
    while ((getline line < log_file) > 0) {
      if (line ~ /^#/) continue
      split(line, c, "\t")
      took[c[4]] = c[2] - c[1]
    }
  }
  /^[^ ].*: #deps/ {
    step = $1; sub(/:$/, "", step)
    if ($0 ~ /VALID/ && $0 !~ /STALE/) { logged[step] = 1; all_time += took[step] }
    next
  }
  /^    / {
    f = $1
    if (index(f, up) != 1) next
    f = substr(f, length(up) + 1)
    if (f !~ /\.(hpp|h)$/) next
    if (!((f SUBSEP step) in seen)) { seen[f, step] = 1; reach[f]++; time[f] += took[step] }
  }
  END {
    missing = 0
    for (s in logged) count++
    if (count < total) {
      printf "header-reach: o registro de dependências de %s tem %d dos %d passos; compile-os antes:\n  ninja -C %s $(ninja -C build/release -t inputs erp-apps | grep \x27\\.o$\x27)\n", tree, count, total, tree > "/dev/stderr"
      exit 3
    }
    if (all_time <= 0) all_time = 1
    if (top > 0) {
      for (f in reach) printf "%d\t%s\t%d\n", reach[f], f, int(100 * time[f] / all_time + 0.5) | "sort -rn -k1,1 -k2 | head -n " top " | awk -F\"\\t\" -v t=" total " \x27{ printf \"%-50s %4d de %d (%d %%), %d %% do tempo\\n\", $2, $1, t, int(100 * $1 / t + 0.5), $3 }\x27"
      exit 0
    }
    for (i = 1; i <= n; i++)
      printf "%-50s %4d de %d (%d %%), %d %% do tempo\n", w[i], reach[w[i]] + 0, total, int(100 * reach[w[i]] / total + 0.5), int(100 * time[w[i]] / all_time + 0.5)
  }'
