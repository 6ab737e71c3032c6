# Helpers of the terminal tests: a private tmux server in a temporary folder
# and the steps a person takes at it. Source this file; it sets $tmux, $work
# and $sock, removes both on exit, and defines:
#   screen            what the terminal shows now
#   fail TEXT         ends the test, printing the screen
#   see TEXT          waits (up to 30 s, for slow sanitizer builds) until the
#                     screen shows TEXT (a fixed string)
#   gone TEXT         waits until the screen no longer shows TEXT
#   keys KEY...       sends keys by name (Tab, Enter, F5 ...)
#   type_text TEXT    types TEXT as it is
#   start_demo_trel TREL SETUP
#                     sets up the demo database and starts TREL on it
#   first_login_demo_admin
#                     the demo administrator's first login and the password
#                     change it must make, up to the menu
#   db_row SQL        runs SQL on the demo database (sqlite3, or
#                     $SQLITE3_PROGRAM) and prints its answer, trailing
#                     blanks cut
#   expect_db_row SQL TEXT
#                     ends the test unless the database answers SQL with TEXT
tmux=${TMUX_PROGRAM:-tmux}
work=$(mktemp -d)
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
see() {
  local text=$1 i
  for i in $(seq 1 300); do
    screen | grep -qF -- "$text" && return 0
    sleep 0.1
  done
  fail "a tela não mostrou: $text"
}
gone() {
  local text=$1 i
  for i in $(seq 1 300); do
    screen | grep -qF -- "$text" || return 0
    sleep 0.1
  done
  fail "a tela ainda mostra: $text"
}
keys() { "$tmux" -S "$sock" send-keys -t erp "$@"; }
type_text() { "$tmux" -S "$sock" send-keys -t erp -l -- "$1"; }
# Opens option N of the demo menu's first level: from the first row, N-1
# rows down, Enter.
menu_option() {
  local n=$1
  keys Home
  while ((n > 1)); do keys Down; n=$((n - 1)); done
  keys Enter
}
start_demo_trel() {
  local trel=$1 setup=$2
  "$setup" --sqlite "$work/erp.db" --demo --conn "$work/erp.conn" >/dev/null
  mkdir -p "$work/tmp"
  "$tmux" -S "$sock" -f /dev/null new-session -d -s erp -x 80 -y 24 \
    "env ERP_CONNECTION_FILE='$work/erp.conn' ERP_TEMP_DIR='$work/tmp' '$trel'; echo \"FIM DO TREL rc=\$?\"; sleep 60"
}
first_login_demo_admin() {
  see "Matrícula"
  keys Tab
  type_text "ADMIN"
  keys Tab Enter
  see "Troca de Senha"
  type_text "segredo1"
  keys Enter
  type_text "segredo1"
  keys Enter
  see "Nivel 01"
}
db_row() { "${SQLITE3_PROGRAM:-sqlite3}" "$work/erp.db" "$1" | sed 's/ *$//'; }
expect_db_row() {
  local got
  got=$(db_row "$1")
  [ "$got" = "$2" ] || fail "o banco respondeu '$got' e não '$2' a: $1"
}
