// The records of the long routine calls: a member takes a field of its own
// width and kind as it is and nothing else, so two arguments of the same
// width but of different kinds cannot change places and still compile.
#include <gtest/gtest.h>

#include <type_traits>

#include "pgms/common/invoice_generation_call.hpp"
#include "pgms/common/line_builder_call.hpp"
#include "pgms/common/line_check_call.hpp"

namespace erp::pgms {
namespace {

template <class Member, class Field>
constexpr bool takes = std::is_convertible_v<Field&, Member>;

TEST(CallRecords, AMemberTakesOnlyAFieldOfItsWidthAndKind) {
    // Of its width and kind.
    static_assert(takes<decltype(InvoiceGenerationCall::customer_code), Num<5>>);
    static_assert(takes<decltype(InvoiceGenerationCall::payment_condition), Text<2>>);
    static_assert(takes<decltype(LineBuilderCall::quantity), Num<8, 3>>);
    static_assert(takes<decltype(LineCheckCall::line_count), Num<3>>);
    // The same width, another kind: text for digits, digits for text.
    static_assert(!takes<decltype(InvoiceGenerationCall::customer_code), Text<5>>);
    static_assert(!takes<decltype(InvoiceGenerationCall::currency), Num<5>>);
    static_assert(!takes<decltype(LineCheckCall::refused_row), Text<3>>);
    // The same width, other decimals.
    static_assert(!takes<decltype(LineBuilderCall::quantity), Num<11>>);
    static_assert(!takes<decltype(LineBuilderCall::ipi_share), Num<8, 2>>);
    static_assert(!takes<decltype(InvoiceGenerationCall::minimum_billing), Num<12>>);
    // Another width of the same kind.
    static_assert(!takes<decltype(InvoiceGenerationCall::other_state), Text<3>>);
    // Bytes without a field type only when said (as<F>).
    static_assert(!takes<decltype(InvoiceGenerationCall::other_state), ArgView>);

    Num<5> code;
    const FieldArg<Num<5>> bound = code;
    EXPECT_EQ(bound.view().data, code.data());
    EXPECT_EQ(bound.view().size, 5u);
    char bytes[7] = {};
    const FieldArg<Text<2>> said = as<Text<2>>(ArgView{bytes, sizeof bytes});
    EXPECT_EQ(said.view().data, bytes);
    EXPECT_EQ(said.view().size, sizeof bytes);  // handed on as it came; the call checks the width
}

}  // namespace
}  // namespace erp::pgms
