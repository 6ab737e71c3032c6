// The CF documents and their lines (SUPACFCD, SUPACFIT) as the item
// purchase-data screen PURP0001 uses them: its reader, its three writers
// and the reference list of an item.
//
//   PURV0001 (28): operation text 18; CF number digits 10; supplier type,
//            code, header text 20 and number digits 8 (out); the item; the
//            line: code text 2, flag, purchase unit text 4, factor digits
//            15 with 7 decimals, currency text 5, unit value digits 12 with
//            2 decimals, two signed additional values, rate digits 4 with 2
//            decimals, reference text 2, lead time and a number digits 3;
//            USER-ID, the caller's program id, screen mode, RESULT-CODE; the
//            tail. "NUMERO-CF" the header (3 when there is none);
//            "CODIGO-ITEM" the line, held first for the user and program
//            under the lock of "SUPACFCD" + number + item (the lock's
//            message when held elsewhere, nothing changed): a stored line
//            fills the line fields and mode "A", a new one gives mode "I"
//            and leaves them. A value that does not fit its field answers
//            1599 with nothing changed.
//   DA005N01, DA005C01 (20): the 14 line fields, USER-ID; the tail: insert
//            and update of the line.
//   DA005R01 (8): mode ("2" the one line of number and item; any other
//            removes nothing), number, item; the tail.
//   CBXP0018 (11): operation, item, reference (in-out), count digits 2, the
//            list (20 entries of the code and a line feed), RESULT-CODE;
//            company, unit, database type and the two handles. Every call
//            reads the item's references (ENGAITRF) in code order; "C" and
//            "D" keep the chosen code, any other operation takes the first
//            (blank when there is none). "00000", but 00003 for "C" with a
//            typed reference the item does not hold, and 1599 when the
//            read failed.
#include <cstring>
#include <string>

#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/common/routine_kit.hpp"
#include "pgms/common/writer.hpp"
#include "routines/CBX/CBXP0018.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/DEL/DA005R01.hpp"
#include "routines/INS/DA005N01.hpp"
#include "routines/PUR/PURV0001.hpp"
#include "routines/UPD/DA005C01.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/digits.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {

using routine_kit::Read;
using routine_kit::blank;
using routine_kit::context;
using routine_kit::put;
using routine_kit::read_row;
using routine_kit::set_result;
using routine_kit::trimmed;
namespace {

// A value as the driver gives it; blank or null zero.
Decimal stored(const Text<24>& v) {
    const std::string_view t = v.trimmed();
    return t.empty() ? Decimal() : Decimal::parse(t.substr(t.find_first_not_of(' ')));
}
// The value into a display field when it fits; false otherwise.
template <int I, int D, bool S>
bool fits_into(const ArgView& out, const Decimal& v) {
    Decimal limit(1);
    for (int i = 0; i < I; ++i) limit *= Decimal(10);
    if (v.abs() >= limit || (!S && v < Decimal(0))) return false;
    DisplayNumber<I, D, S> f(v);
    put(out, f.view());
    return true;
}

class PURV0001 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<18, 10, 1, 5, 20, 8, 16, 2, 1, 4, 15, 5, 12, 12, 12, 4, 2, 3, 3, 15, 8, 1, 5, 2, 8, 15, 4,
                      4>::list();
    }

    int run(Args a) override {
        const ArgView& rc = a[22];
        set_result(rc, 0);
        const std::string_view op = trimmed(a[0]);
        if (!all_digits(a[1].str())) {
            set_result(rc, messages::kRecordNotFound);
            return 0;
        }
        if (op == "NUMERO-CF") header(a);
        else if (op == "CODIGO-ITEM") line(a);
        return 0;
    }

private:
    static db::DbContext ctx(Args a) { return context(a[25], a[26], a[27]); }

    static void header(Args a) {
        Text<1> type;
        Text<5> supplier;
        Text<20> text;
        Text<8> date;
        db::SqlBuilder sql;
        sql << "SELECT ACFCD_TIPO_FORN, ACFCD_FORN, ACFCD_TEXTO, ACFCD_DATA FROM SUPACFCD WHERE ACFCD_EMPRESA = ";
        sql.text(a[23].str()) << " AND ACFCD_UNIDADE = ";
        sql.text(a[24].str()) << " AND ACFCD_NUMERO = ";
        sql.digits(a[1].str());
        const Read r = read_row(ctx(a), sql, {db::text(type), db::text(supplier), db::text(text), db::text(date)});
        if (r != Read::Row) {
            set_result(a[22], r == Read::Failed ? messages::kReadFailed : messages::kRecordNotFound);
            return;
        }
        put(a[2], type.view());
        put(a[3], all_digits(supplier.view()) ? supplier.view() : "00000");
        put(a[4], text.view());
        put(a[5], all_digits(date.view()) ? date.view() : "00000000");
    }

    static void line(Args a) {
        const ArgView& rc = a[22];
        Text<1> one("1"), m("M");
        Text<8> table("SUPACFCD");
        Text<80> key(std::string(a[1].str()) + std::string(a[6].str()));
        call(routines::CHK00250, one, m, a[19], a[20], table, key, rc, a[23], a[24], a[25], a[26], a[27]);
        if (!succeeded(rc.str())) return;
        Text<2> code, reference;
        Text<1> flag;
        Text<4> unit;
        Text<5> currency;
        Text<24> factor, value, add_1, add_2, rate;
        Text<3> lead, extra;
        db::SqlBuilder sql;
        sql << "SELECT ACFIT_CODIGO, ACFIT_FLAG, ACFIT_UM_COMPRA, ACFIT_FCNV, ACFIT_MOEDA, ACFIT_VALOR_UNI, "
               "ACFIT_VALOR_1, ACFIT_VALOR_2, ACFIT_ALIQUOTA, ACFIT_REFERENCIA, ACFIT_PRAZO, ACFIT_NUMERO_AUX "
               "FROM SUPACFIT WHERE ACFIT_EMPRESA = ";
        sql.text(a[23].str()) << " AND ACFIT_UNIDADE = ";
        sql.text(a[24].str()) << " AND ACFIT_NUMERO = ";
        sql.digits(a[1].str()) << " AND ACFIT_ITEM = ";
        sql.text(a[6].str());
        const Read r = read_row(ctx(a), sql,
                                {db::text(code), db::text(flag), db::text(unit), db::text(factor), db::text(currency),
                                 db::text(value), db::text(add_1), db::text(add_2), db::text(rate),
                                 db::text(reference), db::text(lead), db::text(extra)});
        if (r == Read::Failed) {
            set_result(rc, messages::kReadFailed);
            return;
        }
        if (r == Read::None) {
            put(a[21], "I");
            return;
        }
        // Every number checked before anything is written.
        const std::string before = snapshot(a);
        const bool fit = fits_into<8, 7, false>(a[10], stored(factor)) && fits_into<10, 2, false>(a[12], stored(value)) &&
                         fits_into<10, 2, true>(a[13], stored(add_1)) && fits_into<10, 2, true>(a[14], stored(add_2)) &&
                         fits_into<2, 2, false>(a[15], stored(rate));
        if (!fit) {
            restore(a, before);
            set_result(rc, messages::kReadFailed);
            return;
        }
        put(a[7], code.view());
        put(a[8], flag.view());
        put(a[9], unit.view());
        put(a[11], currency.view());
        put(a[16], reference.view());
        put(a[17], all_digits(lead.view()) ? lead.view() : "000");
        put(a[18], all_digits(extra.view()) ? extra.view() : "000");
        put(a[21], "A");
    }

    // The line's number fields (11-16) as the caller passed them.
    static std::string snapshot(Args a) {
        std::string s;
        for (std::size_t i = 10; i <= 15; ++i) s.append(a[i].str());
        return s;
    }
    static void restore(Args a, const std::string& s) {
        std::size_t at = 0;
        for (std::size_t i = 10; i <= 15; ++i) {
            std::memcpy(a[i].data, s.data() + at, a[i].size);
            at += a[i].size;
        }
    }
};
ERP_REGISTER_PROGRAM(PURV0001, routines::PURV0001);

class CBXP0018 : public Program {
public:
    static constexpr std::size_t kEntries = 20;

    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 2, 2, 60, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args a) override {
        set_result(a[5], 0);
        db::SqlBuilder sql;
        sql << "SELECT AITRF_REFERENCIA FROM ENGAITRF WHERE AITRF_COD_ITEM = ";
        sql.text(a[1].str()) << " ORDER BY AITRF_REFERENCIA";
        db::Query query(context(a[8], a[9], a[10]));
        query.exec(sql.str());
        Text<2> code;
        query.bind(db::text(code));
        std::string list;
        std::size_t count = 0;
        std::string first;
        while (query.fetch()) {
            if (count == kEntries) break;
            if (count == 0) first = std::string(code.view());
            list += std::string(code.view()) + "\n";
            ++count;
        }
        query.close();
        if (query.failed()) {
            set_result(a[5], messages::kReadFailed);
            return query.last_rc();
        }
        list.resize(kEntries * 3, ' ');
        put(a[4], list);
        put(a[3], std::string(1, static_cast<char>('0' + count / 10)) + static_cast<char>('0' + count % 10));
        const char op = a[0].data[0];
        if (op != 'C' && op != 'D') put(a[2], first);
        // "C", the check of a reference typed: one the item's references do
        // not hold is refused (a blank one names none).
        const std::string typed(a[2].str());
        if (op == 'C' && typed.find_first_not_of(' ') != std::string::npos &&
            list.find(typed + "\n") == std::string::npos)
            set_result(a[5], messages::kRecordNotFound);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CBXP0018, routines::CBXP0018);

}  // namespace
}  // namespace erp::outside

namespace erp::pgms {
namespace {

// Company, unit, CF number, item.
std::array<Column, 4> cf_line_key(const WriterFrame& f, const ArgView& number, const ArgView& item) {
    return {{{"ACFIT_EMPRESA", text(f.company())},
             {"ACFIT_UNIDADE", text(f.unit())},
             {"ACFIT_NUMERO", digits(number)},
             {"ACFIT_ITEM", text(item)}}};
}

// The line's fields 3-14 and USER-ID (15).
std::array<Column, 13> cf_line_values(const ParamList& p) {
    return {{{"ACFIT_CODIGO", text(p(3))},
             {"ACFIT_FLAG", text(p(4))},
             {"ACFIT_UM_COMPRA", text(p(5))},
             {"ACFIT_FCNV", decimal(p(6), 7)},
             {"ACFIT_MOEDA", text(p(7))},
             {"ACFIT_VALOR_UNI", decimal(p(8), 2)},
             {"ACFIT_VALOR_1", signed_decimal(p(9), 2)},
             {"ACFIT_VALOR_2", signed_decimal(p(10), 2)},
             {"ACFIT_ALIQUOTA", decimal(p(11), 2)},
             {"ACFIT_REFERENCIA", text(p(12))},
             {"ACFIT_PRAZO", digits(p(13))},
             {"ACFIT_NUMERO_AUX", digits(p(14))},
             {"ACFIT_USUARIO", text(p(15))}}};
}

using CfLine = Writer<Tail::company_unit, 10, 16, 2, 1, 4, 15, 5, 12, 12, 12, 4, 2, 3, 3, 15>;

class DA005N01 : public CfLine {
    void write(const ParamList& p, WriterFrame& f) override {
        f.insert("SUPACFIT", join(cf_line_key(f, p(1), p(2)), cf_line_values(p)));
    }
};
ERP_REGISTER_PROGRAM(DA005N01, routines::DA005N01);

class DA005C01 : public CfLine {
    void write(const ParamList& p, WriterFrame& f) override {
        f.update("SUPACFIT", cf_line_values(p), cf_line_key(f, p(1), p(2)));
    }
};
ERP_REGISTER_PROGRAM(DA005C01, routines::DA005C01);

class DA005R01 : public Writer<Tail::company_unit, 1, 10, 16> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "2")) return;
        f.remove("SUPACFIT", cf_line_key(f, p(2), p(3)));
    }
};
ERP_REGISTER_PROGRAM(DA005R01, routines::DA005R01);

}  // namespace
}  // namespace erp::pgms
