// CHK00007 application, function "1": (1) function code; (2) application
// code text 15; (3) description text 55 (out); (4) status text 1 (out); (5)
// RESULT-CODE; then company, unit, database type and the two handles.
// Function "1" reads GRLAAPLC: "00000" with its short name and status, or
// message 16 "Aplicação Inexistente" with the outputs untouched. Another
// function code changes nothing.
#include "outside/routine.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace {

constexpr int kMsgNoApplication = 16;

class CHK00007 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 15, 55, 1, 5, 2, 8, 15, 4, 4>::list(); }
    int run(Args args) override {
        if (args[0].data[0] != '1') return 0;
        char name[20], status[1];
        db::SqlBuilder sql;
        sql << "SELECT AAPLC_ABREVIADA,AAPLC_STATUS FROM GRLAAPLC WHERE AAPLC_CODIGO = ";
        sql.text(args[1].str());
        if (read_row(context(args[7], args[8], args[9]), sql.str(), {db::text(name), db::text(status)}) !=
            Read::Row) {
            set_result(args[4], kMsgNoApplication);
            return 0;
        }
        put(args[2], {name, sizeof name});
        put(args[3], {status, 1});
        set_result(args[4], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00007, "PGMS\\CHK\\CHK00007.DLL");

}  // namespace
}  // namespace erp::outside
