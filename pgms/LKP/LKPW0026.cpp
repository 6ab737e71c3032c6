// LKPW0026 codes of a non-conformity record: takes the record's key from
// positions 1-59, hands it to its reader (LKPR0026 "INICIALIZA"; a key the
// reader refuses ends the window with its message), lists the codes the
// reader gives for it and hands the chosen code back in positions 60-67.
#include "pgms/LKP/LKPW0026.hpp"

#include "pgms/LKP/list_window.hpp"
#include "routines/LKP/LKPW0026.hpp"

namespace erp::lkp {

namespace lkpw0026_local {
namespace {
using B = NonConformityWindow;

constexpr WindowSpec kSpec = window_spec<B>("LKPW0026", "01.00", "17/02/12", kNonConformityScreenset, "HACE",
                                            offsetof(B, call_mode), "LKPR0026");
}  // namespace

class LKPW0026 : public ListWindow<LKPW0026, NonConformityWindow> {
public:
    LKPW0026() : ListWindow(kSpec) {}

    static constexpr ListSpec list{.position = offsetof(B, position),
                                   .group_size = offsetof(B, group_size),
                                   .loaded = offsetof(B, loaded),
                                   .current_row = offsetof(B, current_row),
                                   .rows = offsetof(B, rows),
                                   .row_width = 78};
    static constexpr KeyField start_keys[] = {
        {1, 15, offsetof(B, key1)},  {16, 1, offsetof(B, key2)}, {17, 10, offsetof(B, key3)},
        {27, 5, offsetof(B, key4)},  {32, 8, offsetof(B, key5)}, {40, 10, offsetof(B, key6)},
        {50, 2, offsetof(B, key7)},  {52, 8, offsetof(B, key8)},
    };
    // The reader takes part 3 before part 2, and part 8 before the name.
    static constexpr BlockField reader_fields[] = {
        {offsetof(B, key1), 15}, {offsetof(B, key3), 10}, {offsetof(B, key2), 1},
        {offsetof(B, key4), 5},  {offsetof(B, key5), 8},  {offsetof(B, key6), 10},
        {offsetof(B, key7), 2},  {offsetof(B, key8), 8},  {offsetof(B, name), 20},
    };
    static constexpr KeyField hand_back[] = {{60, 8, offsetof(B, chosen)}};

    static constexpr auto events = frame::events<LKPW0026>({
        {'C', "SOBRE", &LKPW0026::about},
        {'C', "CARREGA-GRUPO", &LKPW0026::load_group},
        {'C', "MONTA-GRUPO", &LKPW0026::page_group},
        {'C', "DEVOLVE", &LKPW0026::hand_back_choice},
    });
};
ERP_REGISTER_SCREEN(LKPW0026, kSpec.frame, routines::LKPW0026);

}  // namespace lkpw0026_local
}  // namespace erp::lkp
