// LKPW0028 qualifications of a resource: takes the resource code from
// positions 1-15, checks it and shows its short name (LKPR0028 "INICIALIZA",
// 159 when the resource is not registered), lists the resource's
// qualifications and hands the chosen one back in positions 16-17.
#include "pgms/LKP/LKPW0028.hpp"

#include "pgms/LKP/list_window.hpp"
#include "routines/LKP/LKPW0028.hpp"

namespace erp::lkp {

namespace lkpw0028_local {
namespace {
using B = QualificationWindow;

constexpr WindowSpec kSpec = window_spec<B>("LKPW0028", "01.00", "04/05/21", kQualificationScreenset, "HACE",
                                            offsetof(B, call_mode), "LKPR0028");
}  // namespace

class LKPW0028 : public ListWindow<LKPW0028, QualificationWindow> {
public:
    LKPW0028() : ListWindow(kSpec) {}

    static constexpr ListSpec list{.position = offsetof(B, position),
                                   .group_size = offsetof(B, group_size),
                                   .loaded = offsetof(B, loaded),
                                   .current_row = offsetof(B, current_row),
                                   .rows = offsetof(B, rows),
                                   .row_width = 91};
    static constexpr KeyField start_keys[] = {{1, 15, offsetof(B, resource)}};
    static constexpr BlockField reader_fields[] = {{offsetof(B, resource), 15}, {offsetof(B, short_name), 20}};
    static constexpr KeyField hand_back[] = {{16, 2, offsetof(B, chosen)}};

    static constexpr auto events = frame::events<LKPW0028>({
        {'C', "SOBRE", &LKPW0028::about},
        {'C', "CARREGA-GRUPO", &LKPW0028::load_group},
        {'C', "MONTA-GRUPO", &LKPW0028::page_group},
        {'C', "DEVOLVE", &LKPW0028::hand_back_choice},
    });
};
ERP_REGISTER_SCREEN(LKPW0028, kSpec.frame, routines::LKPW0028);

}  // namespace lkpw0028_local
}  // namespace erp::lkp
