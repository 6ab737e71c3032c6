// CBXP0024: list of the consults of the commodity consult menu (LKPW0011):
// the consult texts and the lookup windows they open.
#include "pgms/CBX/consult_list.hpp"
#include "routines/CBX/CBXP0024.hpp"

namespace erp::pgms {
namespace cbxp0024_local {
namespace {

constexpr ConsultEntry kEntries[] = {
    {"Dados Gerais do Commodity Code", "LKPW0186"},
    {"Itens do Commodity Code", "LKPW0027"},
};

class CBXP0024 : public ConsultListFiller {
public:
    CBXP0024() : ConsultListFiller(kEntries) {}
};
ERP_REGISTER_PROGRAM(CBXP0024, routines::CBXP0024);

}  // namespace
}  // namespace cbxp0024_local
}  // namespace erp::pgms
