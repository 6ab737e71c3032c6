// LKPW0033 documents referenced by a receiving note: takes the note number
// from positions 1-10, shows the note's supplier invoice and supplier
// (LKPR0033 "INICIALIZA", 370 when the note is not registered) and lists
// the invoices and receiving notes it refers to. A consult: hands nothing
// back.
#include "pgms/LKP/LKPW0033.hpp"

#include "pgms/LKP/list_window.hpp"
#include "routines/LKP/LKPW0033.hpp"

namespace erp::lkp {

namespace lkpw0033_local {
namespace {
using B = ReferencedDocumentsWindow;

constexpr WindowSpec kSpec = window_spec<B>("LKPW0033", "01.00", "24/08/21", kReferencedDocumentsScreenset, "HACE",
                                            offsetof(B, call_mode), "LKPR0033");
}  // namespace

class LKPW0033 : public ListWindow<LKPW0033, ReferencedDocumentsWindow> {
public:
    LKPW0033() : ListWindow(kSpec) {}

    static constexpr ListSpec list{.position = offsetof(B, position),
                                   .group_size = offsetof(B, group_size),
                                   .loaded = offsetof(B, loaded),
                                   .current_row = offsetof(B, current_row),
                                   .rows = offsetof(B, rows),
                                   .row_width = 146};
    static constexpr KeyField start_keys[] = {{1, 10, offsetof(B, note)}};
    static constexpr BlockField reader_fields[] = {
        {offsetof(B, note), 10},          {offsetof(B, supplier_type), 1},  {offsetof(B, supplier), 5},
        {offsetof(B, invoice_type), 3},   {offsetof(B, invoice_series), 3}, {offsetof(B, invoice_number), 10},
        {offsetof(B, cgc), 15},           {offsetof(B, cpf), 11},           {offsetof(B, cgc_cpf), 1},
        {offsetof(B, short_name), 20},
    };

    static constexpr auto events = frame::events<LKPW0033>({
        {'C', "SOBRE", &LKPW0033::about},
        {'C', "CARREGA-GRUPO", &LKPW0033::load_group},
        {'C', "MONTA-GRUPO", &LKPW0033::page_group},
    });
};
ERP_REGISTER_SCREEN(LKPW0033, kSpec.frame, routines::LKPW0033);

}  // namespace lkpw0033_local
}  // namespace erp::lkp
