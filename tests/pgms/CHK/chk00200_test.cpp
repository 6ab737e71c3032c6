// CHK00200: value of an item quantity at the last purchase or at cost.
#include <cstring>

#include "routines/CHK/CHK00012.hpp"
#include "routines/CHK/CHK00088.hpp"
#include "routines/CHK/CHK00156.hpp"
#include "routines/CHK/CHK00200.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing::chk00200_test {
namespace {

constexpr std::string_view CHK00200 = routines::CHK00200;

class ItemValue : public ReaderDbTest {
protected:
    std::string fixture_sql() const override {
        return "INSERT INTO GRLATXCB VALUES ('US$  ', '20240101', 1.0);\n"
               "INSERT INTO GRLATXCB VALUES ('EUR  ', '20240101', 5.1234);\n";
    }

    // Values the item (the routine tail's RESULT-CODE is the caller's).
    std::pair<std::string, std::string> value(char kind, std::string_view quantity,
                                              std::string_view passed = "99999") {
        ReaderCall c({1, 16, 11, 12}, true);
        c.set(1, std::string(1, kind)).set(2, "ITEM-V").set(3, quantity);
        c.result() = std::string(passed);
        c.run(CHK00200, database());
        return {c.p(4), c.result()};
    }
};

// A last purchase as CHK00156 "1" answers it: currency, unit value and date
// (day, month, year) in its parameters 22 to 24, or 00856.
Registry::FakeFn last_purchase(std::string currency, std::string unit_value) {
    return [currency, unit_value](Args a) {
        if (currency.empty()) {
            std::memcpy(a[36].data, "00856", 5);
            return 0;
        }
        std::memcpy(a[21].data, currency.data(), 5);
        std::memcpy(a[22].data, unit_value.data(), 12);
        std::memcpy(a[23].data, "15032024", 8);
        return 0;
    };
}

TEST_P(ItemValue, AtTheLastPurchase) {
    struct Case {
        std::string currency, unit_value;
        std::string_view quantity, value;
        const char* why;
    };
    const Case cases[] = {
        {"US$  ", "000000001000", "00000003000", "000000003000", "10.00 at 1.0000 for 3"},
        {"EUR  ", "000000000250", "00000001000", "000000001281", "2.50 at 5.1234: 12.8085 rounded"},
        {"00000", "000000000250", "00000002000", "000000000500", "national currency"},
        {"YEN  ", "000000000250", "00000002000", "000000000000", "no rate known"},
        {"", "", "00000002000", "000000000000", "never bought"},
    };
    for (const Case& k : cases) {
        RecordingFake history(routines::CHK00156, last_purchase(k.currency, k.unit_value));
        const auto [v, result] = value('C', k.quantity);
        EXPECT_EQ(v, k.value) << k.why;
        EXPECT_EQ(result, "00000") << k.why;
        ASSERT_EQ(history.calls().size(), 1u);
        EXPECT_EQ(history.calls()[0].args[0], "1");
        EXPECT_EQ(history.calls()[0].args[1], pad("ITEM-V", 16));
    }
}

TEST_P(ItemValue, AtCost) {
    {
        RecordingFake cost(routines::CHK00088, [](Args a) {
            std::memcpy(a[4].data, "00000003000", 11);   // 3.000
            std::memcpy(a[5].data, "000000010000", 12);  // T1 100.00
            std::memcpy(a[8].data, "00777", 5);
            return 0;
        });
        RecordingFake second(routines::CHK00012);
        const auto [v, result] = value('X', "00000001000");
        EXPECT_EQ(v, "000000003333");  // 100.00 / 3.000
        EXPECT_EQ(result, "00777");     // the first routine's code stays
        EXPECT_TRUE(second.calls().empty());
    }
    {
        // No usable cost: the second routine's table, negative values by
        // their absolute value, over its signed quantity; its code dropped.
        RecordingFake second(routines::CHK00012, [](Args a) {
            std::memcpy(a[9].data, "00000003000", 11);
            std::string table(288, '0');
            table.replace(0, 12, "000000001000");    // 10.00
            table.replace(36, 12, "00000000050p");   // -5.00
            table.replace(12, 12, "000000099900");   // not a first value
            std::memcpy(a[11].data, table.data(), 288);
            std::memcpy(a[15].data, "00123", 5);
            return 0;
        });
        const auto [v, result] = value(' ', "00000002000");
        EXPECT_EQ(v, "000000001000");  // 15.00 / 3.000 x 2.000
        EXPECT_EQ(result, "00000");
        ASSERT_EQ(second.calls().size(), 1u);
        const auto& args = second.calls()[0].args;
        EXPECT_EQ(args[0], "6");
        EXPECT_EQ(args[7], "99999999");
        EXPECT_EQ(args[8], "0099999999");
    }
    // Both stand-ins answer zeros: a zero value and "00000".
    const auto [v, result] = value('c', "00000002000");
    EXPECT_EQ(v, "000000000000");
    EXPECT_EQ(result, "00000");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ItemValue);

}  // namespace
}  // namespace erp::lkp::testing
