#!/usr/bin/env bash
# The user register as a person uses it, from the demo menu's Produção
# submenu: a new user created with menu selector 0001 is stored without a
# password; given the administrator's rights (by the test), the new user
# logs in and is led to the password change.
#
# Usage: user_register.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"
user="AMATR_MATRICULA = 'NOVO           '"

start_demo_trel "$trel" "$setup"
first_login_demo_admin

menu_option 25
see "Menu Nivel 02"
menu_option 7
see "F2=Consulta  F5=Gravar  F6=Ativar/Desativar"  # the key line, drawn once the screen is up

type_text "NOVO"
keys Tab
see "Ativo S"                       # the read of the new key: active by default
type_text "Novo Usuario"
keys Tab
type_text "Novo"
keys Tab
type_text "5"
keys Tab
type_text "0001"
keys Tab
see "F2=Consulta"                   # the selector checked, the cursor on Órgão
keys F5
expect_db_row "SELECT AMATR_NOME FROM GRLAMATR WHERE $user" "Novo Usuario"
expect_db_row "SELECT AMATR_SELETOR || AMATR_RENOVA || AMATR_STS_ATIVA FROM GRLAMATR WHERE $user" "000100000000S"
expect_db_row "SELECT COUNT(*) FROM GRLAMATR WHERE $user AND TRIM(AMATR_SENHA) = ''" "1"
expect_db_row "SELECT COUNT(*) FROM GRLAUSVL WHERE AUSVL_MATRICULA = 'NOVO           '" "1"

keys Escape
see "Menu Nivel 02"
keys F10
see "FIM DO TREL rc=0"

# ---- the new user, with the administrator's rights, logs in
"${SQLITE3_PROGRAM:-sqlite3}" "$work/erp.db" \
  "INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA) SELECT 'NOVO           ', ADIRE_PROGRAMA FROM GRLADIRE WHERE ADIRE_MATRICULA = 'ADMIN          '"
"$tmux" -S "$sock" kill-session -t erp
open_trel "$trel"
see "Matrícula"
keys Tab
type_text "NOVO"
keys Tab Enter
see "Troca de Senha"
type_text "segredo2"
keys Enter
type_text "segredo2"
keys Enter
see "Nivel 01"
keys F10
see "FIM DO TREL rc=0"
echo "ok: cadastro de usuários no terminal"
