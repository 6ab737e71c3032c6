// The machine qualifications PRDP0005 through the scripted front end and
// the keys of its description, on both back ends, with the real reader,
// checks and writers: rows moved between the lists and tidied, a save that
// writes only what moved (a kept qualification keeps its revision date),
// the refusals of a save without the lists of the machine on screen, and
// the start from the machine register.
#include <gtest/gtest.h>

#include <string>

#include "pgms/PRD/PRDP0005.hpp"
#include "runtime/screen/terminal.hpp"
#include "tests/pgms/register_rig.hpp"

namespace erp::prd::testing::prdp0005_test {
namespace {

using B = Prdp0005Block;
#define AT(m) offsetof(B, m)
using erp::testing::pad;

// Qualifications 01 to 05; PRENSA holds 03 until 31/12/2025, SERRA holds 01.
class Prdp0005Test : public erp::testing::RegisterScreenTest<> {
protected:
    Prdp0005Test() : RegisterScreenTest(kPrdp0005Path, AT(result), AT(mode)) {}
    std::string fixture_sql() const override {
        return "INSERT INTO GRLAMAQN (EMPRESA, UNIDADE, RECURSO, ABREV_RECURSO, DESC_RECURSO, STATUS_RECURSO) VALUES "
               "('01', 'UNID01  ', 'PRENSA         ', 'Prensa', 'Prensa hidraulica', 'M'), "
               "('01', 'UNID01  ', 'SERRA          ', 'Serra', 'Serra de fita', 'M');\n"
               "INSERT INTO GRLAQUAL (AQUAL_CODIGO, AQUAL_ABREVIADA, AQUAL_DESCRICAO) VALUES "
               "('01', 'Um', 'Soldagem'), ('02', 'Dois', 'Prensagem'), ('03', 'Tres', 'Seguranca'), "
               "('04', 'Quatro', 'Furacao'), ('05', 'Cinco', 'Metrologia');\n"
               "INSERT INTO CPRAMAQL (AMAQL_EMPRESA, AMAQL_UNIDADE, AMAQL_RECURSO, AMAQL_QUALIFICACAO, AMAQL_DATA_REV) "
               "VALUES ('01', 'UNID01  ', 'PRENSA         ', '03', '20251231'), "
               "('01', 'UNID01  ', 'SERRA          ', '01', '99999999');\n";
    }
    void SetUp() override {
        RegisterScreenTest::SetUp();
        fe.use_descriptions(screen::described_keys());
    }
    void read(const char* machine) { event('C', "RECURSO", {{AT(machine), pad(machine, 15)}}); }
    void load() { event('C', "QUALIFICACAO"); }
    // The screen's chosen row of a list, then the key that moves it.
    void add(const char* row) {
        event('C', "NADA", {{AT(available_row), row}});
        fe.key("F6");
    }
    void remove(const char* row) {
        event('C', "NADA", {{AT(held_row), row}});
        fe.key("F7");
    }
    void save() { event('P', "WIN-PRDP0005"); }
    // The codes of a list as the screen showed it after step n, "-" for a
    // row without its mark.
    std::string codes(std::size_t n, std::size_t list, std::size_t rows) {
        std::string out;
        for (std::size_t i = 0; i < rows; ++i) {
            const std::string row = after(n, list + i * 83, 83);
            if (row.find_first_not_of(' ') == std::string::npos) continue;
            if (!out.empty()) out += ' ';
            out += row.substr(0, 2) + (row[82] == 'X' ? "" : "-");
        }
        return out;
    }
    std::string available(std::size_t n) { return codes(n, AT(available), 100); }
    std::string held(std::size_t n) { return codes(n, AT(held), 99); }
    std::string stored(const char* machine) {
        std::string out;
        for (const char* q : {"01", "02", "03", "04", "05"}) {
            const std::string date = one("SELECT AMAQL_DATA_REV FROM CPRAMAQL WHERE AMAQL_RECURSO = '" +
                                         pad(machine, 15) + "' AND AMAQL_QUALIFICACAO = '" + q + "'");
            if (date != "<none>") out += std::string(out.empty() ? "" : " ") + q + ":" + date;
        }
        return out;
    }
};

TEST_P(Prdp0005Test, MovedRowsAreSortedIntoTheHeldListAndOnlyTheyAreSaved) {
    read("PRENSA");  // 1
    load();          // 2
    add("0004");     // 3, 4: 05
    add("0002");     // 5, 6: 02
    save();          // 7
    run();
    EXPECT_EQ(after(1, AT(description), 17), "Prensa hidraulica");
    EXPECT_EQ(available(2), "01 02 04 05");
    EXPECT_EQ(held(2), "03");
    EXPECT_EQ(after(4, AT(available_count), 3), "003");
    EXPECT_EQ(available(4), "01 02 04");
    EXPECT_EQ(held(4), "03 05");
    EXPECT_EQ(after(6, AT(available_count), 3), "002");
    EXPECT_EQ(available(6), "01 04");
    EXPECT_EQ(after(6, AT(held_count), 2), "03");
    EXPECT_EQ(held(6), "02 03 05");
    EXPECT_EQ(result_after(7), "00000");
    // The kept qualification keeps its date; the added ones have no limit.
    EXPECT_EQ(stored("PRENSA"), "02:99999999 03:20251231 05:99999999");
    EXPECT_EQ(stored("SERRA"), "01:99999999");
    EXPECT_EQ(one("SELECT COUNT(*) FROM GRLABLOQ"), "0");
}

TEST_P(Prdp0005Test, RemovedRowsAreDeletedAndAnEmptyHeldListDeletesAll) {
    read("PRENSA");   // 1
    load();           // 2
    add("0001");      // 3, 4: 01
    remove("0002");   // 5, 6: 03
    save();           // 7
    read("PRENSA");   // 8
    load();           // 9
    remove("0001");   // 10, 11: 01
    save();           // 12
    run();
    EXPECT_EQ(held(6), "01");
    EXPECT_EQ(available(6), "02 03 04 05");
    EXPECT_EQ(after(6, AT(available_count), 3), "004");
    EXPECT_EQ(result_after(7), "00000");
    EXPECT_EQ(held(11), "");
    EXPECT_EQ(after(11, AT(held_count), 2), "00");
    EXPECT_EQ(result_after(12), "00000");
    EXPECT_EQ(stored("PRENSA"), "");
}

TEST_P(Prdp0005Test, ASaveWithoutTheListsOfTheMachineOnScreenWritesNothing) {
    read("PRENSA");   // 1
    save();           // 2: nothing loaded
    load();           // 3
    add("0001");      // 4, 5
    read("SERRA");    // 6: another machine on screen
    save();           // 7
    read("PRENSA");   // 8
    load();           // 9
    save();           // 10: nothing moved
    save();           // 11: the save released the lock
    run();
    EXPECT_EQ(result_after(2), "00003");
    EXPECT_EQ(result_after(7), "00003");
    EXPECT_EQ(result_after(10), "00000");
    EXPECT_EQ(result_after(11), "00003");
    EXPECT_EQ(stored("PRENSA"), "03:20251231");
    EXPECT_EQ(stored("SERRA"), "01:99999999");
}

TEST_P(Prdp0005Test, StartedFromTheMachineRegisterShowsTheMachineAndNoLists) {
    area.start_mode.set("1");
    area.start_key.set("PRENSA");
    load();  // 1
    run();
    EXPECT_EQ(after(0, AT(start_mode), 1), "1");
    EXPECT_EQ(after(0, AT(machine), 15), pad("PRENSA", 15));
    EXPECT_EQ(after(0, AT(description), 17), "Prensa hidraulica");
    EXPECT_EQ(after(0, AT(available_count), 3), "000");
    EXPECT_EQ(held(0), "");
    EXPECT_EQ(held(1), "03");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Prdp0005Test);

}  // namespace
}  // namespace erp::prd::testing

// The unity unit goes on with the next test file.
#undef AT
