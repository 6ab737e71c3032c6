// CHK00189 fiscal data of an item, function "3": (1) function code; (2)
// item code text 16; (3) fiscal classification text 15 (out); (4) origin
// text 1 (out); (5) a two-character code (out); (6) RESULT-CODE; then
// company, unit, database type and the two handles.
// Function "3" reads the item's fiscal classification in ENGAITFI and its
// origin (AITDT_PROCEDENCIA, "0" when the company and unit hold none) in
// ENGAITDT: "00000", with the code blank; or message 3 "Registro não
// cadastrado" with the outputs untouched when ENGAITFI has no row. Another
// function code changes nothing.
#include "outside/routine.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace {

class CHK00189 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 15, 1, 2, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        if (args[0].data[0] != '3') return 0;
        const auto ctx = context(args[8], args[9], args[10]);
        char classification[15];
        db::SqlBuilder sql;
        sql << "SELECT AITFI_NBMSH FROM ENGAITFI WHERE AITFI_COD_ITEM = ";
        sql.text(args[1].str());
        if (read_row(ctx, sql.str(), {db::text(classification)}) != Read::Row) {
            set_result(args[5], kMsgRecordNotFound);
            return 0;
        }
        char origin[1] = {'0'};
        db::SqlBuilder dt;
        dt << "SELECT AITDT_PROCEDENCIA FROM ENGAITDT WHERE AITDT_EMPRESA = ";
        dt.text(args[6].str()) << " AND AITDT_UNIDADE = ";
        dt.text(args[7].str()) << " AND AITDT_COD_ITEM = ";
        dt.text(args[1].str());
        if (read_row(ctx, dt.str(), {db::text(origin)}) != Read::Row || origin[0] == ' ') origin[0] = '0';
        put(args[2], {classification, sizeof classification});
        put(args[3], {origin, 1});
        put(args[4], "");
        set_result(args[5], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00189, "PGMS\\CHK\\CHK00189.DLL");

}  // namespace
}  // namespace erp::outside
