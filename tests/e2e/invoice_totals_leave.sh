#!/usr/bin/env bash
# The invoice header's totals window (F7) of the demo's invoice S 7300: a
# SUFRAMA rate typed and not saved, then Esc asks "Existem alterações não
# gravadas. Sair sem gravar?". N stays on the window with what was typed;
# S goes back to the header with the typing given up, so the invoice keeps
# its stored rate and the header is then left without a question. Opened
# again, the window shows the stored rate; a rate typed and saved with F5 is
# stored and the message names the invoice whose totals were saved.
#
# Usage: invoice_totals_leave.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
stored_rate="SELECT ANFCD_PERC_SUF FROM VNDANFCD WHERE ANFCD_TIPO_NOTA = 'S' AND ANFCD_NUM_NOTA = '0000007300'"
# The window's SUFRAMA rate as shown.
suframa_rate() { screen | grep -oE "% SUFRAMA *[0-9]+,[0-9]+" | tr -s ' ' || true; }

start_demo_trel "$trel" "$setup"
first_login_demo_admin
menu_option 14
see "Doc/Série"
keys Tab
see "F2=Consulta  F5=Gravar"
type_text "7300"
keys Tab
see "Agrícola Paulista"
step_ended

# ---- a SUFRAMA rate typed on the totals window, not saved
keys F7
see "Totais da Nota Fiscal"
step_ended
stored=$(screen | grep -F "% SUFRAMA")       # the stored rate as the window shows it
type_text "7"
keys Tab
step_ended
keys Escape
see "Existem alterações não gravadas. Sair sem gravar?"
keys n
gone "Sair sem gravar?"
see "Totais da Nota Fiscal"
[ "$(suframa_rate)" = "% SUFRAMA 7,00" ] || fail "a taxa digitada se perdeu: '$(suframa_rate)'"
keys Escape
see "Existem alterações não gravadas. Sair sem gravar?"
keys s
gone "Totais da Nota Fiscal"
see "Doc/Série"
expect_db_row "$stored_rate" "0"

# ---- opened again: the stored rate; left with nothing typed, no question
keys F7
see "Totais da Nota Fiscal"
step_ended
[ "$(screen | grep -F "% SUFRAMA")" = "$stored" ] || fail "a janela reaberta mostrou '$(suframa_rate)'"
keys Escape
gone "Totais da Nota Fiscal"
if shows "Sair sem gravar"; then fail "a janela sem alteração perguntou ao sair"; fi

# ---- typed and saved with F5: the message names what was saved
keys F7
see "Totais da Nota Fiscal"
step_ended
type_text "7"
keys Tab
step_ended
keys F5
see "TOTAIS DA NOTA FISCAL S 0000007300 GRAVADOS"
expect_db_row "$stored_rate" "7"
keys Escape
gone "Totais da Nota Fiscal"
if shows "Sair sem gravar"; then fail "a janela gravada perguntou ao sair"; fi
keys Escape
see "Nivel 01"
if shows "Sair sem gravar"; then fail "o cabeçalho sem alteração perguntou ao sair"; fi
keys F10
see "FIM DO TREL rc=0"
echo "ok: a janela de totais pergunta antes de perder o que foi digitado"
