#!/usr/bin/env bash
# The inventory-book request as a person uses it, from the demo menu (option
# 21): the date 31/12/2024 and kind 01 typed, the book generated
# with F5, seen to exist when the kind is chosen again, then deleted with F8
# after the question. The database is checked after each step.
# Where the inventory-book run is not built into this installation the
# submit answers "Opção Inválida": the run-parameter file left for it is
# checked instead, and a book of the date is stored by hand for the delete.
#
# Usage: inventory_screen.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
book="WHERE ARIHD_EMPRESA = '01' AND ARIHD_UNIDADE = 'MATRIZ  ' AND ARIHD_DATA_INV = '20241231'"

# Every key is typed only once the screen shows a text that the step before
# it draws last: keys typed while a program still works under its wait
# indicator are dropped, and the rows of a save are in the database before
# the program has left the statement.

start_demo_trel "$trel" "$setup"
first_login_demo_admin

menu_option 21
see "Data do inventário 00/00/0000"          # the menu shows the option's name too
type_text "31122024"
keys Tab
see "Existe N"                                # the date's book looked up
type_text "01"
keys Tab
see "Final do período"
gone "Inventário nesta data já existe"

# ---- generate
keys F5
generated() {
  screen | grep -qF "Opção Inválida" ||
    [ "$(db_row "SELECT COUNT(*) FROM LVFARIHD $book AND ARIHD_TIPO_INV = '01'")" = "1" ]
}
wait_for generated || true
if screen | grep -qF "Opção Inválida"; then
  # No run here: the request waits in its run-parameter file.
  request=$(grep -l "TXBP0002" "$work"/tmp/* 2>/dev/null | head -n 1 || true)
  [ -n "$request" ] || fail "nenhum arquivo de parâmetros com a requisição"
  grep -qF "ADMIN          TXBP00021" "$request" || fail "requisição sem matrícula e programa: $(cat "$request")"
  grep -qF "31122024REAL DOLAREURO 01" "$request" || fail "requisição sem data, moedas e tipo: $(cat "$request")"
  db_row "INSERT INTO LVFARIHD (ARIHD_EMPRESA, ARIHD_UNIDADE, ARIHD_DATA_INV, ARIHD_TIPO_INV)
       VALUES ('01', 'MATRIZ  ', '20241231', '01')" >/dev/null
else
  expect_db_row "SELECT COUNT(*) FROM LVFARIHD $book AND ARIHD_TIPO_INV = '01'" "1"
  see "Registro de inventário de 31/12/2024:"
fi

# ---- the book of the date and kind exists now
keys BTab BSpace BSpace
type_text "02"
keys Tab
see "Mudança tributação"
gone "Inventário nesta data já existe"
keys BTab BSpace BSpace
type_text "01"
keys Tab
see "Inventário nesta data já existe, será atualizado"

# ---- delete, after the question
keys F8
see "Excluir o registro de inventário desta data"
keys Escape
gone "Excluir o registro de inventário desta data"
expect_db_row "SELECT COUNT(*) FROM LVFARIHD $book" "1"
keys F8
see "Excluir o registro de inventário desta data"
keys Enter
gone "Excluir o registro de inventário desta data"
see "F5=Gerar"                                # the screen back after the delete
expect_db_row "SELECT COUNT(*) FROM LVFARIHD $book" "0"
expect_db_row "SELECT COUNT(*) FROM LVFARICD WHERE ARICD_DATA_INV = '20241231'" "0"
expect_db_row "SELECT COUNT(*) FROM LVFARITE WHERE ARITE_DATA_INV = '20241231'" "0"
see "Registro de Inventário"
keys Escape
see "Menu Nivel 01"

# ---- log off
keys F10
see "FIM DO TREL rc=0"
echo "ok: registro de inventário no terminal"
