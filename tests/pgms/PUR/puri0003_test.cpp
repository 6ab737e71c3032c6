// The import data report PURI0003 on the purchasing batch frame: the
// statement for the filters, the three breaks with their totals, captions
// that hide expenses, pages, the empty run, the printer and a caption
// routine that answers a code, on both back ends. Prints are golden files.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "routines/CHK/CHK00136.hpp"
#include "routines/PUR/PURI0003.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/testdb.hpp"

namespace erp::pur {
std::string puri0003_statement(std::string_view record, std::string_view company, std::string_view unit);
}

namespace erp::pur::puri0003_test {
namespace {

namespace fs = std::filesystem;
using erp::testing::file_bytes;

const fs::path kGolden = fs::path(ERP_PUR_GOLDEN_DIR) / "puri0003";
constexpr std::string_view kDll = routines::PURI0003;

// The 129-character run-parameter record.
struct Filters {
    std::string order = " ", order_from, order_to;
    std::string supplier = " ", supplier_from, supplier_to;
    std::string date = " ", date_from, date_to;
};

std::string record_of(const Filters& f) {
    return fmt::format("{:<80.80}{:1.1}{:<10.10}{:<10.10}{:1.1}{:<5.5}{:<5.5}{:1.1}{:<8.8}{:<8.8}",
                       "IMPORTADORA DE TESTE", f.order, f.order_from, f.order_to, f.supplier, f.supplier_from,
                       f.supplier_to, f.date, f.date_from, f.date_to);
}

TEST(Puri0003Statement, FiltersOffEqualAndRange) {
    Filters off;
    Filters equal;
    equal.order = equal.supplier = equal.date = "1";
    equal.order_from = equal.order_to = "0000000801";
    equal.supplier_from = equal.supplier_to = "00410";
    equal.date_from = equal.date_to = "10012025";
    Filters range = equal;
    range.order_to = "0000000899";
    range.supplier_to = "00499";
    range.date_to = "31122025";
    std::string all;
    for (const Filters* f : {&off, &equal, &range}) all += puri0003_statement(record_of(*f), "01", "MATRIZ  ") + "\n";
    erp::testing::expect_golden(all, kGolden / "statements.sql");

    const std::string s_range = puri0003_statement(record_of(range), "01", "MATRIZ  ");
    EXPECT_NE(s_range.find(" AOCCD_DATA_EMISSAO >= '20250110' AND AOCCD_DATA_EMISSAO <= '20251231' AND "),
              std::string::npos);
    EXPECT_NE(s_range.find("AOCDI_TIPO_OC = 'I' AND  AOCDI_OC >= '0000000801' AND AOCDI_OC <= '0000000899' AND "),
              std::string::npos);
    // Equality is on the whole field: "801" is not "0000000801".
    Filters partly = equal;
    partly.order_from = "801";
    EXPECT_NE(puri0003_statement(record_of(partly), "01", "MATRIZ  ")
                  .find(" AOCDI_OC >= '801       ' AND AOCDI_OC <= '0000000801' AND "),
              std::string::npos);
}

TEST(Puri0003Statement, AQuoteInABoundStaysData) {
    Filters f;
    f.supplier = "1";
    f.supplier_from = f.supplier_to = "0'1";
    f.order = "1";
    f.order_from = "1' OR '1";
    f.order_to = "9";
    const std::string s = puri0003_statement(record_of(f), "01", "MATRIZ  ");
    EXPECT_NE(s.find(" AOCCD_FORN = '0''1  ' AND "), std::string::npos) << s;
    EXPECT_NE(s.find(" AOCDI_OC >= '1'' OR ''1  ' AND AOCDI_OC <= '9         ' AND "), std::string::npos) << s;
    // A supplier range whose doubled quotes pass the piece's 53 characters
    // is refused, never cut.
    Filters quotes;
    quotes.supplier = "1";
    quotes.supplier_from = "0'''1";
    quotes.supplier_to = "9'''9";
    EXPECT_EQ(puri0003_statement(record_of(quotes), "01", "MATRIZ  "), "");
}

// ---------------------------------------------------------------- runs

constexpr std::string_view kRows = R"(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL) VALUES
  ('F', '00410', '012345678000190', '00000000000', 'J', 'Hamburg Maschinen Import Ltda'),
  ('F', '00420', '000000000000000', '12345678909', 'F', 'Helena Martins');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES
  ('ROLAMENTO-6205  ', 'Rolamento rigido de esferas 6205', 'AT', 'PC  '),
  ('CHAPA-INOX-3MM  ', 'Chapa de aco inox 304 3 mm', 'AT', 'KG  ');
INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, AOCCD_FORN,
  AOCCD_DATA_EMISSAO) VALUES
  ('01', 'MATRIZ  ', 'I', '0000000801', 'F', '00410', '20250110'),
  ('01', 'MATRIZ  ', 'I', '0000000802', 'F', '00420', '20250205'),
  ('01', 'MATRIZ  ', 'N', '0000000803', 'F', '00410', '20250110'),
  ('02', 'MATRIZ  ', 'I', '0000000804', 'F', '00410', '20250110');
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM) VALUES
  ('01', 'MATRIZ  ', 'I', '0000000801', '01', 'ROLAMENTO-6205  '),
  ('01', 'MATRIZ  ', 'I', '0000000801', '02', 'CHAPA-INOX-3MM  '),
  ('01', 'MATRIZ  ', 'I', '0000000802', '01', 'CHAPA-INOX-3MM  '),
  ('01', 'MATRIZ  ', 'N', '0000000803', '01', 'ROLAMENTO-6205  '),
  ('02', 'MATRIZ  ', 'I', '0000000804', '01', 'ROLAMENTO-6205  ');
)";

// An installment with its import data: order type and number, line,
// installment, quantity, guide value and expenses 1-16.
struct Installment {
    std::string type, order, line, installment;
    std::string quantity, guide;
    std::vector<std::string> expenses;
};

std::string installment_rows(const std::vector<Installment>& rows, std::string_view company = "01") {
    std::string sql;
    for (const Installment& i : rows) {
        sql += fmt::format(
            "INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, "
            "AOCPC_PARCELA, AOCPC_QNT_ENC) VALUES ('{}', 'MATRIZ  ', '{}', '{}', '{}', '{}', {});\n",
            company, i.type, i.order, i.line, i.installment, i.quantity);
        std::string cols, values;
        for (std::size_t e = 0; e < 16; ++e) {
            cols += fmt::format(", AOCDI_VLR_DESP_{:02}", e + 1);
            values += ", " + (e < i.expenses.size() ? i.expenses[e] : std::string("0"));
        }
        sql += fmt::format(
            "INSERT INTO SUPAOCDI (AOCDI_EMPRESA, AOCDI_UNIDADE, AOCDI_TIPO_OC, AOCDI_OC, AOCDI_LINHA_OC, "
            "AOCDI_PARCELA, AOCDI_NUM_GUIA, AOCDI_DATA_VENCIM, AOCDI_DATA_REMESSA, AOCDI_DATA_PERD, AOCDI_DATA_EMB, "
            "AOCDI_VALOR_GUIA, AOCDI_DESPACHANTE, AOCDI_LOCAL_EMB, AOCDI_LOCAL_ARM{}) VALUES ('{}', 'MATRIZ  ', '{}', "
            "'{}', '{}', '{}', 'DI-{}-{}-{}', '20250301', '20250201', '00000000', '20250210', {}, 'COMEX', "
            "'Hamburgo', 'Porto de Santos'{});\n",
            cols, company, i.type, i.order, i.line, i.installment, i.order.substr(7), i.line, i.installment, i.guide, values);
    }
    return sql;
}

// The orders of the fixture: 801 of two lines and three installments, 802
// of one, 803 of another type, 804 of another company.
const std::vector<Installment> kInstallments = {
    {"I", "0000000801", "01", "01", "1500", "38250.00",
     {"1850.00", "420.00", "96.50", "0", "0", "0", "0", "0", "12.34", "0", "0", "0", "0", "0", "0", "7.77"}},
    {"I", "0000000801", "01", "02", "250.5", "8765432109.87", {"0.01", "0", "1.05"}},
    {"I", "0000000801", "02", "01", "12.125", "1250.75", {"100", "0", "3.5", "0", "0", "0", "0", "0", "1"}},
    {"I", "0000000802", "01", "01", "3", "640.00", {"15"}},
    {"N", "0000000803", "01", "01", "1", "111.11", {"1"}},
};

class Puri0003Run : public erp::testing::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        if (!db || !db->ok()) return;
        ASSERT_EQ(db->exec(std::string(kRows)), "");
    }

    erp::testing::BatchRunItems run(const Filters& f = {}, const std::string& print = "") {
        const std::string rec = record_of(f);
        return erp::testing::run_batch_program(kDll, {"01", "MATRIZ  ", "OPERADOR"}, *db, tmp / "SUPLDIOC", &rec,
                                               print.empty() ? (tmp / "i.txt").string() : print);
    }

    // Blanks the captions of the listed expenses.
    void blank_captions(std::initializer_list<int> expenses) {
        for (int e : expenses)
            ASSERT_EQ(db->exec(fmt::format("UPDATE SUPADIMP SET ADIMP_NOME = ' ' WHERE ADIMP_DESPESA = '{:02}';", e)),
                      "");
    }

    erp::testing::TempFolder tmp;
    // The server's clock: 12 March 2025, 14.05.
    ScopedFake clock_{routines::STDR0033, [](Args a) {
                          text_store(a[0].bytes(), "202503121405000000");
                          return 0;
                      }};
};

TEST_P(Puri0003Run, PrintsEveryImportOrderOfTheCompanyWithItsLinesInstallmentsAndTotals) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    ASSERT_EQ(db->exec(installment_rows(kInstallments) +
                       installment_rows({{"I", "0000000804", "01", "01", "1", "1", {}}}, "02")),
              "");
    blank_captions({3});  // its values (96,50, 1,05, 3,50) print nowhere
    const auto r = run();
    EXPECT_EQ(r.result.view(), "00000");
    const std::string print = file_bytes(tmp / "i.txt");
    erp::testing::expect_golden(print, kGolden / "all-orders.txt");
    EXPECT_EQ(print.find("0000000803"), std::string::npos);
    EXPECT_EQ(print.find("0000000804"), std::string::npos);
    EXPECT_NE(print.find("12.345.678/0001-90"), std::string::npos);
    EXPECT_NE(print.find("123.456.789-09"), std::string::npos);
    EXPECT_FALSE(fs::exists(tmp / "SUPLDIOC"));
}

TEST_P(Puri0003Run, WithoutCaptionsNineToSixteenTheThirdLinesNeverPrintAndAPageHoldsOneMoreLine) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    // One order line of 30 installments: 3 lines each with all captions, 2
    // without captions 9 to 16.
    std::vector<Installment> many;
    for (int i = 1; i <= 30; ++i)
        many.push_back({"I", "0000000801", "01", fmt::format("{:02}", i), "10", "100.00",
                        {"1", "0", "0", "0", "0", "0", "0", "0", "2"}});
    ASSERT_EQ(db->exec(installment_rows(many)), "");
    const auto lines_on_page_1 = [](const std::string& print) {
        const std::size_t ff = print.find('\f');
        return std::count(print.begin(), print.begin() + static_cast<long>(ff), '\n');
    };
    EXPECT_EQ(run().result.view(), "00000");
    const std::string full = file_bytes(tmp / "i.txt");
    erp::testing::expect_golden(full, kGolden / "pages.txt");
    blank_captions({9, 10, 11, 12, 13, 14, 15, 16});
    EXPECT_EQ(run().result.view(), "00000");
    const std::string short_print = file_bytes(tmp / "i.txt");
    erp::testing::expect_golden(short_print, kGolden / "pages-eight-captions.txt");
    EXPECT_EQ(short_print.find("DESPESA 09"), std::string::npos);
    // Page 1: 13 heading lines (14 counted), then blocks while the count is
    // at most 55: 14 installments of 3 lines; without the second caption
    // line 12 heading lines (13 counted) and 21 installments of 2.
    EXPECT_EQ(lines_on_page_1(full), 13 + 2 + 14 * 3);
    EXPECT_EQ(lines_on_page_1(short_print), 12 + 2 + 21 * 2);
}

TEST_P(Puri0003Run, AnEmptyRunAndTheFiltersThatSelectNothing) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    ASSERT_EQ(db->exec(installment_rows(kInstallments)), "");
    Filters none;
    none.supplier = "1";
    none.supplier_from = none.supplier_to = "00999";
    auto r = run(none);
    EXPECT_EQ(r.result.view(), "00000");
    erp::testing::expect_golden(file_bytes(tmp / "i.txt"), kGolden / "empty-run.txt");

    // An issue date that is no date: nothing selected, message 18.
    Filters bad;
    bad.date = "1";
    bad.date_from = "30022025";
    bad.date_to = "31122025";
    r = run(bad);
    EXPECT_EQ(r.result.view(), "00018");
    EXPECT_NE(file_bytes(tmp / "i.txt").find("NAO HAVIA REGISTROS A IMPRIMIR"), std::string::npos);
    EXPECT_FALSE(fs::exists(tmp / "SUPLDIOC"));

    // A quote in the supplier bound is data: it selects nothing.
    Filters quote;
    quote.supplier = "1";
    quote.supplier_from = quote.supplier_to = "0'41";
    EXPECT_EQ(run(quote).result.view(), "00000");
    EXPECT_NE(file_bytes(tmp / "i.txt").find("NAO HAVIA REGISTROS A IMPRIMIR"), std::string::npos);

    // The issue-date range selects order 802 alone.
    Filters february;
    february.date = "1";
    february.date_from = "01022025";
    february.date_to = "28022025";
    EXPECT_EQ(run(february).result.view(), "00000");
    const std::string print = file_bytes(tmp / "i.txt");
    EXPECT_EQ(print.find("0000000801"), std::string::npos);
    EXPECT_NE(print.find("0000000802"), std::string::npos);
    EXPECT_NE(print.find("DATA EMISSAO INI: 01/02/2025"), std::string::npos);
    EXPECT_NE(print.find("FIN: 28/02/2025"), std::string::npos);
}

TEST_P(Puri0003Run, OnThePrinterEveryRunEndsWithABlankLineAfterPage) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    const std::string printed = (tmp / "printed.txt").string();
    setenv("ERP_PRINTER_COMMAND", ("sh -c 'cat > \"$0\"' " + printed).c_str(), 1);
    const std::string lp = ":LP:" + std::string(252, ' ');
    EXPECT_EQ(run({}, lp).result.view(), "00000");
    EXPECT_TRUE(file_bytes(printed).ends_with("* * * * *\n\f\n")) << file_bytes(printed);
    ASSERT_EQ(db->exec(installment_rows(kInstallments)), "");
    EXPECT_EQ(run({}, lp).result.view(), "00000");
    const std::string report = file_bytes(printed);
    EXPECT_TRUE(report.ends_with("\n\f\n")) << report.substr(report.size() - 40);
    EXPECT_NE(report.find("TOTAL:"), std::string::npos);
    unsetenv("ERP_PRINTER_COMMAND");
}

TEST_P(Puri0003Run, ACaptionRoutineThatAnswersACodeRunsNoStatement) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    ASSERT_EQ(db->exec(installment_rows(kInstallments)), "");
    ScopedFake captions(routines::CHK00136, [](Args a) {
        text_store(a[1].bytes(), "00250");
        return 0;
    });
    const auto r = run();
    EXPECT_EQ(r.result.view(), "00250");
    const std::string print = file_bytes(tmp / "i.txt");
    EXPECT_EQ(print.find("0000000801"), std::string::npos);
    EXPECT_NE(print.find("NAO HAVIA REGISTROS A IMPRIMIR"), std::string::npos);
    EXPECT_FALSE(fs::exists(tmp / "SUPLDIOC"));
}

TEST_P(Puri0003Run, CaptionsComeFromTheInstallationsTable) {
    ASSERT_TRUE(db->ok()) << db->error();
    if (db->skipped()) GTEST_SKIP();
    ASSERT_EQ(db->exec("UPDATE SUPADIMP SET ADIMP_NOME = 'FRETE' WHERE ADIMP_DESPESA = '01';\n"
                       "DELETE FROM SUPADIMP WHERE ADIMP_DESPESA = '16';"),
              "");
    Text<160> names;
    Num<5> rc;
    Text<15> type(std::string_view(db->database_type, 15));
    char env[4], conn[4];
    std::copy_n(db->env_handle, 4, env);
    std::copy_n(db->conn_handle, 4, conn);
    call(routines::CHK00136, names, rc, type, env, conn);
    EXPECT_EQ(rc.view(), "00000");
    EXPECT_EQ(names.view().substr(0, 20), "FRETE     DESPESA 02");
    EXPECT_EQ(names.view().substr(150), "          ");
    ASSERT_EQ(db->exec("DELETE FROM SUPADIMP;"), "");
    call(routines::CHK00136, names, rc, type, env, conn);
    EXPECT_EQ(rc.view(), "00003");
    EXPECT_EQ(names.view(), std::string(160, ' '));
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Puri0003Run);

}  // namespace
}  // namespace erp::pur
