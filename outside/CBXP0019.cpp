// CBXP0019 partner-type list: (1) list code text 1; (2) partner type text 1;
// (3) key text 14; (4) count digits 2, out; (5) list text 20, out: one
// character per partner type; (6) RESULT-CODE; (7) database type; (8), (9)
// the handles. Lists the partner types of the registered business partners
// (SUPAEMPR) in order, at most 20, whatever the list code, and answers
// "00000"; the partner type and key are not read. A database failure
// answers 1599 "Falha na Leitura do Registro selecionado" with an empty list.
// The name of each type is left beside the list for the pick-list window
// (runtime/screen/row_notes.hpp).
#include <string>
#include <vector>

#include "messages/read_failed.hpp"
#include "outside/routine.hpp"
#include "routines/CBX/CBXP0019.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/screen/row_notes.hpp"

namespace erp::outside {

class CBXP0019 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 14, 2, 20, 5, 15, 4, 4>::list();
    }

    int run(Args args) override {
        const auto ctx = context(args[6], args[7], args[8]);
        std::string types;
        Text<1> type;
        db::Query q(ctx);
        q.exec("SELECT DISTINCT AEMPR_TIPO FROM SUPAEMPR ORDER BY AEMPR_TIPO");
        q.bind(db::text(type));
        while (types.size() < 20 && q.fetch())
            if (!type.trimmed().empty()) types += type.view();
        const bool failed = q.failed();
        q.close();
        if (failed) types.clear();
        put(args[3], std::string(2 - std::to_string(types.size()).size() + 0, '0') + std::to_string(types.size()));
        put(args[4], types);
        set_result(args[5], failed ? messages::kReadFailed : 0);
        std::vector<std::string> notes;
        for (const char t : types) notes.push_back(type_name(t));
        screen::remember_row_notes(args[4].str(), std::move(notes));
        return 0;
    }

    // The names of the partner types the suite knows; another type has none.
    static std::string type_name(char type) {
        switch (type) {
            case 'C': return "Cliente";
            case 'E': return "Empresa";
            case 'F': return "Fornecedor";
            case 'R': return "Representante";
            case 'T': return "Transportadora";
            default: return "";
        }
    }

private:
};
ERP_REGISTER_PROGRAM(CBXP0019, routines::CBXP0019);

}  // namespace erp::outside
