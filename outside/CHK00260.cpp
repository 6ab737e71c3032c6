// CHK00260 a customer's item: (1) function code text 1; (2) customer type
// text 1; (3) customer code digits 5; (4) item code text 16; (5) text 50;
// (6) unit of measure text 4, out; (7) factor digits 8.7, out; (8), (9)
// digits 8.3, out; (10) text 16, out; (11) digits 4, out; (12) RESULT-CODE;
// (13) database type; (14), (15) the handles.
// Function "3" gives in (5) the code under which the customer knows the
// item (VNDAITCL) with "00000"; with no such code (5) is blank and the
// answer is message 3 "Registro não cadastrado". Either way the outputs
// (6)-(11) are blanks and zeros, so the caller never keeps an earlier
// item's values.
// This installation keeps no unit conversions: every other function answers
// message 3 and leaves the outputs as they were, so the caller keeps its own
// unit and a factor of 1.
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00260.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace {

class CHK00260 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 5, 16, 50, 4, 15, 11, 11, 16, 4, 5, 15, 4, 4>::list();
    }
    int run(Args a) override {
        set_result(a[11], messages::kRecordNotFound);
        if (a[0].data[0] != '3') return 0;
        for (std::size_t i : {4, 5, 9}) put(a[i], "");
        for (std::size_t i : {6, 7, 8, 10}) std::fill_n(a[i].data, a[i].size, '0');
        if (a[2].str().find_first_not_of("0123456789") != std::string_view::npos) return 0;
        char code[50];
        db::SqlBuilder sql;
        sql << "SELECT AITCL_COD_CLIENTE FROM VNDAITCL WHERE AITCL_TIPO = ";
        sql.text(a[1].str()) << " AND AITCL_CODIGO = ";
        sql.digits(a[2].str()) << " AND AITCL_COD_ITEM = ";
        sql.text(a[3].str());
        if (read_row(context(a[12], a[13], a[14]), sql, {db::text(code)}) != Read::Row) return 0;
        put(a[4], {code, sizeof code});
        if (!blank(a[4])) set_result(a[11], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00260, routines::CHK00260);

}  // namespace
}  // namespace erp::outside
