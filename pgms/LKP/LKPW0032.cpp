// LKPW0032 invoice observations: the invoice of positions 1-11 (type and
// number) under its head with its own observation lines (LKPR0032, line key
// "00"), row n holding line n. LKPW0031 is the same window for the
// invoice's additional-information lines (LKPR0031, line key "ZZ"). An
// invoice not on file ends the window with 374 in a box.
#include "pgms/LKP/LKPW0032.hpp"

#include "pgms/LKP/detail_window.hpp"
#include "routines/LKP/LKPW0031.hpp"
#include "routines/LKP/LKPW0032.hpp"

namespace erp::lkp {

namespace lkpw0032_local {
namespace {
using B = InvoiceObservationsWindow;

// What both windows of an invoice show: its head under the key, its lines.
struct InvoiceLines {
    using Block = B;
    static constexpr KeyField start_keys[] = {{1, 1, offsetof(B, invoice_type)}, {2, 10, offsetof(B, invoice_number)}};
    static constexpr BlockField reader_fields[] = {
        {offsetof(B, invoice_type), 1}, {offsetof(B, invoice_number), 10}, {offsetof(B, flag), 1},
        {offsetof(B, flag_text), 10},   {offsetof(B, nfe_status), 1},      {offsetof(B, status_text), 11},
        {offsetof(B, issue_date), 8},   {offsetof(B, partner_type), 1},    {offsetof(B, partner_code), 5},
        {offsetof(B, partner_cgc), 15}, {offsetof(B, partner_cpf), 11},    {offsetof(B, tax_id_kind), 1},
        {offsetof(B, partner_name), 20}, {offsetof(B, rows), 5445},
    };
};
constexpr LinesWindowPair kWindows =
    lines_window_pair<B>("14/03/11", {"LKPW0032", kInvoiceObservationsScreenset, "LKPR0032"},
                         {"LKPW0031", kInvoiceInformationScreenset, "LKPR0031"});
}  // namespace

ERP_REGISTER_LINES_WINDOWS(InvoiceLines, kWindows, LKPW0032, LKPW0031)

}  // namespace lkpw0032_local
}  // namespace erp::lkp
