// CHK00024 commodity check: (1) function text 1, "1"; (2) commodity code
// text 10; (3) text 80, (4) (5) (6) text 2; out: (7) commodity text 15;
// (8) text 2, (9) (10) (11) text 3; (12) RESULT-CODE; (13) database type,
// (14), (15) the handles.
// This installation keeps no commodity register: a commodity code is known
// when some item of ENGAITCD carries it ("AITCD_COMMC_CODE"). Function "1"
// answers "00000" for a known code, with a blank commodity text, and message
// 4 "Código ou Tabela de Commodity Code não cadastrada" for a blank or
// unknown code (or when the database refused the read), the text untouched.
// The other fields are the callers' own: the routine leaves them as passed,
// and another function leaves everything as it was.
#include "messages/0000.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00024.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

namespace {
}

class CHK00024 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 80, 2, 2, 2, 15, 2, 3, 3, 3, 5, 15, 4, 4>::list();
    }
    int run(Args args) override {
        if (args[0].data[0] != '1') return 0;
        if (blank(args[1])) {
            set_result(args[11], messages::kCommodityNotFound);
            return 0;
        }
        char item[16];
        db::SqlBuilder sql;
        sql << "SELECT AITCD_COD_ITEM FROM ENGAITCD WHERE AITCD_COMMC_CODE = ";
        sql.text(args[1].str());
        const Read r = read_row(context(args[12], args[13], args[14]), sql.str(), {db::text(item)});
        if (r != Read::Row) {
            set_result(args[11], messages::kCommodityNotFound);
            return 0;
        }
        put(args[6], "");
        set_result(args[11], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00024, routines::CHK00024);

}  // namespace erp::outside
