// The quantity a requisition instalment has on purchase orders
// (SUPARCPC.ARCPC_QNT_ATENDIDA), kept in step by the order writers inside
// the save's transaction: a delivery drawn on an instalment adds to it; a
// delivery removed (alone, with its line or with its order) or lowered
// gives its quantity back, so that the requisition can be ordered again.
// A delivery names its instalment (AOCPC_PARCELA_RC); its line names the
// requisition (AOCIT_RC). A line without a requisition (zeros)
// touches nothing.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/common/writer.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms::requisition_quantities {

// A quantity argument (eight integer and three decimal digits) as a value;
// a field that is not digits fails the writer and gives nothing.
inline bool quantity_of(WriterFrame& f, const ArgView& field, Decimal& value) {
    const std::span<const char> bytes(field.data, field.size);
    if (!display_is_numeric(bytes, false)) {
        f.fail(kRefused);
        return false;
    }
    value = display_value(bytes, 3, false);
    return true;
}

// Adds `change` (three decimals, either sign) to the instalment's quantity
// on orders; a quantity given back never takes it below zero.
inline void adjust(WriterFrame& f, std::string_view requisition, std::string_view instalment, const Decimal& change) {
    bool none = true;
    for (char c : requisition)
        if (c != '0' && c != ' ') none = false;
    if (none || change.is_zero()) return;
    const bool giving_back = change.is_negative();
    const Num<8, 3> amount(giving_back ? -change : change);
    f.statement([&](db::SqlBuilder& sql) {
        if (giving_back) {
            sql << "UPDATE SUPARCPC SET ARCPC_QNT_ATENDIDA = CASE WHEN COALESCE(ARCPC_QNT_ATENDIDA, 0) > ";
            sql.decimal(amount.view(), 3) << " THEN COALESCE(ARCPC_QNT_ATENDIDA, 0) - ";
            sql.decimal(amount.view(), 3) << " ELSE 0 END";
        } else {
            sql << "UPDATE SUPARCPC SET ARCPC_QNT_ATENDIDA = COALESCE(ARCPC_QNT_ATENDIDA, 0) + ";
            sql.decimal(amount.view(), 3);
        }
        sql << " WHERE ARCPC_EMPRESA = ";
        sql.text(f.company().str()) << " AND ARCPC_UNIDADE = ";
        sql.text(f.unit().str()) << " AND ARCPC_RC = ";
        sql.digits(requisition) << " AND ARCPC_PARCELA = ";
        sql.digits(instalment);
    });
}

// What deliveries of an order hold of requisition instalments: the
// requisition, the instalment and the quantity ordered.
struct Drawn {
    std::string requisition, instalment;
    Decimal quantity;
};

// The read of what deliveries hold (see read_drawn); throws
// db::SqlValueError for a key that is not digits.
inline void build_drawn_read(WriterFrame& f, db::SqlBuilder& sql, std::string_view type, std::string_view number,
                             std::string_view line, std::string_view delivery) {
    sql << "SELECT AOCIT_RC,AOCPC_PARCELA_RC,AOCPC_QNT_ENC FROM SUPAOCPC,SUPAOCIT WHERE AOCPC_EMPRESA = ";
    sql.text(f.company().str()) << " AND AOCPC_UNIDADE = ";
    sql.text(f.unit().str()) << " AND AOCPC_TIPO_OC = ";
    sql.text(type) << " AND AOCPC_OC = ";
    sql.digits(number);
    if (!line.empty()) {
        sql << " AND AOCPC_LINHA_OC = ";
        sql.digits(line);
    }
    if (!delivery.empty()) {
        sql << " AND AOCPC_PARCELA = ";
        sql.digits(delivery);
    }
    sql << " AND AOCIT_EMPRESA = AOCPC_EMPRESA AND AOCIT_UNIDADE = AOCPC_UNIDADE AND AOCIT_TIPO_OC = "
           "AOCPC_TIPO_OC AND AOCIT_OC = AOCPC_OC AND AOCIT_LINHA_OC = AOCPC_LINHA_OC "
           "ORDER BY AOCPC_LINHA_OC,AOCPC_PARCELA";
}

// Runs one read of a writer: `build` fills the statement, `row` takes each
// fetched row of `cols`. False when the statement cannot be built (a key
// that is not digits reads nothing) or the read failed; the writer then
// counts as failed.
template <class Build, class Row>
bool read_rows(WriterFrame& f, Build&& build, std::initializer_list<db::Column> cols, Row&& row) {
    db::SqlBuilder sql;
    try {
        build(sql);
    } catch (const db::SqlValueError&) {
        f.fail(kRefused);
        return false;
    }
    db::Query q(f.context());
    q.exec(sql);
    for (const db::Column& c : cols) q.bind(c);
    while (q.fetch()) row();
    if (q.failed()) {
        f.fail(kRefused);
        return false;
    }
    return true;
}

// A quantity column read as text: its value, zero when it is empty.
template <std::size_t N>
Decimal quantity_read(const Text<N>& t) {
    const std::string_view v = t.trimmed();
    return v.empty() ? Decimal() : Decimal::parse(v);
}

// The deliveries of an order (`line` and `delivery` empty), of one of its
// lines (`delivery` empty) or one delivery, as stored. False when the read
// failed (the writer then counts as failed).
inline bool read_drawn(WriterFrame& f, std::string_view type, std::string_view number, std::string_view line,
                       std::string_view delivery, std::vector<Drawn>& drawn) {
    Text<10> requisition;
    Text<2> instalment;
    Text<40> quantity;
    return read_rows(
        f, [&](db::SqlBuilder& sql) { build_drawn_read(f, sql, type, number, line, delivery); },
        {db::text(requisition), db::text(instalment), db::text(quantity)},
        [&] {
            drawn.push_back(
                {std::string(requisition.view()), std::string(instalment.view()), quantity_read(quantity)});
        });
}

// An instalment of a requisition that still has quantity open (requested
// above what orders hold), in instalment order.
struct OpenInstalment {
    std::string number, need_date, project;
    Decimal open;
};

// The instalments of `requisition` with quantity still open. False when the
// read failed (the writer then counts as failed).
inline bool read_open(WriterFrame& f, std::string_view requisition, std::vector<OpenInstalment>& open) {
    Text<2> number;
    Text<8> need;
    Text<40> requested, ordered;
    Text<50> project;
    const auto build = [&](db::SqlBuilder& sql) {
        sql << "SELECT ARCPC_PARCELA,ARCPC_DATA_NEC,ARCPC_QNT_REQ,ARCPC_QNT_ATENDIDA,ARCPC_COD_PROJETO FROM SUPARCPC "
               "WHERE ARCPC_EMPRESA = ";
        sql.text(f.company().str()) << " AND ARCPC_UNIDADE = ";
        sql.text(f.unit().str()) << " AND ARCPC_RC = ";
        sql.digits(requisition) << " ORDER BY ARCPC_PARCELA";
    };
    return read_rows(
        f, build, {db::text(number), db::text(need), db::text(requested), db::text(ordered), db::text(project)}, [&] {
            const Decimal left = quantity_read(requested) - quantity_read(ordered);
            if (left > Decimal())
                open.push_back(
                    {std::string(number.view()), std::string(need.view()), std::string(project.view()), left});
        });
}

inline bool names_instalment(const Drawn& d) { return d.instalment.find_first_not_of(" 0") != std::string::npos; }

// Gives back the quantities of the deliveries of an order, a line or one
// delivery (as read_drawn), before they are removed.
inline void give_back(WriterFrame& f, std::string_view type, std::string_view number, std::string_view line,
                      std::string_view delivery) {
    std::vector<Drawn> drawn;
    if (!read_drawn(f, type, number, line, delivery, drawn)) return;
    for (const Drawn& d : drawn)
        if (names_instalment(d)) adjust(f, d.requisition, d.instalment, -d.quantity);
}

// A delivery's quantity changed to `ordered`: the difference from what it
// holds goes to (or comes back from) its instalment. Runs before the update.
inline void change(WriterFrame& f, std::string_view type, std::string_view number, std::string_view line,
                   std::string_view delivery, const Decimal& ordered) {
    std::vector<Drawn> drawn;
    if (!read_drawn(f, type, number, line, delivery, drawn)) return;
    for (const Drawn& d : drawn)
        if (names_instalment(d)) adjust(f, d.requisition, d.instalment, ordered - d.quantity);
}

}  // namespace erp::pgms::requisition_quantities
