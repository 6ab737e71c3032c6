// CHK00001 conversion factor between two units of measure, 7 arguments, no
// function code: (1) stock unit text 4; (2) purchase unit text 4; (3) the
// factor, digits 8 with 7 decimals (out); (4) RESULT-CODE; database type and
// the two handles.
// The same unit converts by 1.0000000; two others by the factor the unit
// factor register (GRLAFCNV) keeps for them, from the stock unit to the
// purchase unit. Without one (or when the register cannot be read) it
// answers 13 and leaves the factor as it was: the order lines then keep
// their own.
#include "messages/0000.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00001.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00001 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<4, 4, 15, 5, 15, 4, 4>::list(); }

    int run(Args a) override {
        set_result(a[3], messages::kBadUnitConversion);
        const std::string_view from = trimmed(a[0]), to = trimmed(a[1]);
        if (from.empty() || to.empty()) return 0;
        if (from == to) {
            put(a[2], Num<8, 7>(Decimal(1)).view());
            set_result(a[3], 0);
            return 0;
        }
        Text<24> factor;
        db::SqlBuilder sql;
        sql << "SELECT AFCNV_FATOR FROM GRLAFCNV WHERE AFCNV_UM_DE = ";
        sql.text(a[0].str()) << " AND AFCNV_UM_PARA = ";
        sql.text(a[1].str());
        if (read_row(context(a[4], a[5], a[6]), sql.str(), {db::text(factor)}) != Read::Row) return 0;
        const std::string_view t = factor.trimmed();
        if (t.empty()) return 0;
        put(a[2], Num<8, 7>(Decimal::parse(t)).view());
        set_result(a[3], 0);
        return 0;
    }

private:
};
ERP_REGISTER_PROGRAM(CHK00001, routines::CHK00001);

}  // namespace erp::outside
