// LKPW0007 receiving-note consult menu: the user types a receiving-note
// number (or finds it with LKPW0094), the reader LKPR0007 checks it and
// reads the note's supplier and supplier invoice, and the consult picked
// from the list of CBXP0022 is opened with the note's key.
#include "pgms/LKP/LKPW0007.hpp"

#include "pgms/LKP/consult_menu.hpp"
#include "routines/CBX/CBXP0022.hpp"
#include "routines/LKP/LKPW0007.hpp"

namespace erp::lkp {

namespace lkpw0007_local {
namespace {
using B = NoteConsultMenu;

constexpr WindowSpec kSpec = window_spec<B>("LKPW0007", "01.00", "01/09/97", kNoteMenuScreenset, "RHACPE",
                                            offsetof(B, choice.call_mode), "LKPR0007");

// Key B: 1-10 note number, 11 partner type, 12-16 partner code, 17-36 short
// name.
constexpr KeyPiece kNoteB = from_block(offsetof(B, note_number), 10, 1);
constexpr KeyPiece kPartnerTypeB = from_block(offsetof(B, partner_type), 1, 11);
constexpr KeyPiece kPartnerCodeB = from_block(offsetof(B, partner_code), 5, 12);
constexpr KeyPiece kShortNameB = from_block(offsetof(B, short_name), 20, 17);
}  // namespace

class LKPW0007 : public ConsultMenu<LKPW0007, NoteConsultMenu> {
public:
    LKPW0007() : ConsultMenu(kSpec) {}

    static constexpr MenuSpec menu{routines::CBXP0022, "NUMERO-NRM", kAnyCallMode};
    static constexpr KeyField check_keys[] = {{1, 10, offsetof(B, note_number)}};
    static constexpr BlockField check_fields[] = {
        {offsetof(B, note_number), 10},   {offsetof(B, partner_type), 1},  {offsetof(B, partner_code), 5},
        {offsetof(B, invoice_kind), 3},   {offsetof(B, invoice_series), 3}, {offsetof(B, invoice_number), 10},
        {offsetof(B, cnpj), 15},          {offsetof(B, cpf), 11},          {offsetof(B, tax_id_kind), 1},
        {offsetof(B, partner_name), 55},  {offsetof(B, short_name), 20}};
    static constexpr Opening openings[] = {
        {"WIN-LKPW0094", "LKPW0094", '1', {kNoteB}, {KeyField{1, 10, offsetof(B, note_number)}}},
    };
    static constexpr ConsultKey consult_keys[] = {
        {"LKPW0051", '1', {from_block(offsetof(B, partner_type), 1, 1), from_block(offsetof(B, partner_code), 5, 2)}},
        {"LKPW0184", '1', {kNoteB}},
        {"LKPW0067", '1', {kNoteB, kPartnerTypeB, kPartnerCodeB, kShortNameB, fixed_text("000", 37)}},
        {"LKPW0175", '1', {kNoteB, kPartnerTypeB, kPartnerCodeB, kShortNameB, fixed_text("000", 37)}},
        {"LKPW0146", '1', {kNoteB, kPartnerTypeB, kPartnerCodeB, kShortNameB, fixed_text("000", 37),
                           fixed_text("               ", 40), fixed_text("00000000000", 55)}},
        {"", '1', {kNoteB, kPartnerTypeB, kPartnerCodeB, kShortNameB}},
    };

    // "WIN-LKPW0094": the screen checks a note chosen in the list as a
    // number typed and left (the field's leave steps run after the key).
    void note_lookup() { open_window(); }

    static constexpr auto events = frame::events<LKPW0007>({
        {'C', "SOBRE", &LKPW0007::about},
        {'R', "WIN-LKPW0007", &LKPW0007::refill_list},
        {'C', "WIN-LKPW0094", &LKPW0007::note_lookup},
        {'C', "NUMERO-NRM", &LKPW0007::check_key},
        {'C', "OPCAO-CONSULTA", &LKPW0007::find_entry},
        {'C', "PRIO-MATRICULA", &LKPW0007::priority_check},
        {'P', "WIN-LKPW0007", &LKPW0007::open_consult},
    });
};
ERP_REGISTER_SCREEN(LKPW0007, kSpec.frame, routines::LKPW0007);

}  // namespace lkpw0007_local
}  // namespace erp::lkp
