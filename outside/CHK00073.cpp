// CHK00073 billing data of an item, function "3": (1) function code; (2) item
// code text 16; then 27 outputs (text 4, digits 4, text 1, five digits 2.2,
// text 1, digits 8, ten text 11, text 1, text 2, text 1, text 3, three
// digits 8.3); (30) RESULT-CODE; then company, unit, database type and the
// two handles.
// Function "3" answers "00000" when the item is registered in ENGAITCD and
// message 5 "Código de Item não cadastrado" when it is not (or when the
// database refused the read); the outputs stay as they were, since no
// caller reads them. Another function code changes nothing.
#include "outside/routine.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

namespace {
constexpr int kMsgItemNotFound = 5;
}

class CHK00073 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 4, 4, 1, 4, 4, 4, 4, 4, 1, 8, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 1, 2, 1, 3, 11, 11,
                      11, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        if (args[0].data[0] != '3') return 0;
        char item[16];
        db::SqlBuilder sql;
        sql << "SELECT AITCD_COD_ITEM FROM ENGAITCD WHERE AITCD_COD_ITEM = ";
        sql.text(args[1].str());
        const bool found = read_row(context(args[32], args[33], args[34]), sql.str(), {db::text(item)}) == Read::Row;
        set_result(args[29], found ? 0 : kMsgItemNotFound);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00073, "PGMS\\CHK\\CHK00073.DLL");

}  // namespace erp::outside
