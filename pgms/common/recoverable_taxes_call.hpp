// The arguments of the receiving-note item tax routine CHK00082, by name. A
// writer fills the record with designated initializers, in the routine's
// order, and hands its arguments() to the frame's call_routine, which adds
// the routine tail: an argument left out, or put in another's place, does
// not compile, and each member takes only the field it holds
// (field_arg.hpp).
#pragma once

#include <array>

#include "pgms/common/field_arg.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct RecoverableTaxesCall {
    using Amount = Num<10, 2>;
    using Rate = Num<2, 2>;

    FieldArg<Text<1>> function;               //  1
    FieldArg<Text<1>> differential;           //  2 the fiscal code's flags
    FieldArg<Text<1>> recover_difference;     //  3
    FieldArg<Text<1>> import;                 //  4
    FieldArg<Text<1>> resale;                 //  5
    FieldArg<Text<1>> recover_pis;            //  6
    FieldArg<Text<1>> recover_cofins;         //  7
    FieldArg<Text<1>> recover_ipi;            //  8
    FieldArg<Text<1>> recover_icms;           //  9
    FieldArg<Text<1>> return_flag;            // 10
    FieldArg<Amount> amount_11;               // 11 zero on every call
    FieldArg<Amount> kept_amount;             // 12 kept from item to item
    FieldArg<Rate> kept_rate;                 // 13 kept from item to item
    FieldArg<Amount> difference;              // 14 the item's values
    FieldArg<Amount> material;                // 15
    FieldArg<Amount> invoice_value;           // 16
    FieldArg<Amount> pis;                     // 17
    FieldArg<Amount> cofins;                  // 18
    FieldArg<Amount> substitution;            // 19
    FieldArg<Amount> ipi;                     // 20
    FieldArg<Amount> icms;                    // 21
    std::array<FieldArg<Amount>, 5> amounts;  // 22-26 out, zero on the way in
    FieldArg<Rate> icms_rate;                 // 27
    FieldArg<Rate> kept_rate_2;               // 28 kept from item to item
    FieldArg<Amount> icms_base;               // 29
    FieldArg<Text<1>> origin;                 // 30 the goods' origin code
    FieldArg<Text<2>> text_31;                // 31
    FieldArg<Num<5>> result;                  // 32 RESULT-CODE

    // The arguments in the routine's order, without the routine tail (the
    // writer frame adds its own).
    std::array<ArgView, 32> arguments() const {
        return {function.view(),    differential.view(),   recover_difference.view(), import.view(),
                resale.view(),      recover_pis.view(),    recover_cofins.view(),     recover_ipi.view(),
                recover_icms.view(), return_flag.view(),   amount_11.view(),          kept_amount.view(),
                kept_rate.view(),   difference.view(),     material.view(),           invoice_value.view(),
                pis.view(),         cofins.view(),         substitution.view(),       ipi.view(),
                icms.view(),        amounts[0].view(),     amounts[1].view(),         amounts[2].view(),
                amounts[3].view(),  amounts[4].view(),     icms_rate.view(),          kept_rate_2.view(),
                icms_base.view(),   origin.view(),         text_31.view(),            result.view()};
    }
};

}  // namespace erp::pgms
