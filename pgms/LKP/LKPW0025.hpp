// LKPW0025 additions of an import declaration: the data block of its
// screen "PGMS\LKP\LKPW0025".
#pragma once

#include <cstddef>

#include "pgms/LKP/LKPW0024.hpp"
#include "routines/LKP/LKPW0025.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0025, 1844 characters.
struct ImportAdditionsWindow : RecordBytes<ImportAdditionsWindow> {
    ListWindowHead head;       //    0
    Text<1> call_mode;         //  163 copy of the caller's START-MODE
    Num<9> position;           //  164 position counter
    Num<9> group_size;         //  173
    Num<9> loaded;             //  182 loaded-row count
    Num<2> current_row;        //  191 row (1 to 22) selected in the rows
    InvoiceLineHeader invoice; //  193
    Text<15> declaration;      //  377 key, positions 126-140
    Text<1452> rows;           //  392 22 rows of 66
};
static_assert(sizeof(ImportAdditionsWindow) == 1844);
static_assert(offsetof(ImportAdditionsWindow, invoice) == 193);
static_assert(offsetof(ImportAdditionsWindow, declaration) == 377);
static_assert(offsetof(ImportAdditionsWindow, rows) == 392);

inline constexpr std::string_view kImportAdditionsScreenset = "PGMS\\LKP\\LKPW0025";
inline constexpr std::string_view kImportAdditionsPath = routines::LKPW0025;

}  // namespace erp::lkp
