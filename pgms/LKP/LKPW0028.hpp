// LKPW0028 qualifications of a resource: the data block of its screen
// "PGMS\LKP\LKPW0028".
#pragma once

#include <cstddef>

#include "pgms/LKP/window_frame.hpp"
#include "routines/LKP/LKPW0028.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0028, 2232 characters.
struct QualificationWindow : RecordBytes<QualificationWindow> {
    ListWindowHead head;       //    0
    Text<1> call_mode;         //  163 copy of the caller's START-MODE
    Num<9> position;           //  164 position counter
    Num<9> group_size;         //  173
    Num<9> loaded;             //  182 loaded-row count
    Num<2> current_row;        //  191 row (1 to 22) selected in the rows
    Text<15> resource;         //  193 key, positions 1-15
    Text<20> short_name;       //  208 the resource's short name
    Text<2> chosen;            //  228 the qualification handed back in 16-17
    Text<2002> rows;           //  230 22 rows of 91: code (2), revision date (8), description (80), one character
};
static_assert(sizeof(QualificationWindow) == 2232);
static_assert(offsetof(QualificationWindow, current_row) == 191);
static_assert(offsetof(QualificationWindow, resource) == 193);
static_assert(offsetof(QualificationWindow, chosen) == 228);
static_assert(offsetof(QualificationWindow, rows) == 230);

inline constexpr std::string_view kQualificationScreenset = "PGMS\\LKP\\LKPW0028";
inline constexpr std::string_view kQualificationPath = routines::LKPW0028;

}  // namespace erp::lkp
