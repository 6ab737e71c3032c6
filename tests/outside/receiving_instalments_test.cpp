// CHK00065, the instalments of a receiving note, in both shapes of its
// table: 20 entries of 79 characters (the receiving-note print and the
// fiscal file's C140 and C141) and 620 characters (the audit files), from
// the same rows.
#include <gtest/gtest.h>

#include <string>

#include "tests/outside/routine_call.hpp"
#include "tests/support/testdb.hpp"

namespace {

using erp::testing::Tail;
using erp::testing::routine_call::Call;

class ReceivingInstalments : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        std::string sql =
            "INSERT INTO ADMANRDP (ANRDP_EMPRESA, ANRDP_UNIDADE, ANRDP_NUM_NRM, ANRDP_PARCELA, ANRDP_DATA_VENC, "
            "ANRDP_DOCUMENTO, ANRDP_VALOR, ANRDP_TEXTO) VALUES ('01', 'UN1     ', '0000000007', 1, '20261230', 'DUP  ', "
            "100.10, 'PRIMEIRA'), ('01', 'UN1     ', '0000000007', 2, '20270130', 'DUP  ', 200.20, 'SEGUNDA'), "
            "('01', 'UN1     ', '0000000007', 3, '20270228', 'DUP  ', 300.30, 'TERCEIRA');\n";
        for (int i = 1; i <= 25; ++i)
            sql += "INSERT INTO ADMANRDP (ANRDP_EMPRESA, ANRDP_UNIDADE, ANRDP_NUM_NRM, ANRDP_PARCELA, ANRDP_DATA_VENC, "
                   "ANRDP_VALOR) VALUES ('01', 'UN1     ', '0000000025', " + std::to_string(i) + ", '20270101', 10);\n";
        return sql;
    }
};

TEST_P(ReceivingInstalments, BothShapesFromTheSameRows) {
    Tail t(ctx());
    Call wide(t, "CHK00065", {10, 12, 2, 20 * 79});
    Call narrow(t, "CHK00065", {10, 12, 2, 620});
    struct Case {
        const char* note;
        const char* total;
        const char* count;
        const char* first_due;
        const char* last_amount;  // the 20th entry's, or the third's
    };
    // At most 20 entries, counted and summed.
    for (const Case& c : {Case{"0000000007", "000000060060", "03", "30122026", "000000030030"},
                          Case{"0000000025", "000000020000", "20", "01012027", "000000001000"},
                          Case{"0000000099", "000000000000", "00", "        ", "            "}}) {
        SCOPED_TRACE(c.note);
        wide.fill_from(2, 'x').set(1, c.note);
        narrow.fill_from(2, 'x').set(1, c.note);
        EXPECT_EQ(wide.call(), 0);
        EXPECT_EQ(narrow.call(), 0);
        for (const Call* k : {&wide, &narrow}) {
            EXPECT_EQ((*k)[2], c.total);
            EXPECT_EQ((*k)[3], c.count);
            EXPECT_EQ((*k)[4].substr(0, 8), c.first_due) << "the due date as day, month, year first";
        }
        const std::size_t last = std::string(c.count) == "03" ? 2 : 19;
        EXPECT_EQ(wide[4].substr(last * 79 + 18, 12), c.last_amount);
        EXPECT_EQ(narrow[4].substr(last * 31 + 18, 12), c.last_amount);
    }
    // The wide entry keeps the document code and the text.
    wide.set(1, "0000000007");
    wide.call();
    EXPECT_EQ(wide[4].substr(8, 5), "DUP  ");
    EXPECT_EQ(wide[4].substr(30, 8), "PRIMEIRA");
    EXPECT_EQ(wide[4].substr(3 * 79, 30), std::string(30, ' ')) << "entries past the count cleared";
    narrow.set(1, "0000000007");
    narrow.call();
    EXPECT_EQ(narrow[4].substr(30, 1), " ") << "the short form has no text";
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ReceivingInstalments);

}  // namespace
