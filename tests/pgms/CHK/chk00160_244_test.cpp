// CHK00160 and CHK00244: observation lines of an invoice line and of a
// receiving-note line, each in the entry its line number gives.
#include "pgms/common/note_window.hpp"
#include "routines/CHK/CHK00160.hpp"
#include "routines/CHK/CHK00244.hpp"
#include "tests/pgms/CHK/detail_test.hpp"

namespace erp::lkp::testing::chk00160_244_test {
namespace {

constexpr std::string_view CHK00160 = routines::CHK00160;
constexpr std::string_view CHK00244 = routines::CHK00244;

const std::vector<std::size_t> kInvoiceWidths = {1, 1, 10, 2, 2, 5445};
const std::vector<std::size_t> kNoteWidths = {1, 10, 3, 2, 5445};
const std::string kBlankTable(5445, ' ');

// Invoice S 100: line 01 has observations 01, 02 and 05 (inserted out of
// order), line 02 observation 99, line 03 only line numbers that are none
// ("00", "1A"); receiving note 15 line 001 has 01, 02 and 05, one of them
// with a quote.
const char* const kFixture = R"SQL(
INSERT INTO VNDANFOB VALUES ('01', 'UNID01  ', 'S', '0000000100', '01', '05', 'QUINTA');
INSERT INTO VNDANFOB VALUES ('01', 'UNID01  ', 'S', '0000000100', '01', '01', 'PRIMEIRA');
INSERT INTO VNDANFOB VALUES ('01', 'UNID01  ', 'S', '0000000100', '01', '02', 'SEGUNDA');
INSERT INTO VNDANFOB VALUES ('01', 'UNID01  ', 'S', '0000000100', '02', '99', 'ULTIMA');
INSERT INTO VNDANFOB VALUES ('01', 'UNID01  ', 'S', '0000000100', '03', '00', 'ZERO');
INSERT INTO VNDANFOB VALUES ('01', 'UNID01  ', 'S', '0000000100', '03', '1A', 'LETRA');
INSERT INTO VNDANFOB VALUES ('01', 'UNID02  ', 'S', '0000000100', '01', '07', 'OUTRA UNIDADE');
INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '0000000015', '001', '02', 'D''AGUA');
INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '0000000015', '001', '05', 'QUINTA');
INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '0000000015', '001', '01', 'PRIMEIRA');
INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '0000000015', '002', '03', 'OUTRA LINHA');
)SQL";

std::string entry(const std::string& table, std::size_t n) { return table.substr((n - 1) * 55, 55); }

class Observations : public ReaderDbTest {
protected:
    std::string fixture_sql() const override { return kFixture; }

    TableCall invoice(char code, std::string_view line, bool with_db = true) {
        TableCall c(kInvoiceWidths);
        c.set(1, std::string(1, code)).set(2, "S").set(3, "0000000100").set(4, line);
        with_db ? c.run(CHK00160, database()) : c.run(CHK00160);
        return c;
    }
    ReaderCall note(char code, std::string_view number, std::string_view line) {
        ReaderCall c(kNoteWidths, true);
        c.set(1, std::string(1, code)).set(2, number).set(3, line);
        c.result() = "00777";
        c.run(CHK00244, database());
        return c;
    }
};

TEST_P(Observations, EntriesByLineNumber) {
    auto c = invoice('1', "01");
    EXPECT_EQ(c.p(5), "05");
    EXPECT_EQ(entry(c.p(6), 1), pad("PRIMEIRA", 55));
    EXPECT_EQ(entry(c.p(6), 2), pad("SEGUNDA", 55));
    EXPECT_EQ(entry(c.p(6), 5), pad("QUINTA", 55));
    EXPECT_EQ(c.p(6).substr(2 * 55, 2 * 55), std::string(110, ' '));  // entries 3 and 4
    EXPECT_EQ(c.p(6).substr(5 * 55), std::string(94 * 55, ' '));

    auto last = invoice('1', "02");
    EXPECT_EQ(last.p(5), "99");
    EXPECT_EQ(entry(last.p(6), 99), pad("ULTIMA", 55));

    auto n = note('1', "0000000015", "001");
    EXPECT_EQ(n.p(4), "05");
    EXPECT_EQ(entry(n.p(5), 1), pad("PRIMEIRA", 55));
    EXPECT_EQ(entry(n.p(5), 2), pad("D'AGUA", 55));
    EXPECT_EQ(entry(n.p(5), 5), pad("QUINTA", 55));
    EXPECT_EQ(n.p(5).substr(5 * 55), std::string(94 * 55, ' '));
    EXPECT_EQ(n.result(), "00777");  // never written
    EXPECT_EQ(reported(), 0u);
}

TEST_P(Observations, HighestLineNumberOnly) {
    auto c = invoice('2', "01");
    EXPECT_EQ(c.p(5), "05");
    EXPECT_EQ(c.p(6), kBlankTable);
    auto none = invoice('2', "04");  // a null maximum
    EXPECT_EQ(none.p(5), "00");
    EXPECT_EQ(none.p(6), kBlankTable);
    EXPECT_EQ(reported(), 0u);
}

TEST_P(Observations, NoLinesOrLineNumbersThatAreNone) {
    // Line 04 has no observations; line 03 only numbers outside 01-99: they
    // are skipped, and the highest line placed is none.
    for (const char* line : {"04", "03"}) {
        for (char code : {'1', '2'}) {
            auto c = invoice(code, line);
            EXPECT_EQ(c.p(5), "00") << line << code;
            EXPECT_EQ(c.p(6), kBlankTable) << line << code;
        }
    }
    for (auto n : {note('1', "0000000016", "001"), note('1', "00000000A5", "001")}) {
        EXPECT_EQ(n.p(4), "00");
        EXPECT_EQ(n.p(5), kBlankTable);
        EXPECT_EQ(n.result(), "00777");
    }
    EXPECT_EQ(reported(), 0u);
}

TEST_P(Observations, UnknownCodeClearsAndReadsNothing) {
    for (char code : {' ', '3', 'X'}) {
        auto c = invoice(code, "01", false);
        EXPECT_EQ(c.p(5), "00");
        EXPECT_EQ(c.p(6), kBlankTable);
    }
    for (char code : {' ', '2'}) {
        ReaderCall c(kNoteWidths, true);
        c.set(1, std::string(1, code)).set(2, "0000000015").set(3, "001");
        c.run(CHK00244, database());
        EXPECT_EQ(c.p(4), "00");
        EXPECT_EQ(c.p(5), kBlankTable);
        EXPECT_EQ(c.result(), "99999");
    }
    EXPECT_EQ(reported(), 0u);
}

TEST_P(Observations, NotesReadTogetherGiveTheLinesOwnAnswers) {
    // Inside a batch the notes are answered from reads of several notes at
    // once: the same entries, highest number and result as the line's own
    // statement, for lines with texts, without, keys with a blank, notes
    // that are none or not digits, another unit's note of the same number,
    // notes asked in order (the window grows), scattered, and going back.
    std::string more;
    for (int note = 17; note <= 40; ++note)
        for (const char* line : {"000", "001", "ZZZ"})
            more += "INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '00000000" + std::to_string(note) + "', '" + line +
                    "', '0" + std::to_string(note % 9 + 1) + "', 'NOTA " + std::to_string(note) + " " + line + "');\n";
    more += "INSERT INTO ADMANRMO VALUES ('01', 'UNID02  ', '0000000021', '001', '04', 'OUTRA UNIDADE');\n";
    ASSERT_EQ(db->exec(more), "");
    std::vector<std::pair<std::string, std::string>> calls = {
        {"0000000015", "001"}, {"0000000015", "002"}, {"0000000015", "003"}, {"0000000015", "000"},
        {"0000000015", "ZZZ"}, {"0000000015", "1  "}, {"0000000016", "001"}, {"00000000A5", "001"},
        {"0000000015", "002"}, {"0000000015", "001"}};
    for (int note = 17; note <= 40; ++note)
        for (const char* line : {"000", "001", "002", "ZZZ"}) calls.push_back({"00000000" + std::to_string(note), line});
    for (const char* note : {"0000000040", "0000000021", "0000000033", "0000000017", "0000000099", "0000000038"})
        calls.push_back({note, "001"});
    auto call = [&](const std::string& number, const std::string& line, const char* unit, int& rc) {
        ReaderCall c(kNoteWidths, true);
        c.set(1, "1").set(2, number).set(3, line);
        c.result() = "00777";
        c.unit() = unit;
        rc = c.run(CHK00244, database());
        return c;
    };
    for (const char* unit : {"UNID01  ", "UNID02  "}) {
        SCOPED_TRACE(unit);
        std::vector<ReaderCall> alone;
        std::vector<int> alone_rc(calls.size());
        for (std::size_t i = 0; i < calls.size(); ++i)
            alone.push_back(call(calls[i].first, calls[i].second, unit, alone_rc[i]));
        const pgms::NoteReadsBatch batch;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            int rc = -1;
            auto c = call(calls[i].first, calls[i].second, unit, rc);
            EXPECT_EQ(c.p(4), alone[i].p(4)) << calls[i].first << " " << calls[i].second;
            EXPECT_EQ(c.p(5), alone[i].p(5)) << calls[i].first << " " << calls[i].second;
            EXPECT_EQ(c.result(), alone[i].result()) << i;
            EXPECT_EQ(rc, alone_rc[i]) << i;
        }
        if (std::string_view(unit) == "UNID01  ") {
            EXPECT_EQ(alone[0].p(4), "05");
            EXPECT_EQ(entry(alone[1].p(5), 3), pad("OUTRA LINHA", 55));
            EXPECT_EQ(entry(alone[11].p(5), 9), pad("NOTA 17 001", 55));
        }
    }
    // Inside a batch the note's texts come from the read of its range: a
    // text added since shows only to a new batch.
    {
        const pgms::NoteReadsBatch batch;
        note('1', "0000000015", "003");
        ASSERT_EQ(db->exec("INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '0000000015', '003', '04', 'NOVA')"), "");
        EXPECT_EQ(note('1', "0000000015", "003").p(4), "00");
    }
    const pgms::NoteReadsBatch batch;
    auto added = note('1', "0000000015", "003");
    EXPECT_EQ(added.p(4), "04");
    EXPECT_EQ(entry(added.p(5), 4), pad("NOVA", 55));
    EXPECT_EQ(reported(), 0u);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Observations);

}  // namespace
}  // namespace erp::lkp::testing
