// The session areas: the area rule and the derivation of the common area.
// Sizes and offsets are checked at compile time in the header itself.
#include <gtest/gtest.h>

#include <cstring>

#include "pgms/shared/session_areas.hpp"

namespace erp::areas_test {
namespace {

TEST(AreaRule, PicksTheFormByIdAndModule) {
    struct Case {
        const char* id;
        AreaForm form;
    } cases[] = {
        {"GENP0015", AreaForm::session_record}, {"MTLP0011", AreaForm::session_record},
        {"GENP0016", AreaForm::common_area},    {"MTLP0006", AreaForm::common_area},
        {"QASP9999", AreaForm::session_record}, {"KRAX0001", AreaForm::session_record},
        {"QOXP0001", AreaForm::session_record}, {"PURP0001", AreaForm::session_record},
        {"LKPW0151", AreaForm::common_area},    {"qasp0003", AreaForm::common_area},
        {"GENP001 ", AreaForm::common_area},
    };
    for (const Case& c : cases) EXPECT_EQ(area_form(c.id), c.form) << c.id;
}

TEST(CommonArea, IsDerivedFromTheSessionAtFixedDistances) {
    SessionRecord s;
    for (std::size_t i = 0; i < s.size(); ++i) s.data()[i] = static_cast<char>('A' + i % 26);
    s.user_priority.set(Decimal(3));
    CommonArea a;
    a.start_key.set("kept");
    common_from_session(s, a);

    EXPECT_EQ(a.view().substr(0, 8), s.view().substr(0, 8));
    EXPECT_EQ(a.view().substr(8, 32), std::string(32, ' '));
    for (std::size_t b = 8; b <= 48; ++b) EXPECT_EQ(a.data()[b + 32], s.data()[b]) << "session byte " << b;
    for (std::size_t b = 51; b <= 130; ++b) EXPECT_EQ(a.data()[b + 44], s.data()[b]) << "session byte " << b;
    EXPECT_EQ(a.user_selector.view(), s.view().substr(225, 4));
    EXPECT_EQ(a.flag.view(), " ");  // set by each start, not here
    EXPECT_EQ(a.start_key.trimmed(), "kept");
}

TEST(MenuTable, StartsWithEmptyRows) {
    MenuTable t;
    EXPECT_EQ(t.rows[31].number.view(), "00");
    EXPECT_EQ(t.rows[0].priority.view(), "0");
    EXPECT_TRUE(t.rows[5].text.trimmed().empty());
    EXPECT_EQ(reinterpret_cast<char*>(&t.rows[1]) - t.data(), 93);
}

TEST(SessionRecord, LoginReplyAreaIsItsTail) {
    SessionRecord s;
    s.login_reply().asking_program.set("GENP0008");
    s.login_reply().user_selector.set("0001");
    EXPECT_EQ(s.view().substr(187, 8), "GENP0008");
    EXPECT_EQ(s.view().substr(225, 4), "0001");
}

}  // namespace
}  // namespace erp
