// The arguments of the invoice line builder CHK00180, by name. The invoice
// generator fills the record with designated initializers, in the routine's
// order, for every call ("N", "C" and "G"): an argument left out, or put in
// another's place, does not compile, and each member takes only the field
// it holds (field_arg.hpp): text of its width or digits of its width and
// decimals.
#pragma once

#include <array>

#include "pgms/common/field_arg.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

// The amounts of one line that a "C" call hands back (its arguments 106 to
// 133, in their order).
struct LineAmounts {
    using Amount = Num<10, 2>;
    Amount ipi_base, icms_base, differential_base, iss_base, charge_base, substitution_base, pis_base,
        cofins_base;
    Amount gross, discounted, net, discount_total, discount_value;
    Amount line_value;
    Amount ipi, icms, differential, substitution, iss, freight, insurance, other_charges, charge, pis,
        cofins, simples_credit;
    Amount line_total;
    Amount receivable;  // the line total when the line makes receivables
};
static_assert(sizeof(LineAmounts) == 28 * 12);

struct LineBuilderCall {
    using Rate = Num<2, 2>;
    using Share = Num<3, 7>;
    using Quantity = Num<8, 3>;
    using Amount = Num<10, 2>;

    FieldArg<Text<1>> function;                   //   1 "N", "C" or "G"
    FieldArg<Text<1>> writer_flag_90;             //   2 line writer arguments 90
    FieldArg<Text<1>> writer_flag_89;             //   3   and 89
    FieldArg<Text<1>> invoice_kind;               //   4 "P", "O", "I", "S" or "T"
    FieldArg<Text<1>> invoice_type;               //   5 "E" incoming, "S" outgoing
    FieldArg<Num<10>> invoice_number;             //   6
    FieldArg<Text<1>> customer_type;              //   7
    FieldArg<Num<5>> customer_code;               //   8
    FieldArg<Num<2>> line_counter;                //   9 in and out
    FieldArg<Num<10>> service_document;           //  10 line writer arguments 5
    FieldArg<Num<3>> service_line;                //  11   and 6
    FieldArg<Num<10>> order_number;               //  12 sales order
    FieldArg<Text<2>> order_line;                 //  13
    FieldArg<Text<3>> order_delivery;             //  14
    FieldArg<Num<10>> delivery_order;             //  15 shipping order
    FieldArg<Text<10>> reference_text;            //  16
    FieldArg<Text<1>> stock_arg_24;               //  17 stock transfer argument 24
    FieldArg<Num<2>> delivery_order_line;         //  18
    FieldArg<Text<16>> item_code;                 //  19
    FieldArg<Text<2>> revision;                   //  20
    FieldArg<Text<4>> unit;                       //  21 unit of measure
    FieldArg<Text<4>> fiscal_code;                //  22
    FieldArg<Text<1>> goods_origin;               //  23
    FieldArg<Text<2>> icms_situation;             //  24
    FieldArg<Num<3>> simples_situation;           //  25
    FieldArg<Text<2>> ipi_situation;              //  26
    FieldArg<Text<2>> pis_situation;              //  27
    FieldArg<Text<2>> cofins_situation;           //  28
    FieldArg<Text<15>> pass_through_text;         //  29 line writer argument 26
    FieldArg<Text<15>> fiscal_class;              //  30 NBM/SH
    FieldArg<Text<1>> special_detail;             //  31
    FieldArg<Text<1>> assessment;                 //  32
    FieldArg<Text<2>> destination;                //  33
    FieldArg<Text<1>> charge_applies;             //  34 "S": the financial charge
    FieldArg<Text<1>> line_kind;                  //  35 "P", "S" or "O"
    FieldArg<Rate> commission;                    //  36
    FieldArg<Text<15>> application;               //  37
    FieldArg<Text<15>> afm;                       //  38
    FieldArg<Num<8>> quotation_date;              //  39 day, month, year
    FieldArg<Quantity> quantity;                  //  40
    FieldArg<Num<8, 9>> service_price;            //  41 kinds "S" and "I"
    FieldArg<Amount> order_price;                 //  42 kinds "P" and "O", in and out
    FieldArg<Amount> order_discount;              //  43 in and out
    FieldArg<Rate> discount_rate;                 //  44
    FieldArg<Text<1>> use_list;                   //  45 "S": price from the list
    FieldArg<Text<5>> price_list;                 //  46
    FieldArg<Text<5>> order_currency;             //  47
    FieldArg<Text<5>> invoice_currency;           //  48
    FieldArg<Rate> charge_rate;                   //  49
    FieldArg<Text<1>> iss_applies;                //  50
    FieldArg<Rate> iss_rate;                      //  51
    FieldArg<Text<1>> ipi_applies_1;              //  52 the invoice's
    FieldArg<Text<1>> ipi_applies_2;              //  53 the line's
    FieldArg<Rate> ipi_rate;                      //  54
    FieldArg<Rate> pis_rate;                      //  55
    FieldArg<Rate> cofins_rate;                   //  56
    FieldArg<Share> ipi_share;                    //  57
    FieldArg<Text<1>> discounts_in_price;         //  58
    FieldArg<Rate> second_discount_rate;          //  59
    FieldArg<Text<1>> icms_applies_1;             //  60 the invoice's
    FieldArg<Text<1>> icms_applies_2;             //  61 the line's
    FieldArg<Text<1>> differential_applies;       //  62
    FieldArg<Text<1>> ask_base_share;             //  63 "N": ask for the ICMS base share
    FieldArg<Text<2>> other_state;                //  64
    FieldArg<Text<2>> issuer_state;               //  65
    FieldArg<Text<1>> rate_arg_3;                 //  66 ICMS rate read arguments 3,
    FieldArg<Rate> rate_arg_8;                    //  67   8
    FieldArg<Text<1>> rate_arg_7;                 //  68   and 7
    FieldArg<Text<1>> ipi_in_icms_base;           //  69
    FieldArg<Text<1>> reduction_code;             //  70
    FieldArg<Share> icms_share;                   //  71
    FieldArg<Text<1>> substitution_applies;       //  72
    FieldArg<Text<1>> ipi_in_substitution_base;   //  73
    FieldArg<Share> substitution_share;           //  74
    FieldArg<Num<2, 7>> substitution_rate;        //  75
    FieldArg<Share> margin;                       //  76
    FieldArg<Text<1>> alternative_rates;          //  77 "P": rates 78 and 79
    FieldArg<Rate> alternative_pis_rate;          //  78
    FieldArg<Rate> alternative_cofins_rate;       //  79
    FieldArg<Text<1>> ipi_in_pis_base;            //  80
    FieldArg<Text<1>> ipi_in_cofins_base;         //  81
    FieldArg<Text<1>> icms_in_pis_base;           //  82
    FieldArg<Text<1>> icms_in_cofins_base;        //  83
    FieldArg<Text<1>> substitution_in_pis_base;   //  84
    FieldArg<Text<1>> substitution_in_cofins_base;  //  85
    FieldArg<Text<1>> pis_applies;                //  86
    FieldArg<Text<1>> cofins_applies;             //  87
    FieldArg<Share> pis_share;                    //  88
    FieldArg<Share> cofins_share;                 //  89
    FieldArg<Num<2>> product_lines;               //  90 counters, in and out
    FieldArg<Num<2>> charge_lines;                //  91
    FieldArg<Num<2>> service_lines;               //  92
    FieldArg<Num<2>> observation_lines;           //  93
    FieldArg<Text<1>> stock_flag;                 //  94 line writer arguments 87
    FieldArg<Text<1>> import_content_flag;        //  95   and 88
    FieldArg<Text<1>> writer_flag_91;             //  96 line writer argument 91
    FieldArg<Quantity> unused_97;                 //  97
    FieldArg<Quantity> writer_quantity_92;        //  98 line writer argument 92
    FieldArg<Text<1>> post_volumes;               //  99
    FieldArg<Text<1>> net_from_second_weight;     // 100
    FieldArg<Quantity> unit_weight;               // 101
    FieldArg<Quantity> second_unit_weight;        // 102
    FieldArg<Text<4>> package_kind;               // 103
    FieldArg<Quantity> package_weight;            // 104
    FieldArg<Num<4>> units_per_package;           // 105
    LineAmounts& amounts;                         // 106-133 out
    FieldArg<Text<1>> receivables;                // 134 "S": the line makes receivables
    FieldArg<Text<1>> other_party_kind;           // 135 line writer arguments 95 to 99
    FieldArg<Text<1>> other_party_type;           // 136
    FieldArg<Num<5>> other_party_code;            // 137
    FieldArg<Text<10>> other_party_document;      // 138
    FieldArg<Num<2>> other_party_line;            // 139
    FieldArg<Num<10>> stock_document;             // 140
    FieldArg<Num<3>> stock_line;                  // 141
    FieldArg<Quantity> order_quantity;            // 142 kind "T"
    FieldArg<Quantity> invoiced_quantity;         // 143
    FieldArg<Amount> order_value;                 // 144
    FieldArg<Amount> invoiced_value;              // 145
    FieldArg<Text<1>> regime;                     // 146 "1": Simples Nacional
    FieldArg<Num<3, 2>> credit_rate;              // 147
    FieldArg<Text<1>> mode;                       // 148 "N": generate
    FieldArg<Text<1>> register_order;             // 149
    FieldArg<Text<1>> order_observations;         // 150
    FieldArg<Text<1>> unused_151;                 // 151
    FieldArg<Num<2>> observation_limit;           // 152
    FieldArg<Text<1>> operation_prefix;           // 153 fiscal code registered for
    FieldArg<Text<3>> operation_code;             // 154   the observations
    FieldArg<Text<1>> second_operation_prefix;    // 155 second one, outgoing invoices
    FieldArg<Text<3>> second_operation_code;      // 156
    FieldArg<Text<1>> stock_posting;              // 157 "S": post the stock
    FieldArg<Text<5>> stock_arg_10;               // 158 stock transfer arguments 10
    FieldArg<Text<1>> stock_arg_11;               // 159   to 13
    FieldArg<Text<5>> stock_arg_12;               // 160
    FieldArg<Text<1>> stock_arg_13;               // 161
    FieldArg<Num<8>> stock_arg_17;                // 162 stock transfer arguments 17,
    FieldArg<Num<10>> stock_arg_18;               // 163   18 and 20
    FieldArg<Text<1>> stock_arg_20;               // 164
    FieldArg<Text<1>> stock_arg_25;               // 165 stock transfer arguments 25,
    FieldArg<Num<10>> stock_arg_26;               // 166   26 and 27
    FieldArg<Text<8>> stock_arg_27;               // 167
    FieldArg<Text<1>> writer_arg_105;             // 168 line writer arguments 105
    FieldArg<Text<3>> writer_arg_106;             // 169   and 106
    FieldArg<Text<15>> writer_arg_108;            // 170 and 108
    FieldArg<Num<5>> result;                      // 171 RESULT-CODE

    // The arguments in the routine's order, without the session tail (a
    // writer frame adds its own).
    std::array<ArgView, 171> arguments() const;
};

// CHK00180 with the record's arguments and the session tail; the call's
// return code.
int call_line_builder(const LineBuilderCall& c, const SessionTail& tail);

}  // namespace erp::pgms
