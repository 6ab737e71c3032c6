// SCHI0003, the consumption variance report: the records of the run, its
// statement and the variance it prints, shown here for its tests and for
// CHK00015, which fills the structure table. The run is in SCHI0003.cpp.
#pragma once

#include <cstddef>
#include <string>

#include "runtime/db/sql.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sch {

// VARIANCE-PARAMETER-RECORD: the one record of PLNLVCMO, 225 bytes. A flag
// "1" applies its range; dates are day, month, year.
struct VarianceParameters {
    Text<80> heading;            // 0: heading line 1
    Text<1> order_flag;          // 80
    Text<10> first_order;        // 81
    Text<10> last_order;         // 91
    Text<1> product_flag;        // 101
    Text<16> first_product;      // 102
    Text<16> last_product;       // 118
    Text<2> first_revision;      // 134
    Text<2> last_revision;       // 136
    Text<1> component_flag;      // 138
    Text<16> first_component;    // 139
    Text<16> last_component;     // 155
    Text<1> start_flag;          // 171
    Text<8> first_start;         // 172
    Text<8> last_start;          // 180
    Text<1> need_flag;           // 188
    Text<8> first_need;          // 189
    Text<8> last_need;           // 197
    Text<1> end_flag;            // 205
    Text<8> first_end;           // 206
    Text<8> last_end;            // 214
    Text<1> unallocated_flag;    // 222: "1" lists the structure entries no allocation matched
    Text<1> manufactured_only;   // 223: "0" every order, else only products of kind "F"
    Text<1> structure_option;    // 224: handed to CHK00015

    bool by_order() const { return order_flag.view() == "1"; }
    bool by_product() const { return product_flag.view() == "1"; }
    bool by_component() const { return component_flag.view() == "1"; }
    bool lists_unallocated() const { return unallocated_flag.view() == "1"; }
    bool every_order() const { return manufactured_only.view() == "0"; }
    bool manufactured_orders_only() const { return manufactured_only.view() == "1"; }
};
static_assert(sizeof(VarianceParameters) == 225);
static_assert(offsetof(VarianceParameters, order_flag) == 80 && offsetof(VarianceParameters, product_flag) == 101 &&
              offsetof(VarianceParameters, first_revision) == 134 &&
              offsetof(VarianceParameters, component_flag) == 138 &&
              offsetof(VarianceParameters, start_flag) == 171 && offsetof(VarianceParameters, need_flag) == 188 &&
              offsetof(VarianceParameters, end_flag) == 205 &&
              offsetof(VarianceParameters, unallocated_flag) == 222 &&
              offsetof(VarianceParameters, structure_option) == 224);

// One entry of the product structure as CHK00015 gives it (198 bytes).
struct StructureEntry {
    Text<3> sequence;        // 0: assembly sequence
    Text<16> component;      // 3: blanked once an allocation has matched the entry
    Text<2> revision;        // 19
    Text<4> unit;            // 21
    Text<1> filler1;         // 25
    Text<50> filler2;        // 26
    Num<8, 3> planned;       // 76: for the order's quantity made
    Text<5> filler3;         // 87
    Text<11> filler4;        // 92
    Text<11> filler5;        // 103
    Text<18> filler6;        // 114
    Text<5> filler7;         // 132
    Num<2, 2> scrap;         // 137: scrap percentage
    Text<55> description;    // 141
    Text<1> filler8;         // 196
    Text<1> filler9;         // 197
};
static_assert(sizeof(StructureEntry) == 198);
static_assert(offsetof(StructureEntry, unit) == 21 && offsetof(StructureEntry, planned) == 76 &&
              offsetof(StructureEntry, scrap) == 137 && offsetof(StructureEntry, description) == 141);

// STRUCTURE-TABLE: at most 500 entries (99,000 bytes); the count is a
// field of its own (digits 3).
inline constexpr std::size_t kStructureEntries = 500;
struct StructureTable {
    StructureEntry entry[kStructureEntries];
};
static_assert(sizeof(StructureTable) == 99000);

// VARIANCE-WORK-RECORD of PLNWVCMO: one per component over the run, 97
// bytes, the component its key.
struct VarianceWorkRecord {
    Text<16> component;   // 0
    Text<55> description; // 16
    Text<4> unit;         // 71
    Num<8, 3> planned;    // 75
    Num<8, 3> consumed;   // 86

    static constexpr std::size_t kKeySize = 16;
};
static_assert(sizeof(VarianceWorkRecord) == 97);
static_assert(offsetof(VarianceWorkRecord, planned) == 75 && offsetof(VarianceWorkRecord, consumed) == 86);

// The consumption statement for the company and unit: the served quantity
// of each component of the orders with a quantity made, grouped by order,
// component, revision and assembly sequence. Values go in through the typed
// builder; a date range that is not eight digits is db::SqlValueError.
db::SqlBuilder consumption_statement(const VarianceParameters& p, db::FieldBytes company, db::FieldBytes unit);

// The variance column: (consumed - planned) / planned x 100 rounded to two
// decimals, edited "---9,99"; blank with no plan (nothing to compare with),
// asterisks when it has more than three whole digits.
std::string variance_column(const Decimal& consumed, const Decimal& planned);

}  // namespace erp::sch
