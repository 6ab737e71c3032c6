// The fiscal classification and activity windows with their real readers
// and the real settings store, on SQLite and PostgreSQL: settings (defaults
// and insert, then update; a filter out of range), paging, the further
// windows of a row, "DEVOLVE", the headings, the print.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "pgms/LKP/LKPW0017.hpp"
#include "pgms/LKP/LKPW0018.hpp"
#include "routines/GEN/GENP0018.hpp"
#include "routines/LKP/LKPW0111.hpp"
#include "routines/LKP/LKPW0135.hpp"
#include "routines/STDR/STDR0036.hpp"
#include "routines/STDR/STDR0037.hpp"
#include "runtime/fields/charset.hpp"
#include "tests/pgms/LKP/window_test.hpp"
#include "tests/support/testdb.hpp"

namespace erp::lkp::testing::windows_test {
namespace {

using C = ClassificationWindow;
using A = ActivityWindow;

std::string two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string rows_sql() {
    std::string sql;
    for (int i = 1; i <= 30; ++i)
        sql += "INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_DESC_CLASS_F, "
               "ACLFI_STATUS) VALUES ('01', 'UNID01  ', '" + pad("CF" + two(i), 15) + "', '" +
               pad("CLASSIFICACAO " + two(i), 40) + "', 'S');\n";
    sql += "INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_DESC_CLASS_F, "
           "ACLFI_STATUS) VALUES ('01', 'UNID02  ', '" + pad("CF99", 15) + "', '" + pad("OUTRA UNIDADE", 40) +
           "', 'S');\n";
    // code, description, status, order flag, item flag
    const char* activities[][5] = {{"A01", "USINAGEM", "P", "N", "S"}, {"A02", "PARADA", "I", "N", "N"},
                                   {"A03", "MONTAGEM", "P", "S", "S"}};
    for (const auto& a : activities)
        sql += std::string("INSERT INTO GRLAATIV (AATIV_EMPRESA, AATIV_UNIDADE, AATIV_CODIGO, AATIV_DESCRICAO, "
                           "AATIV_STATUS, AATIV_OP, AATIV_ITEM) VALUES ('01', 'UNID01  ', '") +
               a[0] + "', '" + pad(a[1], 80) + "', '" + a[2] + "', '" + a[3] + "', '" + a[4] + "');\n";
    return sql;
}

class WindowsTest : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return rows_sql(); }
    void SetUp() override {
        DbTest::SetUp();
        if (!db || !db->ok()) GTEST_SKIP() << (db ? db->error() : "");
        // A folder of this process: the test cases run side by side, and the
        // print test counts the files in it.
        temp = std::filesystem::path(::testing::TempDir()) / ("lkw-" + std::to_string(getpid()));
        std::filesystem::create_directories(temp);
        setenv("ERP_TEMP_DIR", temp.c_str(), 1);
        area = caller_area(std::string_view(db->database_type, 15));
    }
    void TearDown() override {
        unsetenv("ERP_TEMP_DIR");
        std::error_code ec;
        if (!temp.empty()) std::filesystem::remove_all(temp, ec);
        cancel(kClassificationPath);
        cancel(kActivityPath);
        DbTest::TearDown();
    }
    void run(std::string_view path) { call(path, area, db->env_handle, db->conn_handle); }

    // The settings record stored for a window (blank company and unit), or
    // "none".
    std::string stored(std::string_view window) {
        char r[80];
        const std::string sql = "SELECT ACONF_REGISTRO FROM GRLACONF WHERE ACONF_MATRICULA = '" + pad("ANA", 15) +
                                "' AND ACONF_PROGRAMA = '" + std::string(window) +
                                "' AND ACONF_EMPRESA = '  ' AND ACONF_UNIDADE = '        '";
        if (!db::read_one(ctx(), sql, {db::text(r)})) return "none";
        return std::string(r, 80);
    }

    std::filesystem::path temp;
    CommonArea area;
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    Launcher launcher;
    RecordingFake locks{std::string(frame::kLockRelease)};
};

TEST_P(WindowsTest, NoSettingsGivesTheDefaultsAndAnInsertAndTheNextStartAnUpdate) {
    fe.step(' ', "", {closing(offsetof(C, head.mode))});
    run(kClassificationPath);
    EXPECT_EQ(stored("LKPW0017"), pad("12", 80));

    // The print options come back from the print-options program changed.
    RecordingFake options{routines::GENP0018, [](Args a) {
                              CommonArea& c = field_at<CommonArea>(a[0].bytes());
                              c.start_key.data()[0] = '3';
                              c.start_mode.set("4");
                              return 0;
                          }};
    area = caller_area(std::string_view(db->database_type, 15));
    fe.step('I', "").step(' ', "", {closing(offsetof(C, head.mode))});
    run(kClassificationPath);
    ASSERT_EQ(options.calls().size(), 1u);
    const CommonArea& sent = field_at<CommonArea>(std::span<char>(const_cast<char*>(options.calls()[0].args[0].data()), 415));
    EXPECT_EQ(sent.start_mode.view(), "2");
    EXPECT_EQ(sent.start_key.view().substr(0, 9), "1LKPW0017");
    EXPECT_EQ(latin1_to_utf8(sent.heading.trimmed()), "Relatório de Classificação Fiscal");
    EXPECT_EQ(stored("LKPW0017"), pad("34", 80));
}

TEST_P(WindowsTest, AStoredFilterOutOfRangeStartsAsTAndIsWrittenBackSo) {
    ASSERT_EQ(db->exec("INSERT INTO GRLACONF VALUES ('" + pad("ANA", 15) + "', 'LKPW0018', '  ', '        ', '" +
                       pad("56XSQRESTO", 80) + "');"),
              "");
    fe.step(' ', "", {closing(offsetof(A, head.mode))});
    run(kActivityPath);
    ASSERT_EQ(fe.screens().size(), 1u);
    EXPECT_EQ(fe.screen_at(0).data.substr(offsetof(A, type_filter), 3), "TST");
    EXPECT_EQ(stored("LKPW0018"), pad("56TSTRESTO", 80));
}

TEST_P(WindowsTest, TheClassificationsPageWithTheRealReaderAndARowOpensItsWindow) {
    RecordingFake detail{routines::LKPW0111};
    RecordingFake items{routines::LKPW0135};
    fe.step('C', "CARREGA-GRUPO", {{offsetof(C, code), pad("%", 15)}})
        .step('C', "MONTA-GRUPO", {{offsetof(C, position), "000000030"}})
        .step('C', "WIN-LKPW0111", {{offsetof(C, current_row), "03"}})
        .step('C', "WIN-LKPW0135", {{offsetof(C, current_row), "22"}})
        .step('C', "DEVOLVE")
        .step(' ', "", {closing(offsetof(C, head.mode))});
    run(kClassificationPath);
    const std::string& first = fe.screen_at(1).data;
    EXPECT_EQ(first.substr(offsetof(C, position), 27), "000000022000000022000000030");
    EXPECT_EQ(first.substr(offsetof(C, rows), 15), pad("CF01", 15));
    const std::string& paged = fe.screen_at(2).data;
    EXPECT_EQ(paged.substr(offsetof(C, position), 9), "000000030");
    EXPECT_EQ(paged.substr(offsetof(C, rows), 15), pad("CF09", 15));
    ASSERT_EQ(detail.calls().size(), 1u);
    const std::string& key = detail.calls()[0].args[0];
    EXPECT_EQ(key.substr(215, 1), "1");
    EXPECT_EQ(key.substr(216, 56), pad("CF11", 15) + pad("CLASSIFICACAO 11", 40) + " ");
    ASSERT_EQ(items.calls().size(), 1u);
    EXPECT_EQ(items.calls()[0].args[0].substr(216, 16), pad("CF30", 15) + " ");
    // "DEVOLVE" hands back the code field as typed, "%" included; the rest
    // is what the last opening left in CALL-AREA.
    EXPECT_EQ(area.start_key.view(), pad("%", 196));
    EXPECT_EQ(area.start_mode.view(), "1");
    EXPECT_EQ(area.key_tail.view(), "   ");
}

TEST_P(WindowsTest, TheActivitiesFollowTheFiltersAndTheHeadingSaysWhatTheySelect) {
    fe.step('C', "MNT-CAB-TIPO", {{offsetof(A, type_filter), "P"}, {offsetof(A, items_filter), "S"},
                                   {offsetof(A, orders_filter), "N"}})
        .step('C', "MNT-CAB-APON")
        .step('C', "CARREGA-GRUPO")
        .step('C', "DEVOLVE", {{offsetof(A, chosen), "A03"}})
        .step(' ', "", {closing(offsetof(A, head.mode))});
    run(kActivityPath);
    const std::string& typed = fe.screen_at(1).data;
    EXPECT_EQ(typed.substr(offsetof(A, type_word), 13), std::string("produtivas \0 ", 13));
    EXPECT_EQ(typed.substr(offsetof(A, heading), 100), pad("Tabela de Atividades produtivas ", 100));
    const std::string& booking = fe.screen_at(2).data;
    EXPECT_EQ(booking.substr(offsetof(A, condition), 40), pad(std::string("que apontam somente Item \0", 26), 40));
    EXPECT_EQ(booking.substr(offsetof(A, heading), 100),
              pad("Tabela de Atividades produtivas que apontam somente Item ", 100));
    const std::string& rows = fe.screen_at(3).data;
    EXPECT_EQ(rows.substr(offsetof(A, position), 27), "000000001000000001000000001");
    EXPECT_EQ(rows.substr(offsetof(A, rows), 3), "A01");
    EXPECT_EQ(area.start_key.view().substr(0, 20), "A03VE-DO-CHAMADOR   ");  // the rest as taken at start
    EXPECT_EQ(area.key_tail.view(), "XYZ");
}

// The print: the caller's heading as the one record of the parameter file,
// then the batch program with "I" and the print options.
TEST_P(WindowsTest, PrintWritesTheHeadingAndSubmitsTheBatchProgram) {
    std::string written;
    RecordingFake submit{routines::STDR0036, [&](Args a) {
                             std::ifstream in(std::string(a[2].str().substr(0, a[2].str().find(' '))));
                             std::stringstream s;
                             s << in.rdbuf();
                             written = s.str();
                             text_store(a[3].bytes(), "00000");
                             return 0;
                         }};
    for (const auto& [path, program] : {std::pair{kClassificationPath, "GENI0002"}, std::pair{kActivityPath, "GENI0013"}}) {
        SCOPED_TRACE(program);
        submit.clear();
        area = caller_area(std::string_view(db->database_type, 15));
        const std::size_t mode = path == kClassificationPath ? offsetof(C, head.mode) : offsetof(A, head.mode);
        fe.step('C', "IMPRIMIR").step(' ', "", {closing(mode)});
        run(path);
        ASSERT_EQ(submit.calls().size(), 1u);
        const auto& args = submit.calls()[0].args;
        EXPECT_EQ(args[0], "I12");
        EXPECT_EQ(args[1], program);
        EXPECT_LE(args[2].find_last_not_of(' ') + 1, 48u);
        EXPECT_EQ(args[4], std::string(program == std::string("GENI0002") ? "LKPW0017" : "LKPW0018"));
        EXPECT_EQ(args[5], pad("ANA", 15));
        EXPECT_EQ(written, std::string(area.heading.trimmed()) + "\n");
    }
}

// A parameter file that cannot be written is reported, and nothing is
// submitted: a blank path, a folder that does not exist.
TEST_P(WindowsTest, PrintSubmitsNothingWhenTheParameterFileCannotBeWritten) {
    for (const std::string& given : {std::string(), (temp / "nao-existe" / "parametro").string()}) {
        SCOPED_TRACE(given);
        RecordingFake new_path{routines::STDR0037, [&](Args a) {
                                   text_store(a[1].bytes(), given);
                                   return 0;
                               }};
        RecordingFake submit{routines::STDR0036};
        RecordingFake file_errors{std::string(frame::kFileError)};
        area = caller_area(std::string_view(db->database_type, 15));
        fe.step('C', "IMPRIMIR").step(' ', "", {closing(offsetof(C, head.mode))});
        run(kClassificationPath);
        EXPECT_TRUE(submit.calls().empty());
        ASSERT_EQ(file_errors.calls().size(), 1u);
        EXPECT_EQ(file_errors.calls()[0].args[0], "GRLLCLFI");
        EXPECT_EQ(file_errors.calls()[0].args[1].substr(0, 1), "3");
    }
}

// A batch program not built in this installation (the activities list
// GENI0013): the submit's message stays on the message line.
TEST_P(WindowsTest, ASubmitOfAProgramNotBuiltShowsItsMessage) {
    fe.step('C', "IMPRIMIR").step(' ', "", {closing(offsetof(A, head.mode))});
    run(kActivityPath);
    EXPECT_EQ(fe.screen_at(1).message, "Opção Inválida");
    EXPECT_EQ(fe.screen_at(1).data.substr(offsetof(A, head.result), 5), "00254");
}

// The classification window's print runs the fiscal classification list at
// once: the list of the company and unit is written, the parameter file is
// gone and the user is told where the list is.
TEST_P(WindowsTest, PrintRunsTheClassificationListAndTellsWhereItIs) {
    const auto files = [&] {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(temp)) ++n;
        return n;
    };
    const std::size_t before = files();
    fe.step('C', "IMPRIMIR").step(' ', "", {closing(offsetof(C, head.mode))});
    run(kClassificationPath);
    EXPECT_EQ(fe.screen_at(1).data.substr(offsetof(C, head.result), 5), "00000");
    const auto boxes = fe.message_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    const std::size_t at = boxes[0].find("gerado em ");
    ASSERT_NE(at, std::string::npos) << boxes[0];
    const std::string report = boxes[0].substr(at + 10);
    std::ifstream in(report);
    std::stringstream s;
    s << in.rdbuf();
    const std::string list = s.str();
    EXPECT_NE(list.find("RELATORIO DE CLASSIFICACAO FISCAL"), std::string::npos);
    EXPECT_NE(list.find("CF01            CLASSIFICACAO 01"), std::string::npos);
    EXPECT_NE(list.find("CF30            CLASSIFICACAO 30"), std::string::npos);
    EXPECT_EQ(list.find("OUTRA UNIDADE"), std::string::npos);
    EXPECT_EQ(files(), before + 1);  // the list alone: the parameter file was deleted
    std::filesystem::remove(report);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(WindowsTest);

}  // namespace
}  // namespace erp::lkp::testing
