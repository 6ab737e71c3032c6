// PURV0006 reader of the item-by-supplier register PURP0006: one quotation
// of SUPAITFR by its key, 21 arguments, no operation: (1) item text 16;
// (2) partner type text 1; (3) supplier digits 5; (4) quotation date digits
// 8, day, month, year; (5) lead time digits 3 (out); (6) quoted quantity
// digits 11 with 3 decimals (out); (7) quoted value digits 12 with 2
// decimals (out); (8) the ten component values, signed digits 12 with 2
// decimals each (out); (9) each component as a percentage of the quoted
// value, signed digits 5 with 2 decimals each (out); (10) currency text 5;
// (11) payment term text 2; (12) the supplier's item code text 50; (13)
// screen mode (out); (14) USER-ID; (15) the caller's program id; (16)
// RESULT-CODE; company, unit, database type and the two handles.
//
// The quotation's key is held first for this user and program under the
// lock of "SUPAITFR" (item, type, supplier and date, 30 characters): one
// held elsewhere answers the lock's message (1) and nothing changes. A
// quotation that is there fills (5)-(12) and mode "A"; one that is not
// gives mode "I", zeros in (5)-(9) and keeps (10)-(12) as the caller
// proposed them. A percentage is the value × 100 ÷ the quoted value,
// rounded half away from zero to two decimals; a zero quoted value gives
// zero percentages. A percentage beyond 999.99 is never cut: the
// quotation is refused with 01599 "Falha na Leitura do Registro
// selecionado" and nothing changes, as for a read the database refused.
// A supplier or date that is not digits answers 00003.
#include <array>
#include <cstring>
#include <string>

#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/common/routine_kit.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/PUR/PURV0006.hpp"
#include "runtime/db/sql.hpp"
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
namespace purv0006_local {
namespace {

inline constexpr std::size_t kComponents = 10;
// Arguments (8) and (9): the components' values and their percentages.
using ComponentValues = std::array<SNum<10, 2>, kComponents>;
using ComponentPercents = std::array<SNum<3, 2>, kComponents>;
static_assert(sizeof(ComponentValues) == 120 && sizeof(ComponentPercents) == 50);

// A value as the driver gives it ("18.40", "-0.50"; blank or null zero).
Decimal stored(const Text<24>& v) {
    const std::string_view t = v.trimmed();
    return t.empty() ? Decimal() : Decimal::parse(t.substr(t.find_first_not_of(' ')));
}

class PURV0006 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<16, 1, 5, 8, 3, 11, 12, 120, 50, 5, 2, 50, 1, 15, 8, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args a) override {
        const ArgView& rc = a[15];
        set_result(rc, 0);
        if (!all_digits(a[2].str()) || !all_digits(a[3].str())) {
            set_result(rc, messages::kRecordNotFound);
            return 0;
        }
        Text<1> one("1"), m("M");
        Text<8> table("SUPAITFR");
        Text<80> key(std::string(a[0].str()) + std::string(a[1].str()) + std::string(a[2].str()) +
                     std::string(a[3].str()));
        call(routines::CHK00250, one, m, a[13], a[14], table, key, rc, a[16], a[17], a[18], a[19], a[20]);
        if (!succeeded(rc.str())) return 0;

        const std::string_view dmy = a[3].str();
        const std::string ymd = pgms::dmy_as_ymd(dmy);
        Text<3> lead;
        Text<24> quantity, value, components[kComponents];
        Text<5> currency;
        Text<2> term;
        Text<50> supplier_item;
        db::SqlBuilder sql;
        sql << "SELECT AITFR_PZ_ULT_ENTR, AITFR_QUANTIDADE, AITFR_VLR_ULT_COTA, AITFR_VALOR_01, AITFR_VALOR_02, "
               "AITFR_VALOR_03, AITFR_VALOR_04, AITFR_VALOR_05, AITFR_VALOR_06, AITFR_VALOR_07, AITFR_VALOR_08, "
               "AITFR_VALOR_09, AITFR_VALOR_10, AITFR_MOED_ULT_COT, AITFR_COND_PAG, AITFR_ITEM_FORN "
               "FROM SUPAITFR WHERE AITFR_EMPRESA = ";
        sql.text(a[16].str()) << " AND AITFR_UNIDADE = ";
        sql.text(a[17].str()) << " AND AITFR_ITEM = ";
        sql.text(a[0].str()) << " AND AITFR_TIPO_EMPR = ";
        sql.text(a[1].str()) << " AND AITFR_FORN = ";
        sql.text(a[2].str()) << " AND AITFR_DT_ULT_COTA = ";
        sql.text(ymd);
        const Read r = read_row(
            context(a[18], a[19], a[20]), sql,
            {db::text(lead), db::text(quantity), db::text(value), db::text(components[0]), db::text(components[1]),
             db::text(components[2]), db::text(components[3]), db::text(components[4]), db::text(components[5]),
             db::text(components[6]), db::text(components[7]), db::text(components[8]), db::text(components[9]),
             db::text(currency), db::text(term), db::text(supplier_item)});
        if (r == Read::Failed) {
            set_result(rc, messages::kReadFailed);
            return 0;
        }
        if (r == Read::None) {
            std::memset(a[4].data, '0', 3);
            std::memset(a[5].data, '0', 11);
            std::memset(a[6].data, '0', 12);
            field_at<ComponentValues>(a[7].bytes()) = ComponentValues{};
            field_at<ComponentPercents>(a[8].bytes()) = ComponentPercents{};
            put(a[12], "I");
            return 0;
        }

        const Decimal base = stored(value);
        ComponentValues values;
        ComponentPercents percents;
        for (std::size_t n = 0; n < kComponents; ++n) {
            const Decimal v = stored(components[n]);
            values[n].set(v);
            if (base.is_zero()) continue;
            const Decimal pct = divide(v * Decimal(100), base, 2, Rounding::half_away_from_zero);
            if (pct >= Decimal(1000) || pct <= Decimal(-1000)) {
                set_result(rc, messages::kReadFailed);
                return 0;
            }
            percents[n].set(pct);
        }
        put(a[4], all_digits(lead.view()) ? lead.view() : "000");
        Num<8, 3> q(stored(quantity));
        Num<10, 2> b(base);
        put(a[5], q.view());
        put(a[6], b.view());
        field_at<ComponentValues>(a[7].bytes()) = values;
        field_at<ComponentPercents>(a[8].bytes()) = percents;
        put(a[9], currency.view());
        put(a[10], term.view());
        put(a[11], supplier_item.view());
        put(a[12], "A");
        return 0;
    }
};

}  // namespace
ERP_REGISTER_PROGRAM(PURV0006, routines::PURV0006);

}  // namespace purv0006_local
}  // namespace erp::outside
