// CBXP0022: list of the consults of the receiving-note consult menu
// (LKPW0007): the consult texts and the lookup windows they open.
#include "pgms/CBX/consult_list.hpp"
#include "routines/CBX/CBXP0022.hpp"

namespace erp::pgms {
namespace {

constexpr ConsultEntry kEntries[] = {
    {"Anexos da NRM", "LKPW0178"},
    {"Conhecimento de Frete da NRM", "LKPW0164"},
    {"Consulta Geral da Empresa", "LKPW0051"},
    {"Dados Gerais da Nota de Recebimento de Material", "LKPW0184"},
    {"Documentos Referenciados", "LKPW0033"},
    {"Faturamento da Nota de Recebimento de Material", "LKPW0165"},
    {"Informacçõs Adicionais", "LKPW0030"},
    {"Itens da Nota de Recebimento de Material", "LKPW0067"},
    {"Lançamentos do Registro de Entrada", "LKPW0171"},
    {"Movimentação de Estoque", "LKPW0175"},
    {"Notas Fiscais Devolvidas pela NRM", "LKPW0146"},
    {"Observação da Nota de Recebimento de Material", "LKPW0008"},
};

class CBXP0022 : public ConsultListFiller {
public:
    CBXP0022() : ConsultListFiller(kEntries) {}
};
ERP_REGISTER_PROGRAM(CBXP0022, routines::CBXP0022);

}  // namespace
}  // namespace erp::pgms
