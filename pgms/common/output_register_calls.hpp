// The arguments of the output-register writers, by name: the header of a
// booked invoice (DA071N01, LVFARSHD), its sums per fiscal code and ICMS
// rate (DA070N01, LVFARSCD) and its items (DA072N01, LVFARSIT). A caller
// fills the record with designated initializers, in the writer's order: an
// argument left out, or put in another's place, does not compile, and each
// member takes only the field it holds (field_arg.hpp). Dates are day,
// month, year; amounts have two decimals, rates two integers and two
// decimals.
#pragma once

#include "pgms/common/field_arg.hpp"
#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

namespace output_register_fields {
using Amount = Num<10, 2>;
using Rate = Num<2, 2>;
using Quantity = Num<8, 3>;
using PerUnit = Num<10, 4>;
}  // namespace output_register_fields

// DA071N01: the invoice's header.
struct OutputRegisterHeaderWrite {
    using Amount = output_register_fields::Amount;

    FieldArg<Text<3>> nf_type;              //  1
    FieldArg<Text<3>> series;               //  2
    FieldArg<Text<10>> number;              //  3
    FieldArg<Num<8>> emission;              //  4
    FieldArg<Num<8>> booking;               //  5
    FieldArg<Num<8>> exit;                  //  6
    FieldArg<Text<1>> invoice_type;         //  7
    FieldArg<Text<1>> partner_type;         //  8
    FieldArg<Num<5>> partner;               //  9
    FieldArg<Text<2>> state;                // 10
    FieldArg<Text<15>> state_registration;  // 11
    FieldArg<Text<3>> sintegra_series;      // 12
    FieldArg<Text<3>> sub_series;           // 13
    FieldArg<Text<2>> model;                // 14
    FieldArg<Text<2>> situation;            // 15
    FieldArg<Text<1>> payment;              // 16 payment indicator
    FieldArg<Text<1>> freight_indicator;    // 17
    FieldArg<Text<44>> access_key;          // 18
    FieldArg<Amount> suframa;               // 19
    FieldArg<Amount> freight;               // 20
    FieldArg<Amount> insurance;             // 21
    FieldArg<Amount> other;                 // 22 other expenses
    FieldArg<Text<1>> flag1;                // 23
    FieldArg<Text<1>> flag2;                // 24
    FieldArg<Text<1>> flag3;                // 25
    FieldArg<Text<1>> flag4;                // 26
    FieldArg<Text<1>> cancelled;            // 27
    SessionTail tail;                       // 28-32
};

// DA070N01: the sums of one pair of fiscal code and ICMS rate. The key
// comes number first, unlike the header's and the items'.
struct OutputRegisterCodeWrite {
    using Amount = output_register_fields::Amount;
    using Rate = output_register_fields::Rate;

    FieldArg<Text<10>> number;      //  1
    FieldArg<Text<3>> series;       //  2
    FieldArg<Text<3>> nf_type;      //  3
    FieldArg<Num<8>> booking;       //  4
    FieldArg<Text<4>> fiscal_code;  //  5
    FieldArg<Amount> accounting;    //  6
    FieldArg<Amount> dif_base;      //  7 rate difference
    FieldArg<Rate> dif_rate;        //  8
    FieldArg<Rate> fcp_rate;        //  9
    FieldArg<Amount> dif_value;     // 10
    FieldArg<Amount> icms_base;     // 11
    FieldArg<Rate> icms_rate;       // 12
    FieldArg<Amount> icms_value;    // 13
    FieldArg<Amount> icms_exempt;   // 14
    FieldArg<Amount> icms_other;    // 15
    FieldArg<Amount> ipi_base;      // 16
    FieldArg<Amount> ipi_value;     // 17
    FieldArg<Amount> ipi_exempt;    // 18
    FieldArg<Amount> ipi_other;     // 19
    FieldArg<Amount> st_base;       // 20 substitution
    FieldArg<Rate> st_rate;         // 21
    FieldArg<Amount> st_value;      // 22
    FieldArg<Amount> spare1;        // 23 nothing fills it yet
    FieldArg<Amount> spare2;        // 24 nothing fills it yet
    SessionTail tail;               // 25-29
};

// DA072N01: one item of the invoice.
struct OutputRegisterItemWrite {
    using Amount = output_register_fields::Amount;
    using Rate = output_register_fields::Rate;
    using Quantity = output_register_fields::Quantity;
    using PerUnit = output_register_fields::PerUnit;

    FieldArg<Text<3>> nf_type;           //  1
    FieldArg<Text<3>> series;            //  2
    FieldArg<Text<10>> number;           //  3
    FieldArg<Num<2>> line;               //  4
    FieldArg<Text<1>> line_type;         //  5
    FieldArg<Text<1>> invoice_type;      //  6
    FieldArg<Text<16>> product;          //  7
    FieldArg<Text<15>> ncm;              //  8
    FieldArg<Quantity> quantity;         //  9
    FieldArg<Text<4>> unit;              // 10
    FieldArg<Amount> goods;              // 11
    FieldArg<Amount> discount;           // 12
    FieldArg<Text<1>> stock;             // 13
    FieldArg<Text<8>> operation;         // 14 nature of the operation, short
    FieldArg<Text<4>> fiscal_code;       // 15
    FieldArg<Text<4>> fiscal_code2;      // 16
    FieldArg<Amount> accounting;         // 17
    FieldArg<Text<1>> origin;            // 18
    FieldArg<Text<2>> icms_situation;    // 19
    FieldArg<Amount> icms_base;          // 20
    FieldArg<Rate> icms_rate;            // 21
    FieldArg<Amount> icms_value;         // 22
    FieldArg<Amount> icms_exempt;        // 23
    FieldArg<Amount> icms_other;         // 24
    FieldArg<Amount> dif_base;           // 25 rate difference
    FieldArg<Rate> dif_rate;             // 26
    FieldArg<Rate> fcp_rate;             // 27
    FieldArg<Amount> dif_value;          // 28
    FieldArg<Amount> st_base;            // 29 substitution
    FieldArg<Rate> st_rate;              // 30
    FieldArg<Amount> st_value;           // 31
    FieldArg<Amount> spare1;             // 32
    FieldArg<Amount> spare2;             // 33
    FieldArg<Text<1>> ipi_period;        // 34 assessment period
    FieldArg<Text<2>> ipi_situation;     // 35
    FieldArg<Text<3>> ipi_framing;       // 36
    FieldArg<Amount> ipi_base;           // 37
    FieldArg<Rate> ipi_rate;             // 38
    FieldArg<Amount> ipi_value;          // 39
    FieldArg<Amount> ipi_exempt;         // 40
    FieldArg<Amount> ipi_other;          // 41
    FieldArg<Text<2>> pis_situation;     // 42
    FieldArg<Amount> pis_base;           // 43
    FieldArg<Rate> pis_rate;             // 44
    FieldArg<Quantity> pis_quantity;     // 45
    FieldArg<PerUnit> pis_per_unit;      // 46
    FieldArg<Amount> pis_value;          // 47
    FieldArg<Amount> pis_exempt;         // 48
    FieldArg<Amount> pis_other;          // 49
    FieldArg<Text<2>> cofins_situation;  // 50
    FieldArg<Amount> cofins_base;        // 51
    FieldArg<Rate> cofins_rate;          // 52
    FieldArg<Quantity> cofins_quantity;  // 53
    FieldArg<PerUnit> cofins_per_unit;   // 54
    FieldArg<Amount> cofins_value;       // 55
    FieldArg<Amount> cofins_exempt;      // 56
    FieldArg<Amount> cofins_other;       // 57
    FieldArg<Text<11>> revenue_account;  // 58
    SessionTail tail;                    // 59-63
};

// Each writer with the record's arguments in its order; the call's return
// code.
int call_output_register_header(const OutputRegisterHeaderWrite& c);
int call_output_register_code(const OutputRegisterCodeWrite& c);
int call_output_register_item(const OutputRegisterItemWrite& c);

}  // namespace erp::pgms
