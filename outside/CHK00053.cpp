// CHK00053 customer data. It serves two argument lists, told apart by their
// number (30 or 34), and on the shorter one two functions:
// - function "3" (30 arguments, the invoice header screen's): (1) function
//   code; (2) customer type text 1; (3) customer code digits 5; (4)-(8) the
//   customer's flags text 1 each (out); (9), (10) text 10; (11)-(17) text 1;
//   (18) the delivery-hours text 20 (out); (19) digits 3; (20) text 110;
//   (21) a date digits 8; (22) the SUFRAMA registration text 15 (out); (23)
//   text 7; (24)-(26) text 1; (27) RESULT-CODE; then database type and the
//   two handles;
// - function "5" (34 arguments, the invoice-text routine's): (1) function code; (2) customer type text 1;
//   (3) customer code digits 5; (4)-(30) work fields, text 1 each but (18),
//   the delivery-hours text, text 20 (out); (31) RESULT-CODE; then database
//   type and the two handles;
// - function "5" with 30 arguments (the electronic-invoice generators'
//   carrier list, the fiscal file's participants, the receiving-note
//   screen's start with no partner): the list of function
//   "3" with any partner type and code; the outputs are (24), the IE flag
//   text 1, and (22), the SUFRAMA registration text 15.
// Function "5" with 30 arguments answers "00000" with the IE flag "N" when
// the partner's fiscal register (VNDAEMDF) marks it as no ICMS taxpayer
// (AEMDF_CONTB_ICMS "N"): such a partner's state registration is not
// written on an invoice or in the fiscal file. Any other partner, one
// without a fiscal register included, gets "S"; the SUFRAMA registration
// is the register's, blanks without one. A database failure answers 1599 with the flag as the
// caller set it.
// Function "3" answers "00000" with the SUFRAMA registration the customer's
// fiscal register (VNDAEMDF) holds, blanks when it holds none, and with the
// customer's five delivery flags and its tax-substitution flag (24) as
// VNDAEMFL keeps them, blanks when it keeps none; this installation keeps no
// delivery hours, so those come back blank. A database failure answers 1599 "Falha na Leitura do Registro
// selecionado" with the outputs untouched. Function "5" with 34 arguments answers message 3
// "Registro não cadastrado" with the outputs left as they came (no delivery
// hours kept). Another function code changes nothing.
#include <algorithm>

#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "pgms/common/argument_shapes.hpp"
#include "routines/CHK/CHK00053.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace chk00053_local {
namespace {

// AEMDF_CONTB_ICMS "N": the partner pays no ICMS.
bool not_icms_taxpayer(char flag) { return flag == 'N'; }

using FiscalDataList = Params<1, 1, 5, 1, 1, 1, 1, 1, 10, 10, 1, 1, 1, 1, 1, 1, 1, 20, 3, 110, 8, 15, 7, 1, 1, 1,
                              5, 15, 4, 4>;
using DeliveryList = Params<1, 1, 5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 20, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                            1, 1, 1, 5, 15, 4, 4>;

class CHK00053 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1>::list(); }
    bool whole_arguments() const override { return true; }
    int run(Args whole) override {
        if (whole.size() >= DeliveryList::list().size()) {
            const auto a = fit("CHK00053", whole, DeliveryList::list());
            if (a[0].data[0] == '5') set_result(a[30], messages::kRecordNotFound);
            return 0;
        }
        const auto a = fit("CHK00053", whole, FiscalDataList::list());
        if (a[0].data[0] == '5') return carrier_ie_flag(a);
        if (a[0].data[0] != '3') return 0;
        char suframa[15];
        if (!read_fiscal_register(a, "SELECT AEMDF_SUFRAMA FROM VNDAEMDF", suframa)) return 0;
        char flags[6];
        std::fill_n(flags, sizeof flags, ' ');
        db::SqlBuilder flag_sql;
        flag_sql << "SELECT AEMFL_FLAG1,AEMFL_FLAG2,AEMFL_ENTR_PARC,AEMFL_FLAG4,AEMFL_ENTR_ANTEC,AEMFL_SUBST "
                    "FROM VNDAEMFL WHERE AEMFL_TIPO = ";
        flag_sql.text(a[1].str()) << " AND AEMFL_CODIGO = ";
        flag_sql.text(a[2].str());
        const auto flag = [&](std::size_t i) { return db::Column{{flags + i, 1}, db::Kind::Text}; };
        if (read_row(context(a[27], a[28], a[29]), flag_sql.str(),
                     {flag(0), flag(1), flag(2), flag(3), flag(4), flag(5)}) == Read::Failed) {
            set_result(a[26], messages::kReadFailed);
            return 0;
        }
        for (std::size_t i = 0; i < 5; ++i) put(a[3 + i], {flags + i, 1});
        put(a[23], {flags + 5, 1});
        put(a[17], "");
        put(a[21], {suframa, sizeof suframa});
        set_result(a[26], 0);
        return 0;
    }

private:
    // One column of the partner's fiscal register (`select` names it and
    // VNDAEMDF) into `out`, blanks when the partner has none; false, with
    // 1599 in RESULT-CODE, when the database fails. Both functions of the
    // 30-argument list.
    template <std::size_t N>
    bool read_fiscal_register(Args a, db::Literal select, char (&out)[N]) {
        std::fill_n(out, N, ' ');
        db::SqlBuilder sql;
        sql << select << " WHERE AEMDF_TIPO = ";
        sql.text(a[1].str()) << " AND AEMDF_CODIGO = ";
        sql.text(a[2].str());
        if (read_row(context(a[27], a[28], a[29]), sql.str(), {db::text(out)}) == Read::Failed) {
            set_result(a[26], messages::kReadFailed);
            return false;
        }
        return true;
    }

    int carrier_ie_flag(Args a) {
        char taxpayer[1];
        if (!read_fiscal_register(a, "SELECT AEMDF_CONTB_ICMS FROM VNDAEMDF", taxpayer)) return 0;
        char suframa[15];
        if (!read_fiscal_register(a, "SELECT AEMDF_SUFRAMA FROM VNDAEMDF", suframa)) return 0;
        put(a[23], not_icms_taxpayer(taxpayer[0]) ? "N" : "S");
        put(a[21], {suframa, sizeof suframa});
        set_result(a[26], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00053, routines::CHK00053);

}  // namespace
}  // namespace chk00053_local
}  // namespace erp::outside
