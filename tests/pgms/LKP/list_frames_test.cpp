// The two list frames: the in-memory frame through the activities reader
// (LKPR0018) and the cursor frame through the company reader (LKPR0005),
// with a recording row store.
#include <cstdio>
#include <map>
#include <utility>

#include "routines/LKP/LKPR0005.hpp"
#include "routines/LKP/LKPR0018.hpp"
#include "routines/STDR/STDR0040.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::lkp::testing::list_frames_test {
namespace {

constexpr std::string_view LKPR0018 = routines::LKPR0018;
constexpr std::string_view LKPR0005 = routines::LKPR0005;

// Activity code n: three capital letters, in the same order as n on every
// database.
std::string code(int n) {
    return {static_cast<char>('A' + n / 676), static_cast<char>('A' + n / 26 % 26),
            static_cast<char>('A' + n % 26)};
}

std::string activities(int rows, std::string_view unit = kUnit) {
    std::string sql;
    for (int start = 0; start < rows; start += 500) {
        sql += "INSERT INTO GRLAATIV (AATIV_EMPRESA, AATIV_UNIDADE, AATIV_CODIGO, AATIV_DESCRICAO, "
               "AATIV_STATUS) VALUES ";
        for (int n = start; n < std::min(rows, start + 500); ++n) {
            char row[120];
            std::snprintf(row, sizeof row, "%s('01', '%s', '%s', 'ATIVIDADE %05d', '%c')",
                          n == start ? "" : ", ", std::string(unit).c_str(), code(n).c_str(),
                          n + 1, n % 2 ? 'I' : 'P');
            sql += row;
        }
        sql += ";\n";
    }
    return sql;
}

ReaderCall activity_list(std::string_view operation = "CARREGA-GRUPO") {
    ReaderCall c{18, 1, 1, 1, 80, 3146, 9, 9, 9};
    c.op(operation).set(2, "T").set(3, "T").set(4, "T").set(5, "").set(7, "000000000");
    return c;
}

// The list position shown in group row g ("ATIVIDADE 00023" gives 23), 0
// for an empty row.
int shown(ReaderCall& c, std::size_t g) {
    const std::string row = c.p(6).substr((g - 1) * 143, 143);
    if (row == std::string(143, ' ')) return 0;
    return std::stoi(row.substr(13, 5));
}

std::vector<int> group(ReaderCall& c) {
    std::vector<int> rows;
    for (std::size_t g = 1; g <= 22; ++g) rows.push_back(shown(c, g));
    return rows;
}

std::vector<int> range(int first, int last) {
    std::vector<int> rows;
    for (int n = first; n <= last; ++n) rows.push_back(n);
    while (rows.size() < 22) rows.push_back(0);
    return rows;
}

class ListFrame : public ReaderDbTest {
protected:
    // Each test starts with the reader freshly loaded, as a window finds it.
    void SetUp() override {
        Registry::instance().cancel(LKPR0018);
        ReaderDbTest::SetUp();
    }
    std::string fixture_sql() const override { return activities(100) + activities(3, "UNID02  "); }
    std::string counters(ReaderCall& c) { return c.p(7) + "/" + c.p(8) + "/" + c.p(9); }
};

TEST_P(ListFrame, PagesAsTheWindowAsks) {
    auto c = activity_list();
    c.run(LKPR0018, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(counters(c), "000000022/000000100/000000022");
    EXPECT_EQ(group(c), range(1, 22));

    // (request, group shown): one row on, a jump, five back, one back, no move.
    const std::pair<int, std::vector<int>> moves[] = {
        {23, range(2, 23)}, {45, range(24, 45)}, {40, range(19, 40)},
        {39, range(18, 39)}, {39, range(18, 39)}, {100, range(79, 100)}};
    for (const auto& [request, rows] : moves) {
        c.op("MONTA-GRUPO").set(7, std::to_string(1000000000 + request).substr(1));
        c.run(LKPR0018, database());
        EXPECT_EQ(group(c), rows) << request;
        EXPECT_EQ(c.result(), "00000");
    }
    EXPECT_EQ(reported(), 0u);
}

TEST_P(ListFrame, RequestOutsideTheListIsClamped) {
    auto c = activity_list();
    c.run(LKPR0018, database());
    c.op("MONTA-GRUPO").set(7, "999999999");
    c.run(LKPR0018, database());
    EXPECT_EQ(c.p(7), "000000100");
    EXPECT_EQ(group(c), range(79, 100));
    c.set(7, "000000001");
    c.run(LKPR0018, database());
    EXPECT_EQ(c.p(7), "000000022");
    EXPECT_EQ(group(c), range(1, 22));
}

TEST_P(ListFrame, ListSizes) {
    // rows of unit UNID03, counters, RESULT-CODE, rows shown
    const struct {
        int rows;
        const char* counters;
        const char* result;
        int shown;
    } cases[] = {{0, "000000000/000000000/000000000", "00000", 0},
                 {21, "000000021/000000021/000000021", "00000", 21},
                 {22, "000000022/000000022/000000022", "00000", 22},
                 {5000, "000000022/000000022/000000022", "00000", 22},
                 {5001, "000000022/000000022/000000022", "00597", 22}};
    for (const auto& k : cases) {
        ASSERT_EQ(database().exec("DELETE FROM GRLAATIV WHERE AATIV_UNIDADE = 'UNID03  ';\n" +
                                  activities(k.rows, "UNID03  ")),
                  "");
        auto c = activity_list();
        c.unit() = "UNID03  ";
        c.run(LKPR0018, database());
        const std::string count = k.rows > 22 ? std::to_string(1000000000 + std::min(k.rows, 5000)).substr(1)
                                              : std::string();
        std::string expected = k.counters;
        if (!count.empty()) expected.replace(10, 9, count);
        EXPECT_EQ(counters(c), expected) << k.rows;
        EXPECT_EQ(c.result(), k.result) << k.rows;
        EXPECT_EQ(group(c), range(1, k.shown)) << k.rows;

        // An empty list stays empty whatever the window asks.
        if (k.rows == 0) {
            c.op("MONTA-GRUPO").set(7, "000000005");
            c.run(LKPR0018, database());
            EXPECT_EQ(c.p(7), "000000000");
            EXPECT_EQ(group(c), range(1, 0));
        }
    }
}

TEST_P(ListFrame, ReloadLeavesNothingBehindAndCarregaWithACounterOnlyMoves) {
    auto c = activity_list();
    c.run(LKPR0018, database());
    c.op("MONTA-GRUPO").set(7, "000000100");
    c.run(LKPR0018, database());

    // A new selection (status "P": the 50 odd list positions) replaces it.
    c.op("CARREGA-GRUPO").set(2, "P").set(7, "000000000");
    c.run(LKPR0018, database());
    EXPECT_EQ(counters(c), "000000022/000000050/000000022");
    EXPECT_EQ(shown(c, 1), 1);
    EXPECT_EQ(shown(c, 22), 43);
    c.op("MONTA-GRUPO").set(7, "000000999");
    c.run(LKPR0018, database());
    EXPECT_EQ(c.p(7), "000000050");
    EXPECT_EQ(shown(c, 22), 99);

    // "CARREGA-GRUPO" with a counter only moves: the rows added meanwhile
    // and the status filter's change are not seen.
    ASSERT_EQ(database().exec(activities(0)), "");
    c.op("CARREGA-GRUPO").set(2, "T").set(7, "000000022");
    c.run(LKPR0018, database());
    EXPECT_EQ(c.p(8), "000000050");
    EXPECT_EQ(shown(c, 22), 43);
}

TEST_P(ListFrame, OperationComparedOverEighteenCharacters) {
    auto c = activity_list();
    c.op("CARREGA-GRUPOX");
    const auto before = c.snapshot();
    c.run(LKPR0018, database());
    auto expected = before;
    expected[9] = "00000";
    EXPECT_EQ(c.snapshot(), expected);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ListFrame);

// ------------------------------------------------------------- cursor frame

// A row store that keeps its rows like STDR0040 and records every call as
// its operation and row number ("W18").
class RecordingStore {
public:
    RecordingStore()
        : fake_(routines::STDR0040, [this](Args a) {
              const char op = a[0].data[0];
              std::int32_t n;
              std::memcpy(&n, a[4].data, 4);
              calls.push_back(op + std::to_string(n));
              if (op == 'I' || op == 'F') {
                  rows_.clear();
                  return 0;
              }
              if (op == 'W') {
                  rows_[n].assign(a[3].data, 1024);
                  return 0;
              }
              const auto it = rows_.find(n);
              if (it == rows_.end() || fail_next_read) {
                  fail_next_read = false;
                  return 1;
              }
              std::memcpy(a[3].data, it->second.data(), 1024);
              return 0;
          }) {}

    std::vector<std::string> calls;
    bool fail_next_read = false;

    std::vector<std::string> take() { return std::exchange(calls, {}); }

private:
    ScopedFake fake_;
    std::map<std::int32_t, std::string> rows_;
};

std::vector<std::string> ops(char op, int first, int last) {
    std::vector<std::string> v;
    for (int n = first; n <= last; ++n) v.push_back(op + std::to_string(n));
    return v;
}

std::string companies(int rows) {
    std::string sql = "INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, "
                      "AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV) VALUES ";
    for (int n = 1; n <= rows; ++n) {
        char row[160];
        std::snprintf(row, sizeof row, "%s('C', '%05d', '0000000000000%02d', '000000000%02d', 'J', "
                      "'EMPRESA %05d', 'EMP %05d')",
                      n == 1 ? "" : ", ", n, n, n, n, n);
        sql += row;
    }
    return sql + ";\n";
}

// A cursor reader's call: its tail has the window id where the record
// readers have RESULT-CODE.
class CursorCall {
public:
    explicit CursorCall(std::initializer_list<std::size_t> widths) {
        for (std::size_t w : widths) values_.emplace_back(w, '#');
        values_[0].assign(18, ' ');
        for (std::string_view v : {std::string_view("LKPW0005"), kCompany, kUnit,
                                   std::string_view("SYBASEANY      ")})
            values_.emplace_back(v);
        values_.emplace_back(4, '\0');
        values_.emplace_back(4, '\0');
    }
    std::string& p(std::size_t n) { return values_.at(n - 1); }
    CursorCall& set(std::size_t n, std::string_view v) {
        std::string& f = p(n);
        const std::size_t w = f.size();
        f.assign(v.substr(0, w));
        f.resize(w, ' ');
        return *this;
    }
    CursorCall& op(std::string_view name) { return set(1, name); }
    int run_without_result(std::string_view path, const erp::testing::TestDatabase& db) {
        std::memcpy(values_[values_.size() - 2].data(), db.env_handle, 4);
        std::memcpy(values_.back().data(), db.conn_handle, 4);
        std::vector<ArgView> views;
        for (std::string& v : values_) views.push_back(ArgView{v.data(), v.size()});
        return Registry::instance().call(path, Args(views.data(), views.size()));
    }

private:
    std::vector<std::string> values_;
};

CursorCall company_list() {
    CursorCall c{18, 1, 55, 20, 14, 11, 1, 1, 1, 1, 1, 1, 1, 1, 1836, 9, 9, 9};
    c.op("WIN-LKPW0005").set(2, "E");
    for (std::size_t p = 3; p <= 14; ++p) c.set(p, "");
    c.set(16, "000000000");
    return c;
}

// The company code shown in group row g, 0 for an empty row.
int company_shown(CursorCall& c, std::size_t g) {
    const std::string row = c.p(15).substr((g - 1) * 108, 108);
    return std::stoi(row.substr(1, 5));
}

std::vector<int> company_group(CursorCall& c) {
    std::vector<int> rows;
    for (std::size_t g = 1; g <= 17; ++g) rows.push_back(company_shown(c, g));
    return rows;
}

std::vector<int> company_range(int first, int last) {
    std::vector<int> rows;
    for (int n = first; n <= last; ++n) rows.push_back(n);
    while (rows.size() < 17) rows.push_back(0);
    return rows;
}


class CursorFrame : public ReaderDbTest {
protected:
    void SetUp() override {
        Registry::instance().cancel(LKPR0005);
        Registry::instance().cancel(LKPR0018);
        ReaderDbTest::SetUp();
    }
    // The window unloads the reader while the session is still connected:
    // its open statement is released on the live connection.
    void TearDown() override {
        Registry::instance().cancel(LKPR0005);
        ReaderDbTest::TearDown();
    }
    std::string fixture_sql() const override { return companies(40); }
    std::string counters(CursorCall& c) { return c.p(16) + "/" + c.p(17) + "/" + c.p(18); }
};

TEST_P(CursorFrame, FetchesOnlyWhatAGroupNeedsAndReadsBackFromTheStore) {
    RecordingStore store;
    auto c = company_list();
    c.run_without_result(LKPR0005, database());
    EXPECT_EQ(counters(c), "000000017/000000040/000000017");
    EXPECT_EQ(company_group(c), company_range(1, 17));
    auto first = ops('W', 1, 17);
    first.insert(first.begin(), "I0");
    EXPECT_EQ(store.take(), first);

    c.set(16, "000000034");
    c.run_without_result(LKPR0005, database());
    EXPECT_EQ(company_group(c), company_range(18, 34));
    EXPECT_EQ(store.take(), ops('W', 18, 34));

    c.set(16, "000000017");
    c.run_without_result(LKPR0005, database());
    EXPECT_EQ(company_group(c), company_range(1, 17));
    EXPECT_EQ(store.take(), ops('L', 1, 17));

    // One row on (list row 18 read back), one row back (row 1 read back).
    c.set(16, "000000018");
    c.run_without_result(LKPR0005, database());
    EXPECT_EQ(company_group(c), company_range(2, 18));
    EXPECT_EQ(store.take(), ops('L', 18, 18));
    c.set(16, "000000017");
    c.run_without_result(LKPR0005, database());
    EXPECT_EQ(company_group(c), company_range(1, 17));
    EXPECT_EQ(store.take(), ops('L', 1, 1));

    // The same position again calls nothing.
    c.run_without_result(LKPR0005, database());
    EXPECT_TRUE(store.take().empty());
    EXPECT_EQ(reported(), 0u);
}

TEST_P(CursorFrame, OtherStatementsRunWhileTheListStaysOpen) {
    RecordingStore store;
    auto c = company_list();
    c.run_without_result(LKPR0005, database());
    // Another reader's statements on the same connection meanwhile.
    auto other = activity_list();
    other.run(LKPR0018, database());
    c.set(16, "000000040");
    c.run_without_result(LKPR0005, database());
    EXPECT_EQ(company_group(c), company_range(24, 40));
    EXPECT_EQ(reported(), 0u);
}

TEST_P(CursorFrame, RequestsOutsideTheDataAnswerAtOnce) {
    RecordingStore store;
    auto c = company_list();
    c.run_without_result(LKPR0005, database());
    store.take();
    c.set(16, "999999999");
    c.run_without_result(LKPR0005, database());
    EXPECT_EQ(company_group(c), company_range(1, 0));
    EXPECT_EQ(store.take(), ops('W', 18, 40)) << "fetched to the end of data, nothing past it";
    c.set(16, "000000005");  // below the first group: no row number below 1
    c.run_without_result(LKPR0005, database());
    std::vector<int> expected(12, 0);
    for (int n = 1; n <= 5; ++n) expected.push_back(n);
    EXPECT_EQ(company_group(c), expected);
    EXPECT_EQ(store.take(), ops('L', 1, 5));
}

TEST_P(CursorFrame, AFailedReadDoesNotFreezeTheNextMove) {
    RecordingStore store;
    auto c = company_list();
    c.run_without_result(LKPR0005, database());
    c.set(16, "000000034");
    c.run_without_result(LKPR0005, database());
    store.fail_next_read = true;
    c.set(16, "000000017");
    EXPECT_NE(c.run_without_result(LKPR0005, database()), 0);
    EXPECT_EQ(company_shown(c, 1), 18) << "the row that could not be read keeps what it held";
    EXPECT_EQ(company_shown(c, 2), 19) << "and the move stops";
    store.take();
    c.set(16, "000000034");
    c.run_without_result(LKPR0005, database());
    EXPECT_EQ(company_group(c), company_range(18, 34));
}

TEST_P(CursorFrame, NewSearchAndClose) {
    RecordingStore store;
    auto c = company_list();
    c.run_without_result(LKPR0005, database());
    store.take();
    c.set(16, "000000000");
    c.run_without_result(LKPR0005, database());
    const auto calls = store.take();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "F0") << "the old statement and store are closed first";
    EXPECT_EQ(calls[1], "I0");

    c.op("FECHAR-STMT");
    c.run_without_result(LKPR0005, database());
    EXPECT_EQ(store.take(), std::vector<std::string>{"F0"});
    c.run_without_result(LKPR0005, database());
    EXPECT_TRUE(store.take().empty()) << "a second close calls nothing";

    // A move with no open statement: empty rows, no call.
    c.op("WIN-LKPW0005").set(16, "000000020");
    c.run_without_result(LKPR0005, database());
    EXPECT_EQ(company_group(c), company_range(1, 0));
    EXPECT_TRUE(store.take().empty());
}

TEST_P(CursorFrame, FewRowsNoRowsAndAFailedCount) {
    RecordingStore store;
    auto c = company_list();
    c.set(2, "E").set(4, "EMP 0000%").set(8, "1");  // short names EMP 00001 .. EMP 00009
    c.run_without_result(LKPR0005, database());
    EXPECT_EQ(counters(c), "000000009/000000009/000000009");
    EXPECT_EQ(company_group(c), company_range(1, 9));

    store.take();
    c.set(4, "NINGUEM").set(16, "000000000");
    c.run_without_result(LKPR0005, database());
    EXPECT_EQ(counters(c), "000000000/000000000/000000000");
    EXPECT_EQ(company_group(c), company_range(1, 0));
    EXPECT_EQ(store.take(), std::vector<std::string>{"F0"}) << "no statement, no store opened";

    ASSERT_EQ(database().exec("DROP TABLE SUPAEMPR;"), "");
    c.set(8, "0").set(16, "000000000");
    c.run_without_result(LKPR0005, database());
    EXPECT_EQ(counters(c), "000000000/000000000/000000000") << "a failed count is no list";
    EXPECT_GE(reported(), 1u);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(CursorFrame);

}  // namespace
}  // namespace erp::lkp::testing
