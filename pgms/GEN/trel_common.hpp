// Pieces the main program and the connection administrator share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pgms/common/date_text.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/field.hpp"

namespace erp::gen {

// The server's date and time as STDR0033 gives them (year, month, day,
// hours, minutes, seconds in the first 14 characters) into a screen's date
// (day, month, year) and time. A stamp that is not digits changes nothing.
inline void show_date_time(const Text<21>& stamp, Num<8>& date_dmy, Num<6>& time) {
    const std::string_view st = stamp.view();
    if (st.substr(0, 14).find_first_not_of("0123456789") != std::string_view::npos) return;
    move(date_dmy, Text<8>(ymd_to_dmy(pgms::stamp_ymd(st))));
    move(time, Text<6>(pgms::stamp_time(st)));
}

// The command line of a menu option that is an outside command (its 40
// characters). Without the marker "&TRLF" at positions 1 to 36 the line is
// the command itself. With it, the last such marker's "&" becomes ";", the
// command is cut at its first ";" and followed by a blank, the
// configuration file named after the connection code (up to its first
// blank, then ".INI", in 20 characters), the company, eight blanks and the
// USER-ID. Empty when the connection code or the USER-ID holds anything
// but letters, digits, "_", "-" and ".": they become arguments of a program.
std::optional<Text<255>> command_line(const Text<40>& command, std::string_view connection_code,
                                      const Text<2>& company, const Text<15>& user);

}  // namespace erp::gen
