#!/usr/bin/env bash
# The receiving-interface manager TLSP0002 as a person at a terminal starts
# it: the login (with the password change of the demo administrator's first
# login), the main window, the configuration dialog (folder and importer),
# an import run over a folder holding a file the importer refuses (the user
# is told where the report is), the print options, the clean-up dialog
# opened and left, the log-off; then a second start shows the configuration
# kept.
#
# Usage: interface_manager.sh TREL erp-setup   (TLSP0002 lies beside TREL)
set -euo pipefail
manager=$(dirname "$1")/TLSP0002
setup=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/terminal.sh"

"$setup" --sqlite "$work/erp.db" --demo --conn "$work/erp.conn" >/dev/null
mkdir -p "$work/tmp" "$work/xml"
printf '<?xml version="1.0"?><nada/>\n' >"$work/xml/RUIM.XML"

start() {
  "$tmux" -S "$sock" -f /dev/null new-session -d -s erp -x 80 -y 24 \
    "env ERP_CONNECTION_FILE='$work/erp.conn' ERP_TEMP_DIR='$work/tmp' '$manager'; echo \"FIM DO TLSP0002 rc=\$?\"; sleep 60"
}

# ---- the login and the password change
start
see "TEREL - Gerenciador de Interface de Recebimento"
see "Matrícula"
keys Tab
type_text "ADMIN"
keys Tab Enter
see "Troca de Senha"
type_text "segredo1"
keys Enter
type_text "segredo1"
keys Enter

# ---- the main window with the defaults of a first start
see "TEREL - Interface de Recebimento - Versão"
see "Pasta dos XML"
see "MTLI0011"
see "000300"
see "SYBASEANY"

# ---- the configuration: the folder and an importer that is not this system's
keys F9
see "TEREL - Configuração para Interface de Recebimento"
see "Importadores: MTLI0011 (NF-e e CT-e) ou ZELI0001 (CFDI)."
type_text "$work/xml"
keys Tab BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace
type_text "genp0004"                                     # taken in capitals
keys Enter Enter
see "Opção Inválida"
keys BTab BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace   # back to the importer
type_text "MTLI0011"
keys Enter Enter
gone "TEREL - Configuração para Interface de Recebimento"
see "000300"                                             # the interval as it was
see "Interface de Recebimento - Versão"

# ---- the folder check and the import run
keys F6
gone "Opção Inválida"
keys F5
see "| Relatório gerado em $work/tmp"
keys Enter
gone "| Relatório gerado em"
[ -f "$work/xml/ERRO/RUIM.XML" ] || fail "o arquivo recusado não foi para ERRO"

# ---- the print options: the option shown, the window stays
keys F8
see "| Opção de Impressão: 12"
keys Enter
gone "| Opção de Impressão"
see "Interface de Recebimento - Versão"

# ---- the clean-up dialog, opened and left
keys F11
see "TEREL - Limpeza dos Arquivos de Interfaces"
see "Data Limite"
see "Remove as notas da interface de recebimento até a data limite."
keys Escape
gone "Data Limite"
see "Interface de Recebimento - Versão"

# ---- the log-off
keys F10
see "FIM DO TLSP0002 rc=0"
"$tmux" -S "$sock" kill-server 2>/dev/null || true

# ---- a second start keeps the folder
sleep 0.2
start
see "Matrícula"
keys Tab
type_text "ADMIN"
keys Tab
type_text "segredo1"
keys Enter
see "Interface de Recebimento - Versão"
see "$work/xml"
keys F10
see "FIM DO TLSP0002 rc=0"
