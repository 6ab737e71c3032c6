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
constexpr WindowSpec kObservations = detail_spec<B>("LKPW0008", "01.00", "02/09/97", kNoteObservationsScreenset,
                                                    "HACE", offsetof(B, call_mode), "LKPR0008");
constexpr WindowSpec kInformation = detail_spec<B>("LKPW0030", "01.00", "02/09/97", kNoteInformationScreenset,
                                                   "HACE", offsetof(B, call_mode), "LKPR0030");
}  // namespace

using LKPW0008 = DocumentLinesWindow<NoteLines, kObservations>;
using LKPW0030 = DocumentLinesWindow<NoteLines, kInformation>;
ERP_REGISTER_SCREEN(LKPW0008, kObservations.frame, routines::LKPW0008);
ERP_REGISTER_SCREEN(LKPW0030, kInformation.frame, routines::LKPW0030);

}  // namespace lkpw0008_local
}  // namespace erp::lkp
