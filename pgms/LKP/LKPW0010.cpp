// LKPW0010 invoice consult menu: the user types an invoice type and number
// (or finds them with LKPW0100), the reader LKPR0010 checks them and reads
// the invoice's partner, date and status, and the consult picked from the
// list of CBXP0023 is opened with the invoice's key. Remembers the invoice
// type last used in its settings record.
#include "pgms/LKP/LKPW0010.hpp"

#include "pgms/LKP/consult_menu.hpp"
#include "routines/CBX/CBXP0023.hpp"
#include "routines/LKP/LKPW0010.hpp"

namespace erp::lkp {

namespace lkpw0010_local {
namespace {
using B = InvoiceConsultMenu;

constexpr WindowSpec kSpec = [] {
    WindowSpec s = window_spec<B>("LKPW0010", "01.01", "03/09/09", kInvoiceMenuScreenset, "RHACPE",
                                  offsetof(B, choice.call_mode), "LKPR0010");
    s.keeps_settings = true;
    return s;
}();

// Key A: 1 invoice type, 2-11 number, 12 invoice flag, 13-20 issue date,
// 21 partner type, 22-26 partner code, 27-46 short name.
constexpr KeyPiece kTypeA = from_block(offsetof(B, invoice_type), 1, 1);
constexpr KeyPiece kNumberA = from_block(offsetof(B, invoice_number), 10, 2);
constexpr KeyPiece kFlagA = from_block(offsetof(B, invoice_flag), 1, 12);
constexpr KeyPiece kDateA = from_block(offsetof(B, issue_date), 8, 13);
constexpr KeyPiece kPartnerTypeA = from_block(offsetof(B, partner_type), 1, 21);
constexpr KeyPiece kPartnerCodeA = from_block(offsetof(B, partner_code), 5, 22);
constexpr KeyPiece kShortNameA = from_block(offsetof(B, short_name), 20, 27);
}  // namespace

// The user's settings record of the window (CHK00056).
struct Lkpw0010Settings {
    Text<1> invoice_type;  // 1
    Text<79> kept_2;
};
static_assert(sizeof(Lkpw0010Settings) == 80);

class LKPW0010 : public ConsultMenu<LKPW0010, InvoiceConsultMenu> {
public:
    LKPW0010() : ConsultMenu(kSpec) {}

    static constexpr MenuSpec menu{routines::CBXP0023, "NUMERO-NFF", '1'};
    static constexpr KeyField check_keys[] = {{1, 1, offsetof(B, invoice_type)}, {2, 10, offsetof(B, invoice_number)}};
    static constexpr BlockField check_fields[] = {
        {offsetof(B, invoice_type), 1},  {offsetof(B, invoice_number), 10}, {offsetof(B, invoice_flag), 1},
        {offsetof(B, flag_text), 10},    {offsetof(B, nfe_status), 1},      {offsetof(B, status_text), 11},
        {offsetof(B, issue_date), 8},    {offsetof(B, partner_type), 1},    {offsetof(B, partner_code), 5},
        {offsetof(B, cnpj), 15},         {offsetof(B, cpf), 11},            {offsetof(B, tax_id_kind), 1},
        {offsetof(B, short_name), 20}};
    // The invoice lookup gets the type typed as well as the number, so that
    // it lists invoices of that type only: the number it hands back is then
    // one of an invoice of the type the menu consults.
    static constexpr Opening openings[] = {
        {"WIN-LKPW0100", "LKPW0100", '1', {kTypeA, kNumberA}, {KeyField{2, 10, offsetof(B, invoice_number)}}},
    };
    static constexpr ConsultKey consult_keys[] = {
        {"LKPW0167", '1', {kTypeA, kNumberA}},
        {"LKPW0051", '1', {from_block(offsetof(B, partner_type), 1, 1), from_block(offsetof(B, partner_code), 5, 2)}},
        {"LKPW0118", '1', {kTypeA, kNumberA, kFlagA, kDateA, kPartnerTypeA, kPartnerCodeA, kShortNameA,
                           fixed_text("00", 47)}},
        {"LKPW0147", '1', {kTypeA, kNumberA, kFlagA, kDateA, kPartnerTypeA, kPartnerCodeA, kShortNameA,
                           fixed_text("00", 47)}},
        {"", ' ', {kTypeA, kNumberA, kFlagA, kDateA, kPartnerTypeA, kPartnerCodeA, kShortNameA}},
    };

    // ---- settings: position 1 the invoice type
    void settings_found(const Text<80>& r) { b_.invoice_type = as_record<Lkpw0010Settings>(r).invoice_type; }
    void settings_defaults() { b_.invoice_type.set("S"); }
    void settings_to_record(Text<80>& r) { as_record<Lkpw0010Settings>(r).invoice_type = b_.invoice_type; }

    static constexpr auto events = frame::events<LKPW0010>({
        {'C', "SOBRE", &LKPW0010::about},
        {'R', "WIN-LKPW0010", &LKPW0010::refill_list},
        {'C', "WIN-LKPW0100", &LKPW0010::open_window},
        {'C', "NUMERO-NFF", &LKPW0010::check_key},
        {'C', "OPCAO-CONSULTA", &LKPW0010::find_entry},
        {'C', "PRIO-MATRICULA", &LKPW0010::priority_check},
        {'P', "WIN-LKPW0010", &LKPW0010::open_consult},
    });
};
ERP_REGISTER_SCREEN(LKPW0010, kSpec.frame, routines::LKPW0010);

}  // namespace lkpw0010_local
}  // namespace erp::lkp
