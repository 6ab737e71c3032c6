// LKPW0008 receiving-note observations and its twin LKPW0030 (the note's
// additional-information lines): the data block of their screens
// "PGMS\LKP\LKPW0008" and "PGMS\LKP\LKPW0030".
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/LKP/window_frame.hpp"
#include "routines/LKP/LKPW0008.hpp"
#include "routines/LKP/LKPW0030.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0008 and LKPW0030, 5687 characters: the note's
// head as the reader returns it and its 99 observation rows.
struct NoteObservationsWindow : RecordBytes<NoteObservationsWindow> {
    WindowHead head;            //    0
    Text<1> call_mode;          //  162 copy of the caller's START-MODE
    Num<10> note_number;        //  163 key, positions 1-10
    Text<1> supplier_type;      //  173
    Num<5> supplier_code;       //  174
    Text<3> invoice_kind;       //  179 the supplier's invoice type
    Text<3> invoice_series;     //  182
    Text<10> invoice_number;    //  185
    Num<15> supplier_cgc;       //  195
    Num<11> supplier_cpf;       //  210
    Text<1> tax_id_kind;        //  221 which of the two tax numbers applies
    Text<20> supplier_name;     //  222 short name
    Text<5445> rows;            //  242 99 rows of 55: row n is observation line n
};
static_assert(sizeof(NoteObservationsWindow) == 5687);
static_assert(offsetof(NoteObservationsWindow, note_number) == 163);
static_assert(offsetof(NoteObservationsWindow, rows) == 242);

inline constexpr std::string_view kNoteObservationsScreenset = "PGMS\\LKP\\LKPW0008";
inline constexpr std::string_view kNoteObservationsPath = routines::LKPW0008;
inline constexpr std::string_view kNoteInformationScreenset = "PGMS\\LKP\\LKPW0030";
inline constexpr std::string_view kNoteInformationPath = routines::LKPW0030;

}  // namespace erp::lkp
