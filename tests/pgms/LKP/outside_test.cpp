// The outside routines the lookup windows call: the parameter-file path
// (never longer than the batch programs read), the batch submit (a
// registered program runs as the immediate run runs it), the date range and
// the cost currencies.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "pgms/common/batch_frame.hpp"
#include "routines/CHK/CHK00096.hpp"
#include "routines/STDR/STDR0006.hpp"
#include "routines/STDR/STDR0036.hpp"
#include "routines/STDR/STDR0037.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"
#include "tests/support/scoped_env.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::lkp::testing::outside_test {
namespace {

// A batch program of this test: records its ten items and answers 00007.
std::vector<std::string> batch_items;
class TSTI0001 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<8, 256, 256, 5, 15, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        batch_items.clear();
        for (const ArgView& a : args) batch_items.emplace_back(a.str());
        text_store(args[3].bytes(), "00007");
        return 0;
    }
};
ERP_REGISTER_PROGRAM(TSTI0001, "PGMS\\TST\\TSTI0001.DLL");

class TempFolder : public ::testing::Test {
protected:
    void use_folder(const std::filesystem::path& p) {
        std::filesystem::create_directories(p);
        chosen.emplace("ERP_TEMP_DIR", p.string());
    }
    erp::testing::TempFolder own;
    std::optional<erp::testing::ScopedEnv> chosen;
    const std::filesystem::path base = own.path();
    Text<15> type{"SYBASEANY"};
    char env[4] = {}, conn[4] = {};
};

TEST_F(TempFolder, ParameterPathIsANewFileOfAtMost100Characters) {
    use_folder(base / "p");
    Text<1> op("N");
    Text<100> path;
    call(routines::STDR0037, op, path, type, env, conn);
    ASSERT_FALSE(path.trimmed().empty());
    EXPECT_LE(path.trimmed().size(), 100u);
    EXPECT_TRUE(std::filesystem::exists(std::string(path.trimmed())));

    // A folder of more than 48 characters serves (the batch programs take
    // the path whole).
    const std::filesystem::path long_folder = base / std::string(40, 'y');
    use_folder(long_folder);
    call(routines::STDR0037, op, path, type, env, conn);
    ASSERT_GT(path.trimmed().size(), 48u);
    EXPECT_TRUE(std::filesystem::exists(std::string(path.trimmed())));

    // A folder whose files would have longer paths: a blank path, no file left.
    const std::filesystem::path deep = base / std::string(90, 'x');
    use_folder(deep);
    path.set("ANTES");
    call(routines::STDR0037, op, path, type, env, conn);
    EXPECT_EQ(path.trimmed(), "");
    EXPECT_TRUE(std::filesystem::is_empty(deep));
}

TEST_F(TempFolder, SubmitRunsARegisteredBatchProgramAndRefusesOneNotBuilt) {
    use_folder(base / "s");
    Text<3> kind("I12");
    Text<8> program("TSTI0001"), caller("LKPW0017");
    Text<100> path("/tmp/parametro");
    Num<5> rc;
    Text<15> user("ANA");
    Text<2> company("01");
    Text<8> unit("UNID01");
    call(routines::STDR0036, kind, program, path, rc, caller, user, company, unit, type, env, conn);
    EXPECT_EQ(rc.view(), "00007");
    ASSERT_EQ(batch_items.size(), 10u);
    EXPECT_EQ(batch_items[0], "I12     ");
    EXPECT_EQ(batch_items[2].substr(0, 15), "/tmp/parametro ");
    EXPECT_EQ(batch_items[4], std::string(user.view()));
    // The report the run left, for the screen that submitted it to name.
    EXPECT_FALSE(pgms::batch_report_path().empty());
    EXPECT_EQ(batch_items[1].substr(0, batch_items[1].find_last_not_of(' ') + 1), pgms::batch_report_path());

    for (const char* id : {"GENI0013", "tsti0001", "TST/0001"}) {
        program.set(id);
        rc.set(Decimal(0));
        call(routines::STDR0036, kind, program, path, rc, caller, user, company, unit, type, env, conn);
        EXPECT_EQ(rc.view(), "00254") << id;
        EXPECT_EQ(pgms::batch_report_path(), "") << id << ": no run, no report";
    }
}

TEST(DateRange, ChecksBothDatesAndTheirOrder) {
    struct Case {
        const char *from, *to, *answer;
    } cases[] = {{"01012024", "31012024", "00000"}, {"31012024", "31012024", "00000"},
                 {"30022024", "31012024", "00018"}, {"01012024", "00000000", "00018"},
                 {"01022024", "31012024", "00079"}, {"31122024", "01012024", "00079"}};
    for (const Case& c : cases) {
        Num<8> from, to;
        from.set(Decimal(std::stoll(c.from)));
        to.set(Decimal(std::stoll(c.to)));
        Num<5> rc;
        call(routines::STDR0006, from, to, rc);
        EXPECT_EQ(rc.view(), c.answer) << c.from << " " << c.to;
    }
}

class CostCurrencies : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return "INSERT INTO GRLAMCST VALUES ('01', 'UNID01  ', 'REAL ', 'US$  ', 'EURO ');\n";
    }
};

TEST_P(CostCurrencies, TheThreeCodesOfTheCompanyAndUnit) {
    if (!db || !db->ok()) GTEST_SKIP() << (db ? db->error() : "");
    Text<1> code("1");
    Text<77> record(std::string(77, '*'));
    Num<5> rc;
    Text<2> company("01");
    Text<8> unit("UNID01");
    call(routines::CHK00096, code, record, rc, company, unit, db->database_type, db->env_handle,
         db->conn_handle);
    EXPECT_EQ(rc.view(), "00000");
    EXPECT_EQ(record.view(), std::string(46, ' ') + "REAL US$  EURO " + std::string(16, ' '));

    unit.set("UNID02");
    record.set("ANTES");
    call(routines::CHK00096, code, record, rc, company, unit, db->database_type, db->env_handle,
         db->conn_handle);
    EXPECT_EQ(rc.view(), "00003");
    EXPECT_EQ(record.trimmed(), "ANTES");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(CostCurrencies);

}  // namespace
}  // namespace erp::lkp::testing
