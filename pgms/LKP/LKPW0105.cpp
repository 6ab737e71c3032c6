// LKPW0105 natures of operation. The window belongs to the wider suite; this
// stand-in shows the nature register (GRLANTOP) as a plain list, each
// nature in the CFOP's form (5.101): the key's positions 1-8 filter it ("%"
// and "_" as patterns, blank for all), a row chosen puts its nature as kept
// in the filter field, and Enter hands it back in the same positions, as the
// invoice header screen expects.
#include "pgms/LKP/LKPW0105.hpp"

#include "pgms/LKP/list_window.hpp"
#include "routines/LKP/LKPW0105.hpp"

namespace erp::lkp {
namespace lkpw0105_local {
namespace {

using B = NatureWindow;
constexpr WindowSpec kSpec = window_spec<B>("LKPW0105", "01.00", "14/12/26", kNatureScreenset, "HACE",
                                            offsetof(B, call_mode), "LKPR0105");

}  // namespace

class LKPW0105 : public ListWindow<LKPW0105, NatureWindow> {
public:
    LKPW0105() : ListWindow(kSpec) {}

    static constexpr ListSpec list{.position = offsetof(B, position),
                                   .group_size = offsetof(B, group_size),
                                   .loaded = offsetof(B, loaded),
                                   .current_row = offsetof(B, current_row),
                                   .rows = offsetof(B, rows),
                                   .row_width = 71};
    static constexpr KeyField start_keys[] = {{1, 8, offsetof(B, nature)}};
    static constexpr BlockField reader_fields[] = {{offsetof(B, nature), 8}};
    static constexpr KeyField hand_back[] = {{1, 8, offsetof(B, nature)}};

    static constexpr auto events = frame::events<LKPW0105>({
        {'C', "SOBRE", &LKPW0105::about},
        {'C', "CARREGA-GRUPO", &LKPW0105::load_group},
        {'C', "MONTA-GRUPO", &LKPW0105::page_group},
        {'C', "DEVOLVE", &LKPW0105::hand_back_choice},
    });
};

ERP_REGISTER_SCREEN(LKPW0105, kSpec.frame, routines::LKPW0105);

}  // namespace lkpw0105_local
}  // namespace erp::lkp
