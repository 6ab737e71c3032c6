#!/usr/bin/env bash
# The fiscal-file parameter screen as a person uses it from the demo menu
# (option 20): a period, the inventory date and the text file's path typed,
# F5 generates; the submit runs the fiscal-file run TXBI0001 on the record
# LVFLGEFD, which writes the SPED file at the path typed (period and layout
# version 018 of 2024 in its 0000 line, 9999 last) and deletes the record.
# Opened again, the screen shows the stored path.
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
# Before the run the screen says which books of the period were not run
# and why (the fixture's month was never booked; its invoice has no fiscal
# code for the books): each box is closed with Enter.
see "Livro de Registro de Saídas: 1 nota(s) do período fora do livro: 1 sem"
keys Enter
gone "fora do livro"
step_ended
if shows "Registro de Inventário não gerado"; then
  keys Enter
  gone "Registro de Inventário não gerado"
fi
see "gravado em"
[ -s "$text_file" ] || fail "o arquivo fiscal não foi gravado em $text_file"
keys Enter
gone "gravado em"

# ---- the file the run wrote: the period and layout version 018 (2024) in
# 0000, CR LF line ends, 9999 counting every line; the record is gone
first=$(head -n 1 "$text_file")
[[ "$first" == "|0000|018|0|01032024|31032024|"* ]] || fail "linha 0000: '$first'"
[[ "$first" == *$'\r' ]] || fail "a linha não termina em CR LF"
lines=$(wc -l < "$text_file")
[ "$(tail -n 1 "$text_file")" = $'|9999|'"$lines"$'|\r' ] || fail "9999: '$(tail -n 1 "$text_file")' para $lines linhas"
! grep -l -F -- "$text_file" "$work"/tmp/* 2>/dev/null || fail "o registro de parâmetros ficou em $work/tmp"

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
