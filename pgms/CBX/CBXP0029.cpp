// CBXP0029: list of the consults of the production-resource consult menu
// (LKPW0016): the consult texts and the lookup windows they open.
#include "pgms/CBX/consult_list.hpp"
#include "routines/CBX/CBXP0029.hpp"

namespace erp::pgms {
namespace cbxp0029_local {
namespace {

constexpr ConsultEntry kEntries[] = {
    {"Apontamentos da OP", "LKPW0185"},
    {"Apontamentos de Não Conformidades", "LKPW0170"},
    {"Grupos de Trabalho", "LKPW0176"},
    {"Localizações de Estoque", "LKPW0180"},
    {"Paradas Imprevistas", "LKPW0181"},
    {"Paradas Programadas", "LKPW0182"},
    {"Programação de Turnos", "LKPW0183"},
    {"Qualificação do Recurso", "LKPW0028"},
};

class CBXP0029 : public ConsultListFiller {
public:
    CBXP0029() : ConsultListFiller(kEntries) {}
};
ERP_REGISTER_PROGRAM(CBXP0029, routines::CBXP0029);

}  // namespace
}  // namespace cbxp0029_local
}  // namespace erp::pgms
