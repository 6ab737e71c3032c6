// The cursor lists LKPW0021, LKPW0022 and LKPW0023: with their real readers
// on SQLite and PostgreSQL, the selection at start-up, the guides paged 17
// at a time and the import guide window opened for a row with the header as
// received; with readers of the test's own, the calls at start-up and at
// the end ("FECHAR-STMT" once, after the last turn) and the keys handed to
// the windows a row opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pgms/LKP/LKPW0021.hpp"
#include "pgms/LKP/LKPW0022.hpp"
#include "routines/LKP/LKPR0021.hpp"
#include "routines/LKP/LKPR0022.hpp"
#include "routines/LKP/LKPR0023.hpp"
#include "tests/pgms/LKP/window_test.hpp"
#include "tests/support/testdb.hpp"

namespace erp::lkp::testing::cursor_list_test {
namespace {

using G = GuideListWindow;
using L = InterfaceListWindow;
using N = InterfaceLinesWindow;

constexpr const char* kGuideReader = routines::LKPR0021;
constexpr const char* kListReader = routines::LKPR0022;
constexpr const char* kLinesReader = routines::LKPR0023;

std::string window_path(std::string_view id) { return "PGMS\\LKP\\" + std::string(id) + ".DLL"; }
std::string op_of(const RecordedCall& c) { return c.args[0].substr(0, c.args[0].find_last_not_of(' ') + 1); }

// The header LKPW0021's opener gives, positions 1-117, and something past
// it that is not the header.
std::string guide_header() {
    std::string h = "0000000077AB" "CD" + pad("EMBARQUE MARITIMO", 20) + "01" + pad("ROLAMENTO-6204", 16) +
                    "UN  KG  " + pad("ROLAMENTO RIGIDO DE ESFERAS", 55) + "02";
    return h;
}

std::string guides_sql() {
    std::string sql;
    for (int g = 1; g <= 5; ++g)
        sql += "INSERT INTO SUPAOCDI (AOCDI_EMPRESA, AOCDI_UNIDADE, AOCDI_TIPO_OC, AOCDI_OC, AOCDI_LINHA_OC, "
               "AOCDI_PARCELA, AOCDI_NUM_GUIA, AOCDI_DATA_VENCIM, AOCDI_DATA_REMESSA, AOCDI_DATA_PERD, "
               "AOCDI_DATA_EMB, AOCDI_GUIA, AOCDI_VALOR_GUIA, AOCDI_DESPACHANTE) VALUES ('01', 'UNID01  ', 'I', "
               "'0000000077', '01', '02', 'GUIA-00" + std::to_string(g) + "', '2024050" + std::to_string(g) +
               "', '20240401', '00000000', '20240320', 'DI', 1500.25, 'DESPACHA');\n";
    // Another installment of the same line.
    sql += "INSERT INTO SUPAOCDI (AOCDI_EMPRESA, AOCDI_UNIDADE, AOCDI_TIPO_OC, AOCDI_OC, AOCDI_LINHA_OC, "
           "AOCDI_PARCELA, AOCDI_NUM_GUIA) VALUES ('01', 'UNID01  ', 'I', '0000000077', '01', '03', 'OUTRA');\n";
    return sql;
}

class CursorListTest : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return guides_sql(); }
    void SetUp() override {
        DbTest::SetUp();
        if (!db || !db->ok()) GTEST_SKIP() << (db ? db->error() : "");
        area = caller_area(std::string_view(db->database_type, 15));
    }
    void TearDown() override {
        for (std::string_view p : {kGuideListPath, kInterfaceListPath, kInterfaceLinesPath}) cancel(p);
        for (const char* r : {kGuideReader, kListReader, kLinesReader}) cancel(r);
        DbTest::TearDown();
    }
    void run(std::string_view path) { call(path, area, db->env_handle, db->conn_handle); }

    CommonArea area;
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    Launcher launcher;
    RecordingFake locks{std::string(frame::kLockRelease)};
};

TEST_P(CursorListTest, FiveGuidesMakeAGroupOfFiveAndARowOpensTheGuideWithTheHeaderAsReceived) {
    RecordingFake guide{window_path("LKPW0004")};
    area.start_mode.set("I");
    area.start_key.set(guide_header() + std::string(32, ' ') + "NAO-E-CABECALHO");
    fe.step('C', "WIN-LKPW0004", {{offsetof(G, current_row), "03"}})
        .step('C', "WIN-LKPW0004", {{offsetof(G, current_row), "18"}})
        .step('C', "WIN-LKPW0004", {{offsetof(G, current_row), "00"}})
        .step(' ', "", {closing(offsetof(G, head.mode))});
    run(kGuideListPath);
    const std::string& first = fe.screen_at(0).data;
    EXPECT_EQ(first.substr(offsetof(G, group_size), 9), "000000005");
    EXPECT_EQ(first.substr(offsetof(G, position), 9), "000000005");
    EXPECT_EQ(first.substr(offsetof(G, loaded), 9), "000000005");
    EXPECT_EQ(first.substr(offsetof(G, rows), 23), pad("GUIA-001", 15) + "01052024");
    EXPECT_EQ(first.substr(offsetof(G, rows) + 4 * 79, 15), pad("GUIA-005", 15));
    const std::string empty_row = std::string(15, ' ') + std::string(32, '0') + std::string(10, ' ') +
                                  std::string(12, '0') + std::string(10, ' ');
    for (int r = 6; r <= 17; ++r) EXPECT_EQ(first.substr(offsetof(G, rows) + (r - 1) * 79, 79), empty_row) << r;
    // The header fields show the opener's positions.
    EXPECT_EQ(first.substr(offsetof(G, order_number), 10), "0000000077");
    EXPECT_EQ(first.substr(offsetof(G, installment), 2), "02");
    EXPECT_EQ(first.substr(offsetof(G, header_e), 20), pad("EMBARQUE MARITIMO", 20));

    ASSERT_EQ(guide.calls().size(), 1u);  // rows 18 and 00 open nothing
    const std::string& sent = guide.calls()[0].args[0];
    EXPECT_EQ(sent.substr(215, 1), "I");
    EXPECT_EQ(sent.substr(216, 196), pad(guide_header() + pad("GUIA-003", 15), 196));
    EXPECT_EQ(launcher.ops(), "I:LKPW0004 E ");
    EXPECT_TRUE(Registry::instance().loaded(kGuideReader));  // the reader stays loaded
}

TEST_P(CursorListTest, TheInterfaceWindowsRunWithTheirReadersOnAnEmptySelection) {
    for (std::string_view path : {kInterfaceListPath, kInterfaceLinesPath}) {
        SCOPED_TRACE(path);
        area = caller_area(std::string_view(db->database_type, 15));
        area.start_key.set("150320240000093000");
        const std::size_t mode = offsetof(L, head.mode);
        fe.step('C', "CARREGA-GRUPO").step(' ', "", {closing(mode)});
        const std::size_t before = fe.screens().size();
        run(path);
        ASSERT_EQ(fe.screens().size(), before + 2);
        for (std::size_t i = before; i < before + 2; ++i) {
            const std::string& d = fe.screen_at(i).data;
            EXPECT_EQ(d.substr(offsetof(L, head.result), 5), "00000");
            EXPECT_EQ(d.substr(offsetof(L, position), 27), std::string(27, '0'));
        }
        EXPECT_TRUE(fe.message_boxes().empty());
    }
    EXPECT_EQ(fe.screen_at(2).data.substr(offsetof(N, record_date), 18), "150320240000093000");
    EXPECT_EQ(fe.screen_at(2).data.substr(offsetof(N, rows), 3146), std::string(3146, ' '));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(CursorListTest);

// ---- readers of the test's own

class CursorCallsTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (std::string_view p : {kGuideListPath, kInterfaceListPath, kInterfaceLinesPath}) cancel(p);
    }
    void run(std::string_view path) { call(path, area, env, conn); }

    // A reader fake that records the screens shown at each call and fills
    // each row with its number in its first three characters.
    RecordingFake reader(const char* path, std::size_t rows_arg, std::size_t width, std::size_t result_arg,
                         std::string refuse = "") {
        return RecordingFake(path, [this, rows_arg, width, result_arg, refuse](Args a) {
            turns.push_back(shown->screens().size());
            const std::string op(a[0].str().substr(0, a[0].str().find_last_not_of(' ') + 1));
            if (result_arg) text_store(a[result_arg].bytes(), op == refuse ? "00374" : "00000");
            if (op == "MONTA-GRUPO" || op == "CARREGA-GRUPO")
                for (std::size_t r = 0; r < a[rows_arg].size / width; ++r)
                    text_store(a[rows_arg].bytes().subspan(r * width, width),
                               std::to_string(101 + r).substr(1) + "|LINHA");
            return 0;
        });
    }

    CommonArea area = caller_area();
    char env[4] = {}, conn[4] = {};
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    Launcher launcher;
    RecordingFake locks{std::string(frame::kLockRelease)};
    std::vector<std::size_t> turns;  // screens shown when the reader was called
    screen::ScriptedFrontEnd* shown = &fe;
};

TEST_F(CursorCallsTest, TheSelectionAtStartAndFecharStmtOnceAfterTheLastTurn) {
    struct Case {
        std::string_view path;
        const char* reader;
        std::size_t rows, width, result, position;
        std::size_t mode;
        std::vector<std::string> ops;
    };
    const Case cases[] = {
        {kGuideListPath, kGuideReader, 5, 79, 0, 6, offsetof(G, head.mode),
         {"MONTA-GRUPO", "MONTA-GRUPO", "FECHAR-STMT"}},
        {kInterfaceListPath, kListReader, 1, 120, 5, 2, offsetof(L, head.mode),
         {"MONTA-GRUPO", "MONTA-GRUPO", "FECHAR-STMT"}},
        {kInterfaceLinesPath, kLinesReader, 3, 143, 7, 4, offsetof(N, head.mode),
         {"INICIALIZA", "MONTA-GRUPO", "MONTA-GRUPO", "FECHAR-STMT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        turns.clear();
        screen::ScriptedFrontEnd script;
        screen::ScopedFrontEnd in_script{script};
        shown = &script;
        RecordingFake r = reader(c.reader, c.rows, c.width, c.result);
        script.step('C', "MONTA-GRUPO").step('H', "").step(' ', "", {closing(c.mode)});
        run(c.path);
        std::vector<std::string> ops;
        for (const auto& call : r.calls()) ops.push_back(op_of(call));
        EXPECT_EQ(ops, c.ops);
        // The selection at start-up with the position and loaded count at
        // zero; "FECHAR-STMT" after the third and last turn.
        const auto& select = r.calls()[c.ops.size() - 3];
        EXPECT_EQ(select.args[c.position], "000000000");
        EXPECT_EQ(select.args[c.position + 1], "000000000");
        ASSERT_FALSE(turns.empty());
        EXPECT_EQ(turns.back(), 3u);
        EXPECT_EQ(turns[turns.size() - 2], 1u);  // the screen's "MONTA-GRUPO"
    }
}

TEST_F(CursorCallsTest, ARefusalAtInicializaEndsInABoxAndSelectsNothing) {
    RecordingFake r = reader(kLinesReader, 3, 143, 7, "INICIALIZA");
    run(kInterfaceLinesPath);
    EXPECT_TRUE(fe.screens().empty());
    EXPECT_EQ(fe.message_boxes(), std::vector<std::string>{"Nota Fiscal não Cadastrada"});
    std::vector<std::string> ops;
    for (const auto& call : r.calls()) ops.push_back(op_of(call));
    EXPECT_EQ(ops, (std::vector<std::string>{"INICIALIZA", "FECHAR-STMT"}));
    EXPECT_EQ(launcher.ops(), "E ");
}

TEST_F(CursorCallsTest, ARowHandsItsKeysToTheWindowsItOpensAndARowOutsideOpensNothing) {
    RecordingFake lines = reader(kLinesReader, 3, 143, 7);
    RecordingFake records = reader(kListReader, 1, 120, 5);
    RecordingFake w122{window_path("LKPW0122")}, w161{window_path("LKPW0161")}, w123{window_path("LKPW0123")},
        w162{window_path("LKPW0162")};
    // Rows "nn|LINHA": the record date is "nn|LINHA" of row nn, the time blank.
    area.start_key.set("15032024000009300099");
    fe.step('C', "WIN-LKPW0122", {{offsetof(N, current_row), "03"}})
        .step('C', "WIN-LKPW0161", {{offsetof(N, current_row), "22"}})
        .step('C', "WIN-LKPW0122", {{offsetof(N, current_row), "23"}})
        .step(' ', "", {closing(offsetof(N, head.mode))});
    run(kInterfaceLinesPath);
    ASSERT_EQ(w122.calls().size(), 1u);
    EXPECT_EQ(w122.calls()[0].args[0].substr(215, 24), "1150320240000093000LN03|");
    ASSERT_EQ(w161.calls().size(), 1u);
    EXPECT_EQ(w161.calls()[0].args[0].substr(215, 22), " 150320240000093000" "22|");

    // LKPW0022 opens LKPW0023 for a row: a fake of the test's, from here on.
    RecordingFake w023{window_path("LKPW0023")};
    area = caller_area();
    fe.step('C', "WIN-LKPW0122", {{offsetof(L, current_row), "02"}})
        .step('C', "WIN-LKPW0023", {{offsetof(L, current_row), "02"}})
        .step('C', "WIN-LKPW0123", {{offsetof(L, current_row), "02"}})
        .step('C', "WIN-LKPW0162", {{offsetof(L, current_row), "02"}})
        .step('C', "WIN-LKPW0162", {{offsetof(L, current_row), "23"}})
        .step(' ', "", {closing(offsetof(L, head.mode))});
    run(kInterfaceListPath);
    const std::string row_key = pad("02|LINHA", 18);
    ASSERT_EQ(w122.calls().size(), 2u);
    EXPECT_EQ(w122.calls()[1].args[0].substr(215, 25), "1" + row_key + "NF000 ");
    ASSERT_EQ(w023.calls().size(), 1u);
    EXPECT_EQ(w023.calls()[0].args[0].substr(215, 20), "1" + row_key + " ");
    ASSERT_EQ(w123.calls().size(), 1u);
    EXPECT_EQ(w123.calls()[0].args[0].substr(215, 20), "1" + row_key + " ");
    ASSERT_EQ(w162.calls().size(), 1u);
    EXPECT_EQ(w162.calls()[0].args[0].substr(215, 20), " " + row_key + " ");
}

}  // namespace
}  // namespace erp::lkp::testing
