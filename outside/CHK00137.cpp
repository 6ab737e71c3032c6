// CHK00137 PIS or COFINS tax situation: (1) situation code text 2;
// (2) description text 100 (out); (3) short text 20 (out); (4) RESULT-CODE;
// then database type and the two handles. The codes of the public PIS and
// COFINS situation table (01 to 09, 49 to 56, 60 to 67, 70 to 75, 98, 99)
// answer "00000" with their description (cut to the field); any other
// answers message 1438 "Código ou Tabela de Situação Tributária não
// cadastrada".
#include "outside/code_table.hpp"
#include "routines/CHK/CHK00137.hpp"

namespace erp::outside {

namespace {
constexpr CodeEntry kPisCofinsSituations[] = {
    {"01", "Operação Tributável com Alíquota Básica", "Trib. Alíq. Básica"},
    {"02", "Operação Tributável com Alíquota Diferenciada", "Trib. Alíq. Difer."},
    {"03", "Operação Tributável com Alíquota por Unidade de Medida de Produto", "Trib. por Unidade"},
    {"04", "Operação Tributável Monofásica - Revenda a Alíquota Zero", "Monofásica Alíq.Zero"},
    {"05", "Operação Tributável por Substituição Tributária", "Trib. por Subst."},
    {"06", "Operação Tributável a Alíquota Zero", "Trib. Alíquota Zero"},
    {"07", "Operação Isenta da Contribuição", "Isenta"},
    {"08", "Operação sem Incidência da Contribuição", "Sem Incidência"},
    {"09", "Operação com Suspensão da Contribuição", "Com Suspensão"},
    {"49", "Outras Operações de Saída", "Outras Saídas"},
    {"50", "Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Tributada no Mercado Interno",
     "Créd. Rec. Trib. MI"},
    {"51", "Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Não Tributada no Mercado Interno",
     "Créd. Rec. N.Trib MI"},
    {"52", "Operação com Direito a Crédito - Vinculada Exclusivamente a Receita de Exportação",
     "Créd. Rec. Export."},
    {"53", "Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno",
     "Créd. Trib/N.Trib MI"},
    {"54", "Operação com Direito a Crédito - Vinculada a Receitas Tributadas no Mercado Interno e de Exportação",
     "Créd. Trib MI/Exp."},
    {"55",
     "Operação com Direito a Crédito - Vinculada a Receitas Não-Tributadas no Mercado Interno e de Exportação",
     "Créd. N.Trib MI/Exp."},
    {"56",
     "Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno, e "
     "de Exportação",
     "Créd. Trib/N.T/Exp."},
    {"60", "Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Tributada no Mercado "
           "Interno",
     "Presum. Rec. Trib MI"},
    {"61", "Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Não-Tributada no "
           "Mercado Interno",
     "Presum. Rec.N.Trib"},
    {"62", "Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita de Exportação",
     "Presum. Rec. Export."},
    {"63", "Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no "
           "Mercado Interno",
     "Presum. Trib/N.Trib"},
    {"64", "Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas no Mercado Interno e de "
           "Exportação",
     "Presum. Trib MI/Exp."},
    {"65", "Crédito Presumido - Operação de Aquisição Vinculada a Receitas Não-Tributadas no Mercado Interno e "
           "de Exportação",
     "Presum. N.Trib/Exp."},
    {"66", "Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no "
           "Mercado Interno, e de Exportação",
     "Presum. T/N.T/Exp."},
    {"67", "Crédito Presumido - Outras Operações", "Presum. Outras"},
    {"70", "Operação de Aquisição sem Direito a Crédito", "Aquis. sem Crédito"},
    {"71", "Operação de Aquisição com Isenção", "Aquis. com Isenção"},
    {"72", "Operação de Aquisição com Suspensão", "Aquis. c/ Suspensão"},
    {"73", "Operação de Aquisição a Alíquota Zero", "Aquis. Alíq. Zero"},
    {"74", "Operação de Aquisição sem Incidência da Contribuição", "Aquis. s/ Incidência"},
    {"75", "Operação de Aquisição por Substituição Tributária", "Aquis. por Subst."},
    {"98", "Outras Operações de Entrada", "Outras Entradas"},
    {"99", "Outras Operações", "Outras Operações"},
};
}  // namespace

class CHK00137 : public CodeTable<2, 100> {
public:
    CHK00137() : CodeTable(kPisCofinsSituations, 1438) {}
};
ERP_REGISTER_PROGRAM(CHK00137, routines::CHK00137);

}  // namespace erp::outside
