// LKPW0025 additions of an import declaration: takes the invoice type,
// number and line from positions 1, 2-11 and 47-48 and the declaration
// number from 126-140, shows the line with its invoice, party and item
// (LKPR0025 "INICIALIZA", 374 when the line is not registered) and lists
// the declaration's additions. A consult: hands nothing back.
#include "pgms/LKP/LKPW0025.hpp"

#include "pgms/LKP/list_window.hpp"
#include "routines/LKP/LKPW0025.hpp"

namespace erp::lkp {

namespace lkpw0025_local {
namespace {
using B = ImportAdditionsWindow;

constexpr WindowSpec kSpec = window_spec<B>("LKPW0025", "01.00", "23/02/11", kImportAdditionsScreenset, "HACE",
                                            offsetof(B, call_mode), "LKPR0025");
}  // namespace

class LKPW0025 : public ListWindow<LKPW0025, ImportAdditionsWindow> {
public:
    LKPW0025() : ListWindow(kSpec) {}

    static constexpr ListSpec list{.position = offsetof(B, position),
                                   .group_size = offsetof(B, group_size),
                                   .loaded = offsetof(B, loaded),
                                   .current_row = offsetof(B, current_row),
                                   .rows = offsetof(B, rows),
                                   .row_width = 66};
    static constexpr auto start_keys =
        join(invoice_line_start_keys<B>(), std::array<KeyField, 1>{{{126, 15, offsetof(B, declaration)}}});
    static constexpr auto reader_fields =
        join(join(invoice_line_keys<B>(), std::array<BlockField, 1>{{{offsetof(B, declaration), 15}}}),
             invoice_line_outputs<B>());

    static constexpr auto events = frame::events<LKPW0025>({
        {'C', "SOBRE", &LKPW0025::about},
        {'C', "CARREGA-GRUPO", &LKPW0025::load_group},
        {'C', "MONTA-GRUPO", &LKPW0025::page_group},
    });
};
ERP_REGISTER_SCREEN(LKPW0025, kSpec.frame, routines::LKPW0025);

}  // namespace lkpw0025_local
}  // namespace erp::lkp
