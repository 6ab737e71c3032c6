// CHK00166 Simples Nacional tax situation (CSOSN): (1) function code text 1;
// (2) the situation digits 3; (3) description text 100 (out); (4) short text
// 20 (out); (5) RESULT-CODE; (6) database type; (7), (8) the handles.
// Function "1": the codes of the public CSOSN table answer "00000" with
// their description; any other answers message 3 "Registro não cadastrado"
// and leaves both texts as they were. Another function code leaves
// everything as it was.
#include <span>

#include "messages/record_not_found.hpp"
#include "outside/code_table.hpp"
#include "routines/CHK/CHK00166.hpp"

namespace erp::outside {
namespace chk00166_local {
namespace {

constexpr CodeEntry kSituations[] = {
    {"101", "Tributada pelo Simples Nacional com permissão de crédito", "Com crédito"},
    {"102", "Tributada pelo Simples Nacional sem permissão de crédito", "Sem crédito"},
    {"103", "Isenção do ICMS no Simples Nacional para faixa de receita bruta", "Isenção por faixa"},
    {"201", "Tributada pelo Simples Nacional com permissão de crédito e com cobrança do ICMS por ST",
     "Com crédito e ST"},
    {"202", "Tributada pelo Simples Nacional sem permissão de crédito e com cobrança do ICMS por ST",
     "Sem crédito e ST"},
    {"203", "Isenção do ICMS no Simples Nacional para faixa de receita bruta e com cobrança do ICMS por ST",
     "Isenção faixa e ST"},
    {"300", "Imune", "Imune"},
    {"400", "Não tributada pelo Simples Nacional", "Não tributada"},
    {"500", "ICMS cobrado anteriormente por substituição tributária (substituído) ou por antecipação",
     "Cobrado por ST"},
    {"900", "Outros", "Outros"},
};

class CHK00166 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 3, 100, 20, 5, 15, 4, 4>::list(); }
    int run(Args args) override {
        if (args[0].data[0] != '1') return 0;
        // The table's own layout: code, description, short text, result.
        CodeTable<3, 100> table(kSituations, messages::kRecordNotFound);
        const ArgView rest[] = {args[1], args[2], args[3], args[4], args[5], args[6], args[7]};
        return table.run(Args(rest));
    }
};
ERP_REGISTER_PROGRAM(CHK00166, routines::CHK00166);

}  // namespace
}  // namespace chk00166_local
}  // namespace erp::outside
