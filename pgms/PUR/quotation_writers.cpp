// Writers of the suppliers' quotations of an item (SUPAITFR) as the
// item-by-supplier register PURP0006 calls them, inside its save's
// transaction (pgms/common/writer.hpp). The key is the session's company
// and unit, the item, the partner type, the supplier and the quotation date.
//
//   DA017N01 insert (16): item, partner type, supplier, quotation date (day,
//            month, year), lead time digits 3, quoted quantity digits 11 with
//            3 decimals, quoted value digits 12 with 2 decimals, the ten
//            component values (120: signed digits 12 with 2 decimals each,
//            AITFR_VALOR_01 to _10), currency, payment term, the supplier's
//            item code; the tail.
//   DA017C01 update (16): the same arguments; every column but the key.
//   DA017R01 removal (10): operation ("2" the one quotation of the key; any
//            other removes nothing), item, partner type, supplier, date; the
//            tail.
#include <array>
#include <string>

#include "pgms/common/writer.hpp"
#include "routines/DEL/DA017R01.hpp"
#include "routines/INS/DA017N01.hpp"
#include "routines/UPD/DA017C01.hpp"

namespace erp::pgms {
namespace {

inline constexpr std::size_t kComponentWidth = 12;

// Company, unit, item, partner type, supplier, quotation date.
std::array<Column, 6> quotation_key(const WriterFrame& f, const ArgView& item, const ArgView& type,
                                    const ArgView& supplier, const ArgView& date) {
    return {{{"AITFR_EMPRESA", text(f.company())},
             {"AITFR_UNIDADE", text(f.unit())},
             {"AITFR_ITEM", text(item)},
             {"AITFR_TIPO_EMPR", text(type)},
             {"AITFR_FORN", digits(supplier)},
             {"AITFR_DT_ULT_COTA", date_dmy(date)}}};
}

// The columns after the key: lead time, quantity, value, the ten
// components (signed, the sign in the last digit), currency, term, the
// supplier's item code (arguments 5-11).
std::array<Column, 16> quotation_values(const ParamList& p) {
    const std::string_view table = p(8).str();
    const auto component = [&](std::size_t n) {
        return Value{Value::Kind::signed_decimal, table.substr((n - 1) * kComponentWidth, kComponentWidth), 2};
    };
    return {{{"AITFR_PZ_ULT_ENTR", digits(p(5))},
             {"AITFR_QUANTIDADE", decimal(p(6), 3)},
             {"AITFR_VLR_ULT_COTA", decimal(p(7), 2)},
             {"AITFR_VALOR_01", component(1)},
             {"AITFR_VALOR_02", component(2)},
             {"AITFR_VALOR_03", component(3)},
             {"AITFR_VALOR_04", component(4)},
             {"AITFR_VALOR_05", component(5)},
             {"AITFR_VALOR_06", component(6)},
             {"AITFR_VALOR_07", component(7)},
             {"AITFR_VALOR_08", component(8)},
             {"AITFR_VALOR_09", component(9)},
             {"AITFR_VALOR_10", component(10)},
             {"AITFR_MOED_ULT_COT", text(p(9))},
             {"AITFR_COND_PAG", text(p(10))},
             {"AITFR_ITEM_FORN", text(p(11))}}};
}

using QuotationRow = Writer<Tail::company_unit, 16, 1, 5, 8, 3, 11, 12, 120, 5, 2, 50>;

class DA017N01 : public QuotationRow {
    void write(const ParamList& p, WriterFrame& f) override {
        f.insert("SUPAITFR", join(quotation_key(f, p(1), p(2), p(3), p(4)), quotation_values(p)));
    }
};
ERP_REGISTER_PROGRAM(DA017N01, routines::DA017N01);

class DA017C01 : public QuotationRow {
    void write(const ParamList& p, WriterFrame& f) override {
        f.update("SUPAITFR", quotation_values(p), quotation_key(f, p(1), p(2), p(3), p(4)));
    }
};
ERP_REGISTER_PROGRAM(DA017C01, routines::DA017C01);

class DA017R01 : public Writer<Tail::company_unit, 1, 16, 1, 5, 8> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "2")) return;
        f.remove("SUPAITFR", quotation_key(f, p(2), p(3), p(4), p(5)));
    }
};
ERP_REGISTER_PROGRAM(DA017R01, routines::DA017R01);

}  // namespace
}  // namespace erp::pgms
