// CHK00068 delivery condition: (1) function code text 1; (2) the condition
// text 2; out, left as they came: (3) description text 80, (4) short text
// 20, (5) the condition's freight mode digits 1, (6) text 2; (7)
// RESULT-CODE; then company, unit, database type and the two handles.
// Function "1" checks the condition; "2" checks it for the freight mode the
// caller put in (5). This installation keeps no freight mode per condition:
// both answer "00000" when the condition is in the stand-ins' shared
// register (STDACODE) under the routine's name, else message 260 "Código ou
// Tabela de Condição de Entrega não cadastrada". Another function code
// leaves everything as it was.
#include "outside/code_register.hpp"

namespace erp::outside {
namespace {

constexpr int kMsgUnknownCondition = 260;  // "Código ou Tabela de Condição de Entrega não cadastrada"

class CHK00068 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 2, 80, 20, 1, 2, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        const char function = args[0].data[0];
        if (function != '1' && function != '2') return 0;
        check_registered(context(args[9], args[10], args[11]), "CHK00068", args[1].str(), args[6],
                         kMsgUnknownCondition);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00068, "PGMS\\CHK\\CHK00068.DLL");

}  // namespace
}  // namespace erp::outside
