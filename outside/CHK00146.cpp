// CHK00146 accounting account check, function "1": (1) function code; (2) the
// account text 11; (3), (4) text 40 each; (5) text 11; (6) text 1; (7) text
// 8; (8) RESULT-CODE; then company, unit, database type and the two
// handles. "00000" when the account is in the chart of accounts CTBAPLCT
// (its description into (3)), else message 3 "Registro não cadastrado"
// (also when the chart could not be read); the other fields are left as
// they came. Another function code changes nothing.
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00146.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace {

class CHK00146 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 11, 40, 40, 11, 1, 8, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        if (args[0].data[0] != '1') return 0;
        char description[40];
        db::SqlBuilder sql;
        sql << "SELECT APLCT_DESCRICAO FROM CTBAPLCT WHERE APLCT_CONTA = ";
        sql.text(args[1].str());
        if (read_row(context(args[10], args[11], args[12]), sql.str(), {db::text(description)}) != Read::Row) {
            set_result(args[7], messages::kRecordNotFound);
            return 0;
        }
        put(args[2], {description, sizeof description});
        set_result(args[7], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00146, routines::CHK00146);

}  // namespace
}  // namespace erp::outside
