// CHK00065, the instalments of a receiving note, in both shapes of its
// table: 20 entries of 79 characters (the receiving-note print and the
// fiscal file's C140 and C141) and 620 characters (the audit files), from
// the same rows. And the three billing readers of the receiving-note print
// (CHK00065, CHK00246, CHK00245) giving inside a batch of note reads the
// answers each gives alone.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "pgms/common/note_window.hpp"

#include "tests/outside/routine_call.hpp"
#include "tests/support/testdb.hpp"

namespace receiving_instalments_test {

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

TEST_P(ReceivingInstalments, BillingReadersInABatchAnswerAsAlone) {
    // Notes 30 to 60 of unit UN1: every third has instalments, every fourth
    // freight bills with instalments (one with 22 of them: the first 20
    // given); note 45 of unit UN2 too, and values with a NULL.
    std::string sql;
    for (int note = 30; note <= 60; ++note) {
        const std::string key = "'00000000" + std::to_string(note) + "'";
        if (note % 3 == 0)
            for (int i = 1; i <= note % 5 + 1; ++i)
                sql += "INSERT INTO ADMANRDP (ANRDP_EMPRESA, ANRDP_UNIDADE, ANRDP_NUM_NRM, ANRDP_PARCELA, "
                       "ANRDP_DATA_VENC, ANRDP_DOCUMENTO, ANRDP_VALOR, ANRDP_TEXTO) VALUES ('01', 'UN1     ', " +
                       key + ", " + std::to_string(i) + ", '202701" + std::to_string(10 + i) + "', 'DP" +
                       std::to_string(i) + "', " + std::to_string(note) + "." + std::to_string(i) + ", 'N" +
                       std::to_string(note) + "');\n";
        if (note % 4 == 0) {
            for (const char* bill : {"00000000001", "00000000002"})
                sql += "INSERT INTO ADMANRCF (ANRCF_EMPRESA, ANRCF_UNIDADE, ANRCF_NUM_NRM, ANRCF_NUM_CONHEC, "
                       "ANRCF_TRANSPORTADORA, ANRCF_DATA_CAD, ANRCF_VALOR_FRETE, ANRCF_PERC_ICMS) VALUES ('01', "
                       "'UN1     ', " + key + ", '" + bill + "', '0012" + std::to_string(note % 10) +
                       "', '20261201', " + std::to_string(note) + ".5, 12.00);\n";
            const int instalments = note == 48 ? 22 : 2;
            for (int i = 1; i <= instalments; ++i)
                sql += "INSERT INTO ADMANRCP (ANRCP_EMPRESA, ANRCP_UNIDADE, ANRCP_NUM_NRM, ANRCP_NUM_CONHEC, "
                       "ANRCP_PARCELA, ANRCP_DATA_PGTO, ANRCP_DOCUMENTO, ANRCP_VALOR) VALUES ('01', 'UN1     ', " +
                       key + ", '00000000001', '" + (i < 10 ? "0" : "") + std::to_string(i) +
                       "', '20270105', 'CP', " + (i == 2 ? "NULL" : std::to_string(i) + ".25") + ");\n";
        }
    }
    sql += "INSERT INTO ADMANRDP (ANRDP_EMPRESA, ANRDP_UNIDADE, ANRDP_NUM_NRM, ANRDP_PARCELA, ANRDP_VALOR) "
           "VALUES ('01', 'UN2     ', '0000000045', 1, 7);\n";
    sql += "INSERT INTO ADMANRCF (ANRCF_EMPRESA, ANRCF_UNIDADE, ANRCF_NUM_NRM, ANRCF_NUM_CONHEC) "
           "VALUES ('01', 'UN2     ', '0000000045', '00000000009');\n";
    ASSERT_EQ(db->exec(sql), "");

    // In order (the window grows), scattered, back, and notes that are none
    // or not digits.
    std::vector<std::string> notes;
    for (int note = 28; note <= 61; ++note) notes.push_back("00000000" + std::to_string(note));
    for (const char* n : {"0000000045", "0000000036", "0000000060", "0000000007", "0000000025", "00000000A5",
                          "000000004 ", "0000000048"})
        notes.push_back(n);
    Tail t(ctx());
    auto answers = [&](const std::string& note) {
        Call instalments(t, "CHK00065", {10, 12, 2, 20 * 79});
        Call fiscal(t, "CHK00065", {10, 12, 2, 620});
        Call bills(t, "CHK00246", {1, 10, 2, 20 * 156});
        Call bill_instalments(t, "CHK00245", {10, 2, 20 * 84});
        instalments.fill_from(2, 'x').set(1, note);
        fiscal.fill_from(2, 'x').set(1, note);
        bills.fill_from(3, 'x').set(1, "1").set(2, note);
        bill_instalments.fill_from(2, 'x').set(1, note);
        std::vector<std::string> out;
        for (Call* c : {&instalments, &fiscal, &bills, &bill_instalments}) {
            out.push_back(std::to_string(c->call()));
            for (std::size_t i = 1; i <= 4; ++i)
                if (c != &bill_instalments || i <= 3) out.push_back((*c)[i]);
        }
        return out;
    };
    for (const char* unit : {"UN1     ", "UN2     "}) {
        SCOPED_TRACE(unit);
        std::copy_n(unit, 8, t.unit);
        std::vector<std::vector<std::string>> alone;
        for (const std::string& note : notes) alone.push_back(answers(note));
        const erp::pgms::NoteReadsBatch batch;
        for (std::size_t i = 0; i < notes.size(); ++i) EXPECT_EQ(answers(notes[i]), alone[i]) << notes[i];
        // The answers came from the reads of ranges: a row added since to a
        // note of the last range read does not show.
        ASSERT_EQ(db->exec("INSERT INTO ADMANRDP (ANRDP_EMPRESA, ANRDP_UNIDADE, ANRDP_NUM_NRM, ANRDP_PARCELA, "
                           "ANRDP_VALOR) VALUES ('01', '" + std::string(unit) + "', '0000000048', 9, 1)"),
                  "");
        ASSERT_FALSE(alone.empty());
        EXPECT_EQ(answers("0000000048"), alone.back());
        if (std::string_view(unit, 8) == "UN1     ") {
            EXPECT_EQ(alone[2][3], "01") << "note 30: one instalment";
            EXPECT_EQ(alone[8][3], "02") << "note 36: two instalments";
            EXPECT_EQ(alone[8][13], "02") << "note 36: two freight bills";
            EXPECT_EQ(alone[20][17], "20") << "note 48: the first 20 freight instalments";
        }
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ReceivingInstalments);

}  // namespace

}  // namespace receiving_instalments_test
