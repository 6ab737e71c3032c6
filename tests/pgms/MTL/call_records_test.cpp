// The records of the stock and receiving screens' own routine calls: a
// member takes only a field of its width and kind, and the routine receives
// the members in its order, then the session's tail.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "pgms/MTL/inspection_report_call.hpp"
#include "pgms/MTL/received_line_check_call.hpp"
#include "pgms/MTL/stock_bracket_call.hpp"
#include "routines/CHK/CHK00035.hpp"
#include "routines/CHK/CHK00036.hpp"
#include "routines/CHK/CHK00193.hpp"

namespace erp::mtl {
namespace {

template <class Member, class Field>
constexpr bool takes = std::is_convertible_v<Field&, Member>;

struct Tail {
    Text<2> company;
    Text<8> unit;
    Text<15> database_type;
    Bin4 env, conn;
    pgms::SessionTail views() { return {arg(company), arg(unit), arg(database_type), arg(env), arg(conn)}; }
};

// The arguments one call of the routine at `path` received.
template <class Call>
std::vector<ArgView> received(std::string_view path, Call&& call) {
    std::vector<ArgView> got;
    Registry::instance().install_fake(std::string(path), [&got](Args a) {
        got.assign(a.begin(), a.end());
        return 0;
    });
    call();
    Registry::instance().remove_fake(path);
    return got;
}

// The fields, declared in the routine's order in one block, arrive one
// right after the other and cover the block; the tail follows.
template <class Block>
void expect_in_order(const std::vector<ArgView>& got, const Block& block, std::size_t count,
                     const pgms::SessionTail& tail) {
    ASSERT_EQ(got.size(), count + 5);
    const char* at = reinterpret_cast<const char*>(&block);
    for (std::size_t n = 0; n < count; ++n) {
        EXPECT_EQ(got[n].data, at) << "argument " << n + 1;
        at += got[n].size;
    }
    EXPECT_EQ(at, reinterpret_cast<const char*>(&block) + sizeof block);
    const ArgView expected[] = {tail.company, tail.unit, tail.database_type, tail.env, tail.conn};
    for (std::size_t n = 0; n < 5; ++n) EXPECT_EQ(got[count + n].data, expected[n].data) << "tail " << n + 1;
}

TEST(CallRecords, AMemberTakesOnlyAFieldOfItsWidthAndKind) {
    static_assert(takes<decltype(StockBracketSide::quantity), SNum<8, 3>>);
    static_assert(!takes<decltype(StockBracketSide::quantity), Num<8, 3>>);
    static_assert(!takes<decltype(StockBracketSide::document_number), Num<10>>);
    static_assert(!takes<decltype(StockBracketCall::check_number), Text<10>>);
    static_assert(!takes<decltype(InspectionReportCall::report), Text<10>>);
    static_assert(!takes<decltype(InspectionReportCall::quantity_20), Num<8, 3>>);
    static_assert(!takes<decltype(ReceivedLineCheckCall::line), Text<3>>);
    static_assert(!takes<decltype(ReceivedLineCheckCall::quantity), Num<8, 3>>);
}

TEST(CallRecords, TheRoutineReceivesTheMembersInItsOrder) {
    Tail t;
    const pgms::SessionTail tail = t.views();
    {
        struct Side {
            Text<5> document;
            Text<10> number, location;
            Text<15> lot;
            Text<50> project;
            SNum<8, 3> quantity;
        };
        struct {
            Text<1> function;
            Text<16> item;
            Text<55> description;
            Text<1> flag;
            Text<4> unit;
            Side exit, entry;
            Num<8> date;
            Num<10> number, listing;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00035, [&] {
            call_stock_bracket({
                .function = f.function,
                .item = f.item,
                .description = f.description,
                .item_flag = f.flag,
                .unit = f.unit,
                .exit = {.document = f.exit.document, .document_number = f.exit.number,
                         .location = f.exit.location, .lot = f.exit.lot, .project = f.exit.project,
                         .quantity = f.exit.quantity},
                .entry = {.document = f.entry.document, .document_number = f.entry.number,
                          .location = f.entry.location, .lot = f.entry.lot, .project = f.entry.project,
                          .quantity = f.entry.quantity},
                .check_date = f.date,
                .check_number = f.number,
                .listing_number = f.listing,
                .result = f.result,
                .tail = tail,
            });
        });
        expect_in_order(got, f, 21, tail);
    }
    {
        struct {
            Text<1> function;
            InspectionReportFields fields;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00036,
                                  [&] { call_inspection_report(f.fields.call(f.function, f.result, tail)); });
        expect_in_order(got, f, 23, tail);
    }
    {
        struct {
            Text<1> function;
            Num<10> note;
            Num<3> line;
            ReceivedLineCheckAnswers answers;
            Num<5> result;
        } f;
        const auto got = received(routines::CHK00193, [&] {
            call_received_line_check(f.answers.call(f.function, f.note, f.line, f.result, tail));
        });
        expect_in_order(got, f, 21, tail);
    }
}

}  // namespace
}  // namespace erp::mtl
