// The arguments of the invoice generator CHK00179, by name. A caller fills
// the record with designated initializers, in the routine's order: an
// argument left out, or put in another's place, does not compile, and each
// member takes only the field it holds (field_arg.hpp): text of its width or
// digits of its width and decimals.
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "pgms/common/invoice_line_table.hpp"
#include "pgms/common/line_check_call.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct InvoiceGenerationCall {
    using Amount = Num<10, 2>;
    using Rate = Num<2, 2>;

    FieldArg<Text<1>> customer_type;              //   1 header; credit check
    FieldArg<Num<5>> customer_code;               //   2 header; credit check
    FieldArg<Text<8>> nature;                     //   3 nature of operation, header
    FieldArg<Text<3>> operation_type;             //   4 header; credit check
    FieldArg<Text<3>> document_type;              //   5 header
    FieldArg<Text<3>> series;                     //   6 header; credit check
    FieldArg<Text<15>> state_registration;        //   7 header
    FieldArg<Text<1>> order_code_group;           //   8 fiscal code registered for the
    FieldArg<Text<3>> order_code;                 //   9   observations when 98 is "S"
    FieldArg<Text<1>> second_code_group;          //  10 fiscal code registered for the
    FieldArg<Text<3>> second_code;                //  11   observations
    FieldArg<Text<1>> tax_regime;                 //  12 "1": Simples Nacional
    FieldArg<Num<3, 2>> simples_credit_rate;      //  13
    FieldArg<Text<1>> simples_code_group;         //  14 fiscal code registered when 12
    FieldArg<Text<3>> simples_code;               //  15   is "1"
    FieldArg<Text<1>> compute_only;               //  16 "S": nothing is written
    FieldArg<Text<1>> invoice_kind;               //  17 "P", "O", "I", "S" or "T"
    FieldArg<Text<1>> invoice_type;               //  18 in and out
    FieldArg<Num<10>> invoice_number;             //  19 out
    FieldArg<Num<5>> carrier;                     //  20
    FieldArg<Num<5>> redispatch_carrier;          //  21
    FieldArg<Text<2>> delivery_address;           //  22
    FieldArg<Text<2>> billing_address;            //  23
    FieldArg<Num<5>> representative;              //  24
    FieldArg<Text<2>> payment_condition;          //  25
    FieldArg<Text<1>> value_flag;                 //  26 header; line writer
    FieldArg<Text<1>> quantity_flag;              //  27 header; line writer
    FieldArg<Text<2>> delivery_condition;         //  28
    FieldArg<Text<2>> transport_condition;        //  29
    FieldArg<Text<1>> post_volumes;               //  30 "S": packages and weights
    FieldArg<Text<5>> currency;                   //  31 "00000": national currency
    FieldArg<Rate> charge_rate;                   //  32 financial charge
    FieldArg<Text<1>> iss_applies;                //  33
    FieldArg<Rate> iss_rate;                      //  34
    FieldArg<Text<1>> ipi_applies;                //  35
    FieldArg<Text<1>> discounts_in_price;         //  36
    FieldArg<Text<1>> icms_applies;               //  37
    FieldArg<Text<2>> other_state;                //  38 the other party's state
    FieldArg<Text<2>> issuer_state;               //  39
    FieldArg<Text<1>> state_rate_option;          //  40 handed to the ICMS rate read
    FieldArg<Text<15>> unused_41;                 //  41
    FieldArg<Text<15>> unused_42;                 //  42
    FieldArg<Text<1>> state_rate_flag;            //  43 handed to the ICMS rate read
    FieldArg<Text<15>> suframa_registration;      //  44
    FieldArg<Text<1>> suframa_discount;           //  45 "S": apply the discount
    FieldArg<Num<2, 7>> suframa_rate;             //  46
    FieldArg<Text<1>> alternative_rates;          //  47 "P": the PIS and COFINS rates
    FieldArg<Rate> alternative_pis_rate;          //  48   below
    FieldArg<Rate> alternative_cofins_rate;       //  49
    FieldArg<Num<2>> line_limit;                  //  50 when 99 is "N"
    FieldArg<Num<2>> observation_limit;           //  51 when 99 is "N"
    FieldArg<Text<1>> receivables;                //  52 "S": the receivables are written
    FieldArg<Text<1>> receivables_option;         //  53
    FieldArg<Text<1>> writer_flag_91;             //  54 handed to the line writer
    FieldArg<Text<1>> unused_55;                  //  55
    FieldArg<Text<1>> credit_check_variant;       //  56
    FieldArg<Text<1>> net_from_second_weight;     //  57
    FieldArg<Amount> minimum_billing;             //  58 zero: no minimum
    FieldArg<Amount> credit_limit;                //  59 zero: no credit check
    FieldArg<Num<10>> shipping_order;             //  60
    FieldArg<Text<10>> reference_text;            //  61 stock location
    FieldArg<Text<1>> stock_flag;                 //  62
    LineTableArg line_table;                      //  63
    FieldArg<Num<3>> line_count;                  //  64
    // 65-94 out: the invoice's totals.
    FieldArg<Amount> invoice_total;               //  65
    FieldArg<Amount> receivable_total;            //  66
    FieldArg<Num<2>> product_and_service_rows;    //  67
    FieldArg<Amount> products;                    //  68
    FieldArg<Amount> services;                    //  69
    FieldArg<Amount> icms_base;                   //  70
    FieldArg<Amount> icms;                        //  71
    FieldArg<Amount> differential_base;           //  72
    FieldArg<Amount> differential;                //  73
    FieldArg<Amount> ipi_base;                    //  74
    FieldArg<Amount> ipi;                         //  75
    FieldArg<Amount> iss_base;                    //  76
    FieldArg<Amount> iss;                         //  77
    FieldArg<Amount> suframa_base;                //  78
    FieldArg<Amount> suframa_discount_value;      //  79
    FieldArg<Amount> substitution_base;           //  80
    FieldArg<Amount> substitution;                //  81
    FieldArg<Amount> gross;                       //  82
    FieldArg<Amount> discounted;                  //  83
    FieldArg<Amount> net;                         //  84
    FieldArg<Amount> discount_total;              //  85
    FieldArg<Amount> discount_value;              //  86
    FieldArg<Amount> charge_base;                 //  87
    FieldArg<Amount> charge;                      //  88
    FieldArg<Amount> pis_base;                    //  89
    FieldArg<Amount> pis;                         //  90
    FieldArg<Amount> cofins_base;                 //  91
    FieldArg<Amount> cofins;                      //  92
    FieldArg<Amount> freight;                     //  93
    FieldArg<Amount> insurance;                   //  94
    FieldArg<Text<1>> use_price_list;             //  95
    FieldArg<Text<1>> register_order;             //  96 the order's texts as observations
    FieldArg<Text<1>> order_observations;         //  97 the order lines' observation lines
    FieldArg<Text<1>> register_order_code;        //  98 the fiscal code of 8 and 9
    FieldArg<Text<1>> fixed_line_limit;           //  99 "S": 99 rows, observations apart
    FieldArg<Text<1>> stock_posting;              // 100 "S": post the stock
    FieldArg<Text<5>> stock_transfer_10;          // 101 stock transfer arguments 10 to 13
    FieldArg<Text<1>> unused_102;                 // 102
    FieldArg<Text<1>> stock_transfer_11;          // 103
    FieldArg<Text<5>> stock_transfer_12;          // 104
    FieldArg<Text<1>> unused_105;                 // 105
    FieldArg<Text<1>> stock_transfer_13;          // 106
    FieldArg<Num<8>> unused_107;                  // 107
    FieldArg<Num<8>> stock_transfer_17;           // 108 stock transfer arguments 17, 18
    FieldArg<Num<10>> stock_transfer_18;          // 109   and 20
    FieldArg<Text<1>> stock_transfer_20;          // 110
    FieldArg<Text<1>> stock_transfer_25;          // 111 stock transfer arguments 25 and 26
    FieldArg<Num<10>> stock_transfer_26;          // 112
    FieldArg<Text<1>> writer_arg_105;             // 113 line writer arguments 105 and 106
    FieldArg<Text<3>> writer_arg_106;             // 114
    FieldArg<Text<8>> program;                    // 115 stock transfer argument 27
    FieldArg<Text<15>> user;                      // 116 header; line writer
    FieldArg<Num<5>> result;                      // 117 RESULT-CODE
    SessionTail tail;                             // 118-122
};

// CHK00179 with the record's arguments in its order; the call's return code.
int call_invoice_generation(const InvoiceGenerationCall& c);

}  // namespace erp::pgms
