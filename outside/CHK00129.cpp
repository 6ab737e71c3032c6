// CHK00129 credit situation: (1) function code text 1 (the unit's credit
// switch, not read); (2) credit situation text 1; (3) text 80 (out, the
// situation's description); (4) text 20 (out, its short text); (5) allowed
// flag text 1 (out): "N" when the situation blocks invoicing, else "S";
// (6) text 1 (out, the blocking flag as registered); (7) RESULT-CODE;
// (8) database type; (9), (10) the handles.
// Reads the situation in GRLASCRE: "00000" with its texts; a blank or
// unregistered situation allows invoicing ("S", "00000", texts untouched).
// A database failure answers 1599 "Falha na Leitura do Registro
// selecionado" with the outputs untouched.
#include "messages/read_failed.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00129.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00129 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 80, 20, 1, 1, 5, 15, 4, 4>::list();
    }

    int run(Args args) override {
        Text<20> text;
        Text<1> blocks;
        db::SqlBuilder sql;
        sql << "SELECT ASCRE_DESCRICAO, ASCRE_BLOQUEIA FROM GRLASCRE WHERE ASCRE_CODIGO = ";
        sql.text(args[1].str());
        const Read r = read_row(context(args[7], args[8], args[9]), sql.str(), {db::text(text), db::text(blocks)});
        if (r == Read::Failed) {
            set_result(args[6], messages::kReadFailed);
            return 0;
        }
        if (r == Read::Row) {
            put(args[2], text.view());
            put(args[3], text.view());
            put(args[5], blocks.view());
        }
        put(args[4], r == Read::Row && blocks_invoicing(blocks) ? "N" : "S");
        set_result(args[6], 0);
        return 0;
    }

private:
    // ASCRE_BLOQUEIA "S": the situation blocks invoicing.
    static bool blocks_invoicing(const Text<1>& flag) { return flag == "S"; }
};
ERP_REGISTER_PROGRAM(CHK00129, routines::CHK00129);

}  // namespace erp::outside
