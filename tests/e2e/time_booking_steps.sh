# Steps shared by the time-booking terminal scripts (sourced after
# tests/support/terminal.sh, logged in to the demo menu's first level).
# Every key waits for the text that the step before it draws last: keys
# typed while the program still works under its wait indicator are dropped.
#
# saved QUERY VALUE: waits until the database answers the value once the
# screen's save has committed (expect_db_row, by the name the booking
# scripts use).
saved() { expect_db_row "$1" "$2"; }

# book_until_operation MACHINE SHOWN DAY ORDER [END]: in the booking screen,
# by resource: the machine (its name SHOWN), DAY (DDMMYYYY) from 08:00 to
# END (HHMMSS, 11:30 when not given), shift 1, activity 001 and the order;
# the cursor then stands on the operation.
book_until_operation() {
  keys Tab
  type_text "$1"
  keys Tab
  see "$2"
  book_times "$3" "${5:-}"
  type_text "$4"
  keys Tab
}

# book_times DAY [END]: from the cursor on the start date, DAY (DDMMYYYY)
# from 08:00 to END (HHMMSS, 11:30 when not given), shift 1, activity 001;
# the cursor then stands on the order.
book_times() {
  type_text "$1"
  keys Tab
  type_text "080000"
  keys Tab
  see "Matrícula ADMIN"                    # the start time fills the end and the operator
  keys Tab
  type_text "${2:-113000}"
  keys Tab
  type_text "1"
  keys Tab
  type_text "001"
  keys Tab
  see "Atividade 001               USINAGEM"
}

# open_booking_screen: from the menu, the booking screen of the Produção
# submenu, by resource.
open_booking_screen() {
  menu_option 25
  see "Menu Nivel 02"
  keys Home                                # the submenu holds more rows than it shows
  see "Apontamento de Produção"
  menu_option 2
  see "Tipo (R/G) R"                       # the kind kept in the settings, read at the start
}

# book_press_time: from the menu, the booking screen of the Produção
# submenu; a time booked by resource on the demo press, 15/04/2024 from
# 08:00 to 11:30, shift 1, activity 001 on operation 20 of order 501,
# sub-centre USINAGEM, 12 pieces; F5 saves it.
book_press_time() {
  open_booking_screen

  # ---- by resource, the press, 15/04/2024 from 08:00 to 11:30 on order 501
  book_until_operation "PRENSA-01" "Prensa hidráulica 60 t" "15042024" "501"
  see "Suporte do motor soldado"
  type_text "20"
  keys Tab
  see "Já apontada         75,000"         # the operation's bookings so far, read with it
  see "Furação"
  type_text "USINAGEM"
  keys Tab
  see "Subcentro USINAGEM          Usinagem"
  keys Tab
  type_text "12"
  keys Tab
  keys F5
}
