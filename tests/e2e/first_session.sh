#!/usr/bin/env bash
# The first session of the demo administrator, as a person at a terminal
# sees it: the login, the password change it forces, the menu, a program
# started from the menu and closed, a submenu and back, the log-off; then a
# second run on the same database logs in with the new password.
#
# Usage: first_session.sh TREL erp-setup
set -euo pipefail
trel=$1
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

"$setup" --sqlite "$work/erp.db" --demo --conn "$work/erp.conn" >/dev/null

start() {
  "$tmux" -S "$sock" -f /dev/null new-session -d -s erp -x 80 -y 24 \
    "env ERP_CONNECTION_FILE='$work/erp.conn' '$trel'; echo \"FIM DO TREL rc=\$?\"; sleep 60"
}

# ---- first run: the login
start
see "TEREL - Conexão ao Sistema - Versão"
see "Matrícula"
see "Informe a Fonte de Dados de Sistema para conexão"   # help line of the first field
keys Tab
see "Digite a Matrícula de Acesso ao Sistema"
type_text "admin12345678901234"                            # 19 characters: the field takes 15
keys BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace
keys Tab
see "Digite a Senha de Segurança de Acesso ao Sistema"
keys Enter

# ---- the password has expired: the change
see "Troca de Senha"
see "ADMIN"                                               # typed in small letters, taken in capitals
see "Administrador do Sistema"
type_text "segredo1"
keys Enter
see "Redigite a Nova Senha de Acesso ao Sistema"
type_text "segredo2"
keys Enter
see "Senha para conferência esta diferente da senha nova"
keys BSpace
type_text "1"
keys Enter

# ---- the menu
see "TEREL - Indústria Demonstração Ltda"
see "Versão"
see "Nivel 01"
see "Relatórios em Batch do Sistema"
see "F10=Sair"
# a submenu and back
keys Enter
see "Nivel 02"
see "Ajuda do Seletor"
see "Programa Suspenso"
keys Down Enter
see "Opção não Disponível no Momento"                     # an option switched off: the message line
keys Escape
see "Nivel 01"
gone "Opção não Disponível no Momento"
# start a program: the batch-report window of this installation says it is not available here
keys Home Down Enter                                      # the second option of the level
see "| Opção não Disponível no Momento"                   # in the program's message box
keys Enter
gone "| Opção não Disponível no Momento"
see "Nivel 01"
# log off
keys F10
see "FIM DO TREL rc=0"
end_terminal

# ---- second run on the same database: the new password, straight to the menu
start
see "Matrícula"
keys Tab
type_text "ADMIN"
keys Tab
type_text "SEGREDO1"
keys Enter
see "Nivel 01"
gone "Troca de Senha"
keys F10
see "FIM DO TREL rc=0"
echo "ok: primeira sessão no terminal"
