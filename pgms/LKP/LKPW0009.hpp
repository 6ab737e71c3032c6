// LKPW0009 sales order: the data block of its screen "PGMS\LKP\LKPW0009".
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "pgms/LKP/window_frame.hpp"
#include "routines/LKP/LKPW0009.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0009: the order in the order of the reader
// LKPR0009, its five delivery totals and the company's currency.
struct SalesOrderWindow : RecordBytes<SalesOrderWindow> {
    WindowHead head;                //    0
    Text<1> call_mode;              //  162 copy of the caller's START-MODE
    Num<10> order;                  //  163 key, positions 2-11
    Text<1> customer_type;          //  173
    Num<5> customer_code;           //  174
    Num<15> customer_cgc;           //  179
    Num<11> customer_cpf;           //  194
    Text<1> tax_id_kind;            //  205 which of the two tax numbers applies
    Text<20> customer_short_name;   //  206
    Text<55> customer_name;         //  226 corporate name
    Text<2> destination;            //  281
    Text<20> destination_name;      //  283
    Text<5> price_table;            //  303
    Text<20> price_table_name;      //  308
    Text<2> payment_term;           //  328
    Text<20> payment_term_name;     //  330
    Text<2> assembly;               //  350
    Text<20> assembly_name;         //  352
    Text<2> delivery;               //  372
    Text<20> delivery_name;         //  374
    Text<2> transport;              //  394
    Text<20> transport_name;        //  396
    Text<15> afm;                   //  416 APECD_AFM
    Num<5> item_count;              //  431
    Num<1> fine;                    //  436 "1" when the order carries a fine
    Text<10> market;                //  437
    Text<10> order_type;            //  447
    Text<10> channel;               //  457
    Text<20> channel_name;          //  467
    Text<5> order_class;            //  487
    Text<20> class_name;            //  492
    Text<10> marketing;             //  512
    Text<20> marketing_name;        //  522
    Num<8> registration_date;       //  542 day, month, year
    Text<1> carrier_type;           //  550
    Num<5> carrier_code;            //  551
    Text<20> carrier_name;          //  556
    Num<5> redispatch_code;         //  576
    Text<20> redispatch_name;       //  581
    Text<1> representative_type;    //  601
    Num<5> representative_code;     //  602
    Text<20> representative_name;   //  607
    Num<2, 2> discount;             //  627
    Num<10, 2> base_value;          //  631
    Num<8> issue_date;              //  643
    Text<15> issued_by;             //  651
    std::array<Num<10, 2>, 5> totals;  //  666 in the company's currency
    Text<5> currency;               //  726 the company's, from CHK00158
};
static_assert(sizeof(SalesOrderWindow) == 731);
static_assert(offsetof(SalesOrderWindow, order) == 163);
static_assert(offsetof(SalesOrderWindow, totals) == 666);

inline constexpr std::string_view kSalesOrderScreenset = "PGMS\\LKP\\LKPW0009";
inline constexpr std::string_view kSalesOrderPath = routines::LKPW0009;

}  // namespace erp::lkp
