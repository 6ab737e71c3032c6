// CHK00092 ICMS origin of goods: (1) origin digit text 1; (2) description
// text 80 (out); (3) short text 20 (out); (4) RESULT-CODE; then database type
// and the two handles. The digits 0 to 8 of the public table of the origin
// of goods answer "00000" with their description; any other answers message
// 1325 "Código de Origem da Mercadoria não cadastrado".
#include "outside/code_table.hpp"
#include "routines/CHK/CHK00092.hpp"

namespace erp::outside {

namespace {
constexpr CodeEntry kOrigins[] = {
    {"0", "Nacional, exceto as indicadas nos códigos 3, 4, 5 e 8", "Nacional"},
    {"1", "Estrangeira - Importação direta, exceto a indicada no código 6", "Estrangeira - Import"},
    {"2", "Estrangeira - Adquirida no mercado interno, exceto a indicada no código 7", "Estrangeira - Merc.I"},
    {"3", "Nacional, com Conteúdo de Importação superior a 40% e inferior ou igual a 70%", "Nacional CI 40-70%"},
    {"4", "Nacional, produzida conforme os processos produtivos básicos", "Nacional PPB"},
    {"5", "Nacional, com Conteúdo de Importação inferior ou igual a 40%", "Nacional CI até 40%"},
    {"6", "Estrangeira - Importação direta, sem similar nacional, constante em lista CAMEX",
     "Estrangeira Imp.CAMEX"},
    {"7", "Estrangeira - Adquirida no mercado interno, sem similar nacional, lista CAMEX",
     "Estrangeira MI CAMEX"},
    {"8", "Nacional, com Conteúdo de Importação superior a 70%", "Nacional CI > 70%"},
};
}  // namespace

class CHK00092 : public CodeTable<1, 80> {
public:
    CHK00092() : CodeTable(kOrigins, 1325) {}
};
ERP_REGISTER_PROGRAM(CHK00092, routines::CHK00092);

}  // namespace erp::outside
