// The consumption variance report on a database: which orders and rows it
// reports, how each consumed component meets its structure entry, the
// unallocated entries, the summary per component and the print.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "pgms/SCH/SCHI0003.hpp"
#include "pgms/common/batch_frame.hpp"
#include "routines/CHK/CHK00015.hpp"
#include "routines/SCH/SCHI0003.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/call/program.hpp"
#include "runtime/files/indexed_file.hpp"
#include "tests/outside/tail.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace erp::sch::schi0003_test {
namespace {

using erp::testing::file_bytes;
using erp::testing::TempFolder;

// Orders of company 01, unit MATRIZ:
//   1: PROD-A 01 (made), 10 made. Its structure: COMP-1 00 under sequences
//      010 (10 a unit, scrap 5%) and 020 (2 a unit); COMP-2 01 at 030 (9 a
//      unit); COMP-3 00 at 040 (1 a unit). Served: COMP-1 110 at 010 (two
//      allocations of 60 and 50) and 18 at 020; COMP-2 81 under revision
//      02.
//   2: PROD-B 01 (bought), 5 made: COMP-1 7 at 010.
//   3: PROD-C 00 (made, no structure), 4 made: COMP-1 9 at 010.
//   4: PROD-A 01, 10 made: COMP-1 90 at 010.
//   5: PROD-A 01 with nothing made; an order 1 of another unit.
std::string fixture() {
    return R"SQL(
INSERT INTO GRLATPIT (ATPIT_CLASSE, ATPIT_TIPO) VALUES ('F', 'F'), ('E', 'C');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA, AITCD_CLASSE) VALUES
  ('PROD-A          ', 'CONJUNTO SOLDADO A', 'PC  ', 'F'),
  ('PROD-B          ', 'KIT COMPRADO B', 'PC  ', 'E'),
  ('PROD-C          ', 'SUPORTE C', 'PC  ', 'F'),
  ('COMP-1          ', 'CHAPA DE ACO 2MM', 'KG  ', 'E'),
  ('COMP-2          ', 'PARAFUSO M8', 'PC  ', 'E'),
  ('COMP-3          ', 'ARRUELA 8MM', 'PC  ', 'E');
INSERT INTO ENGAESTE (AESTE_COD_PRODUTO, AESTE_REV_PRODUTO, AESTE_SEQUENCIA, AESTE_COD_COMP, AESTE_REV_COMP, AESTE_QNT_UTIL, AESTE_PORC_REFUGO) VALUES
  ('PROD-A          ', '01', '010', 'COMP-1          ', '00', 10, 5),
  ('PROD-A          ', '01', '020', 'COMP-1          ', '00', 2, 0),
  ('PROD-A          ', '01', '030', 'COMP-2          ', '01', 9, 2.5),
  ('PROD-A          ', '01', '040', 'COMP-3          ', '00', 1, 0);
INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_REVISAO, AOPSF_DATA_INI, AOPSF_DATA_NEC, AOPSF_DATA_TER, AOPSF_QTD_FABRICAD) VALUES
  ('01', 'MATRIZ  ', '0000000001', 'PROD-A          ', '01', '20260105', '20260110', '20260120', 10),
  ('01', 'MATRIZ  ', '0000000002', 'PROD-B          ', '01', '20260205', '20260210', '20260220', 5),
  ('01', 'MATRIZ  ', '0000000003', 'PROD-C          ', '00', '20260305', '20260310', '20260320', 4),
  ('01', 'MATRIZ  ', '0000000004', 'PROD-A          ', '01', '20260405', '20260410', '20260420', 10),
  ('01', 'MATRIZ  ', '0000000005', 'PROD-A          ', '01', '20260405', '20260410', '20260420', 0),
  ('01', 'FILIAL  ', '0000000001', 'PROD-A          ', '01', '20260105', '20260110', '20260120', 10);
INSERT INTO ADMAALOC (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, AALOC_LINHA, AALOC_COMPL, AALOC_COD_ITEM, AALOC_REVISAO, AALOC_SEQ_MONTAGEM, AALOC_QTD_ATENDIDA) VALUES
  ('01', 'MATRIZ  ', '0000000001', 'E', '001', '00', 'COMP-1          ', '00', '010', 60),
  ('01', 'MATRIZ  ', '0000000001', 'E', '001', '01', 'COMP-1          ', '00', '010', 50),
  ('01', 'MATRIZ  ', '0000000001', 'E', '002', '00', 'COMP-1          ', '00', '020', 18),
  ('01', 'MATRIZ  ', '0000000001', 'E', '003', '00', 'COMP-2          ', '02', '030', 81),
  ('01', 'MATRIZ  ', '0000000002', 'E', '001', '00', 'COMP-1          ', '00', '010', 7),
  ('01', 'MATRIZ  ', '0000000003', 'E', '001', '00', 'COMP-1          ', '00', '010', 9),
  ('01', 'MATRIZ  ', '0000000004', 'E', '001', '00', 'COMP-1          ', '00', '010', 90),
  ('01', 'MATRIZ  ', '0000000005', 'E', '001', '00', 'COMP-1          ', '00', '010', 5),
  ('01', 'FILIAL  ', '0000000001', 'E', '001', '00', 'COMP-1          ', '00', '010', 5);
)SQL";
}

// Every order, manufactured products only, the unallocated entries listed.
VarianceParameters made_only() {
    VarianceParameters p;
    p.heading.set("INDUSTRIA DE TESTE S.A.");
    for (Text<1>* f : {&p.order_flag, &p.product_flag, &p.component_flag, &p.start_flag, &p.need_flag, &p.end_flag})
        f->set("0");
    p.unallocated_flag.set("1");
    p.manufactured_only.set("1");
    p.structure_option.set("1");
    return p;
}

using erp::testing::record_of;

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string l = text.substr(at, end - at);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (!l.empty() && l.front() == '\f') l.erase(0, 1);
        out.push_back(l);
        at = end + 1;
    }
    return out;
}

// The printed lines whose columns 12-27 hold `component`.
std::vector<std::string> component_lines(const std::string& text, std::string_view component) {
    const std::string padded = std::string(component) + std::string(16 - component.size(), ' ');
    std::vector<std::string> out;
    for (const std::string& l : lines_of(text))
        if (l.size() >= 27 && l.substr(0, 11) == std::string(11, ' ') && l.compare(11, 16, padded) == 0)
            out.push_back(l);
    return out;
}

std::string cols(const std::string& line, std::size_t from, std::size_t to) {
    return line.size() >= to ? line.substr(from - 1, to - from + 1) : std::string();
}

class VarianceRun : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return fixture(); }

    void SetUp() override {
        DbTest::SetUp();
        setenv("ERP_TEMP_DIR", temp_.path().c_str(), 1);
    }
    void TearDown() override {
        unsetenv("ERP_TEMP_DIR");
        DbTest::TearDown();
    }

    erp::testing::BatchRunItems run(const VarianceParameters& p, std::string print = {}, std::string_view code = "00000") {
        const std::string record = record_of(p);
        ScopedFake clock(routines::STDR0033, [](Args a) {
            text_store(a[0].bytes(), "202612131530000000");
            return 0;
        });
        if (print.empty()) print = (out_.path() / "PLNRVCMO").string();
        return erp::testing::run_batch_program(routines::SCHI0003, {"01", "MATRIZ  "}, *db,
                                               out_.path() / "PLNLVCMO", &record, print, code);
    }

    std::string printed() const { return file_bytes(out_.path() / "PLNRVCMO"); }

    TempFolder out_, temp_;
};

std::filesystem::path golden(std::string_view name) {
    return erp::testing::source_path("tests/pgms/SCH/golden/" + std::string(name));
}

TEST_P(VarianceRun, ComparesEachServedComponentWithItsOwnStructureEntry) {
    const auto r = run(made_only());
    EXPECT_EQ(r.result.view(), "00000");
    const std::string text = printed();
    erp::testing::expect_golden(text, golden("variance_made_only.txt"));
    // Order 2 (a bought product) is skipped whole: not even its order line.
    EXPECT_EQ(text.find("0000000002"), std::string::npos);
    // COMP-1 of order 1 takes sequence 010 (plan 100, scrap 5) and then 020
    // (plan 20); order 3 has no structure; order 4 served 90 of 100 and
    // leaves its entry at 020 unallocated. Then the summary line of the
    // four rows served.
    const auto comp1 = component_lines(text, "COMP-1");
    ASSERT_EQ(comp1.size(), 6u);
    struct Expected {
        const char *planned, *consumed, *variance, *scrap;
    };
    const Expected expected[] = {
        {"     100,000", "     110,000", "  10,00", " 5,0"},
        {"      20,000", "      18,000", " -10,00", " 0,0"},
        {"       0,000", "       9,000", "       ", " 0,0"},
        {"     100,000", "      90,000", " -10,00", " 5,0"},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cols(comp1[i], 88, 99), expected[i].planned);
        EXPECT_EQ(cols(comp1[i], 101, 112), expected[i].consumed);
        EXPECT_EQ(cols(comp1[i], 114, 117), "KG  ");
        EXPECT_EQ(cols(comp1[i], 120, 126), expected[i].variance);
        EXPECT_EQ(cols(comp1[i], 129, 132), expected[i].scrap);
    }
    EXPECT_EQ(cols(comp1[4], 88, 99), "      20,000");
    EXPECT_EQ(cols(comp1[4], 101, 112), "       0,000");
    // The summary: 220 planned, 227 consumed, 3,18%.
    EXPECT_EQ(cols(comp1[5], 88, 100), "      220,000");
    EXPECT_EQ(cols(comp1[5], 102, 114), "      227,000");
    EXPECT_EQ(cols(comp1[5], 122, 128), "   3,18");
    // COMP-2 served under revision 02 finds no plan, and its entry (revision
    // 01) is listed as unallocated with COMP-3 (in order 4 too); the
    // summary holds what was served, never the unallocated entries.
    const auto comp2 = component_lines(text, "COMP-2");
    ASSERT_EQ(comp2.size(), 4u);
    EXPECT_EQ(cols(comp2[0], 29, 30), "02");
    EXPECT_EQ(cols(comp2[0], 88, 99), "       0,000");
    EXPECT_EQ(cols(comp2[0], 120, 126), "       ");
    EXPECT_EQ(cols(comp2[1], 29, 30), "01");
    EXPECT_EQ(cols(comp2[1], 88, 99), "      90,000");
    EXPECT_EQ(cols(comp2[1], 101, 112), "       0,000");
    EXPECT_EQ(cols(comp2[1], 120, 126), "   0,00");
    EXPECT_EQ(cols(comp2[1], 129, 132), " 2,5");
    EXPECT_EQ(cols(comp2[3], 88, 100), "        0,000");
    EXPECT_EQ(cols(comp2[3], 102, 114), "       81,000");
    EXPECT_EQ(component_lines(text, "COMP-3").size(), 2u);
}

TEST_P(VarianceRun, EveryOrderWithoutTheUnallocatedListAndABlankRecord) {
    VarianceParameters p = made_only();
    p.manufactured_only.set("0");
    p.unallocated_flag.set("0");
    run(p);
    const std::string text = printed();
    erp::testing::expect_golden(text, golden("variance_all_orders.txt"));
    EXPECT_NE(text.find("0000000002 PROD-B"), std::string::npos);
    EXPECT_EQ(text.find("COMPONENTES DA ESTRUTURA NAO ALOCADOS"), std::string::npos);
    EXPECT_EQ(component_lines(text, "COMP-3").size(), 0u);

    // A record of its heading alone (flags neither "0" nor "1") filters
    // nothing out, and every order is reported (the manufactured-only flag
    // is not "0", so only made products, as with "1" but without the
    // title's suffix). A wholly blank record selects nothing (01442).
    VarianceParameters blank;
    run(blank);
    EXPECT_EQ(printed().find("PROD-A"), std::string::npos);
    VarianceParameters heading_only;
    heading_only.heading.set("VARIACAO DE CONSUMO");
    run(heading_only);
    const std::string all = printed();
    EXPECT_NE(all.find("0000000001 PROD-A"), std::string::npos);
    EXPECT_NE(all.find("0000000004 PROD-A"), std::string::npos);
    EXPECT_EQ(all.find("FABRICADOS"), std::string::npos);
}

TEST_P(VarianceRun, RangesSelectAndShowTheirBounds) {
    // Nothing selected: the heading and the empty-run line, no summary; the
    // unused ranges show their open ends.
    VarianceParameters p = made_only();
    p.order_flag.set("1");
    p.first_order.set("0000000100");
    p.last_order.set("0000000200");
    auto r = run(p);
    EXPECT_EQ(r.result.view(), "00000");
    const std::string empty = printed();
    erp::testing::expect_golden(empty, golden("variance_empty_run.txt"));
    const auto lines = lines_of(empty);
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(cols(lines[4], 28, 37), "0000000200");
    EXPECT_EQ(cols(lines[4], 54, 69), std::string(16, 'Z'));
    EXPECT_EQ(cols(lines[4], 81, 82), "ZZ");
    EXPECT_EQ(cols(lines[4], 102, 117), std::string(16, 'Z'));
    for (std::size_t col : {28, 54, 81}) EXPECT_EQ(cols(lines[6], col, col + 9), "99/99/9999");
    EXPECT_EQ(lines[11], "* * * * *   NAO HAVIA REGISTROS A IMPRIMIR   * * * * *");
    EXPECT_EQ(empty.find("RESUMO"), std::string::npos);

    // Products from PROD-A 02 to PROD-C 00: the statement asks for the
    // products, the fetch drops PROD-A 01.
    p = made_only();
    p.product_flag.set("1");
    p.first_product.set("PROD-A");
    p.first_revision.set("02");
    p.last_product.set("PROD-C");
    p.last_revision.set("00");
    run(p);
    std::string text = printed();
    EXPECT_EQ(text.find("0000000001"), std::string::npos);
    EXPECT_NE(text.find("0000000003 PROD-C"), std::string::npos);

    // One component, an end-date range: order 4 only, COMP-2 only in its
    // unallocated list.
    p = made_only();
    p.component_flag.set("1");
    p.first_component.set("COMP-1");
    p.last_component.set("COMP-1");
    p.end_flag.set("1");
    p.first_end.set("01042026");
    p.last_end.set("30042026");
    run(p);
    text = printed();
    EXPECT_NE(text.find("0000000004 PROD-A"), std::string::npos);
    EXPECT_EQ(text.find("0000000001 PROD-A"), std::string::npos);
    EXPECT_EQ(component_lines(text, "COMP-2").size(), 1u);

    // A date the statement cannot hold: refused with 254, the empty page.
    p = made_only();
    p.start_flag.set("1");
    p.first_start.set("01/01/26");
    r = run(p);
    EXPECT_EQ(r.result.view(), "00254");
    EXPECT_NE(printed().find("NAO HAVIA REGISTROS A IMPRIMIR"), std::string::npos);

    // A code set by the caller skips the query.
    p = made_only();
    p.order_flag.set("1");
    p.first_order.set("0000000001");
    p.last_order.set("0000000200");
    r = run(p, {}, "00003");
    EXPECT_EQ(r.result.view(), "00003");
    std::string skipped = printed();
    skipped.replace(skipped.find("0000000001"), 10, "0000000100");
    EXPECT_EQ(skipped, empty);
}

TEST_P(VarianceRun, LongOrdersRepeatTheirOrderLineAndLpEjects) {
    // Order 1 with 60 components more, each served once under its own
    // sequence: the order runs over two pages, the second starting with
    // the heading and the order line again.
    std::string sql;
    for (int i = 1; i <= 60; ++i) {
        char row[512];
        std::snprintf(row, sizeof row,
                      "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('X-%03d', "
                      "'ITEM %03d', 'UN  ');\n"
                      "INSERT INTO ADMAALOC (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, AALOC_LINHA, "
                      "AALOC_COMPL, AALOC_COD_ITEM, AALOC_REVISAO, AALOC_SEQ_MONTAGEM, AALOC_QTD_ATENDIDA) VALUES "
                      "('01', 'MATRIZ  ', '0000000001', 'X', '%03d', '00', 'X-%03d', '00', '%03d', 1);\n",
                      i, i, i, i, 100 + i);
        sql += row;
    }
    ASSERT_EQ(db->exec(sql), "");
    run(made_only());
    const std::string text = printed();
    erp::testing::expect_golden(text, golden("variance_long_order.txt"));
    const auto lines = lines_of(text);
    // Page 2 begins after 56 lines with the heading; its line 12 is the
    // order line again.
    std::size_t page2 = 0;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].rfind("SCHI0003", 0) == 0) {
            page2 = i;
            break;
        }
    ASSERT_GT(page2, 0u);
    EXPECT_EQ(cols(lines[page2], 129, 132), "0002");
    EXPECT_EQ(lines[page2 + 11].substr(0, 17), "0000000001 PROD-A");

    const std::filesystem::path spooled = out_.path() / "impresso";
    setenv("ERP_PRINTER_COMMAND", ("sh -c 'cat > " + spooled.string() + "'").c_str(), 1);
    const auto r = run(made_only(), ":LP:");
    unsetenv("ERP_PRINTER_COMMAND");
    EXPECT_EQ(r.result.view(), "00000");
    EXPECT_EQ(file_bytes(spooled), text + "\f\n");
}

TEST_P(VarianceRun, TheSummaryAddsUpPastTheComponentsHeldInMemory) {
    // Order 1 serves 1,001 components more, so the last ones of the run go
    // to the work file row by row; order 4 serves the last of them again.
    std::string sql;
    for (int i = 1; i <= 1001; ++i) {
        char row[512];
        std::snprintf(row, sizeof row,
                      "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) VALUES ('X-%04d', "
                      "'ITEM %04d', 'UN  ');\n"
                      "INSERT INTO ADMAALOC (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, AALOC_LINHA, "
                      "AALOC_COMPL, AALOC_COD_ITEM, AALOC_REVISAO, AALOC_SEQ_MONTAGEM, AALOC_QTD_ATENDIDA) VALUES "
                      "('01', 'MATRIZ  ', '0000000001', 'X', '%03d', '%02d', 'X-%04d', '00', '500', 1);\n",
                      i, i, i % 1000, i / 1000, i);
        sql += row;
    }
    sql += "INSERT INTO ADMAALOC (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, AALOC_LINHA, AALOC_COMPL, "
           "AALOC_COD_ITEM, AALOC_REVISAO, AALOC_SEQ_MONTAGEM, AALOC_QTD_ATENDIDA) VALUES ('01', 'MATRIZ  ', "
           "'0000000004', 'X', '001', '00', 'X-1001', '00', '500', 2);\n";
    ASSERT_EQ(db->exec(sql), "");
    VarianceParameters p = made_only();
    p.unallocated_flag.set("0");
    const auto r = run(p);
    EXPECT_EQ(r.result.view(), "00000");
    const std::string text = printed();
    const auto last = component_lines(text, "X-1001");
    ASSERT_EQ(last.size(), 3u);  // orders 1 and 4, then the summary
    EXPECT_EQ(cols(last[2], 102, 114), "        3,000");
    const auto first = component_lines(text, "X-0001");
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(cols(first[1], 102, 114), "        1,000");
    // The summary in code order: COMP-1, COMP-2, then X-0001 to X-1001.
    const std::size_t summary = text.find("RESUMO DA VARIACAO");
    ASSERT_NE(summary, std::string::npos);
    std::vector<std::string> order;
    for (const std::string& l : lines_of(text.substr(summary)))
        if (l.size() > 27 && l.substr(0, 11) == std::string(11, ' ') && l[11] != ' ' && l.substr(11, 10) != "COMPONENTE")
            order.push_back(l.substr(11, 16));
    ASSERT_EQ(order.size(), 1003u);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

TEST_P(VarianceRun, EachOrderGetsThePlanOfItsOwnQuantityAndACutStructureStaysReported) {
    // Order 6 makes PROD-A 01 in 20 (plans twice those of orders 1 and 4,
    // which make 10 each); PROD-D 01 has 501 structure lines, made by
    // orders 7 and 8 in the same quantity.
    std::string sql =
        "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA, AITCD_CLASSE) VALUES "
        "('PROD-D          ', 'PAINEL D', 'PC  ', 'F');\n"
        "INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_REVISAO, "
        "AOPSF_DATA_INI, AOPSF_DATA_NEC, AOPSF_DATA_TER, AOPSF_QTD_FABRICAD) VALUES "
        "('01', 'MATRIZ  ', '0000000006', 'PROD-A          ', '01', '20260505', '20260510', '20260520', 20), "
        "('01', 'MATRIZ  ', '0000000007', 'PROD-D          ', '01', '20260505', '20260510', '20260520', 2), "
        "('01', 'MATRIZ  ', '0000000008', 'PROD-D          ', '01', '20260505', '20260510', '20260520', 2);\n"
        "INSERT INTO ADMAALOC (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, AALOC_LINHA, AALOC_COMPL, "
        "AALOC_COD_ITEM, AALOC_REVISAO, AALOC_SEQ_MONTAGEM, AALOC_QTD_ATENDIDA) VALUES "
        "('01', 'MATRIZ  ', '0000000006', 'E', '001', '00', 'COMP-1          ', '00', '010', 210), "
        "('01', 'MATRIZ  ', '0000000007', 'E', '001', '00', 'COMP-3          ', '00', '001', 3), "
        "('01', 'MATRIZ  ', '0000000008', 'E', '001', '00', 'COMP-3          ', '00', '001', 4);\n";
    for (int i = 1; i <= 501; ++i) {
        char row[256];
        std::snprintf(row, sizeof row,
                      "INSERT INTO ENGAESTE (AESTE_COD_PRODUTO, AESTE_REV_PRODUTO, AESTE_SEQUENCIA, AESTE_COD_COMP, "
                      "AESTE_REV_COMP, AESTE_QNT_UTIL, AESTE_PORC_REFUGO) VALUES ('PROD-D          ', '01', "
                      "'%03d', '%s', '00', 1.5, 0);\n",
                      i % 1000, i == 1 ? "COMP-3          " : ("X-" + std::to_string(i)).c_str());
        sql += row;
    }
    ASSERT_EQ(db->exec(sql), "");
    VarianceParameters p = made_only();
    p.unallocated_flag.set("0");
    const auto r = run(p);
    // The 500 lines the table holds are reported, and the cut is the run's
    // answer, though order 8 reuses what order 7 read.
    EXPECT_EQ(r.result.view(), "00597");
    const auto comp1 = component_lines(printed(), "COMP-1");
    ASSERT_EQ(comp1.size(), 6u);  // orders 1 (twice), 3, 4 and 6, then the summary
    EXPECT_EQ(cols(comp1[0], 88, 99), "     100,000");
    EXPECT_EQ(cols(comp1[3], 88, 99), "     100,000");
    EXPECT_EQ(cols(comp1[4], 88, 99), "     200,000");
    EXPECT_EQ(cols(comp1[4], 120, 126), "   5,00");
    const auto comp3 = component_lines(printed(), "COMP-3");
    ASSERT_EQ(comp3.size(), 3u);  // orders 7 and 8, then the summary
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(cols(comp3[i], 88, 99), "       3,000") << i;
    EXPECT_EQ(cols(comp3[0], 120, 126), "   0,00");
    EXPECT_EQ(cols(comp3[1], 120, 126), "  33,33");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(VarianceRun);

// CHK00015 on the fixture's structures: the entries for a quantity, the
// rest of the table cleared, and the table's limit.
class StructureReader : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return fixture(); }

    struct Answer {
        std::size_t count = 0;
        std::string result;
    };
    Answer read(std::string_view product, std::string_view revision, std::string_view made) {
        erp::testing::Tail tail(ctx());
        Text<16> p(product);
        Text<2> rev(revision);
        Num<8, 3> quantity;
        quantity.set(Decimal::parse(made));
        Num<3> count;
        Text<1> option("1"), n("N");
        Text<15> user("TESTE");
        Text<5> result("99999");
        ArgView area{reinterpret_cast<char*>(&table), sizeof table};
        call(routines::CHK00015, p, rev, quantity, count, area, option, n, n, n, n, n, user, result,
             tail.company, tail.unit, tail.type, tail.env, tail.conn);
        return {static_cast<std::size_t>(count.value().to_int64()), result.str()};
    }

    StructureTable table;
};

TEST_P(StructureReader, GivesTheEntriesForTheQuantityAndClearsTheRest) {
    ASSERT_EQ(db->exec("INSERT INTO ENGAESTE (AESTE_COD_PRODUTO, AESTE_REV_PRODUTO, AESTE_SEQUENCIA, AESTE_COD_COMP, "
                       "AESTE_REV_COMP, AESTE_QNT_UTIL, AESTE_PORC_REFUGO) VALUES ('PROD-A          ', '01', '050', "
                       "'SEM-CADASTRO    ', '00', 0.3333333333, 12.5);\n"),
              "");
    struct Entry {
        const char *sequence, *component, *revision, *unit, *description, *planned, *scrap;
    };
    struct Case {
        const char *product, *revision, *made;
        std::vector<Entry> entries;
    };
    const Case cases[] = {
        {"PROD-A",
         "01",
         "10",
         {{"010", "COMP-1", "00", "KG", "CHAPA DE ACO 2MM", "100.000", "5.00"},
          {"020", "COMP-1", "00", "KG", "CHAPA DE ACO 2MM", "20.000", "0.00"},
          {"030", "COMP-2", "01", "PC", "PARAFUSO M8", "90.000", "2.50"},
          {"040", "COMP-3", "00", "PC", "ARRUELA 8MM", "10.000", "0.00"},
          // A component the item register does not know: no unit, no
          // description; the plan cut to three decimals.
          {"050", "SEM-CADASTRO", "00", "", "", "3.333", "12.50"}}},
        {"PROD-A",
         "01",
         "2.5",
         {{"010", "COMP-1", "00", "KG", "CHAPA DE ACO 2MM", "25.000", "5.00"},
          {"020", "COMP-1", "00", "KG", "CHAPA DE ACO 2MM", "5.000", "0.00"},
          {"030", "COMP-2", "01", "PC", "PARAFUSO M8", "22.500", "2.50"},
          {"040", "COMP-3", "00", "PC", "ARRUELA 8MM", "2.500", "0.00"},
          {"050", "SEM-CADASTRO", "00", "", "", "0.833", "12.50"}}},
        {"PROD-A", "02", "10", {}},  // another revision: no structure
        {"PROD-C", "00", "4", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.product) + " " + c.revision + " " + c.made);
        std::memset(static_cast<void*>(&table), 'X', sizeof table);
        const Answer a = read(c.product, c.revision, c.made);
        EXPECT_EQ(a.result, "00000");
        ASSERT_EQ(a.count, c.entries.size());
        for (std::size_t i = 0; i < a.count; ++i) {
            const StructureEntry& e = table.entry[i];
            const Entry& x = c.entries[i];
            StructureEntry expected;
            expected.sequence.set(x.sequence);
            expected.component.set(x.component);
            expected.revision.set(x.revision);
            expected.unit.set(x.unit);
            expected.description.set(x.description);
            expected.planned.set(Decimal::parse(x.planned));
            expected.scrap.set(Decimal::parse(x.scrap));
            EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(&e), sizeof e),
                      std::string_view(reinterpret_cast<const char*>(&expected), sizeof expected))
                << i;
        }
        const StructureEntry cleared;
        for (std::size_t i = a.count; i < kStructureEntries; ++i)
            ASSERT_EQ(std::memcmp(&table.entry[i], &cleared, sizeof cleared), 0) << i;
    }
}

TEST_P(StructureReader, AStructureLongerThanTheTableFillsItAndSaysSo) {
    std::string sql;
    for (int i = 1; i <= 501; ++i) {
        char row[256];
        std::snprintf(row, sizeof row,
                      "INSERT INTO ENGAESTE (AESTE_COD_PRODUTO, AESTE_REV_PRODUTO, AESTE_SEQUENCIA, AESTE_COD_COMP, "
                      "AESTE_REV_COMP, AESTE_QNT_UTIL, AESTE_PORC_REFUGO) VALUES ('PROD-D          ', '01', "
                      "'%03d', 'X-%04d', '00', 2, 0);\n",
                      i % 1000, i);
        sql += row;
    }
    ASSERT_EQ(db->exec(sql), "");
    const Answer a = read("PROD-D", "01", "1");
    EXPECT_EQ(a.result, "00597");
    EXPECT_EQ(a.count, kStructureEntries);
    EXPECT_EQ(table.entry[499].component.view(), "X-0500          ");
    EXPECT_EQ(table.entry[499].planned.value().str(), "2.000");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(StructureReader);

// The demo: its parameter file reports the demo orders 9801 to 9899.
class VarianceDemo : public VarianceRun {
protected:
    std::string fixture_sql() const override { return erp::testing::demo_sql(); }
};

TEST_P(VarianceDemo, TheDemoParameterFileReportsTheDemoOrders) {
    std::string record = file_bytes(erp::testing::source_path("schema/demo/sch/PLNLVCMO"));
    ASSERT_EQ(record.size(), sizeof(VarianceParameters) + 1);
    VarianceParameters p;
    std::memcpy(&p, record.data(), sizeof p);
    std::vector<std::string> shown;
    pgms::batch_progress_observer() = [&](const pgms::BatchProgress& b) { shown.push_back(std::string(b.item)); };
    const auto r = run(p);
    pgms::batch_progress_observer() = nullptr;
    EXPECT_EQ(r.result.view(), "00000");
    EXPECT_EQ(shown, (std::vector<std::string>{"CONSUMOS DAS OPS", "OP 0000009801", "OP 0000009802", "OP 0000009803",
                                               "OPS LIDAS: 3  CONSUMOS: 7", "RESUMO"}));
    erp::testing::expect_golden(printed(), golden("variance_demo.txt"));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(VarianceDemo);

// The statement's pieces, and the variance column.
TEST(VarianceStatement, PiecesFollowTheFlags) {
    VarianceParameters p = made_only();
    Text<2> company("01");
    Text<8> unit("MATRIZ");
    std::string s = consumption_statement(p, company.bytes(), unit.bytes()).str();
    EXPECT_NE(s.find("WHERE AOPSF_EMPRESA = '01' AND AOPSF_UNIDADE = 'MATRIZ  ' AND AOPSF_QTD_FABRICAD <> 0 AND "),
              std::string::npos);
    EXPECT_NE(s.find("AALOC_NUM_OP = AOPSF_NUM_OP AND AITCD_COD_ITEM = AALOC_COD_ITEM GROUP BY"), std::string::npos);

    struct Case {
        const char *first_product, *last_product, *first_revision, *last_revision, *piece;
    };
    const Case cases[] = {
        {"P1", "P1", "01", "01", " AOPSF_COD_ITEM = 'P1              ' AND AOPSF_REVISAO = '01' AND "},
        {"P1", "P1", "01", "03",
         " AOPSF_COD_ITEM = 'P1              ' AND AOPSF_REVISAO >= '01' AND AOPSF_REVISAO <= '03' AND "},
        {"P1", "P2", "01", "01",
         " AOPSF_COD_ITEM >= 'P1              ' AND AOPSF_COD_ITEM <= 'P2              ' AND AOPSF_QTD"},
    };
    for (const Case& c : cases) {
        p.product_flag.set("1");
        p.first_product.set(c.first_product);
        p.last_product.set(c.last_product);
        p.first_revision.set(c.first_revision);
        p.last_revision.set(c.last_revision);
        s = consumption_statement(p, company.bytes(), unit.bytes()).str();
        EXPECT_NE(s.find(c.piece), std::string::npos) << s;
    }
    p = made_only();
    p.need_flag.set("1");
    p.first_need.set("01022026");
    p.last_need.set("01022026");
    s = consumption_statement(p, company.bytes(), unit.bytes()).str();
    EXPECT_NE(s.find(" AOPSF_DATA_NEC = '20260201' AND "), std::string::npos);
    p.order_flag.set("1");
    p.first_order.set("0000000001");
    p.last_order.set("0000000009");
    s = consumption_statement(p, company.bytes(), unit.bytes()).str();
    EXPECT_NE(s.find(" AOPSF_NUM_OP >= '0000000001' AND AOPSF_NUM_OP <= '0000000009' AND "), std::string::npos);
    EXPECT_LT(s.find("AOPSF_NUM_OP >="), s.find("AOPSF_DATA_NEC ="));
}

TEST(VarianceStatement, VarianceColumn) {
    struct Case {
        const char *consumed, *planned, *shown;
    };
    const Case cases[] = {
        {"110", "100", "  10,00"},  {"90", "100", " -10,00"},  {"100", "100", "   0,00"},
        {"1", "3", " -66,67"},      {"2", "3", " -33,33"},     {"7", "0", "       "},
        {"1099.99", "100", " 999,99"}, {"1100", "100", "*******"}, {"0", "100", "-100,00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(variance_column(Decimal::parse(c.consumed), Decimal::parse(c.planned)), c.shown)
            << c.consumed << "/" << c.planned;
}

}  // namespace
}  // namespace erp::sch
