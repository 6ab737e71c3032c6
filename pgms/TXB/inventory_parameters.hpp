// The one record of the run-parameter file LVFLGRIV of the inventory book:
// the request screen TXBP0002 writes it and the inventory-book run TXBI0002
// reads it once. Offsets below count from 0; the comments give the
// positions from 1.
//
// Every field is text: the run tells a blank date (a cut or empty file)
// from a date, and checks that the item types are two digits, so it must
// see the bytes as they stand. The screen copies its numeric fields in as
// they are.
#pragma once

#include <cstddef>

#include "pgms/shared/session_areas.hpp"
#include "runtime/fields/field.hpp"

namespace erp::txb {

// 195 characters. A filter is on when its flag is "1"; any other flag (a
// blank included) leaves it off.
struct InventoryParameters : RecordBytes<InventoryParameters> {
    Text<80> heading;          //   0 (1-80) printed on line 1 of the report
    Text<15> user;             //  80 (81-95) the requesting user (not read by the run)
    Text<8> program;           //  95 (96-103) the requesting screen, "TXBP0002" (not read)
    Text<1> item_filter;       // 103 (104)
    Text<16> item_from;        // 104 (105-120)
    Text<16> item_to;          // 120 (121-136)
    Text<1> commodity_filter;  // 136 (137)
    Text<10> commodity_from;   // 137 (138-147)
    Text<10> commodity_to;     // 147 (148-157)
    Text<1> origin_filter;     // 157 (158)
    Text<1> origin_from;       // 158 (159)
    Text<1> origin_to;         // 159 (160)
    Text<1> status_filter;     // 160 (161)
    Text<2> status_from;       // 161 (162-163)
    Text<2> status_to;         // 163 (164-165)
    Text<1> type_filter;       // 165 (166) item types
    Text<2> type_from;         // 166 (167-168) two digits
    Text<2> type_to;           // 168 (169-170) two digits
    Text<8> inventory_date;    // 170 (171-178) day, month, year
    Text<5> currency1;         // 178 (179-183) the company's currencies; 1 not read by the run
    Text<5> currency2;         // 183 (184-188) for CHK00100 and CHK00217
    Text<5> currency3;         // 188 (189-193)
    Text<2> kind;              // 193 (194-195) the inventory kind, stored in the book's header

    bool by_item_type() const { return type_filter.view() == "1"; }
};
static_assert(sizeof(InventoryParameters) == 195);
static_assert(offsetof(InventoryParameters, user) == 80);
static_assert(offsetof(InventoryParameters, program) == 95);
static_assert(offsetof(InventoryParameters, item_filter) == 103);
static_assert(offsetof(InventoryParameters, commodity_filter) == 136);
static_assert(offsetof(InventoryParameters, origin_filter) == 157);
static_assert(offsetof(InventoryParameters, status_filter) == 160);
static_assert(offsetof(InventoryParameters, type_filter) == 165);
static_assert(offsetof(InventoryParameters, inventory_date) == 170);
static_assert(offsetof(InventoryParameters, currency1) == 178);
static_assert(offsetof(InventoryParameters, currency2) == 183);
static_assert(offsetof(InventoryParameters, kind) == 193);

}  // namespace erp::txb
