// The posting code of the stock routines (the transfer CHK00219, the single
// movement CHK00089): a position's stock in ADMAESTQ read and changed, and
// one ADMATRNS row numbered in ATRNS_SEQUENCIA with the next free number of
// its company, unit, item, date and time, so rows of one second never
// collide. Every statement runs in the caller's transaction.
#pragma once

#include <string>

#include "outside/routine.hpp"
#include "outside/row_values.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside::stock {

// A stock position: item, location, lot, project code.
struct Position {
    const ArgView& item;
    const ArgView& location;
    const ArgView& lot;
    const ArgView& project;
    bool same(const Position& o) const {
        return item.str() == o.item.str() && location.str() == o.location.str() && lot.str() == o.lot.str() &&
               project.str() == o.project.str();
    }
};

inline void where(db::SqlBuilder& sql, const ArgView& company, const ArgView& unit, const Position& p) {
    sql << " WHERE AESTQ_EMPRESA = ";
    sql.text(company.bytes()) << " AND AESTQ_UNIDADE = ";
    sql.text(unit.bytes()) << " AND AESTQ_COD_ITEM = ";
    sql.text(p.item.bytes()) << " AND AESTQ_LOCALIZACAO = ";
    sql.text(p.location.bytes()) << " AND AESTQ_LOTE = ";
    sql.text(p.lot.bytes()) << " AND AESTQ_PROJETO = ";
    sql.text(p.project.bytes());
}

// The quantity of a position.
inline Read quantity(db::StatementRunner& w, const ArgView& company, const ArgView& unit, const Position& p,
                     Decimal& qty) {
    db::SqlBuilder sql;
    sql << "SELECT AESTQ_QTD_ESTOQUE FROM ADMAESTQ";
    where(sql, company, unit, p);
    NumberText value;
    const Read r = read_row(w.context(), sql, {db::text(value.text)});
    if (r != Read::Row) return r;
    char digits[11];
    if (!store_number(value, ArgView{digits, sizeof digits}, 8, 3)) return Read::Failed;
    qty = display_value(std::span<const char>(digits, sizeof digits), 3, false);
    return Read::Row;
}

// The signed quantity (S9(8)V9(3)) taken out of a position: the row is
// removed when nothing is left.
inline void take_out(db::StatementRunner& w, const ArgView& company, const ArgView& unit, const Position& p,
                     const ArgView& qty) {
    db::SqlBuilder sql;
    sql << "UPDATE ADMAESTQ SET AESTQ_QTD_ESTOQUE = AESTQ_QTD_ESTOQUE - ";
    sql.signed_decimal(qty.bytes(), 3);
    where(sql, company, unit, p);
    w.run(sql);
    sql.clear();
    sql << "DELETE FROM ADMAESTQ";
    where(sql, company, unit, p);
    sql << " AND AESTQ_QTD_ESTOQUE <= 0";
    w.run(sql);
}

// The signed quantity put into a position, made with the day (YYYYMMDD)
// when it does not exist yet.
inline Read put_in(db::StatementRunner& w, const ArgView& company, const ArgView& unit, const Position& p,
                   const Text<8>& day, const ArgView& qty) {
    Decimal there;
    const Read found = quantity(w, company, unit, p, there);
    if (found == Read::Failed) return found;
    db::SqlBuilder sql;
    if (found == Read::Row) {
        sql << "UPDATE ADMAESTQ SET AESTQ_QTD_ESTOQUE = AESTQ_QTD_ESTOQUE + ";
        sql.signed_decimal(qty.bytes(), 3);
        where(sql, company, unit, p);
    } else {
        sql << "INSERT INTO ADMAESTQ (AESTQ_EMPRESA,AESTQ_UNIDADE,AESTQ_COD_ITEM,AESTQ_LOCALIZACAO,AESTQ_LOTE,"
               "AESTQ_PROJETO,AESTQ_DATA,AESTQ_QTD_ESTOQUE) VALUES (";
        sql.text(company.bytes()) << ",";
        sql.text(unit.bytes()) << ",";
        sql.text(p.item.bytes()) << ",";
        sql.text(p.location.bytes()) << ",";
        sql.text(p.lot.bytes()) << ",";
        sql.text(p.project.bytes()) << ",";
        sql.text(day.bytes()) << ",";
        sql.signed_decimal(qty.bytes(), 3) << ")";
    }
    w.run(sql);
    return found;
}

// What one ADMATRNS row records besides its position.
struct Movement {
    const ArgView& document;     // text 5
    const ArgView& number;       // text 10
    const ArgView& application;  // text 15
    const ArgView& user;         // text 15
    const ArgView& time;         // digits 10
    const ArgView& qty;          // signed digits 8.3
    char sign;                   // "+" entry, "-" exit
    bool negated = false;        // the row holds the quantity with its sign turned
    const ArgView* observation = nullptr;  // the transaction's text, when it has one
};

// One ADMATRNS row with the next free sequence number of its item, day and
// time. False when a statement failed (reported already).
inline bool record(db::StatementRunner& w, const ArgView& company, const ArgView& unit, const Position& p,
                   const Text<8>& day, const Movement& m) {
    db::SqlBuilder sql;
    sql << "SELECT MAX(ATRNS_SEQUENCIA) FROM ADMATRNS WHERE ATRNS_EMPRESA = ";
    sql.text(company.bytes()) << " AND ATRNS_UNIDADE = ";
    sql.text(unit.bytes()) << " AND ATRNS_COD_ITEM = ";
    sql.text(p.item.bytes()) << " AND ATRNS_DATA = ";
    sql.text(day.bytes()) << " AND ATRNS_HORA = ";
    sql.digits(m.time.bytes());
    NumberText last;
    std::fill_n(last.text, sizeof last.text, ' ');
    if (read_row(w.context(), sql, {db::text(last.text)}) == Read::Failed) return false;
    char digits[9];
    if (trimmed(last.view()).empty())
        std::fill_n(digits, sizeof digits, '0');
    else if (!store_number(last, ArgView{digits, sizeof digits}, 9, 0))
        return false;
    Num<9> next;
    next.set(display_value(std::span<const char>(digits, sizeof digits), 0, false) + Decimal(1));
    const Text<1> sign_text(std::string_view(&m.sign, 1));
    sql.clear();
    sql << "INSERT INTO ADMATRNS (ATRNS_EMPRESA,ATRNS_UNIDADE,ATRNS_COD_ITEM,ATRNS_DATA,ATRNS_HORA,"
           "ATRNS_SEQUENCIA,ATRNS_DOCUMENTO,ATRNS_NUM_DOCUM,ATRNS_LOCALIZACAO,ATRNS_LOTE,ATRNS_PROJETO,"
           "ATRNS_MATRICULA,ATRNS_SINAL,ATRNS_APLICACAO,ATRNS_QTD_ESTOQUE";
    if (m.observation) sql << ",ATRNS_OBSERVACAO";
    sql << ") VALUES (";
    sql.text(company.bytes()) << ",";
    sql.text(unit.bytes()) << ",";
    sql.text(p.item.bytes()) << ",";
    sql.text(day.bytes()) << ",";
    sql.digits(m.time.bytes()) << ",";
    sql.decimal(next.bytes(), 0) << ",";
    sql.text(m.document.bytes()) << ",";
    sql.text(m.number.bytes()) << ",";
    sql.text(p.location.bytes()) << ",";
    sql.text(p.lot.bytes()) << ",";
    sql.text(p.project.bytes()) << ",";
    sql.text(m.user.bytes()) << ",";
    sql.text(sign_text.bytes()) << ",";
    sql.text(m.application.bytes()) << ",";
    if (m.negated) sql << "0 - ";
    sql.signed_decimal(m.qty.bytes(), 3);
    if (m.observation) {
        sql << ",";
        sql.text(std::string(trimmed(*m.observation)));
    }
    sql << ")";
    w.run(sql);
    return !w.failed();
}

// YYYYMMDD of a DDMMYYYY date.
inline Text<8> day_of(std::string_view dmy) {
    return Text<8>(std::string(dmy.substr(4, 4)) + std::string(dmy.substr(2, 2)) + std::string(dmy.substr(0, 2)));
}

}  // namespace erp::outside::stock
