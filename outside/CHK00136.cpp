// CHK00136 import expense names: (1) the sixteen names of the expenses of an
// import guide, 160 characters out, ten each, in the order of the guide's
// expense values 01 to 16; (2) RESULT-CODE; (3) database type; (4), (5) the
// handles. The names are the installation's (SUPADIMP, one row per expense
// number): an expense without a row, or with a blank name, comes back
// blank. "00000" when the table holds names; message 3 "Registro não
// cadastrado" with sixteen blank names when it holds none or cannot be read.
#include <cstdlib>
#include <string>

#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00136.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {
namespace {
struct CHK00136 : Program {
    std::span<const std::size_t> parameters() const override { return Params<160, 5, 15, 4, 4>::list(); }
    int run(Args args) override {
        put(args[0], "");
        char number[3] = {}, name[11] = {};
        const std::size_t rows = db::for_each_row(
            context(args[2], args[3], args[4]), "SELECT ADIMP_DESPESA, ADIMP_NOME FROM SUPADIMP ORDER BY ADIMP_DESPESA",
            {{std::span<char>(number, 2)}, {std::span<char>(name, 10)}}, [&] {
                const std::string n(number, 2);
                if (n.find_first_not_of("0123456789") != std::string::npos) return true;
                const int i = std::atoi(n.c_str());
                if (i >= 1 && i <= 16)
                    text_store(args[0].bytes().subspan(static_cast<std::size_t>(i - 1) * 10, 10),
                               std::string_view(name, 10));
                return true;
            });
        set_result(args[1], rows > 0 ? 0 : messages::kRecordNotFound);
        return 0;
    }
};
}  // namespace
ERP_REGISTER_PROGRAM(CHK00136, routines::CHK00136);
}  // namespace erp::outside
