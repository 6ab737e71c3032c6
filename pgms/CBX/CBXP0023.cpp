// CBXP0023: list of the consults of the invoice consult menu (LKPW0010):
// the consult texts and the lookup windows they open.
#include "pgms/CBX/consult_list.hpp"
#include "routines/CBX/CBXP0023.hpp"

namespace erp::pgms {
namespace cbxp0023_local {
namespace {

constexpr ConsultEntry kEntries[] = {
    {"Arquivos Externos Associados a Nota Fiscal", "LKPW0173"},
    {"Dados Adicionais da Nota Fiscal", "LKPW0177"},
    {"Dados Gerais da Nota Fiscal", "LKPW0167"},
    {"Devoluções Feitas por NRM", "LKPW0147"},
    {"Duplicatas da Nota Fiscal", "LKPW0166"},
    {"Geral da Empresa", "LKPW0051"},
    {"Informações Adicionais", "LKPW0031"},
    {"Lançamentos do Registro de Saída", "LKPW0172"},
    {"Linhas da Nota Fiscal", "LKPW0073"},
    {"Movimentação de Estoque", "LKPW0118"},
    {"Notas Fiscais Referenciadas", "LKPW0179"},
    {"Observação da Nota Fiscal", "LKPW0032"},
    {"Reserva de Material", "LKPW0174"},
    {"Romaneios da Nota Fiscal", "LKPW0169"},
    {"Valores Totais da Nota Fiscal", "LKPW0013"},
    {"Volumes da Nota Fiscal", "LKPW0168"},
};

class CBXP0023 : public ConsultListFiller {
public:
    CBXP0023() : ConsultListFiller(kEntries) {}
};
ERP_REGISTER_PROGRAM(CBXP0023, routines::CBXP0023);

}  // namespace
}  // namespace cbxp0023_local
}  // namespace erp::pgms
