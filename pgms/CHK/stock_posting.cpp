// The stock postings shared by the stock screens' posting routines.
#include "pgms/CHK/stock_posting.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "messages/0900.hpp"
#include "messages/read_failed.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/row_values.hpp"

namespace erp::outside::stock {
namespace {

void where(db::SqlBuilder& sql, const Posting& p, const Side& s) {
    sql << " WHERE AESTQ_EMPRESA = ";
    sql.text(p.company.bytes()) << " AND AESTQ_UNIDADE = ";
    sql.text(p.unit.bytes()) << " AND AESTQ_COD_ITEM = ";
    sql.text(s.item.bytes()) << " AND AESTQ_LOCALIZACAO = ";
    sql.text(s.location.bytes()) << " AND AESTQ_LOTE = ";
    sql.text(s.lot.bytes()) << " AND AESTQ_PROJETO = ";
    sql.text(s.project.bytes());
}

}  // namespace

static Read held_statements(const Posting& p, const Side& s, Decimal& qty) {
    db::SqlBuilder sql;
    sql << "SELECT AESTQ_QTD_ESTOQUE FROM ADMAESTQ";
    where(sql, p, s);
    NumberText value;
    const Read r = read_row(p.w.context(), sql, {db::text(value.text)});
    if (r != Read::Row) return r;
    char digits[11];
    if (!store_number(value, ArgView{digits, sizeof digits}, 8, 3)) return Read::Failed;
    qty = display_value(std::span<const char>(digits, sizeof digits), 3, false);
    return Read::Row;
}

namespace {

SNum<8, 3> amount(const Decimal& qty) {
    SNum<8, 3> n;
    n.set(qty);
    return n;
}

}  // namespace

Text<8> day_of(std::string_view dmy) {
    return Text<8>(pgms::dmy_as_ymd(dmy));
}

bool quantity_of(const ArgView& digits, Decimal& qty) {
    try {
        qty = display_value(digits.bytes(), 3, true);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

static int take_out_statements(const Posting& p, const Side& s, const Decimal& qty) {
    Decimal stored;
    switch (held_statements(p, s, stored)) {
    case Read::Failed:
        return messages::kReadFailed;
    case Read::None:
        return messages::kNoStockAtPosition;
    case Read::Row:
        break;
    }
    if (stored < qty) return messages::kNotEnoughStockAtPosition;
    db::SqlBuilder sql;
    sql << "UPDATE ADMAESTQ SET AESTQ_QTD_ESTOQUE = AESTQ_QTD_ESTOQUE - ";
    sql.signed_decimal(amount(qty), 3);
    where(sql, p, s);
    p.w.run(sql);
    sql.clear();
    sql << "DELETE FROM ADMAESTQ";
    where(sql, p, s);
    sql << " AND AESTQ_QTD_ESTOQUE <= 0";
    p.w.run(sql);
    return p.w.failed() ? messages::kReadFailed : 0;
}

static int bring_in_statements(const Posting& p, const Side& s, const Decimal& qty) {
    Decimal there;
    const Read found = held_statements(p, s, there);
    if (found == Read::Failed) return messages::kReadFailed;
    db::SqlBuilder sql;
    if (found == Read::Row) {
        sql << "UPDATE ADMAESTQ SET AESTQ_QTD_ESTOQUE = AESTQ_QTD_ESTOQUE + ";
        sql.signed_decimal(amount(qty), 3);
        where(sql, p, s);
    } else {
        sql << "INSERT INTO ADMAESTQ (AESTQ_EMPRESA,AESTQ_UNIDADE,AESTQ_COD_ITEM,AESTQ_LOCALIZACAO,AESTQ_LOTE,"
               "AESTQ_PROJETO,AESTQ_DATA,AESTQ_QTD_ESTOQUE) VALUES (";
        sql.text(p.company.bytes()) << ",";
        sql.text(p.unit.bytes()) << ",";
        sql.text(s.item.bytes()) << ",";
        sql.text(s.location.bytes()) << ",";
        sql.text(s.lot.bytes()) << ",";
        sql.text(s.project.bytes()) << ",";
        sql.text(p.day) << ",";
        sql.signed_decimal(amount(qty), 3) << ")";
    }
    p.w.run(sql);
    return p.w.failed() ? messages::kReadFailed : 0;
}

static int record_statements(const Posting& p, const Side& s, char sign, const Decimal& qty, const ArgView* observation) {
    db::SqlBuilder sql;
    sql << "SELECT MAX(ATRNS_SEQUENCIA) FROM ADMATRNS WHERE ATRNS_EMPRESA = ";
    sql.text(p.company.bytes()) << " AND ATRNS_UNIDADE = ";
    sql.text(p.unit.bytes()) << " AND ATRNS_COD_ITEM = ";
    sql.text(s.item.bytes()) << " AND ATRNS_DATA = ";
    sql.text(p.day) << " AND ATRNS_HORA = ";
    sql.digits(p.time.bytes());
    NumberText last;
    std::fill_n(last.text, sizeof last.text, ' ');
    if (read_row(p.w.context(), sql, {db::text(last.text)}) == Read::Failed) return messages::kReadFailed;
    char digits[9];
    if (trimmed(last.view()).empty())
        std::fill_n(digits, sizeof digits, '0');
    else if (!store_number(last, ArgView{digits, sizeof digits}, 9, 0))
        return messages::kReadFailed;
    Num<9> next;
    next.set(display_value(std::span<const char>(digits, sizeof digits), 0, false) + Decimal(1));
    const Text<1> sign_text(std::string_view(&sign, 1));
    sql.clear();
    sql << "INSERT INTO ADMATRNS (ATRNS_EMPRESA,ATRNS_UNIDADE,ATRNS_COD_ITEM,ATRNS_DATA,ATRNS_HORA,"
           "ATRNS_SEQUENCIA,ATRNS_DOCUMENTO,ATRNS_NUM_DOCUM,ATRNS_LOCALIZACAO,ATRNS_LOTE,ATRNS_PROJETO,"
           "ATRNS_MATRICULA,ATRNS_SINAL,ATRNS_APLICACAO,ATRNS_QTD_ESTOQUE";
    if (observation) sql << ",ATRNS_OBSERVACAO";
    sql << ") VALUES (";
    sql.text(p.company.bytes()) << ",";
    sql.text(p.unit.bytes()) << ",";
    sql.text(s.item.bytes()) << ",";
    sql.text(p.day) << ",";
    sql.digits(p.time.bytes()) << ",";
    sql.decimal(next.bytes(), 0) << ",";
    sql.text(s.document.bytes()) << ",";
    sql.text(s.number.bytes()) << ",";
    sql.text(s.location.bytes()) << ",";
    sql.text(s.lot.bytes()) << ",";
    sql.text(s.project.bytes()) << ",";
    sql.text(p.user.bytes()) << ",";
    sql.text(sign_text) << ",";
    sql.text(s.application.bytes()) << ",";
    sql.signed_decimal(amount(sign == '-' ? -qty : qty), 3);
    if (observation) {
        sql << ",";
        sql.text(std::string(trimmed(*observation)));
    }
    sql << ")";
    p.w.run(sql);
    return p.w.failed() ? messages::kReadFailed : 0;
}

// A value the statement builder refuses (a time that is not digits, a
// text too long for its column) runs no statement: the posting answers as a
// failed database step, and the caller's save rolls back.
Read held(const Posting& p, const Side& s, Decimal& qty) {
    try {
        return held_statements(p, s, qty);
    } catch (const db::SqlValueError&) {
        return Read::Failed;
    }
}

int take_out(const Posting& p, const Side& s, const Decimal& qty) {
    try {
        return take_out_statements(p, s, qty);
    } catch (const db::SqlValueError&) {
        return messages::kReadFailed;
    }
}

int bring_in(const Posting& p, const Side& s, const Decimal& qty) {
    try {
        return bring_in_statements(p, s, qty);
    } catch (const db::SqlValueError&) {
        return messages::kReadFailed;
    }
}

int record(const Posting& p, const Side& s, char sign, const Decimal& qty, const ArgView* observation) {
    try {
        return record_statements(p, s, sign, qty, observation);
    } catch (const db::SqlValueError&) {
        return messages::kReadFailed;
    }
}

int transfer(const Posting& p, const Side& exit, const Side& entry, const Decimal& qty) {
    int code = take_out(p, exit, qty);
    if (code == 0) code = bring_in(p, entry, qty);
    if (code == 0) code = record(p, exit, '-', qty);
    if (code == 0) code = record(p, entry, '+', qty);
    return code;
}

}  // namespace erp::outside::stock
