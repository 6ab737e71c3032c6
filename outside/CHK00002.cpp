// CHK00002 item read, function "4": (1) function code; (2) item code text
// 16; (3) description text 55 (out); (4) unit text 4 (out); (5) item type
// text 2 (out); (6) revision text 2 (out); (7), (8) text 1; (9) digits 8;
// (10) text 15; (11) a quantity digits 11, 3 decimals (out); (12)
// RESULT-CODE; then company, unit, database type and the two handles.
// Function "4" reads the item in ENGAITCD: "00000" with its description,
// unit and type (AITCD_STS_DOCUM), revision "00" and quantity zero, or
// message 5 "Código de Item não cadastrado" with the outputs untouched.
// Another function code changes nothing.
#include "outside/routine.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace {

constexpr int kMsgItemNotFound = 5;

class CHK00002 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 55, 4, 2, 2, 1, 1, 8, 15, 11, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        if (args[0].data[0] != '4') return 0;
        char description[55], unit[4], type[2];
        db::SqlBuilder sql;
        sql << "SELECT AITCD_DESCRICAO,AITCD_UNID_MEDIDA,AITCD_STS_DOCUM FROM ENGAITCD WHERE AITCD_COD_ITEM = ";
        sql.text(args[1].str());
        if (read_row(context(args[14], args[15], args[16]), sql.str(),
                     {db::text(description), db::text(unit), db::text(type)}) != Read::Row) {
            set_result(args[11], kMsgItemNotFound);
            return 0;
        }
        put(args[2], {description, sizeof description});
        put(args[3], {unit, sizeof unit});
        put(args[4], {type, sizeof type});
        put(args[5], "00");
        std::fill_n(args[10].data, args[10].size, '0');
        set_result(args[11], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00002, "PGMS\\CHK\\CHK00002.DLL");

}  // namespace
}  // namespace erp::outside
