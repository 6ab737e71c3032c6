// LKPW0008 receiving-note observations: the note of positions 1-10 under its
// head (supplier and the supplier's invoice) with its own observation lines
// (LKPR0008, line key "000"), row n holding line n. LKPW0030 is the same
// window for the note's additional-information lines (LKPR0030, line key
// "ZZZ"). A note not on file, or a key of blanks, ends the window with 370
// in a box.
#include "pgms/LKP/LKPW0008.hpp"

#include "pgms/LKP/detail_window.hpp"
#include "routines/LKP/LKPW0008.hpp"
#include "routines/LKP/LKPW0030.hpp"

namespace erp::lkp {

namespace lkpw0008_local {
namespace {
using B = NoteObservationsWindow;

// What both windows of a note show: its head under the key, its lines.
struct NoteLines {
    using Block = B;
    static constexpr KeyField start_keys[] = {{1, 10, offsetof(B, note_number)}};
    static constexpr BlockField reader_fields[] = {
        {offsetof(B, note_number), 10},   {offsetof(B, supplier_type), 1}, {offsetof(B, supplier_code), 5},
        {offsetof(B, invoice_kind), 3},   {offsetof(B, invoice_series), 3}, {offsetof(B, invoice_number), 10},
        {offsetof(B, supplier_cgc), 15},  {offsetof(B, supplier_cpf), 11}, {offsetof(B, tax_id_kind), 1},
        {offsetof(B, supplier_name), 20}, {offsetof(B, rows), 5445},
    };
};
constexpr LinesWindowPair kWindows = lines_window_pair<B>(
    "02/09/97", {"LKPW0008", kNoteObservationsScreenset, "LKPR0008"}, {"LKPW0030", kNoteInformationScreenset, "LKPR0030"});
}  // namespace

ERP_REGISTER_LINES_WINDOWS(NoteLines, kWindows, LKPW0008, LKPW0030)

}  // namespace lkpw0008_local
}  // namespace erp::lkp
