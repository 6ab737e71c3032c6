// The selection of inventory-book rows of one date by the filters of the
// inventory-book screens, shared by the item-row delete DA069R01 and the
// delete of the other per-item table of the book, so that both remove the
// rows of the same items.
//
// The filters come in five groups of a selector and a from-to pair (a
// selector "1" turns its filter on): item code, commodity code, origin,
// document status and item type. An active filter is one equality when its
// two values are equal over their full width, else a closed range. Any of
// the last four filters also requires the item to have its rows in
// ENGAITDT, ENGAITCD and CSTADCIT.
#pragma once

#include "pgms/common/writer.hpp"

namespace erp::pgms {

// The table whose rows are selected and its key columns.
struct InventoryRows {
    db::Literal table, company, unit, date, item;
};
inline constexpr InventoryRows kInventoryItems{"LVFARITE", "ARITE_EMPRESA", "ARITE_UNIDADE", "ARITE_DATA_INV",
                                               "ARITE_COD_ITEM"};

// The 22 parameters of the two deletes: mode (text 1), then per filter its
// selector (digits 1) and from-to pair: item code (text 16), commodity code
// (text 10), origin (text 1), status (text 2), item type (digits 2); the
// inventory date (day, month, year); the routine tail.
template <std::size_t... W>
using InventoryWriter = Writer<Tail::company_unit, 1, 1, 16, 16, 1, 10, 10, 1, 1, 1, 1, 2, 2, 1, 2, 2, 8, W...>;

namespace inventory_detail {

// The filter whose selector is parameter `selector`, when it is on.
inline bool on(const ParamList& p, std::size_t selector) { return is(p(selector), "1"); }

// {column} = 'F', or {column} >= 'F' AND {column} <= 'T'; `make` types the
// two values as their fields are.
template <class Make>
void condition(db::SqlBuilder& sql, db::Literal column, const ArgView& from, const ArgView& to, Make make) {
    sql << column;
    if (from.str() == to.str()) {
        sql << " = ";
        put(sql, make(from));
        return;
    }
    sql << " >= ";
    put(sql, make(from));
    sql << " AND " << column << " <= ";
    put(sql, make(to));
}

inline Value as_text(const ArgView& a) { return text(a); }
inline Value as_digits(const ArgView& a) { return digits(a); }

}  // namespace inventory_detail

// DELETE FROM {table} WHERE {company} = ... AND {unit} = ... AND {date} =
// ..., then the conditions of the active filters on the row's item.
inline void inventory_delete_text(db::SqlBuilder& sql, const InventoryRows& rows, const ParamList& p,
                                  const WriterFrame& f) {
    using namespace inventory_detail;
    const Column key[] = {{rows.company, text(f.company())}, {rows.unit, text(f.unit())}, {rows.date, date_dmy(p(17))}};
    delete_text(sql, rows.table, key);
    if (on(p, 2)) {
        sql << " AND ";
        condition(sql, rows.item, p(3), p(4), as_text);
    }
    if (!on(p, 5) && !on(p, 8) && !on(p, 11) && !on(p, 14)) return;
    sql << " AND EXISTS (SELECT * FROM ENGAITDT,ENGAITCD WHERE AITDT_EMPRESA = " << rows.company
        << " AND AITDT_UNIDADE = " << rows.unit << " AND AITDT_COD_ITEM = " << rows.item << " AND ";
    if (on(p, 8)) {
        condition(sql, "AITDT_PROCEDENCIA", p(9), p(10), as_text);
        sql << " AND ";
    }
    sql << "AITCD_COD_ITEM = AITDT_COD_ITEM";
    if (on(p, 5)) {
        sql << " AND ";
        condition(sql, "AITCD_COMMC_CODE", p(6), p(7), as_text);
    }
    if (on(p, 11)) {
        sql << " AND ";
        condition(sql, "AITCD_STS_DOCUM", p(12), p(13), as_text);
    }
    sql << ") AND EXISTS (SELECT * FROM CSTADCIT WHERE ADCIT_EMPRESA = " << rows.company
        << " AND ADCIT_UNIDADE = " << rows.unit << " AND ADCIT_COD_ITEM = " << rows.item;
    if (on(p, 14)) {
        sql << " AND ";
        condition(sql, "ADCIT_TIPO_ITEM", p(15), p(16), as_digits);
    }
    sql << ")";
}

}  // namespace erp::pgms
