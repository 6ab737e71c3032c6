// LKPW0017 fiscal classification window: lists the fiscal classifications
// of the company and unit (LKPR0017) narrowed by a code and a description
// filter, hands the chosen code back in positions 1-15, opens LKPW0111 and
// LKPW0135 for the current row and prints the register (GENI0002 with the
// parameter file "GRLLCLFI"). Keeps the print options in its settings.
#include "pgms/LKP/LKPW0017.hpp"

#include "pgms/LKP/list_window.hpp"
#include "routines/LKP/LKPW0017.hpp"

namespace erp::lkp {

namespace lkpw0017_local {
namespace {
using B = ClassificationWindow;

constexpr WindowSpec kSpec = [] {
    WindowSpec s = window_spec<B>("LKPW0017", "01.02", "08/12/16", kClassificationScreenset, "HAICE",
                                  offsetof(B, call_mode), "LKPR0017");
    s.keeps_settings = true;
    s.print = {"Relat\xF3rio de Classifica\xE7\xE3o Fiscal", "GRLLCLFI", "GENI0002"};
    return s;
}();
}  // namespace

class LKPW0017 : public ListWindow<LKPW0017, ClassificationWindow> {
public:
    LKPW0017() : ListWindow(kSpec) {}

    static constexpr ListSpec list{.position = offsetof(B, position),
                                   .group_size = offsetof(B, group_size),
                                   .loaded = offsetof(B, loaded),
                                   .current_row = offsetof(B, current_row),
                                   .rows = offsetof(B, rows),
                                   .row_width = 140};
    static constexpr BlockField reader_fields[] = {{offsetof(B, code), 15}, {offsetof(B, description), 40}};
    static constexpr KeyField hand_back[] = {{1, 15, offsetof(B, code)}};
    static constexpr Opening openings[] = {
        {"WIN-LKPW0111", "LKPW0111", '1', {from_row(0, 15, 1), from_row(15, 40, 16)}},
        {"WIN-LKPW0135", "LKPW0135", '1', {from_row(0, 15, 1)}},
    };

    static constexpr auto events = frame::events<LKPW0017>({
        {'C', "SOBRE", &LKPW0017::about},
        {'C', "WIN-LKPW0111", &LKPW0017::open_window},
        {'C', "WIN-LKPW0135", &LKPW0017::open_window},
        {'C', "CARREGA-GRUPO", &LKPW0017::load_group},
        {'C', "MONTA-GRUPO", &LKPW0017::page_group},
        {'C', "DEVOLVE", &LKPW0017::hand_back_choice},
        {'C', "IMPRIMIR", &LKPW0017::print},
    });
};
ERP_REGISTER_SCREEN(LKPW0017, kSpec.frame, routines::LKPW0017);

}  // namespace lkpw0017_local
}  // namespace erp::lkp
