// LKPW0012 sales order invoice values: the data block of its screen
// "PGMS\LKP\LKPW0012".
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "pgms/LKP/window_frame.hpp"
#include "routines/LKP/LKPW0012.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0012: the order's customer with its fiscal and
// invoicing data, the 31 invoice values, and the company settings the
// window hands the reader (in the reader's order), then two display fields
// of the settings that the reader does not get.
struct OrderInvoiceWindow : RecordBytes<OrderInvoiceWindow> {
    WindowHead head;               //    0
    Text<1> call_mode;             //  162 copy of the caller's START-MODE
    Num<10> order;                 //  163 key, positions 2-11
    Text<1> customer_type;         //  173 "INICIALIZA"
    Num<5> customer_code;          //  174
    Num<15> customer_cgc;          //  179
    Num<11> customer_cpf;          //  194
    Text<1> tax_id_kind;           //  205 which of the two tax numbers applies
    Text<20> customer_name;        //  206 short name
    Text<2> destination;           //  226
    Text<20> destination_name;     //  228
    Num<8> issue_date;             //  248 day, month, year
    Text<2> customer_status;       //  256
    Text<2> country;               //  258
    Text<2> invoicing_frame;       //  260 AEMFD_QUADRO
    std::array<Num<10, 2>, 31> values;  //  262 "CARREGA-DADOS": the 31 invoice values
    Text<15> setting_57;           //  634 CHK00158 record 57-71
    Text<1> icms_contributor;      //  649 AEMDF_CONTB_ICMS
    Text<5> currency;              //  650 CHK00158 record 72-76, the company's currency
    Num<2> setting_79;             //  655 CHK00158 record 79-80
    Text<1> setting_123;           //  657 CHK00158 record 123
    Text<1> invoice_discount;      //  658 AEMFD_DSCNT_NF
    Text<1> setting_134;           //  659 CHK00158 record 134
    Text<1> setting_145;           //  660 CHK00158 record 145
    Text<2> company_state;         //  661 CHK00144 "L", the first of its two-character outputs
    Text<15> rate_text;            //  663 from the rate routine
    Text<1> setting_88;            //  678 CHK00158 record 88
    Num<2, 2> rate_zero;           //  679 always zero
    Num<2, 2> rate_89;             //  683 CHK00158 record 89-92
    Num<2, 2> rate_93;             //  687 CHK00158 record 93-96
    Num<2, 7> state_rate;          //  691 from the rate routine
    Text<15> state_registration;   //  700
    Text<2> customer_state;        //  715
    Num<10, 2> minimum_invoice;    //  717
    Num<10, 2> credit_limit;       //  729
    Text<15> suframa;              //  741 AEMDF_SUFRAMA
    Text<9> setting_124;           //  756 CHK00158 record 124-132, shown only
    Text<2> company_other;         //  765 CHK00144 "L", the second two-character output, shown only
};
static_assert(sizeof(OrderInvoiceWindow) == 767);
static_assert(offsetof(OrderInvoiceWindow, values) == 262);
static_assert(offsetof(OrderInvoiceWindow, setting_124) == 756);

inline constexpr std::string_view kOrderInvoiceScreenset = "PGMS\\LKP\\LKPW0012";
inline constexpr std::string_view kOrderInvoicePath = routines::LKPW0012;

}  // namespace erp::lkp
