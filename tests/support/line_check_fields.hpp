// The arguments of the invoice generation parameter check CHK00177 as
// fields of their own, for the tests that call the check through its record
// (pgms/common/line_check_call.hpp) and read its answers by name.
#pragma once

#include <string_view>

#include "pgms/common/invoice_line_table.hpp"
#include "pgms/common/line_check_call.hpp"
#include "runtime/fields/field.hpp"
#include "tests/support/record_call.hpp"

namespace erp::testing {

struct LineCheckFields {
    Text<1> function, source;
    Text<2> party_state, party_code;
    Text<15> state_registration, party_document;
    Text<1> alternative_allowed;
    Text<3> nature;
    Text<1> rules[10];
    Text<3> nature_code;
    Text<1> direction;
    Text<8> nature_text;
    Text<5> unused_22;
    pgms::InvoiceLineTable table;
    Num<3> line_count, refused_row;
    Num<5> result;
    TailFields tail;

    // A check of a party of SP, alternative codes not allowed, an exit
    // expected, on an empty table. Every argument the check may fill starts
    // as '#' and RESULT-CODE as "99999", so that what it leaves alone, and
    // whether it answers at all, shows.
    LineCheckFields(const TestDatabase& db, std::string_view unit, char function_code, std::string_view from) {
        mark_all(*this);
        function.set(std::string_view(&function_code, 1));
        source.set(from);
        party_state.set("SP");
        alternative_allowed.set("N");
        direction.set("S");
        table = pgms::InvoiceLineTable{};
        line_count.set(Decimal(0));
        refused_row.set(Decimal(0));
        result.set(Decimal(99999));
        tail = tail_on(db, "01", unit);
    }

    int run() {
        return pgms::call_line_check({
            .function = function,
            .source = source,
            .party_state = party_state,
            .party_code = party_code,
            .state_registration = state_registration,
            .party_document = party_document,
            .alternative_allowed = alternative_allowed,
            .nature = nature,
            .rules = {rules[0], rules[1], rules[2], rules[3], rules[4], rules[5], rules[6], rules[7], rules[8],
                      rules[9]},
            .nature_code = nature_code,
            .direction = direction,
            .nature_text = nature_text,
            .unused_22 = unused_22,
            .line_table = table,
            .line_count = line_count,
            .refused_row = refused_row,
            .result = result,
            .tail = tail.views(),
        });
    }
};

}  // namespace erp::testing
