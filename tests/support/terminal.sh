# Helpers of the terminal tests: a private tmux server in a temporary folder
# and the steps a person takes at it. Source this file; it sets $tmux, $work
# and $sock, removes both on exit, and defines:
#   screen            what the terminal shows now
#   fail TEXT         ends the test, printing the screen
#   see TEXT          waits until the screen shows TEXT (a fixed string)
#   gone TEXT         waits until the screen no longer shows TEXT
#   wait_for CMD...   waits until the command succeeds
#                     Each wait lasts at most $ERP_TERMINAL_WAIT seconds
#                     (default 180: a loaded two-core machine or a sanitizer
#                     build is slow, and a wait ends as soon as it is met)
#   keys KEY...       sends keys by name (Tab, Enter, F5 ...)
#   end_terminal      ends the terminal and waits until it has gone
#   type_text TEXT    types TEXT as it is
#   demo_database SETUP
#                     the demo database in $work, as SETUP --demo makes it
#                     (made once and copied)
#   start_demo_trel TREL SETUP
#                     sets up the demo database and starts TREL on it
#   first_login_demo_admin
#                     the demo administrator's first login and the password
#                     change it must make, up to the menu
#   first_login USER PASSWORD
#                     a first login at any program's login window, up to the
#                     program's own window
#   open_interface_manager TLSP0002
#                     starts the receiving-interface manager in the terminal
#   step_ended        waits until the program in the test's window waits
#                     for a key again (its main thread polls the terminal):
#                     for a step that draws nothing when it ends, once
#                     something else (a saved row) shows the step has begun
#   db_row SQL        runs SQL on the demo database (sqlite3, or
#                     $SQLITE3_PROGRAM) and prints its answer, trailing
#                     blanks cut
#   expect_db_row SQL TEXT
#                     waits until the database answers SQL with TEXT, else
#                     ends the test (a save's key returns before the program
#                     has written, so its rows are waited for as the screen is)
#   new_invoice_header
#                     from the demo menu, a new invoice header in "Nota
#                     Fiscal": its number left at 0, the customer's type C,
#                     up to the cursor on the customer's code
#   new_invoice_number
#                     the same from the cursor on the header's number
#   transfer_open_first_position
#                     in the stock transfer with a location chosen: its
#                     positions listed, the first (lot L001, 10 units) taken,
#                     the cursor on the exit document
#   transfer_first_position
#                     in the stock transfer with a location chosen: its
#                     positions listed, the first (lot L001, 10 units) taken,
#                     the cursor on the destination location
#   transfer_4_to_lot_l003
#                     from the destination location read: 4 units to lot
#                     L003, saved, the list read again
#   demo_sale_nature_and_type
#                     from the cursor on the header's nature: nature 5101
#                     and type V01 typed, up to the type read
#   save_demo_sale_header
#                     from the cursor on the header's nature: the demo's sale
#                     (nature 5101, type V01 with the customer's terms,
#                     transport 63) saved as invoice 101
#   new_demo_purchase_order
#                     from the purchase-order header's start read: a new
#                     order of type N to the demo supplier 00310 with buyer
#                     01, saved as 0000000101
#   item_delivery DATE QUANTITY
#                     in the deliveries window of a line without requisition
#                     just opened: a delivery of QUANTITY on DATE (need,
#                     contract and expected, DDMMYYYY), saved with F5
#   demo_supplier_invoices
#                     on the imported-invoice screen just opened: the demo
#                     supplier F 00010 named by its code and its imported
#                     invoices listed (F4)
#   pick_in_list TITLE WORDS ROW
#                     in the register list F2 opened (its title TITLE): the
#                     list narrowed by WORDS of the description and ROW, the
#                     row it then shows, taken with Enter
#
# Keys typed while a program is still at work under its own wait indicator
# (a start, an event that shows it) are dropped when it ends, as they are for
# a person: a script types its next key only once the screen shows a text
# that the step before draws last, never a text the screen showed already.
tmux=${TMUX_PROGRAM:-tmux}
# The stored paths (the demo's imported files among them) are bounded by
# their columns: with a long TMPDIR the test works in /tmp instead.
tmpdir=${TMPDIR:-}
if [ ${#tmpdir} -gt 20 ]; then work=$(mktemp -d /tmp/tmp.XXXXXXXXXX); else work=$(mktemp -d); fi
sock=$work/tmux.sock
trap '"$tmux" -S "$sock" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

screen() { "$tmux" -S "$sock" capture-pane -p -t erp; }
fail() {
  echo "FALHOU: $*"
  echo "----- tela -----"
  screen || true
  echo "----------------"
  exit 1
}
wait_budget=${ERP_TERMINAL_WAIT:-180}
# Runs the command until it succeeds or the wait budget is spent (measured
# by the clock, not by tries: a slow capture must not shorten the wait).
wait_for() {
  local deadline=$((SECONDS + wait_budget))
  while :; do
    "$@" && return 0
    ((SECONDS >= deadline)) && return 1
    sleep 0.1
  done
}
shows() { screen | grep -qF -- "$1"; }
hides() { ! screen | grep -qF -- "$1"; }
see() { wait_for shows "$1" || fail "a tela não mostrou: $1"; }
gone() { wait_for hides "$1" || fail "a tela ainda mostra: $1"; }
keys() { "$tmux" -S "$sock" send-keys -t erp "$@"; }
# Ends the test's terminal (its tmux server and the programs in it) and
# waits until its server has gone, so that a new terminal on the same
# socket starts afresh.
server_gone() { ! kill -0 "$1" 2>/dev/null; }
end_terminal() {
  local pid
  pid=$("$tmux" -S "$sock" display-message -p -t erp '#{pid}' 2>/dev/null) || pid=
  "$tmux" -S "$sock" kill-server 2>/dev/null || true
  [ -z "$pid" ] || wait_for server_gone "$pid" || fail "o terminal do teste não terminou"
}
type_text() { "$tmux" -S "$sock" send-keys -t erp -l -- "$1"; }
demo_supplier_invoices() {
  see "Recebimento de Notas Fiscais Eletrônicas"
  see "Busca (C/G/F) G"                      # the first start's search kind
  keys BSpace
  type_text "C"                              # by code
  keys Tab Tab Tab                           # to the partner type
  type_text "F"
  keys Tab
  type_text "10"
  keys Tab
  see "Aços Fornecedora"
  keys F4
}
pick_in_list() {
  see "$1"
  see "Enter=Escolher"
  keys Tab                                 # to the description's filter
  type_text "$2"
  keys Tab                                 # the list narrowed to it, the row chosen
  see "$3"
  step_ended                               # the narrowing read has ended: Enter is not lost to it
  keys Enter
  gone "Enter=Escolher"
}
# Opens option N of the demo menu's first level: from the first row, N-1
# rows down, Enter.
menu_option() {
  local n=$1
  keys Home
  while ((n > 1)); do keys Down; n=$((n - 1)); done
  keys Enter
}
# TREL in the test's terminal, on the test's connection file.
open_trel() {
  local trel=$1
  "$tmux" -S "$sock" -f /dev/null new-session -d -s erp -x 80 -y 24 \
    "env ERP_CONNECTION_FILE='$work/erp.conn' ERP_TEMP_DIR='$work/tmp' '$trel'; echo \"FIM DO TREL rc=\$?\"; sleep 60"
}
start_demo_trel() {
  local trel=$1 setup=$2
  demo_database "$setup"
  mkdir -p "$work/tmp"
  open_trel "$trel"
}
# The demo database in $work (erp.db, erp.conn and the demo's imported files
# in importacao/), as `SETUP --sqlite $work/erp.db --demo --conn
# $work/erp.conn` makes it. Loading the demo costs seconds in the sanitizer
# build, so SETUP makes it once, in a folder beside $work whose name tells
# the setup program, the schema/ files and the day apart; each test copies
# it and points its connection file at $work's database. The interface rows
# stay as installed: their files' paths are relative to the connection
# file's folder, and TREL runs from another folder (the test's own), as
# scripts/run.sh starts it from the clone's root with the connection file in
# var/. Without ERP_SOURCE_DIR, or when another process is making the copy,
# SETUP makes the database in $work itself.
demo_database() {
  local setup=$1 key cache
  if [ -n "${ERP_SOURCE_DIR:-}" ]; then
    key=$({ stat -L -c '%d %i %s %Y' "$setup"; date +%F
            find "$ERP_SOURCE_DIR/schema" -type f -print0 | sort -z | xargs -0 md5sum; } | md5sum)
    cache=$(dirname "$work")/e2e.${key:0:10}
    if [ ! -e "$cache/pronto" ] && mkdir "$cache" 2>/dev/null; then
      chmod 700 "$cache"
      if ! "$setup" --sqlite "$cache/erp.db" --demo --conn "$cache/erp.conn" >/dev/null; then
        rm -rf "$cache"
        return 1
      fi
      touch "$cache/pronto"
    fi
    if [ -e "$cache/pronto" ]; then
      cp -p "$cache/erp.db" "$work/erp.db"
      cp -Rp "$cache/importacao" "$work/importacao"
      (umask 077 && sed "s|^database=$cache/|database=$work/|" "$cache/erp.conn" >"$work/erp.conn")
      return
    fi
  fi
  "$setup" --sqlite "$work/erp.db" --demo --conn "$work/erp.conn" >/dev/null
}
# A demo user's first login at a program's login window: the user, no
# password, and the password change a first login must make. The program's
# own window follows.
first_login() {
  local user=$1 password=$2
  see "Matrícula"
  keys Tab
  type_text "$user"
  keys Tab Enter
  see "Troca de Senha"
  type_text "$password"
  keys Enter
  type_text "$password"
  keys Enter
}
# A demo user's first login: the password change, then the menu.
first_login_demo() {
  first_login "$1" "$2"
  see "Nivel 01"
}
first_login_demo_admin() { first_login_demo ADMIN segredo1; }
# The demo administrator logging in again after a first login: a new TREL in
# the test's terminal, the user and the password chosen then, the menu.
login_demo_admin_again() {
  local trel=$1
  end_terminal
  open_trel "$trel"
  see "Matrícula"
  keys Tab
  type_text "ADMIN"
  keys Tab
  type_text "segredo1"
  keys Enter
  see "Nivel 01"
}
# A new receiving note's header from the demo menu (option 9): number 0,
# the demo supplier F 00010 with its note type, series and nature, the
# supplier's invoice number given, issued 04/03/2024 and arrived 31/03/2024
# (the day the demo's costs close); it ends with the cursor on the arrival
# time.
new_demo_note_header() {
  local invoice=$1
  keys Home Down Down Down Down Down Down Down Down Enter
  see "Nota de Recebimento de Materiais"
  type_text "0"
  keys Tab
  see "Chave NF-e 00 0000 00000000000000 00 000"   # the new note's blank key, drawn after its read
  keys Tab                                   # supplier type F as offered
  type_text "10"
  keys Tab
  see "Natureza 1102"
  keys Tab Tab Tab                           # CNPJ, note type, series
  type_text "$invoice"
  keys Tab
  type_text "04032024"
  keys Tab
  type_text "31032024"
  keys Tab                                   # to the arrival time
}
# The receiving-interface manager TLSP0002 in the test's terminal, on the
# test's connection file; it starts at its own login.
open_interface_manager() {
  local manager=$1
  "$tmux" -S "$sock" -f /dev/null new-session -d -s erp -x 80 -y 24 \
    "env ERP_CONNECTION_FILE='$work/erp.conn' ERP_TEMP_DIR='$work/tmp' '$manager'; echo \"FIM DO TLSP0002 rc=\$?\"; sleep 60"
}
# A second person's TREL in a second window of the test's terminal; `at`
# chooses the window the next steps go to ("erp" is the first, "second" this).
start_second_trel() {
  local trel=$1
  "$tmux" -S "$sock" new-window -d -t erp:1 -n second \
    "env ERP_CONNECTION_FILE='$work/erp.conn' ERP_TEMP_DIR='$work/tmp' '$trel'; echo \"FIM DO TREL rc=\$?\"; sleep 60"
}
at() { "$tmux" -S "$sock" select-window -t "erp:$1"; }
db_row() { "${SQLITE3_PROGRAM:-sqlite3}" "$work/erp.db" "$1" | sed 's/ *$//'; }
waits_for_key() {
  local shell pid
  shell=$("$tmux" -S "$sock" display-message -p -t erp '#{pane_pid}')
  pid=$(cat "/proc/$shell/task/$shell/children" 2>/dev/null) || return 1
  pid=${pid%% *}  # the program the pane's shell started (its only child)
  [ -n "$pid" ] && grep -q poll "/proc/$pid/wchan" 2>/dev/null
}
step_ended() { wait_for waits_for_key || fail "o programa não voltou a esperar uma tecla"; }
db_answers() { [ "$(db_row "$1")" = "$2" ]; }
expect_db_row() { wait_for db_answers "$1" "$2" || fail "o banco respondeu '$(db_row "$1")' e não '$2' a: $1"; }
# The invoice header's first fields, from the demo menu (option 14): the
# number left at 0 for the next one, the customer's type C; it ends with the
# cursor on the customer's code.
new_invoice_header() {
  menu_option 14
  see "Doc/Série"                            # the header screen, not the menu's own "Nota Fiscal"
  keys Tab
  see "F2=Consulta  F5=Gravar"               # the number's keys
  new_invoice_number
}
# From the cursor on the header's number: 0 for the next one, then the
# customer's type C; it ends with the cursor on the customer's code.
new_invoice_number() {
  type_text "0"
  keys Tab
  see "EMITIDA"
  see "F4=Lista  F5=Gravar"                  # the customer's type took the cursor
  type_text "C"
  keys Tab
  see "F7=Ficha"                             # and then its code
}
# From the cursor on the header's nature: nature 5101 and type V01 typed
# over what the customer proposes; it ends with the type read.
demo_sale_nature_and_type() {
  see "F2=Consulta  F5=Gravar"               # the cursor on the nature
  keys BSpace BSpace BSpace BSpace
  type_text "5101"
  keys Tab
  see "VENDA DE PRODUÇÃO DO ESTABELECIMENTO"   # the nature register's text
  keys BSpace BSpace BSpace
  type_text "V01"
  keys Tab
  see "Tipo oper. V01       Venda"
}
# The header's sale terms, from the cursor on the nature: nature 5101 and
# type V01, the customer's payment and delivery terms kept, transport way
# 63; F5 saves it as the demo's next invoice, 101.
save_demo_sale_header() {
  demo_sale_nature_and_type
  see "30/60/90 dias"                        # the customer's payment terms
  keys Tab Tab                               # and delivery terms, proposed
  see "F2=Consulta  F4=Lista  F5=Gravar"     # the cursor on the transport way
  type_text "63"
  keys Tab
  see "Rodoviário"
  see "F3=Sobre  Esc=Sair"                   # the cursor on the carrier, its keys on one row
  keys F5
  see "Número 0000000101"
  see "Nota fiscal gravada."                 # drawn after the number
}
# The stock transfer with its location (and item) given: F4 lists the
# positions, the first (lot L001, 10 units) is taken for the transfer, and
# the cursor goes to the destination location.
transfer_open_first_position() {
  keys F4
  see "L002"
  see "10,000"
  keys Tab                                   # from the item to the list
  see "Enter=Transferir  F4=Listar  F6=Impressão  F7=Imprimir  F8=Excluir linha"
  keys Enter                                 # row 1: lot L001, 10 units
  see "Doc. saída"
}
transfer_first_position() {
  transfer_open_first_position
  keys Tab Tab Tab Tab Tab Tab Tab           # to the destination location
}
# From the destination location read: 4 of the 10 units to lot L003, saved;
# the position left with 6 is seen in the list read again.
transfer_4_to_lot_l003() {
  keys BSpace BSpace BSpace BSpace BSpace BSpace
  type_text "L003"
  keys Tab Tab Tab                           # past the applications' project, to the quantity
  see "Transferir              10"           # the quantity as it is edited
  keys DC
  type_text "4"
  keys F5
  see "Localização"
  see "6,000"                                # the list read again after the save
}
# A new purchase order of the demo supplier, from its header's start read.
new_demo_purchase_order() {
  type_text "N"
  keys Tab
  type_text "0"
  keys Tab
  see "Modo I"
  keys Tab                                   # from Emissão to Fornecedor
  type_text "310"
  keys Tab
  see "Aços Paulista"
  keys Tab
  type_text "01"
  keys Tab
  see "Comprador 01  Ana Souza"
  keys F5
  see "0000000101"
  see "Modo A"
}
# A delivery of a line without requisition, from its deliveries window.
item_delivery() {
  local date=$1 quantity=$2
  see "Linha da OC sem RC"
  see "Necessidade 00/00/0000"
  keys BTab BTab BTab BTab                   # from the grid back to Necessidade
  type_text "$date"
  keys Tab
  type_text "$date"
  keys Tab
  type_text "$date"
  keys Tab
  type_text "$quantity"
  keys Tab
  keys F5                                    # Tab left Quantidade for the grid
}
