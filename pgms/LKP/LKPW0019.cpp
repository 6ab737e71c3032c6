// LKPW0019 item-supplier quotation: the item, supplier and date of positions
// 1-30 with the supplier's quotation for the item (LKPR0019: 5 item not on
// file, 199 supplier not on file, 3 no quotation); START-MODE "2" takes the
// first quotation dated on or after the date, any other value one of that
// date. The ten value components come first from CHK00029, each entry set to
// code "00" with blank name and flags before it, and their flags are shown as
// "(S/N)". Its wait indicator is the form with the operation alone, and it
// leaves its reader loaded when it ends.
#include "pgms/LKP/LKPW0019.hpp"

#include <cstring>

#include "pgms/LKP/detail_window.hpp"
#include "routines/CHK/CHK00029.hpp"
#include "routines/LKP/LKPW0019.hpp"

namespace erp::lkp {

namespace lkpw0019_local {
namespace {
using B = QuotationWindow;

constexpr WindowSpec kSpec = [] {
    WindowSpec s = detail_spec<B>("LKPW0019", "01.00", "05/10/07", kQuotationScreenset, "HATDCE",
                                  offsetof(B, call_mode), "LKPR0019");
    s.keeps_reader = true;
    s.wait_operation_alone = true;
    return s;
}();
constexpr std::string_view kValueColumns = routines::CHK00029;
constexpr std::size_t kColumns = 10, kColumnWidth = 19;
}  // namespace

class LKPW0019 : public DetailWindow<LKPW0019, QuotationWindow> {
public:
    LKPW0019() : DetailWindow(kSpec) {}

    static constexpr DetailSpec detail{.start_mode = offsetof(B, date_rule)};
    static constexpr KeyField start_keys[] = {{1, 16, offsetof(B, item)},
                                              {17, 1, offsetof(B, supplier_type)},
                                              {18, 5, offsetof(B, supplier_code)},
                                              {23, 8, offsetof(B, quotation_date)}};
    static constexpr BlockField reader_fields[] = {
        {offsetof(B, item), 16},           {offsetof(B, description), 55},  {offsetof(B, origin), 1},
        {offsetof(B, document_status), 2}, {offsetof(B, unit), 4},          {offsetof(B, supplier_type), 1},
        {offsetof(B, supplier_code), 5},   {offsetof(B, supplier_cgc), 15}, {offsetof(B, supplier_cpf), 11},
        {offsetof(B, supplier_short_name), 20}, {offsetof(B, supplier_name), 55}, {offsetof(B, tax_id_kind), 1},
        {offsetof(B, supplier_status), 2}, {offsetof(B, quotation_date), 8}, {offsetof(B, lead_time), 3},
        {offsetof(B, quantity), 11},       {offsetof(B, value), 12},        {offsetof(B, currency), 5},
        {offsetof(B, payment_term), 2},    {offsetof(B, supplier_item), 50}, {offsetof(B, term_description), 20},
        {offsetof(B, components), 120},    {offsetof(B, figures), 140},      {offsetof(B, columns), 190},
        {offsetof(B, computed_1), 12},     {offsetof(B, computed_2), 12},   {offsetof(B, computed_3), 12},
        {offsetof(B, computed_4), 12},     {offsetof(B, computed_5), 12},   {offsetof(B, date_rule), 1},
    };

    // CHK00029 after each entry of the table is set to code "00" with blank
    // name and flags; the flag texts built whatever its answer.
    void support() {
        for (std::size_t i = 0; i < kColumns; ++i) {
            char* entry = b_.columns.data() + i * kColumnWidth;
            entry[0] = entry[1] = '0';
            std::memset(entry + 2, ' ', kColumnWidth - 2);
        }
        routine_without_company(kValueColumns, b_.columns);
        for (std::size_t i = 0; i < kColumns; ++i) {
            const char* entry = b_.columns.data() + i * kColumnWidth;
            char* text = b_.flag_texts.data() + i * 5;
            text[0] = '(';
            text[1] = entry[17];
            text[2] = '/';
            text[3] = entry[18];
            text[4] = ')';
        }
    }

    static constexpr auto events = frame::events<LKPW0019>({
        {'C', "SOBRE", &LKPW0019::about},
        {'C', "ATUALIZA-DADOS", &LKPW0019::refresh},
    });
};
ERP_REGISTER_SCREEN(LKPW0019, kSpec.frame, routines::LKPW0019);

}  // namespace lkpw0019_local
}  // namespace erp::lkp
