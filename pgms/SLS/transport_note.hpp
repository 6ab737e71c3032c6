// The invoice's transport note (ANFCD_OBS_TRNS, 55 characters) as the
// invoice header screen fills it: the vehicle's plate in its first seven
// characters and a blank after it, the plate's state in the ninth and
// tenth, and from the eleventh the carrier's RNTC (its first 20) or a free
// remark (the other 45).
#pragma once

#include <string_view>

namespace erp::sls {

// The plate, as the NF-e and the text layout state it.
inline std::string_view transport_plate(std::string_view note) { return note.substr(0, 7); }
// The plate with the blank after it, as the header and the printed invoice
// show it.
inline std::string_view transport_plate_column(std::string_view note) { return note.substr(0, 8); }
// The plate and its state: a note blank there names no vehicle.
inline std::string_view transport_vehicle(std::string_view note) { return note.substr(0, 10); }
inline std::string_view transport_plate_state(std::string_view note) { return note.substr(8, 2); }
inline std::string_view transport_rntc(std::string_view note) { return note.substr(10, 20); }
inline std::string_view transport_remark(std::string_view note) { return note.substr(10, 45); }

}  // namespace erp::sls
