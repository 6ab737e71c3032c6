// CHK00135 IPI tax situation: (1) situation code text 2; (2) description
// text 80 (out); (3) short text 20 (out); (4) RESULT-CODE; then database type
// and the two handles. The codes of the public IPI situation table (entries
// 00 to 05 and 49, exits 50 to 55 and 99) answer "00000" with their
// description; any other answers message 1438 "Código ou Tabela de Situação
// Tributária não cadastrada".
#include "outside/code_table.hpp"
#include "routines/CHK/CHK00135.hpp"

namespace erp::outside {

namespace {
constexpr CodeEntry kIpiSituations[] = {
    {"00", "Entrada com Recuperação de Crédito", "Entr. c/ Crédito"},
    {"01", "Entrada Tributada com Alíquota Zero", "Entr. Alíq. Zero"},
    {"02", "Entrada Isenta", "Entr. Isenta"},
    {"03", "Entrada Não-Tributada", "Entr. Não Tributada"},
    {"04", "Entrada Imune", "Entr. Imune"},
    {"05", "Entrada com Suspensão", "Entr. c/ Suspensão"},
    {"49", "Outras Entradas", "Outras Entradas"},
    {"50", "Saída Tributada", "Saída Tributada"},
    {"51", "Saída Tributada com Alíquota Zero", "Saída Alíq. Zero"},
    {"52", "Saída Isenta", "Saída Isenta"},
    {"53", "Saída Não-Tributada", "Saída Não Tributada"},
    {"54", "Saída Imune", "Saída Imune"},
    {"55", "Saída com Suspensão", "Saída c/ Suspensão"},
    {"99", "Outras Saídas", "Outras Saídas"},
};
}  // namespace

class CHK00135 : public CodeTable<2, 80> {
public:
    CHK00135() : CodeTable(kIpiSituations, 1438) {}
};
ERP_REGISTER_PROGRAM(CHK00135, routines::CHK00135);

}  // namespace erp::outside
