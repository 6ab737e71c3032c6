// TXBI0002, the inventory-book generator: for one inventory date and one
// selection of items it recomputes the stock the company holds per item and
// stores it in the inventory-book tables: LVFARICD (own items: stock from
// movements, receipts in transit and work in process, each a quantity and
// three currency values), LVFARITE (goods of other parties held by the
// company and own goods held by other parties) and the header LVFARIHD. It
// runs on the ten items of the batch list (pgms/common/batch_frame.hpp);
// its run parameters are the one record of LVFLGRIV below, written by the
// parameter screen TXBP0002. Its follow-up report LVFRGRIV lists the items
// that could not be stored.
//
// This header gives the record, the selection conditions and the four
// statements, which the tests compare with their expected texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::txb {

// The run-parameter record LVFLGRIV, 195 characters. A filter is on when
// its flag is "1"; any other flag (a blank included) leaves it off.
struct InventoryParameters {
    Text<80> heading;          // 1-80: printed on line 1 of the report
    Text<15> user;             // 81-95: the requesting user (not read)
    Text<8> program;           // 96-103: the requesting screen (not read)
    Text<1> item_filter;       // 104
    Text<16> item_from;        // 105-120
    Text<16> item_to;          // 121-136
    Text<1> commodity_filter;  // 137
    Text<10> commodity_from;   // 138-147
    Text<10> commodity_to;     // 148-157
    Text<1> origin_filter;     // 158
    Text<1> origin_from;       // 159
    Text<1> origin_to;         // 160
    Text<1> status_filter;     // 161
    Text<2> status_from;       // 162-163
    Text<2> status_to;         // 164-165
    Text<1> type_filter;       // 166
    Text<2> type_from;         // 167-168, two digits
    Text<2> type_to;           // 169-170, two digits
    Text<8> inventory_date;    // 171-178, day, month, year
    Text<5> currency1;         // 179-183 (not read)
    Text<5> currency2;         // 184-188: for CHK00100 and CHK00217
    Text<5> currency3;         // 189-193
    Text<2> kind;              // 194-195: stored in the header
};
static_assert(sizeof(InventoryParameters) == 195);
static_assert(offsetof(InventoryParameters, item_filter) == 103 && offsetof(InventoryParameters, commodity_filter) == 136 &&
              offsetof(InventoryParameters, origin_filter) == 157 && offsetof(InventoryParameters, status_filter) == 160 &&
              offsetof(InventoryParameters, type_filter) == 165 && offsetof(InventoryParameters, inventory_date) == 170 &&
              offsetof(InventoryParameters, currency2) == 183 && offsetof(InventoryParameters, kind) == 193);

// One selection condition of the run: nothing (its filter is off), one
// equality (its two bounds are equal over their full width) or a closed
// range. The item, commodity, origin and status conditions end with
// " AND " and stand before a further condition; the item-type condition
// begins with " AND " and follows the last join of a query. The values go
// into the statement through the typed builder: quoted at their full width,
// trailing blanks included, a quote doubled so that it stays data.
struct Condition {
    enum class Form : unsigned char { unset, equal, range };
    Form form = Form::unset;
    db::Literal column{""};
    std::string_view from, to;  // the bounds, as they stand in the record
    bool type_piece = false;    // the item-type form: leading " AND ", digits
    std::size_t width = 0;      // the width of the range form's text
};

// Appends the condition to a statement (nothing when unset).
void append(db::SqlBuilder& sql, const Condition& c);
// The condition as a fixed field of its width: the text and a NUL for an
// equality, the text alone for a range (which fills the field), a NUL for
// an unset one; blanks after the NUL.
std::string piece_image(const Condition& c);

struct Conditions {
    Condition item_opsf, item_nrmi, item_trns, item_nfms;
    Condition commodity, origin, status, item_type;
};
// The conditions of a run, built once from the record (which they view:
// the record must outlive them).
Conditions build_conditions(const InventoryParameters& p);

// What every statement takes besides the conditions.
struct QueryKey {
    std::string_view company;  // 2 characters
    std::string_view unit;     // 8 characters
    std::string_view date;     // the inventory date, day, month, year
};

// The statement buffer of the program: each statement and its ending NUL.
inline constexpr std::size_t kStatementBuffer = 20000;

// Stock from movements: per item and origin the movements' quantity and
// the cost sums of the three currencies up to the date (6 columns).
db::SqlBuilder movement_query(const QueryKey& k, const Conditions& c);
// Receipts in transit: one row per receiving-note line not confirmed by
// the date ('1'), then per item what was posted of those lines ('2') (19
// columns).
db::SqlBuilder receipt_query(const QueryKey& k, const Conditions& c);
// Work in process: seven kinds of sums per item and origin of the
// production orders open on the date (8 columns).
db::SqlBuilder work_in_process_query(const QueryKey& k, const Conditions& c);
// Goods of and with other parties: opening movements ('1') and closing
// notes ('2') per direction, item, origin and party (8 columns).
db::SqlBuilder party_query(const QueryKey& k, const Conditions& c);

// The stock table's limit of rows per source: the next row ends the run
// with message 597.
inline constexpr std::size_t kStockTableRows = 89999;

}  // namespace erp::txb
