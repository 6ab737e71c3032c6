#!/usr/bin/env bash
# Installs what the build needs (Debian packages) and builds the project.
# Usage: scripts/setup.sh [debug|release]   (default: release)
#   debug    the sanitizer build with every test (what scripts/test.sh runs)
#   release  only the executables scripts/run.sh starts (target erp-apps)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

packages=(
  build-essential cmake ninja-build ccache lld pkg-config
  unixodbc unixodbc-dev odbc-postgresql libsqliteodbc
  sqlite3 libsqlite3-dev postgresql
  libfmt-dev libsodium-dev libncurses-dev libpugixml-dev libxml2-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev librapidcheck-dev tmux
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Instalando pacotes: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# ccache keys that do not depend on where this clone lies, so that a fresh
# clone in another folder (as CI makes) reuses what earlier builds compiled.
# The cache stays where ccache keeps it (~/.cache/ccache unless configured).
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}

targets=()
if [ "$preset" = release ]; then targets=(--target erp-apps); fi

cmake --preset "$preset" >/dev/null
# The build's processor time (compilers and linkers included) goes to the
# log, so a slower build shows in CI.
exec 3>&1 4>&2
TIMEFORMAT='%U %S %R'
times_taken=$( { time cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}" >&3 2>&4; } 2>&1 )
exec 3>&- 4>&-
read -r user_s sys_s wall_s <<<"$times_taken"
awk -v u="$user_s" -v s="$sys_s" -v r="$wall_s" -v p="$preset" \
  'BEGIN { printf "Compilação (%s): %.1f s de CPU (usuário %.1f + sistema %.1f), %.1f s decorridos\n", p, u + s, u, s, r }'
