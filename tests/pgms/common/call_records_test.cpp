// The records of the long routine calls: a member takes a field of its own
// width and kind as it is and nothing else, so two arguments of the same
// width but of different kinds cannot change places and still compile.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "pgms/common/invoice_generation_call.hpp"
#include "pgms/common/line_builder_call.hpp"
#include "pgms/common/line_check_call.hpp"
#include "pgms/common/accountant_read_call.hpp"
#include "pgms/common/other_address_call.hpp"
#include "pgms/common/partner_flags_call.hpp"
#include "pgms/common/partner_read_call.hpp"
#include "pgms/common/receiving_note_calls.hpp"
#include "pgms/common/tax_situation_call.hpp"
#include "routines/CHK/CHK00053.hpp"
#include "routines/CHK/CHK00157.hpp"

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

// The registry readers' records: where an argument of digits and one of
// text have the same width, each takes only its own.
TEST(CallRecords, TheReadersTakeOnlyTheFieldsTheyAnswer) {
    // Of its width and kind.
    static_assert(takes<decltype(PartnerReadCall::cnpj), Num<15>>);
    static_assert(takes<decltype(PartnerFlagsCall::suframa_registration), Text<15>>);
    static_assert(takes<decltype(NoteHeaderCall::nfe_series), Num<3>>);
    static_assert(takes<decltype(NoteLineCall::account), Text<11>>);
    // Digits where text of that width stands, and text where digits stand.
    static_assert(!takes<decltype(PartnerReadCall::cnpj), Text<15>>);
    static_assert(!takes<decltype(PartnerReadCall::state_registration), Num<15>>);
    static_assert(!takes<decltype(PartnerReadCall::code), Text<5>>);
    static_assert(!takes<decltype(PartnerReadCall::unused_8), Num<5>>);
    static_assert(!takes<decltype(PartnerFlagsCall::work_19), Text<3>>);
    static_assert(!takes<decltype(TaxSituationCall::simples_situation), Text<3>>);
    static_assert(!takes<decltype(TaxSituationCall::observation_code), Num<3>>);
    static_assert(!takes<decltype(OtherAddressCall::cpf), Text<11>>);
    static_assert(!takes<decltype(AccountantReadCall::crc), Num<11>>);
    static_assert(!takes<decltype(NoteHeaderCall::series), Num<3>>);
    static_assert(!takes<decltype(NoteHeaderCall::nfe_series), Text<3>>);
    static_assert(!takes<decltype(NoteLineCall::document_code), Num<5>>);
    // The same width, other decimals: the rates and the amounts.
    static_assert(!takes<decltype(TaxSituationCall::deferral_percentage), Num<5, 2>>);
    static_assert(!takes<decltype(TaxSituationCall::substitution_rate), Num<3, 6>>);
    static_assert(!takes<decltype(NoteLineCall::quantity), Num<11>>);
    static_assert(!takes<decltype(NoteHeaderCall::freight), Num<12>>);
}

// A reader's answers land in the fields that name them. The routine's
// stand-in fills each argument with a mark of its position (position 1 "!",
// 2 "\"", ... as the characters run) and the call must hand over the widths
// the routine declares, in its order.
char mark(std::size_t position) { return static_cast<char>('!' + position - 1); }

int mark_each(Args a) {
    for (std::size_t i = 0; i + 3 < a.size(); ++i) std::memset(a[i].data, mark(i + 1), a[i].size);
    return 0;
}

template <class F>
void expect_marked(const F& field, std::size_t position, const char* named) {
    EXPECT_EQ(field.view(), std::string(F::size(), mark(position))) << named;
}

std::vector<std::size_t> widths(const RecordedCall& call) {
    std::vector<std::size_t> w;
    for (const std::string& a : call.args) w.push_back(a.size());
    w.resize(w.size() - 3);  // the database type and the handles
    return w;
}

TEST(CallRecords, AReaderHandsEachAnswerToTheFieldThatNamesIt) {
    char database_type[15] = {}, env[4] = {}, conn[4] = {};
    const DatabaseTail tail{{database_type, 15}, {env, 4}, {conn, 4}};
    Text<1> type("T"), function("5");
    Num<5> code, result;
    {
        RecordingFake reader(routines::CHK00157, mark_each);
        PartnerData p;
        read_partner(type, code, p, result, tail);
        ASSERT_EQ(reader.calls().size(), 1u);
        std::vector<std::size_t> declared = {1, 5, 15, 11, 55, 20, 2, 5, 11, 2, 1, 15, 15, 40, 5, 10, 30, 8, 30, 2, 2};
        declared.insert(declared.end(), 11, 20);
        declared.insert(declared.end(), {8, 10, 55, 5});
        EXPECT_EQ(widths(reader.calls()[0]), declared);
        expect_marked(p.cnpj, 3, "cnpj");
        expect_marked(p.name, 5, "name");
        expect_marked(p.short_name, 6, "short name");
        expect_marked(p.person_type, 11, "person type");
        expect_marked(p.state_registration, 12, "state registration");
        expect_marked(p.municipal_registration, 13, "municipal registration");
        expect_marked(p.street, 14, "street");
        expect_marked(p.postal_code, 18, "postal code");
        expect_marked(p.state, 20, "state");
        expect_marked(p.country, 21, "country");
        expect_marked(p.phone(), 23, "telephone");
        expect_marked(p.fax(), 25, "fax");
        expect_marked(p.unused_35, 35, "last");
        expect_marked(result, 36, "result");
    }
    {
        RecordingFake routine(routines::CHK00053, mark_each);
        PartnerFlags f;
        read_partner_flags(function, type, code, f, result, tail);
        ASSERT_EQ(routine.calls().size(), 1u);
        EXPECT_EQ(widths(routine.calls()[0]), (std::vector<std::size_t>{1, 1, 5, 1, 1, 1, 1, 1, 10, 10, 1, 1, 1, 1,
                                                                         1, 1, 1, 20, 3, 110, 8, 15, 7, 1, 1, 1, 5}));
        expect_marked(f.customer_flags[0], 4, "first customer flag");
        expect_marked(f.delivery_hours, 18, "delivery hours");
        expect_marked(f.suframa_registration, 22, "SUFRAMA registration");
        expect_marked(f.taxpayer, 24, "taxpayer flag");
        expect_marked(f.work_26, 26, "last");
        expect_marked(result, 27, "result");
    }
}

}  // namespace
}  // namespace erp::pgms
