// The stock table of the inventory-book generator TXBI0002 and its load:
// each of the four sources (stock movements, receipts in transit, work in
// process, goods of and with other parties) is one statement whose rows
// are loaded into the table, at most 89,999 of them, before the source's
// pass walks it. A source is described by data: its statement, its columns
// (where each goes; a number is a quantity of 8 integer and 3 decimal
// digits or a value of 10 and 2) and whether its numbers keep their sign
// (only the movements' do: every other source stores magnitudes).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "pgms/TXB/TXBI0002.hpp"
#include "runtime/db/context.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/fields/field.hpp"

namespace erp::txb {

// Digits of a quantity and of a value: 9(8)V9(3) and 9(10)V9(2).
inline constexpr int kQtyIntegers = 8, kQtyDecimals = 3;
inline constexpr int kValueIntegers = 10, kValueDecimals = 2;

// A number as the database delivered it ("-5.5", "12", "1.0e-05", blanks
// for NULL) rounded to `decimals`; nothing when the text is not a number or
// the value needs more than `integers` integer digits (it is never cut). A
// sum of floating values on SQLite may come with more decimals than the
// field keeps ("0.30000000000000004"): rounding gives back the stored value.
std::optional<Decimal> fetched_number(std::string_view text, int integers, int decimals);
// The same as units of the last decimal kept.
std::optional<std::int64_t> fetched_units(std::string_view text, int integers, int decimals);

// True when the value fits `integers` integer digits.
inline bool fits(const Decimal& v, int integers) { return v.abs() < Decimal(pow10(integers), 0); }

// One row of a source as loaded: only the fields the source fills are used.
struct StockEntry {
    Text<16> item;
    Text<1> origin;
    Text<1> source;       // which branch of the statement gave the row
    Text<1> order_type;   // receipts
    Text<8> quote_date;   // receipts
    Text<1> return_flag;  // receipts: the fiscal nature's return, cost and stock flags
    Text<1> cost_flag;
    Text<1> stock_flag;
    Text<1> flow;         // other parties: direction "E" or "S"
    Text<1> party_type;
    Text<5> party_code;
    // The row's numbers in the source's order, each as units of its field's
    // last decimal (a quantity in thousandths, a value in hundredths).
    std::array<std::int64_t, 11> units{};
    std::array<std::uint8_t, 11> scale{};
    bool bad = false;  // a number that is none or does not fit its field

    Decimal number(std::size_t i) const { return Decimal(Decimal::Int(units[i]), scale[i]); }

    // The branch of the statement that gave the row.
    bool from_branch(char n) const { return source.view()[0] == n; }
    // A receipt's fiscal nature: it moves stock, it moves cost, it is a
    // return ("S") or plainly not one ("N").
    bool moves_stock() const { return stock_flag.view() == "S"; }
    bool moves_cost() const { return cost_flag.view() == "S"; }
    bool is_return() const { return return_flag.view() == "S"; }
    bool not_a_return() const { return return_flag.view() == "N"; }
    // Goods of other parties: held for them ("E") or with them ("S").
    bool held_for_others() const { return flow.view() == "E"; }
    bool held_with_others() const { return flow.view() == "S"; }
};

// Where a column of a statement goes.
enum class Slot : unsigned char {
    item, origin, source, order_type, quote_date, return_flag, cost_flag, stock_flag, flow, party_type, party_code,
    quantity,  // a number of 8 integer and 3 decimal digits
    value      // a number of 10 integer and 2 decimal digits
};

struct SourceColumn {
    Slot slot;
    unsigned char number = 0;  // for a quantity or a value: its place in StockEntry::n
};

// The numbers of each source, by their place in StockEntry::n.
enum MovementNumber { kMoveQty, kMoveValue1, kMoveValue2, kMoveValue3 };
enum ReceiptNumber {
    kReceived, kPosted, kValue2, kValue3, kMaterialFreight, kExpenseDspf, kExpense1, kExpense2, kFreight, kInsurance,
    kCost
};
enum WipNumber { kMakeQty, kOutputQty, kWipValue1, kWipValue2, kWipValue3 };
enum PartyNumber { kPartyQty, kPartyValue };

enum class SourceKind : unsigned char { movements, receipts, work_in_process, parties };

struct SourceSpec {
    std::string_view name;  // as the run's progress shows it
    db::SqlBuilder (*query)(const QueryKey&, const Conditions&);
    std::span<const SourceColumn> columns;
    bool is_signed;
};
const SourceSpec& source_spec(SourceKind kind);

class StockTable {
public:
    enum class Load : unsigned char {
        complete,  // every row of the statement is in the table
        overflow,  // a row beyond kStockTableRows came: the rows before it stay
        refused,   // the statement could not be built (a value of the wrong kind)
        failed     // the database reported a failure: the rows are not all there
    };

    // Empties the table, runs the source's statement and loads its rows;
    // `progress` is told the count after each row.
    Load load(const db::DbContext& ctx, const SourceSpec& source, const QueryKey& key, const Conditions& conditions,
              const std::function<void(std::size_t)>& progress = {});

    std::vector<StockEntry> rows;
};

}  // namespace erp::txb
