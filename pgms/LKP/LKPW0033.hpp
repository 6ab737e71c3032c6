// LKPW0033 documents referenced by a receiving note: the data block of its
// screen "PGMS\LKP\LKPW0033".
#pragma once

#include <cstddef>

#include "pgms/LKP/window_frame.hpp"
#include "routines/LKP/LKPW0033.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0033, 3491 characters.
struct ReferencedDocumentsWindow : RecordBytes<ReferencedDocumentsWindow> {
    ListWindowHead head;       //    0
    Text<1> call_mode;         //  163 copy of the caller's START-MODE
    Num<9> position;           //  164 position counter
    Num<9> group_size;         //  173
    Num<9> loaded;             //  182 loaded-row count
    Num<2> current_row;        //  191 row (1 to 22) selected in the rows
    Num<10> note;              //  193 key, positions 1-10
    Text<1> supplier_type;     //  203 the note's header, from "INICIALIZA"
    Num<5> supplier;           //  204
    Text<3> invoice_type;      //  209
    Text<3> invoice_series;    //  212
    Text<10> invoice_number;   //  215
    Text<7> screen_fields;     //  225 the screen's own
    Num<15> cgc;               //  232
    Num<11> cpf;               //  247
    Text<1> cgc_cpf;           //  258 which of the two applies
    Text<20> short_name;       //  259
    Text<3212> rows;           //  279 22 rows of 146
};
static_assert(sizeof(ReferencedDocumentsWindow) == 3491);
static_assert(offsetof(ReferencedDocumentsWindow, current_row) == 191);
static_assert(offsetof(ReferencedDocumentsWindow, note) == 193);
static_assert(offsetof(ReferencedDocumentsWindow, cgc) == 232);
static_assert(offsetof(ReferencedDocumentsWindow, rows) == 279);

inline constexpr std::string_view kReferencedDocumentsScreenset = "PGMS\\LKP\\LKPW0033";
inline constexpr std::string_view kReferencedDocumentsPath = routines::LKPW0033;

}  // namespace erp::lkp
