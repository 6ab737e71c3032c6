// TXBI0002, the inventory-book generator: for one inventory date and one
// selection of items it recomputes the stock the company holds per item and
// stores it in the inventory-book tables: LVFARICD (own items: stock from
// movements, receipts in transit and work in process, each a quantity and
// three currency values), LVFARITE (goods of other parties held by the
// company and own goods held by other parties) and the header LVFARIHD. It
// runs on the ten items of the batch list (pgms/common/batch_frame.hpp);
// its run parameters are the one record of LVFLGRIV
// (inventory_parameters.hpp), written by the parameter screen TXBP0002. Its
// follow-up report LVFRGRIV lists the items that could not be stored.
//
// This header gives the selection conditions and the four
// statements, which the tests compare with their expected texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "pgms/TXB/inventory_parameters.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::txb {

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
// Movements the book cannot take because their document is not in the
// stock documents (GRLADOCU), their item's origin not in the origins
// (GRLAPROC) or their item has no costing row (CSTADCIT): per item and
// document the quantity and the currency-1 cost up to the date (4
// columns), so that the run names each one.
db::SqlBuilder unregistered_movement_query(const QueryKey& k, const Conditions& c);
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

// What the receipts, work-in-process and other-parties statements leave
// out because a register row is missing: per source document (receiving-
// note line, open production order, other-party note) of the run's items,
// its item code, the keys of the item, its data in the unit, its origin
// and its costing row (blank when missing) and the document's number; the
// receipts add the line's fiscal code and its key in the fiscal codes.
// Ordered by item, for find_left_out; the run names each item once.
inline constexpr std::size_t kInventoryOmissionWidths[] = {16, 16, 16, 1, 1, 16, 10, 4, 4};
db::SqlBuilder receipt_omissions(const QueryKey& k, const Conditions& c);
db::SqlBuilder work_in_process_omissions(const QueryKey& k, const Conditions& c);
db::SqlBuilder party_omissions(const QueryKey& k, const Conditions& c);

// The stock table's limit of rows per source: the next row ends the run
// with message 597.
inline constexpr std::size_t kStockTableRows = 89999;

}  // namespace erp::txb
