// The item windows LKPW0002, LKPW0006, LKPW0001, LKPW0015 and LKPW0027 with
// their real readers and the real settings store, on SQLite and PostgreSQL:
// the keys each hands to the windows it opens (and what it takes back), the
// headings, the allocation window's date checks, the stock window's
// currency slot, the settings records, and a current row outside the rows.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "pgms/LKP/LKPW0001.hpp"
#include "pgms/LKP/LKPW0002.hpp"
#include "pgms/LKP/LKPW0006.hpp"
#include "pgms/LKP/LKPW0015.hpp"
#include "pgms/LKP/LKPW0027.hpp"
#include "routines/LKP/LKPR0027.hpp"
#include "routines/LKP/LKPW0085.hpp"
#include "routines/LKP/LKPW0089.hpp"
#include "routines/STDR/STDR0006.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "tests/pgms/LKP/window_test.hpp"
#include "tests/support/testdb.hpp"

namespace erp::lkp::testing::item_windows_test {
namespace {

using Rev = ItemRevisionsWindow;
using Alloc = ItemAllocationsWindow;
using Stock = StockTransactionsWindow;
using Pos = ItemPositionWindow;
using Comm = CommodityItemsWindow;

// Each transaction's 24 cost components: zero but the three given.
std::string transaction(std::string_view date, std::string_view hour, std::string_view doc, std::string_view number,
                        std::string_view location, std::string_view lot, char sign, std::string_view quantity,
                        std::string_view map1, std::string_view map2, std::string_view map3) {
    std::string columns = "ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, ATRNS_DOCUMENTO, "
                          "ATRNS_NUM_DOCUM, ATRNS_LOCALIZACAO, ATRNS_LOTE, ATRNS_SINAL, ATRNS_APLICACAO, "
                          "ATRNS_QTD_ESTOQUE";
    std::string values = "'01', 'UNID01  ', '" + pad("ITEM-A", 16) + "', '" + std::string(date) + "', '" +
                         std::string(hour) + "', '" + pad(doc, 5) + "', '" + pad(number, 10) + "', '" +
                         pad(location, 10) + "', '" + pad(lot, 15) + "', '" + sign + "', '" + pad("APL", 15) +
                         "', " + std::string(quantity);
    for (const char* slot : {"01", "02", "03"})
        for (const char* part : {"MAP", "MOD", "CIF", "BEN", "CEP", "CEI", "CGQ", "DBD"}) {
            columns += std::string(", ATRNS_VALOR_") + part + "_" + slot;
            const std::string_view map = slot[1] == '1' ? map1 : slot[1] == '2' ? map2 : map3;
            values += ", " + std::string(std::string(part) == "MAP" ? map : "0");
        }
    return "INSERT INTO ADMATRNS (" + columns + ") VALUES (" + values + ");\n";
}

std::string fixture() {
    std::string sql;
    // code, description, unit, commodity; the origin per company and unit
    const char* items[][5] = {{"ITEM-A", "PARAFUSO", "PC", "COMM-1", "N"},
                              {"ITEM-B", "PORCA", "KG", "COMM-1", "F"},
                              {"ORD-ITEM", "CONJUNTO", "PC", "COMM-2", "F"},
                              {"ITEM-C", "ARRUELA", "PC", "COMM-1", ""}};
    for (const auto& i : items) {
        sql += "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA, "
               "AITCD_COMMC_CODE) VALUES ('" + pad(i[0], 16) + "', '" + pad(i[1], 55) + "', 'AT', '" +
               pad(i[2], 4) + "', '" + pad(i[3], 10) + "');\n";
        // ITEM-C is kept by another unit only.
        sql += "INSERT INTO ENGAITDT VALUES ('01', '" + std::string(*i[4] ? "UNID01  " : "UNID02  ") + "', '" +
               pad(i[0], 16) + "', '" + (*i[4] ? i[4] : "N") + "');\n";
    }
    sql += "INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_ABREVIADA) VALUES ('" + pad("APL", 15) + "', 'APLICACAO');\n";
    sql += "INSERT INTO GRLAMCST VALUES ('01', 'UNID01  ', 'R$   ', 'US$  ', 'EUR  ');\n";
    sql += transaction("20240101", "0000000001", "ENT", "1", "LOC-0", "LOTE-0", '+', "10", "20", "50", "100");
    sql += transaction("20240201", "0000000001", "NF", "0000000123", "LOC-1", "LOTE-1", '+', "5", "1", "2", "3");
    sql += transaction("20240202", "0000000001", "REQ", "0000000456", "LOC-2", "LOTE-2", '-', "-3", "1", "2", "3");
    for (const char* order : {"0000000001", "0000000002"})
        sql += std::string("INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, "
                           "AOPSF_REVISAO, AOPSF_APLICACAO, AOPSF_DATA_INI, AOPSF_DATA_EFET) VALUES ('01', "
                           "'UNID01  ', '") + order + "', '" + pad("ORD-ITEM", 16) + "', '01', '" + pad("APL", 15) +
               "', '20240301', '20240302');\n";
    // order, list, line, complement, revision, origin
    const char* allocations[][6] = {{"0000000001", "L", "001", "01", "02", "N"},
                                    {"0000000002", "M", "002", "03", "03", "C"}};
    for (const auto& a : allocations)
        sql += std::string("INSERT INTO ADMAALOC (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, "
                           "AALOC_LINHA, AALOC_COMPL, AALOC_COD_ITEM, AALOC_REVISAO, AALOC_ORIGEM, AALOC_QTD_REQ, "
                           "AALOC_QTD_ATENDIDA) VALUES ('01', 'UNID01  ', '") + a[0] + "', '" + a[1] + "', '" +
               a[2] + "', '" + a[3] + "', '" + pad("ITEM-A", 16) + "', '" + a[4] + "', '" + a[5] + "', 10, 2);\n";
    return sql;
}

// What a window opened: its start mode and START-KEY-AREA (196), or nothing.
struct Opened {
    std::string event;
    std::string current_row;
    char mode = 0;  // 0: the callee is not called
    std::vector<std::pair<std::size_t, std::string>> pieces;  // key positions from 1

    std::string key() const {
        std::string k(196, ' ');
        for (const auto& [position, text] : pieces) k.replace(position - 1, text.size(), text);
        return k;
    }
    std::string callee() const { return event.substr(4); }
};

class ItemWindowsTest : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return fixture(); }
    void SetUp() override {
        DbTest::SetUp();
        if (!db || !db->ok()) GTEST_SKIP() << (db ? db->error() : "");
        area = caller_area(std::string_view(db->database_type, 15));
    }
    void TearDown() override {
        for (auto path : {kItemRevisionsPath, kItemAllocationsPath, kStockTransactionsPath, kItemPositionPath,
                          kCommodityItemsPath})
            cancel(path);
        DbTest::TearDown();
    }
    void run(std::string_view path) { call(path, area, db->env_handle, db->conn_handle); }

    // The caller's START-MODE and START-KEY-AREA from position 1.
    void key_in(char mode, std::string_view key) {
        area = caller_area(std::string_view(db->database_type, 15));
        area.start_mode.data()[0] = mode;
        area.start_key.set(key);
    }

    // Runs the window with `before` (the loads and the fields the cases
    // rely on), then each case's event at its current row, and checks what
    // every callee received.
    void expect_openings(std::string_view path, std::size_t mode_offset, std::size_t row_offset,
                         std::vector<screen::ScriptStep> before, const std::vector<Opened>& cases) {
        std::map<std::string, RecordingFake> callees;
        for (const Opened& c : cases)
            callees.try_emplace(c.callee(), "PGMS\\LKP\\" + c.callee() + ".DLL");
        for (const auto& s : before) fe.step(s.letter, s.event, s.fields);
        for (const Opened& c : cases) fe.step('C', c.event, {{row_offset, c.current_row}});
        fe.step(' ', "", {closing(mode_offset)});
        run(path);
        std::map<std::string, std::size_t> seen;
        for (const Opened& c : cases) {
            SCOPED_TRACE(c.event + " row " + c.current_row);
            const auto& calls = callees.at(c.callee()).calls();
            std::size_t& n = seen[c.callee()];
            if (c.mode == 0) continue;
            ASSERT_LT(n, calls.size());
            const std::string& given = calls[n++].args[0];
            EXPECT_EQ(given.substr(215, 1), std::string(1, c.mode));
            EXPECT_EQ(given.substr(216, 196), c.key());
        }
        for (const auto& [callee, n] : seen) EXPECT_EQ(callees.at(callee).calls().size(), n) << callee;
    }

    // The settings record stored for a window, or "none".
    std::string stored(std::string_view window) {
        char r[80];
        const std::string sql = "SELECT ACONF_REGISTRO FROM GRLACONF WHERE ACONF_MATRICULA = '" + pad("ANA", 15) +
                                "' AND ACONF_PROGRAMA = '" + std::string(window) + "'";
        if (!db::read_one(ctx(), sql, {db::text(r)})) return "none";
        return std::string(r, 80);
    }

    CommonArea area;
    screen::ScriptedFrontEnd fe;
    screen::ScopedFrontEnd scoped{fe};
    Launcher launcher;
    RecordingFake locks{std::string(frame::kLockRelease)};
};

const std::string kItemBlock = pad("ITEM-A", 16) + pad("PARAFUSO", 55) + "PC  N";

TEST_P(ItemWindowsTest, TheRevisionsWindowHandsTheItemAndTheRowsRevision) {
    key_in('1', " " + kItemBlock);
    const std::size_t row3 = offsetof(Rev, rows) + 2 * 155, row22 = offsetof(Rev, rows) + 21 * 155;
    // The register holds no revision of ITEM-A: the reader lists its
    // current revision "00" alone; the screen's rows stand in for a longer
    // answer. The document status, between the unit and
    // the origin in the block, is no part of the item block.
    const std::vector<screen::ScriptStep> before = {
        {'C', "CARREGA-GRUPO", {}},
        {'C', "MNT-CAB-EFET", {{row3, "07"}, {row22, "22"}, {offsetof(Rev, document_status), "DS"}}}};
    const auto block = [](std::string rev) {
        return std::vector<std::pair<std::size_t, std::string>>{{2, kItemBlock}, {78, rev}};
    };
    const std::vector<std::pair<std::size_t, std::string>> code = {{2, pad("ITEM-A", 16)}};
    expect_openings(kItemRevisionsPath, offsetof(Rev, head.mode), offsetof(Rev, current_row), before,
                    {{"WIN-LKPW0045", "03", '1', block("07")},
                     {"WIN-LKPW0048", "03", '1', block("07")},
                     {"WIN-LKPW0054", "03", '1', block("07")},
                     {"WIN-LKPW0086", "22", '1', block("22")},
                     {"WIN-LKPW0049", "03", '2', block("07")},
                     {"WIN-LKPW0046", "03", '1', block("07")},
                     {"WIN-LKPW0039", "03", '2', block("07")},
                     {"WIN-LKPW0006", "03", ' ', code},
                     {"WIN-LKPW0066", "03", ' ', code},
                     {"WIN-LKPW0074", "03", '1', {{2, kItemBlock}}},
                     {"WIN-LKPW0075", "03", '3', block("07")},
                     {"WIN-LKPW0095", "03", '1', block("07")},
                     {"WIN-LKPW0124", "03", '1', {{1, pad("ITEM-A", 16)}, {17, "07"}}},
                     {"WIN-LKPW0036", "22", '2', {{2, pad("ITEM-A", 16)}, {18, "22"}}},
                     // Outside the rows: a window that needs the row opens nothing;
                     // one that needs only the item opens all the same.
                     {"WIN-LKPW0045", "00", 0, {}},
                     {"WIN-LKPW0124", "23", 0, {}},
                     {"WIN-LKPW0074", "23", '1', {{2, kItemBlock}}}});
    // The real reader's list: the current revision "00" of an item without
    // revisions, then the rows in their empty form.
    const std::string& loaded = fe.screen_at(1).data;
    ASSERT_EQ(loaded.size(), 3863u);
    EXPECT_EQ(loaded.substr(offsetof(Rev, position), 27), "000000001000000001000000001");
    EXPECT_EQ(loaded.substr(offsetof(Rev, rows), 155),
              "00  00000000ATUAL     00000000" + std::string(70, ' ') +
                  pad("Item sem revis\xF5" "es cadastradas: revis\xE3o atual", 55));
    EXPECT_EQ(loaded.substr(offsetof(Rev, rows) + 155, 155), std::string(4, ' ') + std::string(8, '0') +
                                                                 std::string(10, ' ') + std::string(8, '0') +
                                                                 std::string(125, ' '));
}

TEST_P(ItemWindowsTest, TheAllocationsWindowHandsTheItemAndTheRowsAllocation) {
    key_in(' ', " ITEM-A");
    // LKPW0089 answers a new application, which becomes the filter.
    RecordingFake applications{routines::LKPW0089, [](Args a) {
                                   field_at<CommonArea>(a[0].bytes()).start_key.set("APL-NOVA");
                                   return 0;
                               }};
    fe.step('C', "WIN-LKPW0089", {{offsetof(Alloc, application), pad("APL", 15)}});
    const std::vector<std::pair<std::size_t, std::string>> second = {
        {1, pad("ITEM-A", 16) + pad("PARAFUSO", 55) + "PC  N"},
        {77, "03"}, {79, "0000000002"}, {89, "M"}, {90, "002"}, {93, "03"}, {95, "C"}};
    expect_openings(kItemAllocationsPath, offsetof(Alloc, head.mode), offsetof(Alloc, current_row),
                    {{'C', "CARREGA-GRUPO", {{offsetof(Alloc, application), pad("", 15)}}}},
                    {{"WIN-LKPW0065", "02", ' ', second},
                     {"WIN-LKPW0064", "01", ' ', {{1, "0000000001L00101"}}},
                     {"WIN-LKPW0053", "02", '1', {{1, pad("APL", 15)}}},
                     {"WIN-LKPW0057", "02", '1', {{2, "0000000002"}}},
                     {"WIN-LKPW0061", "01", ' ',
                      {{1, "0000000001L00101"}, {17, pad("ORD-ITEM", 16) + "01" + pad("CONJUNTO", 55)}}},
                     {"WIN-LKPW0065", "00", 0, {}},
                     {"WIN-LKPW0065", "23", 0, {}},
                     {"WIN-LKPW0061", "  ", 0, {}}});
    ASSERT_EQ(applications.calls().size(), 1u);
    EXPECT_EQ(applications.calls()[0].args[0].substr(215, 17), "1" + pad("APL", 15) + " ");
    const std::string& back = fe.screen_at(1).data;
    ASSERT_EQ(back.size(), 5148u);
    EXPECT_EQ(back.substr(offsetof(Alloc, application), 15), pad("APL-NOVA", 15));
    // The real reader's two open allocations, in order number.
    const std::string& loaded = fe.screen_at(2).data;
    EXPECT_EQ(loaded.substr(offsetof(Alloc, position), 27), "000000002000000002000000002");
    EXPECT_EQ(loaded.substr(offsetof(Alloc, description), 55), pad("PARAFUSO", 55));
}

TEST_P(ItemWindowsTest, TheStockWindowHandsTheTransactionAndTakesTheFiltersBack) {
    key_in('1', " ITEM-A");
    RecordingFake applications{routines::LKPW0089, [](Args a) {
                                   field_at<CommonArea>(a[0].bytes()).start_key.set("APL-NOVA");
                                   return 0;
                               }};
    RecordingFake locations{routines::LKPW0085, [](Args a) {
                                field_at<CommonArea>(a[0].bytes()).start_key.set("XLOC-NOVA  RESTO");
                                return 0;
                            }};
    const std::string reference1 = pad("NF", 5) + "0000000123" + pad("LOC-1", 10) + pad("LOTE-1", 15);
    const std::string reference2 = pad("REQ", 5) + "0000000456" + pad("LOC-2", 10) + pad("LOTE-2", 15);
    expect_openings(kStockTransactionsPath, offsetof(Stock, head.mode), offsetof(Stock, current_row),
                    {{'C', "CARREGA-GRUPO", {{offsetof(Stock, date), "01022024"}}},
                     {'C', "WIN-LKPW0089", {{offsetof(Stock, application), pad("APL", 15)}}},
                     {'C', "WIN-LKPW0085", {{offsetof(Stock, location), pad("LOC-1", 10)}}}},
                    {{"WIN-LKPW0090", "02", ' ', {{2, pad("ITEM-A", 16)}, {18, reference2}}},
                     {"WIN-LKPW0091", "01", ' ', {{2, pad("ITEM-A", 16)}, {18, reference1}}},
                     {"WIN-LKPW0090", "23", 0, {}}});
    EXPECT_EQ(applications.calls().at(0).args[0].substr(215, 17), "1" + pad("APL", 15) + " ");
    EXPECT_EQ(locations.calls().at(0).args[0].substr(215, 12), "1 " + pad("LOC-1", 10));
    const std::string& loaded = fe.screen_at(1).data;
    ASSERT_EQ(loaded.size(), 5513u);
    EXPECT_EQ(loaded.substr(offsetof(Stock, position), 27), "000000002000000002000000002");
    const std::string& back = fe.screen_at(3).data;
    EXPECT_EQ(back.substr(offsetof(Stock, application), 15), pad("APL-NOVA", 15));
    EXPECT_EQ(back.substr(offsetof(Stock, location), 10), pad("LOC-NOVA", 10));
}

TEST_P(ItemWindowsTest, ThePositionWindowHandsTheItemBlockTheReaderReturned) {
    key_in('1', " " + pad("ITEM-A", 16) + pad("DO CHAMADOR", 55) + "XX  X");
    const std::vector<std::pair<std::size_t, std::string>> block = {{2, kItemBlock}};
    expect_openings(kItemPositionPath, offsetof(Pos, head.mode), offsetof(Pos, current_row),
                    {{'C', "CARREGA-GRUPO", {}}},
                    {{"WIN-LKPW0058", "  ", ' ', block},
                     {"WIN-LKPW0077", "  ", ' ', block},
                     {"WIN-LKPW0039", "  ", ' ', block},
                     {"WIN-LKPW0042", "  ", ' ', block},
                     {"WIN-LKPW0006", "  ", ' ', {{2, pad("ITEM-A", 16)}}},
                     {"WIN-LKPW0038", "  ", ' ', block},
                     {"WIN-LKPW0072", "  ", ' ', block}});
    // The real reader: the two open allocations on the order's start date.
    const std::string& loaded = fe.screen_at(1).data;
    ASSERT_EQ(loaded.size(), 3428u);
    EXPECT_EQ(loaded.substr(offsetof(Pos, position), 27), "000000001000000001000000001");
    EXPECT_EQ(loaded.substr(offsetof(Pos, rows), 8), "01032024");
}

TEST_P(ItemWindowsTest, TheCommodityWindowHandsTheRowsItem) {
    key_in(' ', "COMM-1");
    expect_openings(kCommodityItemsPath, offsetof(Comm, head.mode), offsetof(Comm, current_row),
                    {{'C', "CARREGA-GRUPO", {}}},
                    {{"WIN-LKPW0034", "01", '3', {{2, pad("ITEM-A", 16)}}},
                     {"WIN-LKPW0003", "01", '2', {{2, pad("ITEM-A", 16)}}},
                     {"WIN-LKPW0015", "02", '1', {{2, pad("ITEM-B", 16) + pad("PORCA", 55) + "KG  F"}}},
                     {"WIN-LKPW0015", "03", '1', {{2, std::string(76, ' ')}}},  // a blank row of the group
                     {"WIN-LKPW0015", "23", 0, {}}});
    // The real reader: the two items of the commodity kept by this unit.
    const std::string& loaded = fe.screen_at(1).data;
    ASSERT_EQ(loaded.size(), 3532u);
    EXPECT_EQ(loaded.substr(offsetof(Comm, position), 27), "000000002000000002000000002");
    EXPECT_EQ(loaded.substr(offsetof(Comm, rows) + 146, 146), pad("ITEM-B", 16) + pad("PORCA", 55) + "KG  F" +
                                                                  std::string(70, ' '));
}

// The settings of the four windows that keep them: the defaults and an
// insert on a user's first start, the stored codes on the next one, written
// back as the screen left them.
TEST_P(ItemWindowsTest, SettingsDefaultsThenTheStoredCodes) {
    struct Case {
        std::string_view path, id;
        std::size_t mode, first, second;  // offsets of the fields in positions 1 and 2
        std::string defaults;
    };
    const Case cases[] = {
        {kItemRevisionsPath, "LKPW0002", offsetof(Rev, head.mode), offsetof(Rev, filter),
         offsetof(Rev, head.screen_char), "T1"},
        {kItemAllocationsPath, "LKPW0006", offsetof(Alloc, head.mode), offsetof(Alloc, status),
         offsetof(Alloc, head.screen_char), "AN"},
        {kItemPositionPath, "LKPW0015", offsetof(Pos, head.mode), offsetof(Pos, first_choice),
         offsetof(Pos, second_choice), "ET"},
        {kCommodityItemsPath, "LKPW0027", offsetof(Comm, head.mode), offsetof(Comm, choices),
         offsetof(Comm, choices) + 1, "NTNTNNNNNN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        key_in(' ', " ITEM-A");
        fe.step(' ', "", {closing(c.mode)});
        run(c.path);
        EXPECT_EQ(stored(c.id), pad(c.defaults, 80));

        key_in(' ', " ITEM-A");
        fe.step(' ', "", {{c.first, "Q"}, {c.second, "5"}, closing(c.mode)});
        run(c.path);
        const std::string& shown = fe.screens().back().data;
        EXPECT_EQ(shown.substr(c.first, 1) + shown.substr(c.second, 1), c.defaults.substr(0, 2));
        std::string expected = pad(c.defaults, 80);
        expected.replace(0, 2, "Q5");
        EXPECT_EQ(stored(c.id), expected);

        key_in(' ', " ITEM-A");
        fe.step(' ', "", {closing(c.mode)});
        run(c.path);
        ASSERT_FALSE(fe.screens().empty());
        EXPECT_EQ(fe.screens().back().data.substr(c.first, 1) + fe.screens().back().data.substr(c.second, 1), "Q5");
    }
    EXPECT_EQ(stored("LKPW0001"), "none");
}

// The ten choices of LKPW0027: at their own places in the settings record,
// and to the reader as choice 1, choices 4 to 10, choice 2, choice 3.
TEST_P(ItemWindowsTest, TheCommodityChoicesKeepTheirPlacesAndTheReadersOrder) {
    RecordingFake reader{routines::LKPR0027};
    key_in(' ', "COMM-1");
    fe.step(' ', "", {closing(offsetof(Comm, head.mode))});
    run(kCommodityItemsPath);
    ASSERT_EQ(reader.calls().size(), 1u);
    std::string choices;
    for (std::size_t p = 4; p < 14; ++p) choices += reader.calls()[0].args[p];
    EXPECT_EQ(choices, "NNNNNNNNTT");
    EXPECT_EQ(stored("LKPW0027"), pad("NTNTNNNNNN", 80));

    reader.clear();
    key_in(' ', "COMM-1");
    fe.step('C', "CARREGA-GRUPO", {{offsetof(Comm, choices), "ABCDEFGHIJ"}, {offsetof(Comm, text), "TEXTO"},
                                    {offsetof(Comm, code), "CODIGO"}})
        .step(' ', "", {closing(offsetof(Comm, head.mode))});
    run(kCommodityItemsPath);
    ASSERT_EQ(reader.calls().size(), 2u);
    const auto& args = reader.calls()[1].args;
    ASSERT_EQ(args.size(), 26u);
    EXPECT_EQ(args[0], pad("CARREGA-GRUPO", 18));
    EXPECT_EQ(args[1], pad("COMM-1", 10));
    EXPECT_EQ(args[2], pad("TEXTO", 80));
    EXPECT_EQ(args[3], pad("CODIGO", 15));
    choices.clear();
    for (std::size_t p = 4; p < 14; ++p) choices += args[p];
    EXPECT_EQ(choices, "ADEFGHIJBC");
    EXPECT_EQ(args[14].size(), 3212u);
    EXPECT_EQ(args[18], pad("ANA", 15));
    EXPECT_EQ(args[20], "LKPW0027");
    // Choice 10 at position 3, choices 3 to 9 at positions 4 to 10.
    EXPECT_EQ(stored("LKPW0027"), pad("ABJCDEFGHI", 80));
}

// The headings: the first text's words and one blank, then the order text
// with its trailing blanks; an unknown order code adds nothing.
TEST_P(ItemWindowsTest, HeadingsNameTheFilterAndTheOrder) {
    key_in('1', " " + kItemBlock);
    fe.step('C', "MNT-CAB-EFET", {{offsetof(Rev, filter), "E"}})
        .step('C', "MNT-CAB-ORDER", {{offsetof(Rev, head.screen_char), "3"}})
        .step('C', "MNT-CAB-EFET", {{offsetof(Rev, filter), "N"}})
        .step('C', "MNT-CAB-ORDER", {{offsetof(Rev, head.screen_char), "9"}})
        .step('C', "MNT-CAB-EFET", {{offsetof(Rev, filter), "X"}})
        .step(' ', "", {closing(offsetof(Rev, head.mode))});
    run(kItemRevisionsPath);
    struct Shown {
        std::size_t screen;
        std::string filter_text, order_text, heading;
    };
    const std::string decreasing = "ordenadas pela Data de Revis\xE3o Decrescente";
    const Shown revisions[] = {
        {1, "Revis\xF5" "es Efetivadas", "", "Revis\xF5" "es Efetivadas "},
        {2, "Revis\xF5" "es Efetivadas", decreasing, "Revis\xF5" "es Efetivadas " + decreasing},
        {3, "Revis\xF5" "es n\xE3o Efetivadas", decreasing, "Revis\xF5" "es n\xE3o Efetivadas " + decreasing},
        {4, "Revis\xF5" "es n\xE3o Efetivadas", "", "Revis\xF5" "es n\xE3o Efetivadas "},
        {5, "Todas as Revis\xF5" "es", "", "Todas as Revis\xF5" "es "},
    };
    for (const Shown& s : revisions) {
        SCOPED_TRACE(s.screen);
        const std::string& d = fe.screen_at(s.screen).data;
        EXPECT_EQ(d.substr(offsetof(Rev, filter_text), 24), pad(s.filter_text, 24));
        EXPECT_EQ(d.substr(offsetof(Rev, order_text), 45), pad(s.order_text, 45));
        EXPECT_EQ(d.substr(offsetof(Rev, heading), 100), pad(s.heading, 100));
    }

    screen::ScriptedFrontEnd allocations;
    screen::ScopedFrontEnd in_allocations{allocations};
    key_in(' ', " ITEM-A");
    allocations.step('C', "MNT-CAB-STS", {{offsetof(Alloc, status), "A"}})
        .step('C', "MNT-CAB-ORDER", {{offsetof(Alloc, head.screen_char), "D"}})
        .step('C', "MNT-CAB-STS", {{offsetof(Alloc, status), "F"}})
        .step('C', "MNT-CAB-ORDER", {{offsetof(Alloc, head.screen_char), "X"}})
        .step('C', "MNT-CAB-STS", {{offsetof(Alloc, status), "T"}})
        .step('C', "MNT-CAB-ORDER", {{offsetof(Alloc, head.screen_char), "N"}})
        .step(' ', "", {closing(offsetof(Alloc, head.mode))});
    run(kItemAllocationsPath);
    const std::string start = "ordenadas pela Data de Inicio";
    const Shown allocation[] = {
        {1, "Aloca\xE7\xF5" "es Abertas", "", "Aloca\xE7\xF5" "es Abertas "},
        {2, "Aloca\xE7\xF5" "es Abertas", start, "Aloca\xE7\xF5" "es Abertas " + start},
        {3, "Aloca\xE7\xF5" "es Fechadas", start, "Aloca\xE7\xF5" "es Fechadas " + start},
        {4, "Aloca\xE7\xF5" "es Fechadas", "", "Aloca\xE7\xF5" "es Fechadas "},
        {6, "Todas as Aloca\xE7\xF5" "es", "ordenadas pelo N\xFAmero da OP",
         "Todas as Aloca\xE7\xF5" "es ordenadas pelo N\xFAmero da OP"},
    };
    for (const Shown& s : allocation) {
        SCOPED_TRACE(s.screen);
        const std::string& d = allocations.screen_at(s.screen).data;
        EXPECT_EQ(d.substr(offsetof(Alloc, status_text), 19), pad(s.filter_text, 19));
        EXPECT_EQ(d.substr(offsetof(Alloc, order_text), 29), pad(s.order_text, 29));
        EXPECT_EQ(d.substr(offsetof(Alloc, heading), 100), pad(s.heading, 100));
    }
}

// The allocation window's dates: the final date alone through the date
// check; both through the range check only; nothing while a message is
// pending or for a date of zeros.
TEST_P(ItemWindowsTest, TheAllocationDatesAreCheckedAsTheyAreEntered) {
    RecordingFake date_check{routines::STDR0013, [](Args a) {
                                 text_store(a[1].bytes(), a[0].str() == "99999999" ? "00018" : "00000");
                                 return 0;
                             }};
    RecordingFake range_check{routines::STDR0006, [](Args a) {
                                  text_store(a[2].bytes(), "00079");
                                  return 0;
                              }};
    key_in(' ', " ITEM-A");
    const std::size_t from = offsetof(Alloc, date_from), to = offsetof(Alloc, date_to);
    fe.step('C', "DATA-INI-ATE", {{to, "15032024"}})
        .step('C', "DATA-INI-ATE", {{from, "01032024"}, {to, "15022024"}})
        .step('C', "DATA-INI-DE")
        .step('C', "DATA-INI-ATE", {{from, "00000000"}, {to, "16032024"}})
        .step('C', "CARREGA-GRUPO")
        .step('C', "DATA-INI-DE")
        .step('C', "DATA-INI-DE", {{from, "99999999"}})
        .step(' ', "", {closing(offsetof(Alloc, head.mode))});
    run(kItemAllocationsPath);
    ASSERT_EQ(date_check.calls().size(), 2u);
    EXPECT_EQ(date_check.calls()[0].args[0], "15032024");
    EXPECT_EQ(date_check.calls()[1].args[0], "99999999");
    ASSERT_EQ(range_check.calls().size(), 1u);
    EXPECT_EQ(range_check.calls()[0].args[0] + range_check.calls()[0].args[1], "0103202415022024");
    EXPECT_EQ(fe.screen_at(2).data.substr(offsetof(Alloc, head.result), 5), "00079");
    EXPECT_EQ(fe.screen_at(4).data.substr(offsetof(Alloc, head.result), 5), "00079");  // still pending
    EXPECT_EQ(fe.screen_at(7).data.substr(offsetof(Alloc, head.result), 5), "00018");
    // A failed date stays and goes to the reader.
    EXPECT_EQ(fe.screen_at(5).data.substr(from, 16), "0000000016032024");
}

// The cost currency picks the slot whose value the reader sums: the first
// two by their codes, any other the third; "R" loads again with the
// filters as they stand and the slot back at 1.
TEST_P(ItemWindowsTest, TheCostCurrencyPicksTheSlotAndALoadResetsIt) {
    RecordingFake date_check{routines::STDR0013, [](Args a) {
                                 text_store(a[1].bytes(), a[0].str() == "99999999" ? "00018" : "00000");
                                 return 0;
                             }};
    key_in('1', " ITEM-A");
    const std::size_t currency = offsetof(Stock, cost_currency), position = offsetof(Stock, position);
    fe.step('C', "MOEDA-CUSTO", {{currency, "XYZ  "}, {offsetof(Stock, date), "01022024"}})
        .step('C', "CARREGA-GRUPO", {{position, "000000000"}})
        .step('C', "MOEDA-CUSTO", {{currency, "US$  "}})
        .step('C', "CARREGA-GRUPO", {{position, "000000000"}})
        .step('R', "PRINCIPAL", {{offsetof(Stock, application), pad("APL", 15)}})
        .step('C', "CARREGA-GRUPO", {{position, "000000000"}})
        .step('C', "DATA-TRANSACAO", {{offsetof(Stock, date), "99999999"}})
        .step('C', "DATA-TRANSACAO")
        .step('C', "DATA-TRANSACAO", {{offsetof(Stock, date), "00000000"}})
        .step(' ', "", {closing(offsetof(Stock, head.mode))});
    run(kStockTransactionsPath);
    const std::string& start = fe.screen_at(0).data;
    EXPECT_EQ(start.substr(offsetof(Stock, currencies), 18), "R$    US$   EUR   ");
    EXPECT_EQ(start.substr(offsetof(Stock, description), 55), pad("PARAFUSO", 55));
    const auto value = [&](std::size_t screen) { return fe.screen_at(screen).data.substr(offsetof(Stock, opening_value), 12); };
    EXPECT_EQ(value(2), "000000010000") << "slot 3";
    EXPECT_EQ(value(4), "000000005000") << "slot 2";
    const std::string& reloaded = fe.screen_at(5).data;
    EXPECT_EQ(reloaded.substr(currency, 5), "US$  ");
    EXPECT_EQ(reloaded.substr(offsetof(Stock, date), 8), "01022024");
    EXPECT_EQ(reloaded.substr(offsetof(Stock, application), 15), pad("APL", 15));
    EXPECT_EQ(value(6), "000000002000") << "slot 1";
    EXPECT_EQ(fe.screen_at(6).data.substr(position, 27), "000000002000000002000000002");
    ASSERT_EQ(date_check.calls().size(), 2u);  // the pending 18 does not stop the second; zeros call nothing
    EXPECT_EQ(fe.screen_at(8).data.substr(offsetof(Stock, head.result), 5), "00018");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ItemWindowsTest);

}  // namespace
}  // namespace erp::lkp::testing
