#!/usr/bin/env bash
# Runs one terminal test of a build with every database step of the programs
# slowed (tests/support/slow_steps.c; SQLite only): a script that types a key
# before the screen shows that the step before it has ended fails at once,
# where on a loaded machine it fails once in many runs.
#
# Usage: slowed_terminal_test.sh BUILD_DIR TEST_NAME
#   SLOW_WRITE_MS (default 400) and SLOW_READ_MS (default 20) set the delays;
#   ERP_TERMINAL_WAIT (default here 40) bounds each wait of the script.
set -euo pipefail
build=$(cd "$1" && pwd)
name=$2
apps=$build/apps
command=$(grep -o "add_test(\[=\[$name\]=\] [^)]*" "$build/tests/e2e/CTestTestfile.cmake" |
  sed 's/^add_test(\[=\[[^]]*\]=\] //; s/"//g') || true
[ -n "$command" ] || { echo "no terminal test $name in $build" >&2; exit 2; }

slow=$(mktemp -d)
trap 'rm -rf "$slow"' EXIT
cc -shared -fPIC -O2 -o "$slow/slow_steps.so" "$(dirname "${BASH_SOURCE[0]}")/slow_steps.c" -ldl
# A folder of stand-ins: each program runs with the library preloaded; the
# set-up program stays as it is.
mkdir "$slow/apps"
for program in "$apps"/*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  base=${program##*/}
  if [ "$base" = erp-setup ]; then
    ln -s "$program" "$slow/apps/$base"
    continue
  fi
  cat > "$slow/apps/$base" <<WRAP
#!/bin/sh
export LD_PRELOAD="$slow/slow_steps.so"
export ASAN_OPTIONS="\${ASAN_OPTIONS:+\$ASAN_OPTIONS:}verify_asan_link_order=0"
export SLOW_WRITE_MS="\${SLOW_WRITE_MS:-400}" SLOW_READ_MS="\${SLOW_READ_MS:-20}"
exec "$program" "\$@"
WRAP
  chmod +x "$slow/apps/$base"
done
command=${command//"$apps/"/"$slow/apps/"}
tests_dir=$(sed -n 's/^# Source directory: //p' "$build/tests/e2e/CTestTestfile.cmake")
export ERP_SOURCE_DIR=${ERP_SOURCE_DIR:-${tests_dir%/tests/e2e}} TMUX_PROGRAM=${TMUX_PROGRAM:-tmux}
export ERP_TERMINAL_WAIT=${ERP_TERMINAL_WAIT:-40}
cd "$build/tests/e2e"
read -r -a words <<<"$command"  # the test's command, its words without blanks
"${words[@]}"
