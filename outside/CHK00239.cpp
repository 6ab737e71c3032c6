// CHK00239 nature of operation: (1) nature text 8; (2) its description text
// 55 (out); (3) a flag text 1 (out, not filled); (4) RESULT-CODE;
// (5) database type; (6), (7) the handles.
// The description is that of the fiscal operation code of the nature's
// first four characters in GRLACFRG (the first company and unit that has
// it). The answer is "00000" whether or not the code is registered: an
// unknown nature keeps the description as it came.
#include "outside/routine.hpp"
#include "routines/CHK/CHK00239.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00239 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<8, 55, 1, 5, 15, 4, 4>::list(); }

    int run(Args args) override {
        Text<55> description;
        db::SqlBuilder sql;
        sql << "SELECT ACFRG_DESCRICAO FROM GRLACFRG WHERE ACFRG_CODIGO = ";
        sql.text(args[0].str().substr(0, 4)) << " ORDER BY ACFRG_EMPRESA, ACFRG_UNIDADE";
        if (read_row(context(args[4], args[5], args[6]), sql.str(), {db::text(description)}) == Read::Row)
            put(args[1], description.view());
        set_result(args[3], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00239, routines::CHK00239);

}  // namespace erp::outside
