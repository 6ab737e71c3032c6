// LKPW0019 item-supplier quotation: the data block of its screen
// "PGMS\LKP\LKPW0019".
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "pgms/LKP/window_frame.hpp"
#include "routines/LKP/LKPW0019.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0019: the item, the supplier and the quotation in
// the order of the reader LKPR0019, the ten value components with their
// names and flags (CHK00029), and the flag texts the window builds. The
// figures the reader computes per component are its ten shares of the
// quoted value, at the width LKPR0019 writes them.
struct QuotationWindow : RecordBytes<QuotationWindow> {
    WindowHead head;            //    0
    Text<1> call_mode;          //  162 copy of the caller's START-MODE
    Text<16> item;              //  163 key, positions 1-16
    Text<55> description;       //  179 "INICIALIZA"
    Text<1> origin;             //  234
    Text<2> document_status;    //  235
    Text<4> unit;               //  237
    Text<1> supplier_type;      //  241 key, position 17
    Num<5> supplier_code;       //  242 key, positions 18-22
    Num<15> supplier_cgc;       //  247
    Num<11> supplier_cpf;       //  262
    Text<20> supplier_short_name;  //  273
    Text<55> supplier_name;     //  293 corporate name
    Text<1> tax_id_kind;        //  348 which of the two tax numbers applies
    Text<2> supplier_status;    //  349
    Num<8> quotation_date;      //  351 key, positions 23-30; then the quotation's
    Num<3> lead_time;           //  359 "CARREGA-DADOS"
    Num<8, 3> quantity;         //  362
    Num<10, 2> value;           //  373
    Text<5> currency;           //  385
    Text<2> payment_term;       //  390
    Text<50> supplier_item;     //  392 the supplier's own item code
    Text<20> term_description;  //  442
    std::array<SNum<10, 2>, 10> components;  //  462 the ten component values
    std::array<SNum<12, 2>, 10> figures;     //  582 each component in relation to the quoted value
    Text<190> columns;          //  722 VALUE-COLUMN-TABLE: ten entries of code, name and two flags
    SNum<10, 2> computed_1;     //  912
    SNum<10, 2> computed_2;     //  924
    Num<10, 2> computed_3;      //  936
    SNum<10, 2> computed_4;     //  948
    SNum<10, 2> computed_5;     //  960
    Text<1> date_rule;          //  972 START-MODE: "2" on or after the date
    Text<50> flag_texts;        //  973 "(" flag 1 "/" flag 2 ")" per component
};
static_assert(sizeof(QuotationWindow) == 1023);
static_assert(offsetof(QuotationWindow, columns) == 722);
static_assert(offsetof(QuotationWindow, date_rule) == 972);

inline constexpr std::string_view kQuotationScreenset = "PGMS\\LKP\\LKPW0019";
inline constexpr std::string_view kQuotationPath = routines::LKPW0019;

}  // namespace erp::lkp
