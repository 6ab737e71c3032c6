// Blocks H and K of the fiscal file: the row fetches of their cursors, the
// statements (text goldens, each run on both back ends by the runs below),
// the inventories of block H by the date choices, ownership and
// participant, and block K's periods, stock, reclassifications and
// production orders; every file passes the EFD checker.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "pgms/TXB/efd/blocks_h_k.hpp"
#include "pgms/TXB/efd/row_fetches.hpp"
#include "pgms/TXB/efd_parameter_record.hpp"
#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/pgms/TXB/efd_run_support.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/efd_checker.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"

namespace erp::txb::txbi0001_blocks_h_k_test {
namespace {

using efd::InventoryRow;
using efd::PeriodRow;
using efd::ProductionRow;
using efd::RegistryPart;
using efd::RowCursor;

// ---------------------------------------------------------------- fetches

class RowFetches : public erp::testing::DbTest {};

db::SqlBuilder literal(db::Literal text) {
    db::SqlBuilder sql;
    sql << text;
    return sql;
}

TEST_P(RowFetches, AnEmptyResultLeavesTheClearedRow) {
    InventoryRow row;
    ProductionRow p;
    RegistryPart reg;
    row.item.set("STALE");
    row.quantity_1.set(Decimal(5));
    p.quantity.set(Decimal(-3));
    reg.item_type.set("04");
    RowCursor c(ctx(), "EMPTY");
    efd::bind_k220_columns(c, row, p, reg);
    c.open(literal("SELECT '1','A','B','20261201','1.5','A','D','PC','X','01','N','0','E','G','0','U','UN' "
                   "FROM LVFARACD WHERE 1 = 0"));
    EXPECT_FALSE(efd::fetch_k220_row(c, row, p, reg));
    EXPECT_TRUE(c.ended());
    EXPECT_EQ(row.item.view(), std::string(16, ' '));
    EXPECT_TRUE(row.quantity_1.value().is_zero());
    EXPECT_TRUE(p.quantity.value().is_zero());
    EXPECT_EQ(reg.item_type.view(), "  ");
}

// A production row's quantity keeps its sign; the reclassification pair's
// item is the origin on the origin side and the destination on the other.
TEST_P(RowFetches, RowsComeConvertedWithTheirItemSide) {
    InventoryRow row;
    ProductionRow p;
    RegistryPart reg;
    RowCursor c(ctx(), "K220");
    efd::bind_k220_columns(c, row, p, reg);
    c.open(literal("SELECT '1','A','B','20261215',6.25,'A','Perfil','PC','7604.29.20','00','','','','','1401',"
                   "'Peca','PC' UNION SELECT '2','A','B','20261215',-2.5,'B','Perfil B','PC','7604.29.20','00','',"
                   "'','','','','Peca','PC' ORDER BY 1"));
    ASSERT_TRUE(efd::fetch_k220_row(c, row, p, reg));
    EXPECT_EQ(row.kind.view(), "1");
    EXPECT_EQ(row.item.trimmed(), "A");
    EXPECT_EQ(p.first_item.trimmed(), "A");
    EXPECT_EQ(p.date.view(), "20261215");
    EXPECT_EQ(p.quantity.value(), Decimal::parse("6.25"));
    EXPECT_EQ(reg.service.view(), "1401");
    ASSERT_TRUE(efd::fetch_k220_row(c, row, p, reg));
    EXPECT_EQ(row.item.trimmed(), "B");
    EXPECT_EQ(p.quantity.value(), Decimal::parse("-2.5"));
    EXPECT_EQ(reg.item_description.trimmed(), "Perfil B");
    EXPECT_FALSE(efd::fetch_k220_row(c, row, p, reg));
}

// The inner scans of a period end without ending the period cursor.
TEST_P(RowFetches, AnInnerLoopsEndLeavesItsOuterLoopOpen) {
    PeriodRow period;
    RowCursor periods(ctx(), "K100");
    efd::bind_k100_columns(periods, period);
    periods.open(literal("SELECT '20261201','20261215' UNION SELECT '20261216','20261231' ORDER BY 1"));
    std::vector<std::string> seen;
    efd::fetch_k100_row(periods, period);
    while (!periods.ended()) {
        seen.emplace_back(period.first.view());
        InventoryRow row;
        RegistryPart reg;
        RowCursor inner(ctx(), "K200");
        efd::bind_k200_columns(inner, row, reg);
        inner.open(literal("SELECT '0','X','20261231',' ','00000',1,0,0,'','','','','','','','','','','','',"
                           "'','00000',' ','0','0','','0','',0,'','' FROM LVFARACD WHERE 1 = 0"));
        EXPECT_FALSE(efd::fetch_k200_row(inner, row, reg));
        inner.close();
        efd::fetch_k100_row(periods, period);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"20261201", "20261216"}));
}

TEST_P(RowFetches, ARefusedStatementEndsTheRunWith01599) {
    PeriodRow period;
    RowCursor c(ctx(), "LVFARACD");
    efd::bind_k100_columns(c, period);
    c.open(literal("SELECT ARACD_DATA_INI,ARACD_NADA FROM LVFARACD"));
    try {
        efd::fetch_k100_row(c, period);
        ADD_FAILURE() << "no failure";
    } catch (const efd::RunFailure& f) {
        EXPECT_EQ(f.message, 1599);
        EXPECT_EQ(f.row, "LVFARACD");
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(RowFetches);

// ---------------------------------------------------------------- statements

TEST(BlocksHKStatements, TextsAsTheCursorsRunThem) {
    EfdParameterRecord p;
    p.period_flag.set("1");
    std::memcpy(p.first_day.data(), "01122026", 8);
    std::memcpy(p.last_day.data(), "31122026", 8);
    std::memcpy(p.inventory_date.data(), "31122026", 8);
    p.h_inventory_date.set("1");
    p.h_inside_period.set("1");
    p.k_period_kind.set("P");
    const efd::ScanKey k{"01", "MATRIZ  ", p};
    PeriodRow period;
    std::memcpy(period.first.data(), "20261201", 8);
    std::memcpy(period.last.data(), "20261231", 8);
    const std::string text = efd::inventory_statement(k).str() + "\n" + efd::k100_statement(k).str() + "\n" +
                             efd::k200_statement(k, period).str() + "\n" + efd::k220_statement(k, period).str() +
                             "\n" + efd::k230_statement(k, period).str() + "\n";
    erp::testing::expect_golden(text, erp::testing::source_path("tests/pgms/TXB/golden/TXBI0001_blocks_h_k.sql"));
}

TEST(BlocksHKStatements, TheInventoryDateCondition) {
    struct Case {
        const char* date;
        const char* inside;
        const char* condition;  // between the unit and the quantities' condition
    };
    const Case cases[] = {
        {"0", "0", ""},
        {"1", "1",
         "((ARIHD_DATA_INV >= '20261201' AND ARIHD_DATA_INV <= '20261231') OR (ARIHD_DATA_INV = '20261130')) AND "},
        {"0", "1", "ARIHD_DATA_INV >= '20261201' AND ARIHD_DATA_INV <= '20261231' AND "},
        {"1", "0", "ARIHD_DATA_INV = '20261130' AND "},
        {"2", " ", ""},
    };
    for (const Case& c : cases) {
        EfdParameterRecord p;
        std::memcpy(p.first_day.data(), "01122026", 8);
        std::memcpy(p.last_day.data(), "31122026", 8);
        std::memcpy(p.inventory_date.data(), "30112026", 8);
        p.h_inventory_date.set(c.date);
        p.h_inside_period.set(c.inside);
        const std::string sql = efd::inventory_statement({"01", "MATRIZ  ", p}).str();
        const std::string head = "ARIHD_UNIDADE = 'MATRIZ  ' AND ";
        const std::size_t at = sql.find(head) + head.size();
        EXPECT_EQ(sql.substr(at, sql.find("(ARICD_QTD_INV", at) - at), c.condition) << c.date << c.inside;
    }
}

// ---------------------------------------------------------------- runs

class BlocksHK : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        return sls::nfe_demo_golden::demo_scripts() + std::string(efd_testing::kWithoutClosingSales);
    }

    // A run of blocks H and K only.
    EfdParameterRecord record(std::string_view first, std::string_view last, std::string_view version) const {
        EfdParameterRecord r = efd_testing::record(first, last, version, work_.path());
        r.block_h.set("1");
        r.block_k.set("1");
        r.h_inventory_date.set("0");
        r.h_inside_period.set("1");
        r.k_period_kind.set("P");
        r.k200.set("1");
        r.k220.set("1");
        r.k230.set("1");
        r.h_item_codes[0].set("1.1.2.01");
        r.h_item_codes[1].set("1.1.2.02");
        return r;
    }

    // A run of the file, the month booked before the first.
    erp::testing::BatchRunItems submit(const EfdParameterRecord& r) {
        return efd_testing::run_booked(r, *db, work_.path(), booked_);
    }
    bool booked_ = false;

    // The file of a run that must succeed and pass the checker.
    std::string run(const EfdParameterRecord& r) {
        EXPECT_EQ(submit(r).result.view(), "00000");
        const std::string file = erp::testing::file_bytes(work_.path() / "efd.txt");
        EXPECT_EQ(efd_testing::checked(file, *db, work_.path()), "");
        return file;
    }

    // The lines of the file that begin with one of the prefixes, in order.
    static std::vector<std::string> lines(const std::string& file, std::vector<std::string> prefixes) {
        std::vector<std::string> out;
        std::size_t at = 0;
        while (at < file.size()) {
            const std::size_t end = file.find("\r\n", at);
            const std::string line = file.substr(at, end - at);
            for (const std::string& p : prefixes)
                if (line.rfind(p, 0) == 0) out.push_back(line);
            at = end == std::string::npos ? file.size() : end + 2;
        }
        return out;
    }

    // An inventory of the book: header and rows.
    void inventory(std::string_view date, std::string_view reason, std::string_view rows) {
        ASSERT_EQ(db->exec("INSERT INTO LVFARIHD (ARIHD_EMPRESA, ARIHD_UNIDADE, ARIHD_DATA_INV, ARIHD_DATA_GER, "
                           "ARIHD_TIPO_INV) VALUES ('01', 'MATRIZ  ', '" + std::string(date) + "', '" +
                           std::string(date) + "', '" + std::string(reason) + "');\n" + std::string(rows)),
                  "");
    }
    static std::string own(std::string_view date, std::string_view item, std::string_view qty, std::string_view value) {
        return "INSERT INTO LVFARICD (ARICD_EMPRESA, ARICD_UNIDADE, ARICD_DATA_INV, ARICD_COD_ITEM, ARICD_QTD_INV, "
               "ARICD_VALOR_1) VALUES ('01', 'MATRIZ  ', '" + std::string(date) + "', '" + std::string(item) + "', " +
               std::string(qty) + ", " + std::string(value) + ");\n";
    }
    static std::string other(std::string_view date, std::string_view item, std::string_view type,
                             std::string_view code, std::string_view amounts) {
        return "INSERT INTO LVFARITE (ARITE_EMPRESA, ARITE_UNIDADE, ARITE_DATA_INV, ARITE_COD_ITEM, ARITE_TIPO_EMP, "
               "ARITE_COD_EMP, ARITE_QTD_DE, ARITE_VALOR_DE, ARITE_QTD_EM, ARITE_VALOR_EM) VALUES ('01', 'MATRIZ  ', '" +
               std::string(date) + "', '" + std::string(item) + "', '" + std::string(type) + "', '" +
               std::string(code) + "', " + std::string(amounts) + ");\n";
    }

    erp::testing::TempFolder work_;
};

// Which inventories the date choices take: both with DATA-REG-INV inside
// the period that one once; the date alone the inventory of that date; the
// period alone those of the period. Neither would declare every inventory
// of the company and unit: refused, as the screen refuses it. A date whose
// book holds nothing is named, and the file written without it.
TEST_P(BlocksHK, TheDateChoicesPickTheInventories) {
    for (const char* date : {"20251231", "20261130", "20261231"})
        inventory(date, "01", own(date, "INV-ROLAMENTO   ", "1", "10.00"));
    struct Case {
        const char* date;
        const char* inside;
        const char* reg_inv;
        std::vector<std::string> h005;
        const char* result = "00000";
        const char* named = nullptr;  // the page's line
    };
    const Case cases[] = {
        {"0", "0", "00000000", {}, "00615", "REGISTRO: OPCOES-BLOCOH"},
        {"1", "1", "31122026", {"|H005|31122026|"}},
        {"1", "0", "30112026", {"|H005|30112026|"}},
        {"0", "1", "00000000", {"|H005|31122026|"}},
        {"1", "0", "31102026", {}, "02146",
         "LIVRO DE INVENTARIO DE 31/10/2026 NAO INCLUIDO NO ARQUIVO: NAO GERADO OU SEM ITENS (TXBI0002)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + c.inside + c.reg_inv);
        EfdParameterRecord r = record("01122026", "31122026", "020");
        r.block_k.set("0");
        r.h_inventory_date.set(c.date);
        r.h_inside_period.set(c.inside);
        std::memcpy(r.inventory_date.data(), c.reg_inv, 8);
        std::filesystem::remove(work_.path() / "efd.txt");
        EXPECT_EQ(submit(r).result.view(), c.result);
        if (c.named) {
            const std::string page = erp::testing::file_bytes(work_.path() / "print.txt");
            EXPECT_NE(page.find(c.named), std::string::npos) << page;
        }
        if (std::string_view(c.result) == "00615") {
            EXPECT_FALSE(std::filesystem::exists(work_.path() / "efd.txt"));
            continue;
        }
        const std::string file = erp::testing::file_bytes(work_.path() / "efd.txt");
        EXPECT_EQ(efd_testing::checked(file, *db, work_.path()), "");
        std::vector<std::string> got;
        for (const std::string& l : lines(file, {"|H005|"})) got.push_back(l.substr(0, 15));
        EXPECT_EQ(got, c.h005);
    }
}

// One inventory: own stock, a participant whose goods the company holds, a
// participant holding goods of the company and having goods held by it (one
// LVFARITE row with both), a row without participant (never selected);
// H005 first with the sum of its lines; the participants filed once.
TEST_P(BlocksHK, OwnershipAndParticipantsOfTheInventory) {
    const char* d = "20261231";
    inventory(d, "01",
              own(d, "INV-ROLAMENTO   ", "3", "100.00") + other(d, "INV-ROLAMENTO   ", "C", "00030", "4, 40.00, 0, 0") +
                  other(d, "INV-ROLAMENTO   ", "F", "09002", "1, 10.00, 2, 50.00") +
                  other(d, "INV-ROLAMENTO   ", " ", "00000", "7, 70.00, 7, 70.00") +
                  other(d, "INV-CHAPA       ", "C", "00030", "0, 0, 0, 0") +
                  other(d, "INV-ROLAMENTO   ", "C", "00931", "5, 50.00, 0, 0"));
    EfdParameterRecord r = record("01122026", "31122026", "020");
    r.block_k.set("0");
    // The goods that name no participant and those of a participant without
    // its register row are left out of H010 and H005, each named, and the
    // run ends with the warning.
    const auto items = submit(r);
    EXPECT_EQ(items.result.view(), "02146");
    const std::string report = erp::testing::file_bytes(std::string(items.print.trimmed()));
    for (const char* named :
         {"INVENTARIO ITEM INV-ROLAMENTO DE TERCEIROS NAO INCLUIDO NO ARQUIVO: SEM PARTICIPANTE",
          "INVENTARIO ITEM INV-ROLAMENTO DO PARTICIPANTE C 00931 NAO INCLUIDO NO ARQUIVO: PARTICIPANTE C 00931 NAO "
          "CADASTRADO (SUPAEMPR)"})
        EXPECT_NE(report.find(named), std::string::npos) << report;
    const std::string file = erp::testing::file_bytes(work_.path() / "efd.txt");
    EXPECT_EQ(efd_testing::checked(file, *db, work_.path()), "");
    EXPECT_EQ(lines(file, {"|H"}), (std::vector<std::string>{
                                       "|H001|0|",
                                       "|H005|31122026|200,00|01|",
                                       "|H010|INV-ROLAMENTO|PC|3,000|33,333333|100,00|0|||1.1.4.01|0,00|",
                                       "|H010|INV-ROLAMENTO|PC|4,000|10,000000|40,00|2|C00030||1.1.2.01|0,00|",
                                       "|H010|INV-ROLAMENTO|PC|2,000|25,000000|50,00|1|F09002||1.1.2.02|0,00|",
                                       "|H010|INV-ROLAMENTO|PC|1,000|10,000000|10,00|2|F09002||1.1.2.01|0,00|",
                                       "|H990|7|",
                                   }));
    EXPECT_EQ(lines(file, {"|0150|C00030|", "|0150|F09002|", "|0150|00000"}).size(), 2u);
    EXPECT_EQ(lines(file, {"|0200|INV-ROLAMENTO|"}).size(), 1u);
    EXPECT_EQ(lines(file, {"|0200|INV-CHAPA|"}).size(), 1u) << "its item is filed, its zero row gives no line";
    EXPECT_EQ(lines(file, {"|9900|H010|4|"}).size(), 1u);
}

TEST_P(BlocksHK, BlocksHAndKOffAreEmpty) {
    EfdParameterRecord r = record("01122026", "31122026", "020");
    r.block_h.set("0");
    r.block_k.set("0");
    const std::string file = run(r);
    EXPECT_EQ(lines(file, {"|H", "|K"}),
              (std::vector<std::string>{"|H001|1|", "|H990|2|", "|K001|1|", "|K990|2|"}));
    // Layout 009 (2015): no block K, no K line in block 9.
    const std::string old = run(record("01012015", "31012015", "009"));
    EXPECT_EQ(lines(old, {"|K", "|9900|K"}), std::vector<std::string>{});
}

// The demo's period: K100, its stock at the last day (own, with others, of
// others), the reclassification and the order with its three components.
TEST_P(BlocksHK, TheDemoPeriodOfBlockK) {
    const char* d = "20261231";
    inventory(d, "01",
              own(d, "INV-ROLAMENTO   ", "100", "2000.00") + own(d, "INV-EIXO        ", "20", "600.00") +
                  other(d, "INV-CHAPA       ", "F", "09002", "0, 0, 10, 800.00") +
                  other(d, "INV-PALETE      ", "C", "00030", "20, 1000.00, 0, 0"));
    const std::string file = run(record("01122026", "31122026", "020"));
    EXPECT_EQ(lines(file, {"|K"}), (std::vector<std::string>{
                                       "|K001|0|",
                                       "|K010|1|",
                                       "|K100|01122026|31122026|",
                                       "|K200|31122026|INV-CHAPA|10,000|1|F09002|",
                                       "|K200|31122026|INV-EIXO|20,000|0||",
                                       "|K200|31122026|INV-PALETE|20,000|2|C00030|",
                                       "|K200|31122026|INV-ROLAMENTO|100,000|0||",
                                       "|K220|15122026|SPK-PERFIL-A|SPK-PERFIL-B|6,000|6,000|",
                                       "|K230|03122026|20122026|9891|SPK-MANCAL|10,000|",
                                       "|K235|04122026|SPK-BUCHA|20,000||",
                                       "|K235|05122026|SPK-PARAFUSO|40,000||",
                                       "|K235|05122026|SPK-VEDACAO|10,000||",
                                       "|K990|13|",
                                   }));
    EXPECT_EQ(lines(file, {"|9900|K010|1|", "|9900|K235|3|"}).size(), 2u);
    EXPECT_EQ(lines(file, {"|0210|"}), std::vector<std::string>{}) << "none from layout 016";
    for (const char* item : {"SPK-PERFIL-A", "SPK-PERFIL-B", "SPK-MANCAL", "SPK-BUCHA", "SPK-VEDACAO", "SPK-PARAFUSO"})
        EXPECT_EQ(lines(file, {"|0200|" + std::string(item) + "|"}).size(), 1u) << item;
}

// The stock at the period's end of items whose registers lack a row: the
// fiscal data (CSTADCIT) or its class (GRLACLFI) missing, or the
// participant not registered, leaves the line out of K200 named in the
// report, and the run ends with the warning; an item whose type block K
// does not carry is left out unnamed.
TEST_P(BlocksHK, StockLinesLeftOutOfK200AreNamed) {
    const char* d = "20261231";
    inventory(d, "01",
              own(d, "INV-ROLAMENTO   ", "100", "2000.00") + own(d, "INV-EIXO        ", "20", "600.00") +
                  own(d, "INV-CHAPA       ", "5", "50.00") + own(d, "INV-PALETE      ", "3", "30.00") +
                  other(d, "INV-ROLAMENTO   ", "C", "00931", "4, 40.00, 0, 0"));
    ASSERT_EQ(db->exec("DELETE FROM CSTADCIT WHERE ADCIT_COD_ITEM = 'INV-EIXO        ';\n"
                       "UPDATE CSTADCIT SET ADCIT_CLASS_FISCAL = 'SEM-CLASSE' WHERE ADCIT_COD_ITEM = 'INV-CHAPA       ';\n"
                       "UPDATE CSTADCIT SET ADCIT_TIPO_ITEM = '07' WHERE ADCIT_COD_ITEM = 'INV-PALETE      ';\n"),
              "");
    EfdParameterRecord r = record("01122026", "31122026", "020");
    r.block_h.set("0");
    r.k220.set("0");
    r.k230.set("0");
    const auto items = submit(r);
    EXPECT_EQ(items.result.view(), "02146");
    const std::string report = erp::testing::file_bytes(std::string(items.print.trimmed()));
    for (const char* named :
         {"ESTOQUE ITEM INV-CHAPA NAO INCLUIDO NO ARQUIVO: CLASSIFICACAO FISCAL SEM-CLASSE NAO "
          "CADASTRADA (GRLACLFI)",
          "ESTOQUE ITEM INV-EIXO NAO INCLUIDO NO ARQUIVO: ITEM SEM DADOS FISCAIS (CSTADCIT)",
          "ESTOQUE ITEM INV-ROLAMENTO DO PARTICIPANTE C 00931 NAO INCLUIDO NO ARQUIVO: PARTICIPANTE C "
          "00931 NAO CADASTRADO (SUPAEMPR)"})
        EXPECT_NE(report.find(named), std::string::npos) << report;
    EXPECT_EQ(report.find("INV-PALETE"), std::string::npos) << report;
    const std::string file = erp::testing::file_bytes(work_.path() / "efd.txt");
    EXPECT_EQ(efd_testing::checked(file, *db, work_.path()), "");
    EXPECT_EQ(lines(file, {"|K200"}), (std::vector<std::string>{"|K200|31122026|INV-ROLAMENTO|100,000|0||"}));
}

// The demo period's reclassification and production order when a register
// row of one of their items is missing: the transfer or the order whose
// line or items it would cut is left out whole, named in the report with
// the missing row, and the run ends with the warning; an item the scan
// would not take (a type block K does not carry) is left out unnamed.
TEST_P(BlocksHK, ReclassificationsAndOrdersLeftOutAreNamed) {
    const std::string k220 = "|K220|15122026|SPK-PERFIL-A|SPK-PERFIL-B|6,000|6,000|";
    const std::vector<std::string> order = {"|K230|03122026|20122026|9891|SPK-MANCAL|10,000|",
                                            "|K235|04122026|SPK-BUCHA|20,000||", "|K235|05122026|SPK-PARAFUSO|40,000||",
                                            "|K235|05122026|SPK-VEDACAO|10,000||"};
    const auto without_last = [](std::vector<std::string> v) {
        v.pop_back();
        return v;
    };
    const auto with = [](std::string first, const std::vector<std::string>& rest) {
        std::vector<std::string> v{std::move(first)};
        v.insert(v.end(), rest.begin(), rest.end());
        return v;
    };
    const std::string fiscal_data_of = "INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, "
                                       "ADCIT_TIPO_ITEM, ADCIT_CLASS_FISCAL) VALUES ('01', 'MATRIZ  ', ";
    struct Case {
        std::string change, undo;
        const char* named;  // empty: nothing named, the run answers 00000
        std::vector<std::string> k_lines;
    };
    const Case cases[] = {
        {"DELETE FROM CSTADCIT WHERE ADCIT_COD_ITEM = 'SPK-PERFIL-B    '",
         fiscal_data_of + "'SPK-PERFIL-B    ', '00', '7604.29.20     ')",
         "RECLASSIFICACAO DE SPK-PERFIL-A PARA SPK-PERFIL-B EM 15/12/2026 NAO INCLUIDA NO ARQUIVO: ITEM SPK-PERFIL-B "
         "SEM DADOS FISCAIS (CSTADCIT)",
         order},
        {"UPDATE ENGAITCD SET AITCD_UNID_MEDIDA = 'ZZ  ' WHERE AITCD_COD_ITEM = 'SPK-PERFIL-A    '",
         "UPDATE ENGAITCD SET AITCD_UNID_MEDIDA = 'PC  ' WHERE AITCD_COD_ITEM = 'SPK-PERFIL-A    '",
         "RECLASSIFICACAO DE SPK-PERFIL-A PARA SPK-PERFIL-B EM 15/12/2026 NAO INCLUIDA NO ARQUIVO: UNIDADE ZZ DO "
         "ITEM SPK-PERFIL-A NAO CADASTRADA (GRLAUNIM)",
         order},
        // The origin's type is not carried: no line, whatever the destination lacks.
        {"UPDATE CSTADCIT SET ADCIT_TIPO_ITEM = '07' WHERE ADCIT_COD_ITEM = 'SPK-PERFIL-A    ';\n"
         "DELETE FROM CSTADCIT WHERE ADCIT_COD_ITEM = 'SPK-PERFIL-B    '",
         "UPDATE CSTADCIT SET ADCIT_TIPO_ITEM = '00' WHERE ADCIT_COD_ITEM = 'SPK-PERFIL-A    ';\n" + fiscal_data_of +
             "'SPK-PERFIL-B    ', '00', '7604.29.20     ')",
         "", order},
        {"UPDATE CSTADCIT SET ADCIT_CLASS_FISCAL = 'SEM-CLASSE' WHERE ADCIT_COD_ITEM = 'SPK-VEDACAO     '",
         "UPDATE CSTADCIT SET ADCIT_CLASS_FISCAL = '4016.93.00     ' WHERE ADCIT_COD_ITEM = 'SPK-VEDACAO     '",
         "ORDEM DE PRODUCAO 9891 NAO INCLUIDA NO ARQUIVO: CLASSIFICACAO FISCAL SEM-CLASSE DO ITEM SPK-VEDACAO NAO "
         "CADASTRADA (GRLACLFI)",
         {k220}},
        {"DELETE FROM CSTADCIT WHERE ADCIT_COD_ITEM = 'SPK-MANCAL      '",
         fiscal_data_of + "'SPK-MANCAL      ', '04', '8483.40.10     ')",
         "ORDEM DE PRODUCAO 9891 NAO INCLUIDA NO ARQUIVO: ITEM SPK-MANCAL SEM DADOS FISCAIS (CSTADCIT)", {k220}},
        // A component of a type K235 does not carry gives no line either way.
        {"UPDATE CSTADCIT SET ADCIT_TIPO_ITEM = '07', ADCIT_CLASS_FISCAL = 'SEM-CLASSE' WHERE ADCIT_COD_ITEM = "
         "'SPK-VEDACAO     '",
         "UPDATE CSTADCIT SET ADCIT_TIPO_ITEM = '10', ADCIT_CLASS_FISCAL = '4016.93.00     ' WHERE ADCIT_COD_ITEM = "
         "'SPK-VEDACAO     '",
         "", with(k220, without_last(order))},
    };
    EfdParameterRecord r = record("01122026", "31122026", "020");
    r.block_h.set("0");
    r.k200.set("0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        ASSERT_EQ(db->exec(c.change), "");
        const auto items = submit(r);
        // A line longer than the page goes on below it, indented by four.
        std::string report = erp::testing::file_bytes(std::string(items.print.trimmed()));
        for (std::size_t at; (at = report.find("\n    ")) != std::string::npos;) report.replace(at, 5, " ");
        if (*c.named) {
            EXPECT_EQ(items.result.view(), "02146");
            EXPECT_NE(report.find(c.named), std::string::npos) << report;
        } else {
            EXPECT_EQ(items.result.view(), "00000") << report;
        }
        const std::string file = erp::testing::file_bytes(work_.path() / "efd.txt");
        EXPECT_EQ(efd_testing::checked(file, *db, work_.path()), "");
        EXPECT_EQ(lines(file, {"|K220", "|K230", "|K235"}), c.k_lines);
        ASSERT_EQ(db->exec(c.undo), "");
    }
}

// Two periods: each K100 with its own stock dated at its end; a period
// without inventory has its K100 alone.
TEST_P(BlocksHK, EachPeriodWithItsOwnLines) {
    ASSERT_EQ(db->exec("DELETE FROM LVFARACD WHERE ARACD_IMPOSTO = 'P';\n"
                       "INSERT INTO LVFARACD (ARACD_EMPRESA, ARACD_UNIDADE, ARACD_IMPOSTO, ARACD_UF, ARACD_DATA_INI, "
                       "ARACD_DATA_FIN, ARACD_IND_APU) VALUES ('01', 'MATRIZ  ', 'P', 'SP', '20261201', '20261210', '0'), "
                       "('01', 'MATRIZ  ', 'P', 'SP', '20261211', '20261220', '0'), "
                       "('01', 'MATRIZ  ', 'P', 'SP', '20261221', '20261231', '0');\n"),
              "");
    inventory("20261210", "05", own("20261210", "INV-ROLAMENTO   ", "5", "50.00"));
    inventory("20261231", "01", own("20261231", "INV-ROLAMENTO   ", "7", "70.00"));
    EfdParameterRecord r = record("01122026", "31122026", "020");
    r.k220.set("0");
    r.k230.set("0");
    EXPECT_EQ(lines(run(r), {"|K100", "|K200"}), (std::vector<std::string>{
                                                   "|K100|01122026|10122026|",
                                                   "|K200|10122026|INV-ROLAMENTO|5,000|0||",
                                                   "|K100|11122026|20122026|",
                                                   "|K100|21122026|31122026|",
                                                   "|K200|31122026|INV-ROLAMENTO|7,000|0||",
                                               }));
}

// Reclassifications: a disqualified origin gives no line but its
// destination is filed; transfers A to B on one day are summed; B to A is
// a line of its own; origin and destination the same item give two lines;
// a transfer outside the period none.
TEST_P(BlocksHK, Reclassifications) {
    std::string sql =
        "DELETE FROM ADMATRIT;\n"
        "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES "
        "('SPK-USO         ', 'Item de uso', 'AT', 'PC  ');\n"
        "INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_TIPO_ITEM, ADCIT_CLASS_FISCAL) "
        "VALUES ('01', 'MATRIZ  ', 'SPK-USO         ', '07', '7604.29.20     ');\n";
    int n = 0;
    const auto transfer = [&](const char* day, const char* from, const char* to, const char* qty) {
        const std::string a = std::to_string(9100 + ++n), b = std::to_string(9200 + n);
        const auto trns = [&](const char* item, const std::string& doc) {
            return "INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, "
                   "ATRNS_DOCUMENTO, ATRNS_NUM_DOCUM, ATRNS_LOCALIZACAO, ATRNS_LOTE, ATRNS_SINAL, ATRNS_QTD_ESTOQUE) "
                   "VALUES ('01', 'MATRIZ  ', '" + std::string(item) + "', '" + day + "', '000000" + doc +
                   "', 'RECLA', '000000" + doc + "', 'ALM01     ', 'LOTE-R         ', '+', " + qty + ");\n";
        };
        sql += trns(from, a) + trns(to, b) +
               "INSERT INTO ADMATRIT (ATRIT_EMPRESA, ATRIT_UNIDADE, ATRIT_COD_ITEM_O, ATRIT_DOCUMENTO_O, "
               "ATRIT_NUM_DOCUM_O, ATRIT_LOCAL_O, ATRIT_LOTE_O, ATRIT_COD_ITEM_D, ATRIT_DOCUMENTO_D, ATRIT_NUM_DOCUM_D, "
               "ATRIT_LOCAL_D, ATRIT_LOTE_D, ATRIT_QTD_ESTOQUE) VALUES ('01', 'MATRIZ  ', '" + from + "', 'RECLA', '000000" +
               a + "', 'ALM01     ', 'LOTE-R         ', '" + to + "', 'RECLA', '000000" + b +
               "', 'ALM01     ', 'LOTE-R         ', " + qty + ");\n";
    };
    const char* A = "SPK-PERFIL-A    ";
    const char* B = "SPK-PERFIL-B    ";
    transfer("20261210", A, B, "2");
    transfer("20261210", A, B, "3");
    transfer("20261210", B, A, "1");
    transfer("20261211", A, A, "4");
    transfer("20261212", "SPK-USO         ", B, "8");
    transfer("20261130", A, B, "9");
    ASSERT_EQ(db->exec(sql), "");
    EfdParameterRecord r = record("01122026", "31122026", "020");
    r.k200.set("0");
    r.k230.set("0");
    const std::string file = run(r);
    EXPECT_EQ(lines(file, {"|K220"}), (std::vector<std::string>{
                                          "|K220|10122026|SPK-PERFIL-A|SPK-PERFIL-B|5,000|5,000|",
                                          "|K220|10122026|SPK-PERFIL-B|SPK-PERFIL-A|1,000|1,000|",
                                          "|K220|11122026|SPK-PERFIL-A|SPK-PERFIL-A|4,000|4,000|",
                                          "|K220|11122026|SPK-PERFIL-A|SPK-PERFIL-A|4,000|4,000|",
                                      }));
    EXPECT_EQ(lines(file, {"|0200|SPK-USO|"}).size(), 0u);
    EXPECT_EQ(lines(file, {"|0200|SPK-PERFIL-B|"}).size(), 1u);
}

// Production orders below layout 016: consumption per unit cut to six
// decimals (the component total when nothing was produced), a reversal
// larger than its posting subtracts, components of type 06 or 99 and zero
// sums give no K235, an order open at the period's end has no DT_FIN_OP;
// one 0210 per produced item and component.
TEST_P(BlocksHK, ProductionOrdersAndTheirConsumption) {
    ASSERT_EQ(db->exec(R"(
DELETE FROM CPRAOPTR WHERE AOPTR_NUM_OP = '0000009891';
DELETE FROM CSTACALO WHERE ACALO_NUM_OP = '0000009891';
INSERT INTO LVFARACD (ARACD_EMPRESA, ARACD_UNIDADE, ARACD_IMPOSTO, ARACD_UF, ARACD_DATA_INI, ARACD_DATA_FIN,
  ARACD_IND_APU) VALUES ('01', 'MATRIZ  ', 'P', 'SP', '20210301', '20210331', '0');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES
  ('SPK-INTERM      ', 'Produto intermediario', 'AT', 'PC  '), ('SPK-OUTRO       ', 'Outros', 'AT', 'PC  ');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_TIPO_ITEM, ADCIT_CLASS_FISCAL) VALUES
  ('01', 'MATRIZ  ', 'SPK-INTERM      ', '06', '7604.29.20     '),
  ('01', 'MATRIZ  ', 'SPK-OUTRO       ', '99', '7604.29.20     ');
INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_TIPO_OP, AOPSF_DATA_INI,
  AOPSF_DATA_EFET, AOPSF_DATA_TER) VALUES
  ('01', 'MATRIZ  ', '0000009901', 'SPK-MANCAL      ', 'P', '20210301', '20210302', '20210310'),
  ('01', 'MATRIZ  ', '0000009902', 'SPK-MANCAL      ', 'P', '20210301', '20210305', '00000000'),
  ('01', 'MATRIZ  ', '0000009903', 'SPK-MANCAL      ', 'P', '20210301', '20210306', '20210415');
INSERT INTO CPRAOPTR (AOPTR_EMPRESA, AOPTR_UNIDADE, AOPTR_NUM_OP, AOPTR_COD_ITEM, AOPTR_DOCUMENTO, AOPTR_NUM_DOCUM,
  AOPTR_LOCALIZACAO, AOPTR_LOTE, AOPTR_DATA_REF, AOPTR_QTD_ESTOQUE) VALUES
  ('01', 'MATRIZ  ', '0000009901', 'SPK-MANCAL      ', 'PRODU', '0000000001', 'ALM01     ', 'L              ', '20210308', 3),
  ('01', 'MATRIZ  ', '0000009903', 'SPK-MANCAL      ', 'PRODU', '0000000002', 'ALM01     ', 'L              ', '20210308', 2),
  ('01', 'MATRIZ  ', '0000009903', 'SPK-MANCAL      ', 'ESTPR', '0000000003', 'ALM01     ', 'L              ', '20210309', -5);
INSERT INTO CSTACALO (ACALO_EMPRESA, ACALO_UNIDADE, ACALO_NUM_OP, ACALO_LISTA, ACALO_LINHA, ACALO_COMPLEMENTO,
  ACALO_DATA, ACALO_COD_ITEM, ACALO_DATA_REF, ACALO_QTD_ESTOQUE) VALUES
  ('01', 'MATRIZ  ', '0000009901', '1', '001', '00', '20210303', 'SPK-BUCHA       ', '20210303', 10),
  ('01', 'MATRIZ  ', '0000009901', '1', '002', '00', '20210303', 'SPK-INTERM      ', '20210303', 4),
  ('01', 'MATRIZ  ', '0000009901', '1', '003', '00', '20210304', 'SPK-OUTRO       ', '20210304', 4),
  ('01', 'MATRIZ  ', '0000009901', '1', '004', '00', '20210304', 'SPK-VEDACAO     ', '20210304', 2),
  ('01', 'MATRIZ  ', '0000009901', '1', '005', '00', '20210305', 'SPK-VEDACAO     ', '20210305', -2),
  ('01', 'MATRIZ  ', '0000009902', '1', '001', '00', '20210306', 'SPK-PARAFUSO    ', '20210306', 7.5);
)"),
              "");
    EfdParameterRecord r = record("01032021", "31032021", "015");
    r.k200.set("0");
    r.k220.set("0");
    const std::string file = run(r);
    EXPECT_EQ(lines(file, {"|K2", "|0210"}), (std::vector<std::string>{
                                                 "|0210|SPK-BUCHA|3,333333|0,0000|",
                                                 "|0210|SPK-PARAFUSO|7,500000|0,0000|",
                                                 "|K230|02032021|10032021|9901|SPK-MANCAL|3,000|",
                                                 "|K235|03032021|SPK-BUCHA|10,000||",
                                                 "|K230|05032021||9902|SPK-MANCAL|0,000|",
                                                 "|K235|06032021|SPK-PARAFUSO|7,500||",
                                                 "|K230|06032021||9903|SPK-MANCAL|3,000|",
                                             }));
    EXPECT_EQ(lines(file, {"|K010"}), std::vector<std::string>{}) << "no K010 below 017";
}

// K010 from layout 017 when the block has data: a 2024 file with a period.
TEST_P(BlocksHK, K010FromLayout017) {
    ASSERT_EQ(db->exec("INSERT INTO LVFARACD (ARACD_EMPRESA, ARACD_UNIDADE, ARACD_IMPOSTO, ARACD_UF, ARACD_DATA_INI, "
                       "ARACD_DATA_FIN, ARACD_IND_APU) VALUES ('01', 'MATRIZ  ', 'P', 'SP', '20240101', '20240131', "
                       "'0'), ('01', 'MATRIZ  ', 'P', 'SP', '20220101', '20220131', '0');\n"),
              "");
    const std::string file = run(record("01012024", "31012024", "018"));
    EXPECT_EQ(lines(file, {"|K", "|9900|K"}),
              (std::vector<std::string>{"|K001|0|", "|K010|1|", "|K100|01012024|31012024|", "|K990|4|",
                                        "|9900|K001|1|", "|9900|K010|1|", "|9900|K100|1|", "|9900|K990|1|"}));
    EXPECT_EQ(lines(run(record("01012022", "31012022", "016")), {"|K010"}), std::vector<std::string>{});
    // No period in a 2023 file: the empty block, without K010.
    EXPECT_EQ(lines(run(record("01012023", "31012023", "017")), {"|K"}),
              (std::vector<std::string>{"|K001|1|", "|K990|2|"}));
}

// A scan whose statement the database refuses ends the run with 01599: the
// earlier file stays as it was, the failure page names the cursor.
TEST_P(BlocksHK, ARefusedScanKeepsTheOldFile) {
    const std::string old = run(record("01122026", "31122026", "020"));
    ASSERT_EQ(db->exec("DROP TABLE ADMATRIT;\n"), "");
    EXPECT_EQ(submit(record("01122026", "31122026", "020")).result.view(), "01599");
    EXPECT_EQ(erp::testing::file_bytes(work_.path() / "efd.txt"), old);
    const std::string page = erp::testing::file_bytes(work_.path() / "print.txt");
    EXPECT_NE(page.find("MENSAGEM 01599"), std::string::npos) << page;
    EXPECT_NE(page.find("ADMATRIT K220"), std::string::npos) << page;
}

ERP_DB_TEST_ON_BOTH_BACKENDS(BlocksHK);

}  // namespace
}  // namespace erp::txb
