#!/usr/bin/env bash
# The fiscal-file parameter screen as a person uses it from the demo menu
# (option 20): a period, the inventory date and the text file's path typed,
# F5 generates; the submit's answer shows (the fiscal-file run is not part
# of the installation yet: "Opção Inválida"), and the run-parameter file
# LVFLGEFD left in the temporary folder holds the record. Opened again, the
# screen shows the stored path.
#
# Usage: fiscal_file_screen.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

start_demo_trel "$trel" "$setup"
mkdir -p "$work/sped"
text_file="$work/sped/efd.txt"
first_login_demo_admin

open_fiscal_file() {
  menu_option 20
  see "Geração de Arquivo Magnético - SPEED Fiscal"
  see "Digite o Período Inicial"
}

# ---- the period, the inventory date and the path; F5 generates
open_fiscal_file
type_text "01032024"
keys Tab
type_text "31032024"
keys Tab
see "Limitar ao período"
keys Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab   # the codes and the blocks, to the inventory date
see "Digite a Data do Inventário"
type_text "31122023"
keys Tab Tab Tab Tab Tab                          # the options, to the text file
see "Digite o caminho e o nome do arquivo"
type_text "$text_file"
keys F5
see "Opção Inválida"

# ---- the record the run would read: period, layout version 018 (2024),
# blocks and options as offered, the inventory date and the path
parameters=$(grep -l -F -- "$text_file" "$work"/tmp/* || true)
[ -n "$parameters" ] || fail "nenhum arquivo de parâmetros com $text_file em $work/tmp"
# Positions counted in bytes: the record is Latin-1.
bytes() { head -n 1 "$parameters" | LC_ALL=C cut -b "$1"; }
[ "$(bytes 81-100)" = "10103202431032024018" ] || fail "período e versão no registro: '$(bytes 81-100)'"
[ "$(bytes 101-110)" = "0A00111111" ] || fail "códigos e blocos no registro: '$(bytes 101-110)'"
[ "$(bytes 112-121)" = "1311220231" ] || fail "opções do bloco H no registro: '$(bytes 112-121)'"
[ "$(bytes 122-132)" = "P1011000000" ] || fail "opções do bloco K no registro: '$(bytes 122-132)'"
[ "$(bytes 172-$((171 + ${#text_file})))" = "$text_file" ] || fail "caminho no registro: '$(bytes 172-240)'"

# ---- the path is kept for the next time
keys Escape
see "Nivel 01"
open_fiscal_file
see "$text_file"
keys Escape
see "Nivel 01"

# ---- log off
keys F10
see "FIM DO TREL rc=0"
echo "ok: parâmetros do arquivo fiscal no terminal"
