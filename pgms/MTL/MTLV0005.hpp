// MTLV0005, the reader of the returns-by-lot screen MTLP0005: its call
// path, its parameter tail, LOT-TABLE as the reader fills it and the screen
// edits it, and the statements it runs (for the tests).
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/LKP/reader_frame.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/MTL/MTLV0005.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl {

inline constexpr std::string_view kMtlv0005Path = routines::MTLV0005;

// Parameters, counted from 1: the operation, the note and its line, the
// line's twelve fields, the invoice (type, number, line), the invoice
// line's seven fields, LOT-COUNT and LOT-TABLE, then USER-ID, CALLER-ID,
// RECORD-MODE and RESULT-CODE before the session fields.
inline constexpr std::size_t kMtlv0005Parameters = 36;
inline constexpr lkp::NoteTail kMtlv0005Tail{28, 29, 30, 31};

// One row of LOT-TABLE, 60 bytes: a lot of the invoice line. An empty row
// holds blanks in the lot and the mode and zeros in the quantities.
struct ReturnLotRow {
    Text<15> lot;           //  0 LOT-NUMBER
    Num<8, 3> invoiced;     // 15 LOT-INVOICED-QUANTITY, without sign
    Num<8, 3> returned;     // 26 LOT-RETURNED-QUANTITY, on every note
    Num<8, 3> balance;      // 37 LOT-BALANCE-QUANTITY, never below zero
    Num<8, 3> this_line;    // 48 LOT-NRM-QUANTITY, on this note line
    Text<1> mode;           // 59 LOT-ROW-MODE: "I" no return row of this note line, "A" one

    bool without_return_row() const { return mode.view() == "I"; }
};
static_assert(sizeof(ReturnLotRow) == 60);
static_assert(offsetof(ReturnLotRow, mode) == 59);

inline constexpr std::size_t kReturnLotRows = 50;

struct ReturnLotTable : RecordBytes<ReturnLotTable> {
    ReturnLotRow rows[kReturnLotRows];
};
static_assert(sizeof(ReturnLotTable) == 3000);

// "LINHA-NRM": the note line with its item and fiscal code.
db::SqlBuilder return_line_statement(lkp::Reading& r);
// "NUMERO-NFF": the note's reference to the invoice.
db::SqlBuilder invoice_reference_statement(lkp::Reading& r);
// "LINHA-NFF": the invoice line.
db::SqlBuilder invoice_line_statement(lkp::Reading& r);
// "MONTA-DEV-NFF": the invoice line's lots, every note's returns of them
// and this note line's returns, tagged "1", "2" and "3".
db::SqlBuilder lot_statement(lkp::Reading& r);

}  // namespace erp::mtl
