// CHK00048 billing data of a destination: (1) function code "1";
// (2) destination text 2; (3) description text 80 (out); (4) short name
// text 20 (out); (5) financial-charge flag text 1 (out); (6) RESULT-CODE;
// then company, unit, database type and the two handles.
// Function "1" reads the destination in GRLATPFI: "00000" with its data, or
// message 3 "Registro não cadastrado" with the outputs untouched. Another
// function code changes nothing.
#include "outside/routine.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00048 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 2, 80, 20, 1, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        if (args[0].data[0] != '1') return 0;
        char description[80], name[20], charge[1];
        db::SqlBuilder sql;
        sql << "SELECT ATPFI_DESCRICAO,ATPFI_ABREVIADA,ATPFI_DESP_FIN FROM GRLATPFI WHERE ATPFI_CODIGO = ";
        sql.text(args[1].str());
        if (read_row(context(args[8], args[9], args[10]), sql.str(),
                     {db::text(description), db::text(name), db::text(charge)}) != Read::Row) {
            set_result(args[5], kMsgRecordNotFound);
            return 0;
        }
        put(args[2], {description, sizeof description});
        put(args[3], {name, sizeof name});
        put(args[4], {charge, sizeof charge});
        set_result(args[5], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00048, "PGMS\\CHK\\CHK00048.DLL");

}  // namespace erp::outside
