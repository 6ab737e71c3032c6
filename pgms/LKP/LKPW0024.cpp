// LKPW0024 import declarations of an invoice line: takes the invoice type,
// number and line from positions 1, 2-11 and 47-48, shows the line with its
// invoice, party, item and four import amounts (LKPR0024 "INICIALIZA", 374
// when the line is not registered), lists the line's declarations and opens
// the additions window LKPW0025 for the declaration in the current row. A
// consult: hands nothing back.
#include "pgms/LKP/LKPW0024.hpp"

#include "pgms/LKP/list_window.hpp"
#include "routines/LKP/LKPW0024.hpp"

namespace erp::lkp {

namespace lkpw0024_local {
namespace {
using B = ImportDeclarationsWindow;

constexpr WindowSpec kSpec = window_spec<B>("LKPW0024", "01.00", "23/02/11", kImportDeclarationsScreenset, "HACE",
                                            offsetof(B, call_mode), "LKPR0024");
}  // namespace

class LKPW0024 : public ListWindow<LKPW0024, ImportDeclarationsWindow> {
public:
    LKPW0024() : ListWindow(kSpec) {}

    static constexpr ListSpec list{.position = offsetof(B, position),
                                   .group_size = offsetof(B, group_size),
                                   .loaded = offsetof(B, loaded),
                                   .current_row = offsetof(B, current_row),
                                   .rows = offsetof(B, rows),
                                   .row_width = 120};
    static constexpr auto start_keys = invoice_line_start_keys<B>();
    static constexpr auto reader_fields =
        join(join(invoice_line_keys<B>(), invoice_line_outputs<B>()),
             std::array<BlockField, 4>{{{offsetof(B, tax_base), 12},
                                        {offsetof(B, customs), 12},
                                        {offsetof(B, import_tax), 12},
                                        {offsetof(B, iof), 12}}});
    // The additions of the current row's declaration, for the same line,
    // with start mode "0".
    static constexpr Opening openings[] = {
        {"WIN-LKPW0025", "LKPW0025", '0',
         {from_block(offsetof(B, invoice.type), 1, 1), from_block(offsetof(B, invoice.number), 10, 2),
          from_block(offsetof(B, invoice.status), 1, 12), from_block(offsetof(B, invoice.line), 2, 47),
          from_row(0, 15, 126)}},
    };

    static constexpr auto events = frame::events<LKPW0024>({
        {'C', "SOBRE", &LKPW0024::about},
        {'C', "WIN-LKPW0025", &LKPW0024::open_window},
        {'C', "CARREGA-GRUPO", &LKPW0024::load_group},
        {'C', "MONTA-GRUPO", &LKPW0024::page_group},
    });
};
ERP_REGISTER_SCREEN(LKPW0024, kSpec.frame, routines::LKPW0024);

}  // namespace lkpw0024_local
}  // namespace erp::lkp
