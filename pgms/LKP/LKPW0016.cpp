// LKPW0016 production-resource consult menu: the user types a resource code
// (or finds it with LKPW0116), the reader LKPR0016 checks it and gives its
// abbreviation, and the consult picked from the list of CBXP0029 is opened
// with the resource.
#include "pgms/LKP/LKPW0016.hpp"

#include "pgms/LKP/consult_menu.hpp"
#include "routines/CBX/CBXP0029.hpp"
#include "routines/LKP/LKPW0016.hpp"

namespace erp::lkp {

namespace lkpw0016_local {
namespace {
using B = ResourceConsultMenu;

constexpr WindowSpec kSpec = window_spec<B>("LKPW0016", "01.01", "27/06/05", kResourceMenuScreenset, "RHACPE",
                                            offsetof(B, choice.call_mode), "LKPR0016");
}  // namespace

class LKPW0016 : public ConsultMenu<LKPW0016, ResourceConsultMenu> {
public:
    LKPW0016() : ConsultMenu(kSpec) {}

    static constexpr MenuSpec menu{routines::CBXP0029, "RECURSO", kAnyCallMode};
    static constexpr KeyField check_keys[] = {{2, 15, offsetof(B, resource)}};
    static constexpr BlockField check_fields[] = {{offsetof(B, resource), 15}, {offsetof(B, abbreviation), 20}};
    static constexpr Opening openings[] = {
        {"WIN-LKPW0116", "LKPW0116", '1', {from_block(offsetof(B, resource), 15, 1)},
         {KeyField{1, 15, offsetof(B, resource)}}},
    };
    // Key C: 1 blank, 2-16 resource code, 17-36 abbreviation.
    static constexpr ConsultKey consult_keys[] = {
        {"LKPW0028", ' ', {from_block(offsetof(B, resource), 15, 1)}},
        {"", ' ', {from_block(offsetof(B, resource), 15, 2), from_block(offsetof(B, abbreviation), 20, 17)}},
    };

    static constexpr auto events = frame::events<LKPW0016>({
        {'C', "SOBRE", &LKPW0016::about},
        {'R', "WIN-LKPW0016", &LKPW0016::refill_list},
        {'C', "WIN-LKPW0116", &LKPW0016::open_window},
        {'C', "RECURSO", &LKPW0016::check_key},
        {'C', "OPCAO-CONSULTA", &LKPW0016::find_entry},
        {'C', "PRIO-MATRICULA", &LKPW0016::priority_check},
        {'P', "WIN-LKPW0016", &LKPW0016::open_consult},
    });
};
ERP_REGISTER_SCREEN(LKPW0016, kSpec.frame, routines::LKPW0016);

}  // namespace lkpw0016_local
}  // namespace erp::lkp
