// Block C of the fiscal file from the booked issued invoices: the scan's
// statement (its text and a run on both back ends), the demo month after
// the output register, a refused statement, the situations of the
// documents, and the lines the block-E hand-over receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "pgms/TXB/efd/block_c.hpp"
#include "pgms/TXB/efd/block_e_handover.hpp"
#include "pgms/TXB/efd_parameter_record.hpp"
#include "routines/TXB/TXBI0003.hpp"
#include "tests/pgms/SLS/nfe_demo_golden.hpp"
#include "tests/pgms/TXB/efd_run_support.hpp"
#include "tests/support/batch_run.hpp"
#include "tests/support/efd_checker.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/temp_folder.hpp"

namespace erp::txb::txbi0001_block_c_test {
namespace {

// The lines of one record code, in file order.
std::vector<std::string> lines_of(const std::string& file, std::string_view code) {
    std::vector<std::string> out;
    const std::string head = "|" + std::string(code) + "|";
    for (std::size_t at = 0; at < file.size();) {
        const std::size_t end = file.find("\r\n", at);
        const std::string line = file.substr(at, end - at);
        if (line.starts_with(head)) out.push_back(line);
        if (end == std::string::npos) break;
        at = end + 2;
    }
    return out;
}

// Block C of a file: from C001 to C990.
std::string block_c(const std::string& file) {
    const std::size_t from = file.find("|C001|"), to = file.find("|C990|");
    if (from == std::string::npos || to == std::string::npos) return {};
    return file.substr(from, file.find("\r\n", to) + 2 - from);
}

// What the hand-over received, one text per call.
class Recorder final : public efd::BlockEHandover {
public:
    std::vector<std::string> calls;
    void benefit_code(std::string_view code, std::string_view date) override {
        calls.push_back("E115 " + std::string(code) + " " + std::string(date));
    }
    void st_amount(const Decimal& amount, std::string_view state, std::string_view cfop, bool is_return,
                   char indicator, std::string_view date) override {
        calls.push_back("ST " + amount.str() + " " + std::string(state) + " " + std::string(cfop) + " " +
                        (is_return ? "S" : "N") + " " + indicator + " " + std::string(date));
    }
    void difal_shares(const Decimal& fund, const Decimal& destination, const Decimal& origin,
                      std::string_view sender, std::string_view receiver, char indicator,
                      std::string_view date) override {
        calls.push_back("DIFAL " + fund.str() + " " + destination.str() + " " + origin.str() + " " +
                        std::string(sender) + " " + std::string(receiver) + " " + indicator + " " + std::string(date));
    }
    void ipi_amounts(std::string_view cfop, std::string_view cst, const Decimal& value, const Decimal& base,
                     const Decimal& amount, std::string_view date) override {
        calls.push_back("IPI " + std::string(cfop) + " " + std::string(cst) + " " + value.str() + " " + base.str() +
                        " " + amount.str() + " " + std::string(date));
    }
};

class EfdBlockC : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return sls::nfe_demo_golden::demo_scripts(); }

    EfdParameterRecord record(std::string_view first, std::string_view last, std::string_view version) const {
        EfdParameterRecord r = efd_testing::record(first, last, version, work_.path());
        r.block_c.set("1");
        // The month's documents carry ST, the rate difference and IPI,
        // which only block E assesses.
        r.block_e.set("1");
        return r;
    }

    erp::testing::BatchRunItems run(const EfdParameterRecord& r) { return efd_testing::run(r, *db, work_.path()); }

    // The output register of December 2026, as the README runs it.
    // The README's booking run; the closing sales S 9001 to S 9005, and the
    // month's taxed sales S 8005 to S 8009 unless asked for, are taken out
    // of the month (an issued invoice left unbooked is named as left out),
    // so the cases below see S 8001 to S 8003 alone.
    void book_december(bool taxed_sales = false) {
        const std::string rsa =
            erp::testing::file_bytes(erp::testing::source_path("schema/demo/sped/LVFLGRSA"));
        ASSERT_EQ(erp::testing::run_batch_program(routines::TXBI0003, {"01", "MATRIZ  "}, *db,
                                                  work_.path() / "LVFLGRSA", &rsa, (work_.path() / "rsa.txt").string())
                      .result.view(),
                  "00000");
        ASSERT_EQ(db->exec(std::string(efd_testing::kWithoutClosingSales)), "");
        if (!taxed_sales) {
            ASSERT_EQ(db->exec("DELETE FROM VNDANFLN WHERE ANFLN_TIPO_NOTA = 'S' AND ANFLN_NUM_NOTA >= '0000008005' "
                               "AND ANFLN_NUM_NOTA <= '0000008009';\n"
                               "DELETE FROM VNDANFCD WHERE ANFCD_TIPO_NOTA = 'S' AND ANFCD_NUM_NOTA >= '0000008005' "
                               "AND ANFCD_NUM_NOTA <= '0000008009';\n"),
                      "");
        }
    }

    // S 8001 with lines of two fiscal codes: its third line a resale in the
    // state (5102, booked with the flags of 5101), before the month is
    // booked.
    void resale_third_line_of_8001() {
        ASSERT_EQ(db->exec("UPDATE VNDANFLN SET ANFLN_COD_FISCAL = '5102' WHERE ANFLN_NUM_NOTA = '0000008001' "
                           "AND ANFLN_LINHA_NOTA = '03';\n"),
                  "");
    }

    std::string file() const { return erp::testing::file_bytes(work_.path() / "efd.txt"); }

    // Runs December 2026 with layout 020: its result, and the report's line
    // that names a document left out (when `named` is given).
    void run_december(std::string_view result, const char* named) {
        const auto items = run(record("01122026", "31122026", "020"));
        ASSERT_EQ(items.result.view(), result);
        if (named) {
            const std::string report = erp::testing::file_bytes(std::string(items.print.trimmed()));
            EXPECT_NE(report.find(named), std::string::npos) << report;
        }
    }

    erp::testing::TempFolder work_;
};

TEST(EfdIssuedScan, TheStatementNamesTheColumnsJoinsAndPeriod) {
    const auto period = efd::period_pieces("1", "01122026", "31122026");
    erp::testing::expect_golden(efd::issued_invoice_statement("01", "MATRIZ  ", period.issued_invoice) + "\n",
                                erp::testing::source_path("tests/pgms/TXB/golden/TXBI0001_issued_scan.golden"));
}

TEST(EfdIssuedScan, TheCfopIsTheFirstFourDigits) {
    EXPECT_EQ(efd::cfop_of("5.102.01"), "5102");
    EXPECT_EQ(efd::cfop_of("5.1     "), "51  ");
    EXPECT_EQ(efd::cfop_of("6101    "), "6101");
}

// The demo month: the booked invoices in block C, which the checker takes,
// and the statement the database accepted.
TEST_P(EfdBlockC, TheDemoMonthWritesTheBookedInvoices) {
    book_december(true);
    Recorder recorder;
    efd::set_block_e_handover(&recorder);
    const auto items = run(record("01122026", "31122026", "020"));
    efd::set_block_e_handover(nullptr);
    ASSERT_EQ(items.result.view(), "00000") << items.print.trimmed();
    const std::string f = file();
    EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
    EXPECT_EQ(lines_of(f, "C001"), std::vector<std::string>{"|C001|0|"});
    EXPECT_FALSE(lines_of(f, "C100").empty());
    erp::testing::expect_golden(block_c(f), erp::testing::source_path("tests/pgms/TXB/golden/TXBI0001_demo_block_c.golden"));
    std::string calls;
    for (const std::string& c : recorder.calls) calls += c + "\n";
    erp::testing::expect_golden(calls, erp::testing::source_path("tests/pgms/TXB/golden/TXBI0001_demo_handover.golden"));
}

// A statement the database refuses ends the run with 01599: no file, the
// failure page, the old file kept.
TEST_P(EfdBlockC, ARefusedStatementFailsTheRun) {
    book_december();
    std::ofstream(work_.path() / "efd.txt") << "ANTIGO";
    ASSERT_EQ(db->exec("ALTER TABLE GRLAUNIM RENAME TO GRLAUNIM_FORA;\n"), "");
    const auto items = run(record("01122026", "31122026", "020"));
    EXPECT_EQ(items.result.view(), "01599");
    EXPECT_EQ(file(), "ANTIGO");
    const std::string page = erp::testing::file_bytes(work_.path() / "print.txt");
    EXPECT_NE(page.find("MENSAGEM 01599"), std::string::npos) << page;
}

// COD_SIT by the invoice's state, and what a void document keeps.
TEST_P(EfdBlockC, TheSituationFollowsTheInvoice) {
    book_december();
    struct Case {
        const char* name;
        const char* sql;
        const char* version;
        const char* first;
        const char* last;
        const char* c100;  // the C100 line of invoice 8001, empty: absent
    };
    const char* to2022 =
        "UPDATE VNDANFCD SET ANFCD_DATA_EMISSAO = '20221201', ANFCD_DATA_ENT_SAI = '20221201' WHERE ANFCD_NUM_NOTA = "
        "'0000008001';\n";
    const Case cases[] = {
        {"denied, also cancelled: 04", "UPDATE VNDANFCD SET ANFCD_STS_NFE = 'D', ANFCD_FLAG_NOTA = 'C' WHERE ANFCD_NUM_NOTA = '0000008001';\n",
         "016", "01122022", "31122022",
         "|C100|1|0||55|04|1|8001|35261200000000000191550010000080011000080018|||||||||||||||||||||"},
        {"voided number: 05 without key", "UPDATE VNDANFCD SET ANFCD_STS_NFE = 'I', ANFCD_FLAG_NOTA = 'I' WHERE ANFCD_NUM_NOTA = '0000008001';\n",
         "016", "01122022", "31122022", "|C100|1|0||55|05|1|8001||||||||||||||||||||||"},
        {"cancelled: 02", "UPDATE VNDANFCD SET ANFCD_STS_NFE = 'C', ANFCD_FLAG_NOTA = 'C' WHERE ANFCD_NUM_NOTA = '0000008001';\n",
         "016", "01122022", "31122022",
         "|C100|1|0||55|02|1|8001|35261200000000000191550010000080011000080018|||||||||||||||||||||"},
        {"2024: a denied NF-e is left out", "UPDATE VNDANFCD SET ANFCD_STS_NFE = 'D', ANFCD_DATA_EMISSAO = '20241201' WHERE ANFCD_NUM_NOTA = '0000008001';\n",
         "018", "01122024", "31122024", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(db->exec(std::string(to2022) + c.sql), "");
        ASSERT_EQ(run(record(c.first, c.last, c.version)).result.view(), "00000");
        const std::string f = file();
        std::string found;
        for (const std::string& l : lines_of(f, "C100"))
            if (l.find("|8001|") != std::string::npos) found = l;
        EXPECT_EQ(found, c.c100);
        if (!found.empty()) {
            EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
            const std::size_t at = f.find(found) + found.size() + 2;
            EXPECT_TRUE(f.compare(at, 6, "|C990|") == 0 || f.compare(at, 6, "|C100|") == 0) << "no child record";
        }
    }
}

// The line of a record code that holds a text, empty when none.
std::string line_with(const std::string& file, std::string_view code, std::string_view part) {
    for (const std::string& l : lines_of(file, code))
        if (l.find(part) != std::string::npos) return l;
    return {};
}

// The NUM_DOC fields of the file's C100 lines in order, as "|8001|8002|".
std::string document_numbers(const std::string& file) {
    std::string numbers = "|";
    for (const std::string& l : lines_of(file, "C100")) {
        std::size_t at = 0;
        for (int i = 0; i < 8; ++i) at = l.find('|', at) + 1;
        numbers += l.substr(at, l.find('|', at) - at) + "|";
    }
    return numbers;
}

// Which invoices are reported: a blank register flag, a code outside the
// books, a missing registry row, a model outside block C.
TEST_P(EfdBlockC, OnlyBookedLinesOfReportedModelsAreRead) {
    book_december();
    ASSERT_EQ(db->exec("UPDATE ADMANRMC SET ANRMC_FLAG_LVF = 'N';\n"), "") << "the invoices alone";
    struct Case {
        const char* name;
        const char* sql;
        const char* present;  // NUM_DOC fields expected, in order
        const char* result = "00000";
        const char* named = nullptr;  // the report's line of the invoice left out
    };
    const Case cases[] = {
        {"all", "", "|8001|8002|8003|"},
        // An issued invoice the register has not booked is not declared,
        // and named.
        {"register flag blank", "UPDATE VNDANFCD SET ANFCD_FLAG_RSCD = ' ' WHERE ANFCD_NUM_NOTA = '0000008001';\n",
         "|8002|8003|", "02146",
         "NF S 0000008001 NAO INCLUIDA NO ARQUIVO: NAO ESCRITURADA NO REGISTRO DE SAIDAS (TXBI0003)"},
        {"model 02 skipped, the next reported", "UPDATE GRLATINF SET ATINF_MODELO = '02' WHERE ATINF_TIPO_NOTA = 'SAI';\n",
         "|8003|"},
        // A missing registry row leaves 8003 out whole (never its freight
        // alone), named, and the run ends with the warning.
        {"no registry row: 8003 left out whole and named", "DELETE FROM CSTADCIT WHERE ADCIT_COD_ITEM = 'ROLAMENTO-6204  ';\n",
         "|", "02146",
         "NF S 0000008003 NAO INCLUIDA NO ARQUIVO: LINHA 01 ITEM ROLAMENTO-6204 SEM DADOS DE CUSTO (CSTADCIT)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(db->exec(c.sql), "");
        const auto items = run(record("01122026", "31122026", "020"));
        ASSERT_EQ(items.result.view(), c.result);
        const std::string report =
            c.named ? erp::testing::file_bytes(std::string(items.print.trimmed())) : std::string();
        if (c.named) { EXPECT_NE(report.find(c.named), std::string::npos) << report; }
        EXPECT_EQ(document_numbers(file()), c.present);
        EXPECT_EQ(efd_testing::checked(file(), *db, work_.path()), "");
    }
}

// An invoice is declared whole or not at all: a line whose code is kept
// out of the books stays in its invoice's analytic lines, so that they add
// up to the invoice's total (its NF-e's); an invoice with no line for the
// books is not declared.
TEST_P(EfdBlockC, AnInvoiceIsDeclaredWholeOrNotAtAll) {
    resale_third_line_of_8001();
    book_december();
    ASSERT_EQ(db->exec("UPDATE ADMANRMC SET ANRMC_FLAG_LVF = 'N';\n"), "") << "the invoices alone";
    struct Case {
        const char* name;
        const char* sql;
        const char* present;  // NUM_DOC fields, in order
        const char* c190;     // 8001's 5102 line, empty: absent
        const char* result = "00000";
        const char* named = nullptr;  // the report's line of the invoice left out
    };
    const Case cases[] = {
        {"5102 outside the books: 8001 keeps its line", "UPDATE GRLACOFI SET ACOFI_LIVROS = 'N' WHERE ACOFI_CODIGO = '5102';\n",
         "|8001|8002|8003|", "|C190|000|5102|18,00|131,25|125,00|22,50|0,00|0,00|0,00|6,25||"},
        // The line outside the books is declared, so its item needs its
        // registry rows as any other line's.
        {"its item without cost data: 8001 left out whole and named",
         "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) "
         "VALUES ('SPED-SEM-CUSTO  ', 'Item sem dados de custo', 'AT', 'PC  ');\n"
         "INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM, AVITM_CNT_RECEITA) "
         "VALUES ('01', 'MATRIZ  ', 'SPED-SEM-CUSTO  ', '31101009   ');\n"
         "UPDATE VNDANFLN SET ANFLN_PRODUTO = 'SPED-SEM-CUSTO  ' WHERE ANFLN_NUM_NOTA = '0000008001' AND "
         "ANFLN_LINHA_NOTA = '03';\n",
         "|8002|8003|", "", "02146",
         "NF S 0000008001 NAO INCLUIDA NO ARQUIVO: LINHA 03 ITEM SPED-SEM-CUSTO SEM DADOS DE CUSTO (CSTADCIT)"},
        // An invoice not declared is not looked at for missing rows.
        {"every line of 8001 outside the books: 8001 left out, not named",
         "UPDATE VNDANFLN SET ANFLN_COD_FISCAL = '5102' WHERE ANFLN_NUM_NOTA = '0000008001';\n", "|8002|8003|", ""},
        // Unbooked because its fiscal code has no row: the register named
        // it, and so does the file.
        {"8001 unbooked, its fiscal code's row gone: named",
         "UPDATE VNDANFCD SET ANFCD_FLAG_RSCD = ' ' WHERE ANFCD_NUM_NOTA = '0000008001';\n"
         "DELETE FROM GRLACOFI WHERE ACOFI_CODIGO = '5102';\n",
         "|8002|8003|", "", "02146",
         "NF S 0000008001 NAO INCLUIDA NO ARQUIVO: NAO ESCRITURADA NO REGISTRO DE SAIDAS (TXBI0003)"},
        // A NULL booked flag is an unbooked invoice.
        {"8003 with a NULL booked flag: named",
         "UPDATE VNDANFCD SET ANFCD_FLAG_RSCD = NULL WHERE ANFCD_NUM_NOTA = '0000008003';\n", "|8002|", "", "02146",
         "NF S 0000008003 NAO INCLUIDA NO ARQUIVO: NAO ESCRITURADA NO REGISTRO DE SAIDAS (TXBI0003)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(db->exec(c.sql), "");
        run_december(c.result, c.named);
        if (HasFatalFailure()) return;
        const std::string f = file();
        EXPECT_EQ(document_numbers(f), c.present);
        EXPECT_EQ(line_with(f, "C190", "|5102|"), c.c190);
        EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
    }
}

// A booked invoice whose line states a situation the file cannot write
// (an ICMS situation "0 " would be CST_ICMS "00 " in its C170 and C190),
// or whose instalment falls due on a day that does not exist, is not
// declared, and named with the line or instalment and the stored value:
// 8003 (model 01, its items in C170) and 8001 (an NF-e, its C190 alone) by
// turns.
TEST_P(EfdBlockC, ASituationTheFileCannotStateLeavesTheInvoiceOut) {
    book_december();
    ASSERT_EQ(db->exec("UPDATE ADMANRMC SET ANRMC_FLAG_LVF = 'N';\n"), "") << "the invoices alone";
    struct Case {
        const char* invoice;
        const char* set;  // on its line 01
        const char* present;
        const char* named;
    };
    const Case cases[] = {
        {"0000008003", "ANFLN_COD_TRIB = '0 '", "|8001|8002|",
         "NF S 0000008003 NAO INCLUIDA NO ARQUIVO: LINHA 01 CST DO ICMS '0 ' INVALIDO"},
        {"0000008003", "ANFLN_COD_TRIB = '  '", "|8001|8002|",
         "NF S 0000008003 NAO INCLUIDA NO ARQUIVO: LINHA 01 CST DO ICMS '  ' INVALIDO"},
        {"0000008001", "ANFLN_COD_ORIG = NULL", "|8002|8003|",
         "NF S 0000008001 NAO INCLUIDA NO ARQUIVO: LINHA 01 ORIGEM DA MERCADORIA ' ' INVALIDA"},
        {"0000008003", "ANFLN_CST_IPI = '5 '", "|8001|8002|",
         "NF S 0000008003 NAO INCLUIDA NO ARQUIVO: LINHA 01 CST DO IPI '5 ' INVALIDO"},
        {"0000008003", "ANFLN_CST_IPI = NULL", "|8001|8002|",
         "NF S 0000008003 NAO INCLUIDA NO ARQUIVO: LINHA 01 CST DO IPI EM BRANCO NA LINHA COM IPI"},
        {"0000008003", "ANFLN_CST_PIS = '00'", "|8001|8002|",
         "NF S 0000008003 NAO INCLUIDA NO ARQUIVO: LINHA 01 CST DO PIS '00' INVALIDO"},
        {"0000008003", "ANFLN_CST_COFINS = 'X1'", "|8001|8002|",
         "NF S 0000008003 NAO INCLUIDA NO ARQUIVO: LINHA 01 CST DO COFINS 'X1' INVALIDO"},
    };
    const auto where = [](const char* invoice) {
        return std::string(" WHERE ANFLN_NUM_NOTA = '") + invoice + "' AND ANFLN_LINHA_NOTA = '01';\n";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.invoice) + " " + c.set);
        ASSERT_EQ(db->exec(std::string("UPDATE VNDANFLN SET ") + c.set + where(c.invoice)), "");
        run_december("02146", c.named);
        if (HasFatalFailure()) return;
        const std::string f = file();
        EXPECT_EQ(document_numbers(f), c.present);
        EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
        ASSERT_EQ(db->exec("UPDATE VNDANFLN SET ANFLN_COD_ORIG = '0', ANFLN_COD_TRIB = '00', ANFLN_CST_IPI = '50', "
                           "ANFLN_CST_PIS = '01', ANFLN_CST_COFINS = '01'" + where(c.invoice)),
                  "");
    }
    // An instalment due on a day that does not exist (C141 cannot state
    // it): the model 01 invoice is named with the instalment; a due date of
    // zeros stands for the issue date.
    const char* const instalment = " WHERE ANFPC_NUM_NOTA = '0000008003' AND ANFPC_SEQUENCIA = '02';\n";
    ASSERT_EQ(db->exec(std::string("UPDATE VNDANFPC SET ANFPC_VENCIMENTO = '20270231'") + instalment), "");
    run_december("02146", "NF S 0000008003 NAO INCLUIDA NO ARQUIVO: PARCELA 02 COM DATA DE VENCIMENTO INEXISTENTE "
                          "31/02/2027");
    if (HasFatalFailure()) return;
    EXPECT_EQ(document_numbers(file()), "|8001|8002|");
    EXPECT_EQ(efd_testing::checked(file(), *db, work_.path()), "");
    ASSERT_EQ(db->exec(std::string("UPDATE VNDANFPC SET ANFPC_VENCIMENTO = '00000000'") + instalment), "");
    run_december("00000", nullptr);
    EXPECT_EQ(document_numbers(file()), "|8001|8002|8003|");
    EXPECT_EQ(efd_testing::checked(file(), *db, work_.path()), "");
    // A customer whose register holds no street: its 0150 could not state
    // END.
    ASSERT_EQ(db->exec("INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, "
                       "AEMPR_RAZAO_SOCIAL, AEMPR_INSC_EST, AEMPR_ESTADO, AEMPR_CIDADE, AEMPR_PAIS) SELECT 'C', '00099', "
                       "AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_INSC_EST, AEMPR_ESTADO, "
                       "AEMPR_CIDADE, AEMPR_PAIS FROM SUPAEMPR WHERE AEMPR_TIPO = 'C' AND AEMPR_CODIGO = '00030';\n"
                       "UPDATE VNDANFCD SET ANFCD_CLIENTE = '00099' WHERE ANFCD_NUM_NOTA = '0000008003';\n"),
              "");
    run_december("02146", "NF S 0000008003 NAO INCLUIDA NO ARQUIVO: CLIENTE 00099 SEM ENDERECO (SUPAEMPR)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(document_numbers(file()), "|8001|8002|");
    EXPECT_EQ(efd_testing::checked(file(), *db, work_.path()), "");
    ASSERT_EQ(db->exec("UPDATE VNDANFCD SET ANFCD_CLIENTE = '00030' WHERE ANFCD_NUM_NOTA = '0000008003';\n"), "");
    // Not stated (blank) PIS and COFINS situations are written empty.
    ASSERT_EQ(db->exec("UPDATE VNDANFLN SET ANFLN_CST_PIS = NULL, ANFLN_CST_COFINS = '  '" +
                       where("0000008003")),
              "");
    run_december("00000", nullptr);
    EXPECT_EQ(document_numbers(file()), "|8001|8002|8003|");
    EXPECT_EQ(efd_testing::checked(file(), *db, work_.path()), "");
}

// A booked line stored below zero (a discount past its value) cannot be
// stated: no amount of the file carries a sign, and the analytic line
// would write it unsigned, against the document's value. The invoice is
// left out and named even where its charge lines bring the document above
// zero (its stored total still the sum of its lines).
TEST_P(EfdBlockC, ALineStoredBelowZeroLeavesTheInvoiceOut) {
    book_december();
    ASSERT_EQ(db->exec("UPDATE ADMANRMC SET ANRMC_FLAG_LVF = 'N';\n"), "") << "the invoices alone";
    ASSERT_EQ(db->exec("UPDATE VNDANFLN SET ANFLN_VALOR_DSC = ANFLN_VALOR_DSC + ANFLN_VALOR_LINHA + 0.01, "
                       "ANFLN_VALOR_LINHA = -0.01 WHERE ANFLN_NUM_NOTA = '0000008003' AND ANFLN_LINHA_NOTA = '01';\n"
                       "UPDATE VNDANFCD SET ANFCD_TOT_NOTA = (SELECT SUM(ANFLN_VALOR_LINHA) FROM VNDANFLN WHERE "
                       "ANFLN_NUM_NOTA = '0000008003') WHERE ANFCD_NUM_NOTA = '0000008003';\n"),
              "");
    run_december("02146", "NF S 0000008003 NAO INCLUIDA NO ARQUIVO: LINHA 01 COM VALOR NEGATIVO: VALOR DA LINHA "
                          "(VNDANFLN)");
    if (HasFatalFailure()) return;
    EXPECT_EQ(document_numbers(file()), "|8001|8002|");
    EXPECT_EQ(efd_testing::checked(file(), *db, work_.path()), "");
}

// The shares of the rate difference by year, and the hand-over's call.
TEST_P(EfdBlockC, TheRateDifferenceSharesFollowTheYear) {
    book_december();
    struct Case {
        const char* year;
        const char* version;
        const char* c101;
    };
    for (const Case& c : {Case{"2016", "010", "|C101|0,00|400,00|600,00|"}, Case{"2017", "011", "|C101|0,00|600,00|400,00|"},
                          Case{"2019", "013", "|C101|0,00|1000,00|0,00|"}}) {
        SCOPED_TRACE(c.year);
        const std::string y = c.year;
        ASSERT_EQ(db->exec("UPDATE VNDANFCD SET ANFCD_DATA_EMISSAO = '" + y + "1201', ANFCD_DATA_ENT_SAI = '" + y +
                           "1201' WHERE ANFCD_NUM_NOTA = '0000008001';\n"
                           "UPDATE VNDANFLN SET ANFLN_VALOR_DIF = 1000, ANFLN_BASE_DIF = 1250, ANFLN_PERC_FCP = 0 "
                           "WHERE ANFLN_NUM_NOTA = '0000008001' AND ANFLN_LINHA_NOTA = '01';\n"),
                  "");
        Recorder recorder;
        efd::set_block_e_handover(&recorder);
        const auto items = run(record("0112" + y, "3112" + y, c.version));
        efd::set_block_e_handover(nullptr);
        ASSERT_EQ(items.result.view(), "00000");
        const std::string f = file();
        EXPECT_EQ(lines_of(f, "C101"), std::vector<std::string>{c.c101});
        EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
        std::size_t difal = 0;
        for (const std::string& call : recorder.calls) difal += call.starts_with("DIFAL ") ? 1 : 0;
        EXPECT_EQ(difal, 1u);
    }
}

// A benefit code on the item: one C195 "INFADI", one C197 per item and
// code with the ICMS given up, the item registered, one 0460.
// One invoice alone in the block: the model 01 invoice 8003 (no C191, which
// only models 55 and 65 have), "|C001|0|" once and C990 counting every line
// of the block; an NF-e without a rate difference for the destination
// state has no C101; a cancelled invoice hands nothing to block E.
TEST_P(EfdBlockC, OneInvoiceAloneCountsItsBlockAndACancelledOneHandsOverNothing) {
    book_december();
    ASSERT_EQ(db->exec("UPDATE ADMANRMC SET ANRMC_FLAG_LVF = 'N';\n"
                       "UPDATE VNDANFCD SET ANFCD_FLAG_RSCD = ' ' WHERE ANFCD_NUM_NOTA <> '0000008003';\n"),
              "");
    // The others, issued and now unbooked, are named as left out.
    ASSERT_EQ(run(record("01122026", "31122026", "020")).result.view(), "02146");
    std::string f = file();
    EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
    EXPECT_EQ(lines_of(f, "C001"), std::vector<std::string>{"|C001|0|"});
    EXPECT_EQ(lines_of(f, "C100").size(), 1u);
    EXPECT_TRUE(lines_of(f, "C191").empty());
    std::size_t block_lines = 0;
    std::istringstream lines(f);
    for (std::string line; std::getline(lines, line);) block_lines += line.starts_with("|C") ? 1 : 0;
    EXPECT_EQ(lines_of(f, "C990"), std::vector<std::string>{"|C990|" + std::to_string(block_lines) + "|"});

    // The NF-e 8001 alone, its lines without a rate difference: no C101.
    ASSERT_EQ(db->exec("UPDATE VNDANFCD SET ANFCD_FLAG_RSCD = ' ' WHERE ANFCD_NUM_NOTA = '0000008003';\n"
                       "UPDATE VNDANFCD SET ANFCD_FLAG_RSCD = 'S' WHERE ANFCD_NUM_NOTA = '0000008001';\n"
                       "UPDATE VNDANFLN SET ANFLN_VALOR_DIF = 0 WHERE ANFLN_NUM_NOTA = '0000008001';\n"),
              "");
    Recorder kept;
    efd::set_block_e_handover(&kept);
    const std::string result(run(record("01122026", "31122026", "020")).result.view());
    efd::set_block_e_handover(nullptr);
    ASSERT_EQ(result, "02146");
    f = file();
    EXPECT_EQ(lines_of(f, "C100").size(), 1u);
    EXPECT_TRUE(lines_of(f, "C101").empty());
    EXPECT_FALSE(kept.calls.empty());

    // The same invoice cancelled: its C100 without children, no call.
    ASSERT_EQ(db->exec("UPDATE VNDANFCD SET ANFCD_STS_NFE = 'C', ANFCD_FLAG_NOTA = 'C' WHERE ANFCD_NUM_NOTA = "
                       "'0000008001';\n"),
              "");
    Recorder cancelled;
    efd::set_block_e_handover(&cancelled);
    const std::string cancelled_result(run(record("01122026", "31122026", "020")).result.view());
    efd::set_block_e_handover(nullptr);
    ASSERT_EQ(cancelled_result, "02146");
    f = file();
    ASSERT_EQ(lines_of(f, "C100").size(), 1u);
    EXPECT_NE(lines_of(f, "C100")[0].find("|55|02|"), std::string::npos);
    EXPECT_TRUE(lines_of(f, "C190").empty());
    EXPECT_TRUE(cancelled.calls.empty());
}

TEST_P(EfdBlockC, ABenefitCodeGivesOneAdjustmentPerItem) {
    book_december();
    ASSERT_EQ(db->exec("INSERT INTO GRLABENF (ABENF_EMPRESA, ABENF_UNIDADE, ABENF_CLASSE, ABENF_COD_FISCAL, "
                       "ABENF_COD_BENEF) VALUES ('01', 'MATRIZ  ', '8482.10.10     ', '5101', 'SP800001');\n"),
              "");
    struct Case {
        const char* cst;
        const char* sql;
        const char* c197;
    };
    const Case cases[] = {
        // 1250 x (1 - 0.18 x 0.6667) / 0.82 - 1250 = 91.45; 250 and 125 the
        // same way 18.29 and 9.15.
        {"20", "UPDATE VNDANFLN SET ANFLN_COD_TRIB = '20', ANFLN_RED_BCICMS = 33.33 WHERE ANFLN_NUM_NOTA = '0000008001';\n",
         "|C197|SP40000001|SP800001|ROLAMENTO-6204|0,00|0,00|0,00|118,89|"},
        // 1250 / 0.82 x 0.18 = 274.39; 250: 54.88; 125: 27.44.
        {"30", "UPDATE VNDANFLN SET ANFLN_COD_TRIB = '30' WHERE ANFLN_NUM_NOTA = '0000008001';\n",
         "|C197|SP40000001|SP800001|ROLAMENTO-6204|0,00|0,00|0,00|356,71|"},
        // less the ICMS of each line: 274.39 - 225.00, 54.88 - 41.40 and
        // 27.44 - 22.50.
        {"51", "UPDATE VNDANFLN SET ANFLN_COD_TRIB = '51' WHERE ANFLN_NUM_NOTA = '0000008001';\n",
         "|C197|SP40000001|SP800001|ROLAMENTO-6204|0,00|0,00|0,00|67,81|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cst);
        ASSERT_EQ(db->exec(c.sql), "");
        Recorder recorder;
        efd::set_block_e_handover(&recorder);
        ASSERT_EQ(run(record("01122026", "31122026", "020")).result.view(), "00000");
        efd::set_block_e_handover(nullptr);
        const std::string f = file();
        // 8003's line keeps situation 00: its entry has no amount.
        EXPECT_EQ(lines_of(f, "C197"),
                  (std::vector<std::string>{c.c197, "|C197|SP40000001|SP800001|ROLAMENTO-6204|0,00|0,00|0,00|0,00|"}));
        EXPECT_EQ(lines_of(f, "C195"), (std::vector<std::string>{"|C195|INFADI||", "|C195|INFADI||"}));
        EXPECT_EQ(lines_of(f, "0460"), std::vector<std::string>{"|0460|INFADI|INFORMACOES ADICIONAIS|"});
        EXPECT_NE(line_with(f, "0200", "|ROLAMENTO-6204|"), "");
        EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
        std::size_t e115 = 0;
        for (const std::string& call : recorder.calls) e115 += call.starts_with("E115 SP800001 2026120") ? 1 : 0;
        EXPECT_EQ(e115, 4u) << "one per line of 8001 (three) and 8003";
    }
}

// Model 01, byte for byte: the item line with its operation code's digits,
// five decimals of quantity, ICMS only when credited, an ISS line's C172,
// the freight line's C170 with no value, another charge in VL_OUT_DA only.
TEST_P(EfdBlockC, AModel01InvoiceByteForByte) {
    ASSERT_EQ(db->exec(
                  "UPDATE GRLACOFI SET ACOFI_NAT_OPER_RED = '5.102.01', ACOFI_RECU_ICMS = 'N' WHERE ACOFI_CODIGO = '5101';\n"
                  "UPDATE VNDANFLN SET ANFLN_VALOR_ISS = 5, ANFLN_BASE_ISS = 100, ANFLN_PERC_ISS = 5, ANFLN_QTD_ENTR = 8.125 "
                  "WHERE ANFLN_NUM_NOTA = '0000008003' AND ANFLN_LINHA_NOTA = '01';\n"
                  "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) "
                  "VALUES ('EMBALAGEM-80    ', 'Embalagem cobrada na nota', 'AT', 'UN  ');\n"
                  "INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM, AVITM_CNT_RECEITA) "
                  "VALUES ('01', 'MATRIZ  ', 'EMBALAGEM-80    ', '31101009   ');\n"
                  "INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_TIPO_ITEM, ADCIT_CLASS_FISCAL) "
                  "VALUES ('01', 'MATRIZ  ', 'EMBALAGEM-80    ', '09', '00             ');\n"
                  "INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, "
                  "ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_QTD_IMP, "
                  "ANFLN_QTD_ENTR, ANFLN_VALOR_ENTR, ANFLN_TIPO_LINHA, ANFLN_VALOR_LINHA) VALUES ('01', 'MATRIZ  ', 'S', "
                  "'0000008003', '03', 'EMBALAGEM-80    ', 'UN  ', '5101', '0', '00', 1, 1, 12.50, 'O', 12.50);\n"
                  "UPDATE VNDANFCD SET ANFCD_TOT_NOTA = ANFCD_TOT_NOTA + 12.50 WHERE ANFCD_NUM_NOTA = '0000008003';\n"
                  "UPDATE ADMANRMC SET ANRMC_FLAG_LVF = 'N';\n"),
              "");
    book_december();
    ASSERT_EQ(run(record("01122026", "31122026", "020")).result.view(), "00000");
    const std::string f = file();
    EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
    // 8003 alone: up to the next document's C100 or the closer.
    const std::size_t from = f.find("|C100|1|0|C00030|01|");
    const std::size_t to = std::min(f.find("|C100|", from + 1), f.find("|C990|"));
    ASSERT_NE(from, std::string::npos);
    erp::testing::expect_golden(f.substr(from, to - from),
                                erp::testing::source_path("tests/pgms/TXB/golden/TXBI0001_model01.golden"));
}

// An operation code with two digits keeps its two blanks in the CFOP.
TEST_P(EfdBlockC, AShortOperationCodeKeepsItsBlanks) {
    ASSERT_EQ(db->exec("UPDATE GRLACOFI SET ACOFI_NAT_OPER_RED = '5.1' WHERE ACOFI_CODIGO = '5101';\n"), "");
    book_december();
    ASSERT_EQ(run(record("01122026", "31122026", "020")).result.view(), "00000");
    EXPECT_NE(line_with(file(), "C170", "|000|51  |5101|"), "");
}

// IND_PGTO "9" for a term sale before July 2012; IND_FRT from the delivery
// condition's old indicator before 2012, its mode after.
TEST_P(EfdBlockC, PaymentAndFreightIndicatorsFollowTheirDates) {
    book_december();
    struct Case {
        const char* date;
        const char* version;
        const char* indicators;  // IND_PGTO ... IND_FRT as in the line
    };
    ASSERT_EQ(db->exec("UPDATE GRLACPAG SET ACPAG_TIPO_PGTO = '2' WHERE ACPAG_PRAZO_PAG = '80';\n"), "");
    for (const Case& c : {Case{"20120630", "005", "|9|"}, Case{"20120701", "006", "|2|"}, Case{"20111231", "004", "|1|"},
                          Case{"20120101", "005", "|0|"}}) {
        SCOPED_TRACE(c.date);
        const std::string d = c.date;
        ASSERT_EQ(db->exec("UPDATE VNDANFCD SET ANFCD_DATA_EMISSAO = '" + d + "', ANFCD_DATA_ENT_SAI = '00000000' "
                           "WHERE ANFCD_NUM_NOTA = '0000008003';\n"),
                  "");
        const std::string dmy = d.substr(6, 2) + d.substr(4, 2) + d.substr(0, 4);
        ASSERT_EQ(run(record(dmy, dmy, c.version)).result.view(), "00000");
        const std::string l = line_with(file(), "C100", "|8003|");
        ASSERT_NE(l, "");
        std::vector<std::string> fields;
        for (std::size_t at = 1; at < l.size();) {
            const std::size_t bar = l.find('|', at);
            fields.push_back(l.substr(at, bar - at));
            at = bar + 1;
        }
        ASSERT_EQ(fields.size(), 29u);
        EXPECT_EQ(fields[10], "") << "DT_E_S of zeros";
        if (std::string(c.date) >= "20120630") { EXPECT_EQ("|" + fields[12] + "|", c.indicators) << "IND_PGTO"; }
        if (std::string(c.date) <= "20120101") { EXPECT_EQ("|" + fields[16] + "|", c.indicators) << "IND_FRT"; }
    }
    // A term stored without its kind (a typed invoice's): the invoice's
    // bill tells it, never an empty field.
    ASSERT_EQ(db->exec("UPDATE GRLACPAG SET ACPAG_TIPO_PGTO = NULL WHERE ACPAG_PRAZO_PAG = '80';\n"
                       "UPDATE VNDANFCD SET ANFCD_DATA_EMISSAO = '20261203' WHERE ANFCD_NUM_NOTA = '0000008003';\n"
                       "DELETE FROM VNDANFPC WHERE ANFPC_NUM_NOTA = '0000008003';\n"),
              "");
    struct Bill {
        const char* instalments;  // SQL, or empty
        const char* payment;
    };
    const Bill bills[] = {
        {"", "|2|"},
        {"('01', 'MATRIZ  ', 'S', '0000008003', '01', '20261203', 50), "
         "('01', 'MATRIZ  ', 'S', '0000008003', '02', '20270103', 50)",
         "|1|"},
    };
    for (const Bill& b : bills) {
        SCOPED_TRACE(b.payment);
        if (*b.instalments) {
            ASSERT_EQ(db->exec(std::string("INSERT INTO VNDANFPC (ANFPC_EMPRESA, ANFPC_UNIDADE, ANFPC_TIPO_NOTA, "
                                           "ANFPC_NUM_NOTA, ANFPC_SEQUENCIA, ANFPC_VENCIMENTO, ANFPC_VALOR) VALUES ") +
                               b.instalments + ";\n"),
                      "");
        }
        ASSERT_EQ(run(record("01122026", "31122026", "020")).result.view(), "00000");
        const std::string f = file();
        EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
        const std::string l = line_with(f, "C100", "|8003|");
        std::size_t at = 0;
        for (int bar = 0; bar < 12 && at != std::string::npos; ++bar) at = l.find('|', at + 1);
        EXPECT_EQ(l.substr(at, 3), b.payment) << l;
    }
}

// Twenty-five combinations of situation, CFOP and rate give 25 C190 lines
// in the order they first occur, and C100's totals are their sums; a
// model 01 document has no C191.
TEST_P(EfdBlockC, EveryCombinationHasItsAnalyticLine) {
    std::string sql;
    for (int i = 0; i < 25; ++i) {
        char line[3], rate[8];
        std::snprintf(line, sizeof line, "%02d", i + 3);
        std::snprintf(rate, sizeof rate, "%d.00", 25 - i);
        sql += "INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, "
               "ANFLN_PRODUTO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_CST_IPI, "
               "ANFLN_CST_PIS, ANFLN_CST_COFINS, ANFLN_PERC_ICMS, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_ENTR, "
               "ANFLN_TIPO_LINHA, ANFLN_BASE_ICMS, ANFLN_VALOR_ICMS, ANFLN_VALOR_LINHA) VALUES ('01', 'MATRIZ  ', 'S', "
               "'0000008003', '" + std::string(line) + "', 'ROLAMENTO-6204  ', 'PC  ', '5101', '0', '00', '50', '01', "
               "'01', " + rate + ", 1, 1, 100, 'P', 100, " + rate + ", 100);\n";
    }
    // The invoice's total grows with its 25 lines of 100,00.
    sql += "UPDATE VNDANFCD SET ANFCD_TOT_NOTA = ANFCD_TOT_NOTA + 2500 WHERE ANFCD_NUM_NOTA = '0000008003';\n";
    book_december();
    ASSERT_EQ(db->exec(sql), "");
    ASSERT_EQ(run(record("01122026", "31122026", "020")).result.view(), "00000");
    const std::string f = file();
    EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
    std::vector<std::string> rates;
    for (const std::string& l : lines_of(f, "C190"))
        if (l.starts_with("|C190|000|5101|")) rates.push_back(l.substr(15, l.find('|', 15) - 15));
    ASSERT_EQ(rates.size(), 25u + 1u) << "8001's 5101 line and the 25 of 8003 (its first two share 18%)";
    EXPECT_EQ(rates[1], "18,00") << "8003: the first line's combination first";
    EXPECT_EQ(rates[2], "25,00");
    EXPECT_EQ(rates.back(), "1,00");
    EXPECT_EQ(line_with(f, "C190", "|000|5101|18,00|245,00|"), "|C190|000|5101|18,00|245,00|240,00|43,20|0,00|0,00|0,00|5,00||")
        << "the rate met twice is summed";
}

// The adjustment entries of the output register: C195 and one C197 per
// code and rate; a sum too wide for the reader ends the run with 01599 and
// the old file kept.
TEST_P(EfdBlockC, AdjustmentEntriesAndTheirOverflow) {
    resale_third_line_of_8001();
    book_december();
    ASSERT_EQ(db->exec("UPDATE GRLACOFI SET ACOFI_COD_AJ_DIF = 'SP10000001' WHERE ACOFI_CODIGO = '5101';\n"), "");
    ASSERT_EQ(run(record("01122026", "31122026", "020")).result.view(), "00000");
    std::string f = file();
    EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
    EXPECT_EQ(lines_of(f, "C195").size(), 2u) << "8001 and 8003; the cancelled 8002 has none";
    EXPECT_NE(line_with(f, "C197", "|C197|SP10000001||"), "");

    std::ofstream(work_.path() / "efd.txt") << "ANTIGO";
    // 8001's two register rows (5101 and 5102) under one code and rate.
    ASSERT_EQ(db->exec("UPDATE GRLACOFI SET ACOFI_COD_AJ_DIF = 'SP10000001' WHERE ACOFI_CODIGO = '5102';\n"
                       "UPDATE LVFARSCD SET ARSCD_PERC_ICMS = 18, ARSCD_BASE_ICMS = 9999999999.99, "
                       "ARSCD_VALOR_ICM_01 = 9999999999.99 WHERE ARSCD_NUM_NF = '0000008001';\n"),
              "");
    const auto items = run(record("01122026", "31122026", "020"));
    EXPECT_EQ(items.result.view(), "01599");
    EXPECT_EQ(file(), "ANTIGO");
    EXPECT_NE(erp::testing::file_bytes(work_.path() / "print.txt").find("CHK00170"), std::string::npos);
}

// ---------------------------------------------------------------- receiving notes

TEST(EfdReceiptScan, TheStatementNamesTheColumnsJoinsAndPeriod) {
    const auto period = efd::period_pieces("1", "01122026", "31122026");
    erp::testing::expect_golden(efd::receiving_note_statement("01", "MATRIZ  ", period.receiving_note) + "\n",
                                erp::testing::source_path("tests/pgms/TXB/golden/TXBI0001_receipt_scan.golden"));
}

TEST(EfdChildren, ObservationLinesBecomeOneText) {
    const auto lines = [](std::vector<std::string> in) {
        std::string t;
        for (std::string l : in) {
            l.resize(55, ' ');
            t += l;
        }
        return t;
    };
    EXPECT_EQ(efd::observation_text(lines({"ABC", "DEF"}), 2), "ABC DEF");
    EXPECT_EQ(efd::observation_text(lines({"ABC", "", "GHI"}), 3), "ABC  GHI");
    const std::string full(55, 'X');
    EXPECT_EQ(efd::observation_text(lines({full, "Y"}), 2), full + "Y");
    EXPECT_EQ(efd::observation_text(lines({"ABC", ""}), 2), "ABC ");
}

// The C100 group that starts with the line beginning `c100`, up to the
// next C100, C500 or C990.
std::string note_group(const std::string& file, std::string_view c100) {
    const std::size_t from = file.find(c100);
    if (from == std::string::npos) return {};
    std::size_t to = file.find("\n|C100|", from);
    if (to == std::string::npos) to = std::min(file.find("\n|C500|", from), file.find("\n|C990|", from));
    return file.substr(from, to + 1 - from);
}

// The demo's notes: 9911 (model 01) with its observations, references,
// instalments and lines; 9912 (NF-e) without C140; 9913 (own NF-e) with
// C190 only; the information codes continue from the issued invoices.
TEST_P(EfdBlockC, TheDemoNotesWriteTheirGroups) {
    book_december();
    Recorder recorder;
    efd::set_block_e_handover(&recorder);
    const auto items = run(record("01122026", "31122026", "020"));
    efd::set_block_e_handover(nullptr);
    ASSERT_EQ(items.result.view(), "00000") << items.print.trimmed();
    const std::string f = file();
    EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
    const std::string n1 = note_group(f, "|C100|0|1|F00791|01|00|1|12345||02122026|03122026|");
    ASSERT_NE(n1, "") << block_c(f);
    erp::testing::expect_golden(n1 + note_group(f, "|C100|0|1|F00791|55|") + note_group(f, "|C100|0|0|F00791|55|"),
                                erp::testing::source_path("tests/pgms/TXB/golden/TXBI0001_demo_notes.golden"));
    EXPECT_NE(line_with(f, "0450", "|MERCADORIA CONFERIDA NO RECEBIMENTO PEDIDO DE COMPRA 4711|"), "");
    EXPECT_NE(line_with(f, "0150", "|F00791|"), "");
    std::size_t ipi = 0;
    for (const std::string& c : recorder.calls) ipi += c.starts_with("IPI 1101 00 ") ? 1 : 0;
    EXPECT_EQ(ipi, 2u) << "9911 and 9912";
}

// Which note lines are read: the note's flag, the series, the operation
// code's books flag, a missing destination; C choice off reads none.
TEST_P(EfdBlockC, OnlyBookedNoteLinesAreRead) {
    book_december();
    struct Case {
        const char* name;
        const char* sql;
        const char* c100;  // 9911's C100 from VL_DOC on, empty: absent
        const char* result = "00000";
        const char* named = nullptr;  // the report names the note left out with these words
    };
    const Case cases[] = {
        {"all", "", "|1100,00|2|0,00|0,00|1050,00|1|0,00|0,00|0,00|1000,00|180,00|0,00|0,00|50,00|16,50|76,00|0,00|0,00|"},
        // The note is declared whole: the consumption line whose code is
        // kept out of the books stays in its C190 lines and its goods, so
        // that they add up to the note's total.
        {"consumption line outside the books", "UPDATE GRLACOFI SET ACOFI_LIVROS = 'N' WHERE ACOFI_CODIGO = '1556';\n",
         "|1100,00|2|0,00|0,00|1050,00|1|0,00|0,00|0,00|1000,00|180,00|0,00|0,00|50,00|16,50|76,00|0,00|0,00|"},
        {"both lines outside the books: the note not declared",
         "UPDATE GRLACOFI SET ACOFI_LIVROS = 'N' WHERE ACOFI_CODIGO = '1101';\n", ""},
        // A missing registry row leaves the note out whole (never its
        // other line alone), named, and the run ends with the warning.
        {"no destination row: the note left out whole and named",
         "UPDATE GRLACOFI SET ACOFI_LIVROS = 'S' WHERE ACOFI_CODIGO IN ('1556', '1101');\n"
         "UPDATE CSTADCIT SET ADCIT_DESTINO = '99' WHERE ADCIT_COD_ITEM = 'SPED-BOBINA-ACO ';\n",
         "", "02146", "NRM 0000009911 NAO INCLUIDA NO ARQUIVO: LINHA 001 DESTINO 99 NAO CADASTRADO (GRLADEST)"},
        {"the destination back", "UPDATE CSTADCIT SET ADCIT_DESTINO = '71' "
                                 "WHERE ADCIT_COD_ITEM = 'SPED-BOBINA-ACO ';\n",
         "|1100,00|2|0,00|0,00|1050,00|1|0,00|0,00|0,00|1000,00|180,00|0,00|0,00|50,00|16,50|76,00|0,00|0,00|"},
        {"note not booked", "UPDATE ADMANRMC SET ANRMC_FLAG_LVF = 'N' WHERE ANRMC_NUM_NRM = '0000009911';\n", ""},
        {"series not for the books", "UPDATE ADMANRMC SET ANRMC_FLAG_LVF = 'L';\n"
                                     "UPDATE GRLASERI SET SERIE_GERA_RE = 'N' WHERE SERIE_NOTA_FISCAL = '791';\n", "",
         // Every note now marked for the books: the demo's notes of a
         // series not registered are named, not dropped without a word.
         "02146", "NRM 0000000751 NAO INCLUIDA NO ARQUIVO: SERIE 002 NAO CADASTRADA (GRLASERI)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(db->exec(c.sql), "");
        run_december(c.result, c.named);
        if (HasFatalFailure()) return;
        const std::string l = line_with(file(), "C100", "|F00791|01|");
        EXPECT_EQ(l.empty() ? "" : l.substr(l.find("|03122026|") + 9), c.c100);
        EXPECT_EQ(efd_testing::checked(file(), *db, work_.path()), "");
    }
    // Block C not chosen: no C100, but the notes are still read for block
    // E, and one left out is still named.
    EfdParameterRecord r = record("01122026", "31122026", "020");
    r.block_c.set("0");
    ASSERT_EQ(run(r).result.view(), std::string_view(std::end(cases)[-1].result));
    EXPECT_EQ(lines_of(file(), "C100"), std::vector<std::string>{});
}

// The dispatch by model: 65 to C100 without observations, 02 and 57
// skipped row by row, the next note still written.
TEST_P(EfdBlockC, NotesAreDispatchedByModel) {
    book_december();
    // 9911's reference to 9912 would cite a model C113 does not take.
    ASSERT_EQ(db->exec("DELETE FROM ADMANRRF WHERE ANRRF_TIPO_NREF = 'N';\n"), "");
    struct Case {
        const char* model;
        std::size_t notes;   // C100 lines of the supplier
        std::size_t c110;    // C110 lines with an information code
    };
    // 9911's observations have the first code; 9912's the second, but a
    // model 65 note has none.
    for (const Case& c : {Case{"65", 3, 1}, Case{"02", 2, 1}, Case{"57", 2, 1}, Case{"06", 2, 1}}) {
        SCOPED_TRACE(c.model);
        ASSERT_EQ(db->exec("UPDATE GRLATNFC SET ATNFC_SINTEGRA = '" + std::string(c.model) +
                           "' WHERE ATNFC_TIPO_NOTA = 'R55';\n"),
                  "");
        ASSERT_EQ(run(record("01122026", "31122026", "020")).result.view(), "00000");
        const std::string f = file();
        std::size_t notes = 0, c110 = 0;
        for (const std::string& l : lines_of(f, "C100")) notes += l.find("|F00791|") != std::string::npos ? 1 : 0;
        for (const std::string& l : lines_of(f, "C110")) c110 += l.starts_with("|C110|0000") ? 1 : 0;
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(c110, c.c110);
        if (std::string(c.model) != "65") {  // the access key names model 55
            EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
        }
    }
}

// The header of a note: its number's digits, the payment and freight
// indicators by date, the purpose, the withheld PIS and COFINS.
TEST_P(EfdBlockC, TheNoteHeaderFollowsItsRules) {
    book_december();
    struct Case {
        const char* name;
        const char* sql;
        const char* version;
        const char* first;
        const char* part;  // expected in 9911's C100
    };
    const char* move = "UPDATE ADMANRMC SET ANRMC_DATA_CHE = ANRMC_DATA_EMISSAO WHERE ANRMC_NUM_NRM = '0000009911';\n";
    const Case cases[] = {
        {"ten digits", "UPDATE ADMANRMC SET ANRMC_NUM_NF = '1234567890' WHERE ANRMC_NUM_NRM = '0000009911';\n", "020",
         "20261202", "|01|00|1|234567890||"},
        {"purpose 2", "UPDATE GRLATNFC SET ATNFC_FINALIDADE = '2' WHERE ATNFC_TIPO_NOTA = 'R01';\n", "020",
         "20261202", "|01|06|1|"},
        {"withheld", "UPDATE ADMANRMC SET ANRMC_VALOR_PISRF = 6.5, ANRMC_VALOR_COFRF = 30 WHERE ANRMC_NUM_NRM = '0000009911';\n",
         "020", "20261202", "|6,50|30,00|"},
        {"2012-06-30", "UPDATE ADMANRMC SET ANRMC_DATA_EMISSAO = '20120630' WHERE ANRMC_NUM_NRM = '0000009911';\n", "005",
         "20120630", "|1100,00|9|"},
        {"2012-07-01", "UPDATE ADMANRMC SET ANRMC_DATA_EMISSAO = '20120701' WHERE ANRMC_NUM_NRM = '0000009911';\n", "006",
         "20120701", "|1100,00|2|"},
        {"2011-12-31", "UPDATE ADMANRMC SET ANRMC_DATA_EMISSAO = '20111231' WHERE ANRMC_NUM_NRM = '0000009911';\n"
                       "UPDATE GRLACETR SET IND_COND_ENTREGA = '2' WHERE COND_ENTR_VENDA = '71';\n", "004",
         "20111231", "|1050,00|2|"},
        {"2015-03-15", "UPDATE ADMANRMC SET ANRMC_DATA_EMISSAO = '20150315' WHERE ANRMC_NUM_NRM = '0000009911';\n"
                       "UPDATE GRLACETR SET MODA_COND_ENTREGA = '4' WHERE COND_ENTR_VENDA = '71';\n", "009",
         "20150315", "|1050,00|1|"},
        {"2018-01-02", "UPDATE ADMANRMC SET ANRMC_DATA_EMISSAO = '20180102' WHERE ANRMC_NUM_NRM = '0000009911';\n"
                       "UPDATE GRLACETR SET MODA_COND_ENTREGA = '4' WHERE COND_ENTR_VENDA = '71';\n", "012",
         "20180102", "|1050,00|4|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(db->exec(std::string(c.sql) + move), "");
        const std::string d = c.first;
        const std::string dmy = d.substr(6, 2) + d.substr(4, 2) + d.substr(0, 4);
        ASSERT_EQ(run(record(dmy, dmy, c.version)).result.view(), "00000");
        const std::string l = line_with(file(), "C100", "|F00791|01|");
        EXPECT_NE(l.find(c.part), std::string::npos) << l;
        if (std::string(c.version) >= "016") {
            EXPECT_EQ(efd_testing::checked(file(), *db, work_.path()), "");
        }
    }
}

// A typed note keeps each charge in its own column, NULL where it has none
// (the third expense here) and leaves the lines' invoice value empty: its
// C100 takes the freight, insurance and other expenses whole, its total (as
// the note's writer keeps it: goods, IPI and charges) adds up from them, and
// so do its C190 operation values (1000 + 30 + 4 + 8 + 50 IPI, and 50).
TEST_P(EfdBlockC, ATypedNotesChargesAddUpWithNullColumns) {
    book_december();
    ASSERT_EQ(db->exec("UPDATE ADMANRMC SET ANRMC_VALOR_FRETE = 30, ANRMC_VALOR_SEGURO = 4, ANRMC_VALOR_DESP1 = 5, "
                       "ANRMC_VALOR_DESP2 = 3, ANRMC_VALOR_DESP3 = NULL, ANRMC_VALOR_NF = 1142 WHERE ANRMC_NUM_NRM = "
                       "'0000009911';\n"
                       "UPDATE ADMANRMI SET ANRMI_VALOR_NF = NULL WHERE ANRMI_NUM_NRM = '0000009911';\n"
                       "UPDATE ADMANRMI SET ANRMI_VALOR_DSPF = NULL, ANRMI_VALOR_FRETE = NULL, ANRMI_FRETE_MAT = 30, "
                       "ANRMI_VALOR_SEGURO = 4, ANRMI_VALOR_DESP1 = 5, ANRMI_VALOR_DESP2 = 3 WHERE ANRMI_NUM_NRM = "
                       "'0000009911' AND ANRMI_LINHA_NRM = '001';\n"),
              "");
    ASSERT_EQ(run(record("01122026", "31122026", "020")).result.view(), "00000");
    const std::string l = line_with(file(), "C100", "|F00791|01|");
    std::vector<std::string> f;
    for (std::size_t at = 1; at < l.size();) {
        const std::size_t end = l.find('|', at);
        f.push_back(l.substr(at, end - at));
        at = end + 1;
    }
    ASSERT_GE(f.size(), 29u) << l;
    const auto cents = [](const std::string& v) {
        std::string d;
        for (char ch : v) if (ch != ',') d += ch;
        return d.empty() ? 0L : std::stol(d);
    };
    EXPECT_EQ(f[17] + "|" + f[18] + "|" + f[19], "30,00|4,00|8,00") << l;
    // VL_DOC = VL_MERC - VL_DESC + VL_FRT + VL_SEG + VL_OUT_DA + VL_IPI + VL_ICMS_ST
    EXPECT_EQ(cents(f[11]), cents(f[15]) - cents(f[13]) + cents(f[17]) + cents(f[18]) + cents(f[19]) +
                                cents(f[24]) + cents(f[23]))
        << l;
    EXPECT_EQ(line_with(file(), "C190", "|000|1101|18,00|"), "|C190|000|1101|18,00|1092,00|1000,00|180,00|0,00|0,00|0,00|50,00||");
    EXPECT_EQ(efd_testing::checked(file(), *db, work_.path()), "");
}

// References: the kinds' indicators, a note's number as stored, an empty
// all-zero key, 35 references cut to 30 C113 lines under one "NFREF ".
TEST_P(EfdBlockC, ReferencesOfANote) {
    book_december();
    ASSERT_EQ(run(record("01122026", "31122026", "020")).result.view(), "00000");
    std::string f = file();
    const std::string group = note_group(f, "|C100|0|1|F00791|01|");
    EXPECT_NE(group.find("|C110|NFREF ||") == std::string::npos ? group.find("|C110|NFREF||") : 0,
              std::string::npos);
    EXPECT_NE(group.find("|C113|1|0|"), std::string::npos) << "an issued invoice: exit, own issue";
    EXPECT_NE(group.find("|C113|0|1|F00791|55|1||000004521|10122026|35261245321987000184550010000045211452199129|"),
              std::string::npos)
        << group;
    // 35 other notes of the supplier, each referenced by 9911.
    std::string sql = "UPDATE ADMANRMC SET ANRMC_CHAVE_NFE = '" + std::string(44, '0') +
                      "' WHERE ANRMC_NUM_NRM = '0000009912';\nDELETE FROM ADMANRRF;\n";
    for (int i = 0; i < 35; ++i) {
        char n[11];
        std::snprintf(n, sizeof n, "%010d", 8800 + i);
        sql += "INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, "
               "ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_CHE, ANRMC_DATA_EMISSAO, ANRMC_CHAVE_NFE, "
               "ANRMC_FLAG_LVF) SELECT ANRMC_EMPRESA, ANRMC_UNIDADE, '" + std::string(n) + "', ANRMC_TIPO, "
               "ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, '" + std::string(n) + "', ANRMC_DATA_CHE, "
               "ANRMC_DATA_EMISSAO, ANRMC_CHAVE_NFE, 'N' FROM ADMANRMC WHERE ANRMC_NUM_NRM = '0000009912';\n"
               "INSERT INTO ADMANRRF (ANRRF_EMPRESA, ANRRF_UNIDADE, ANRRF_NUM_NRM, ANRRF_TIPO_NREF, ANRRF_NUM_NREF) "
               "VALUES ('01', 'MATRIZ  ', '0000009911', 'N', '" + std::string(n) + "');\n";
    }
    ASSERT_EQ(db->exec(sql), "");
    ASSERT_EQ(run(record("01122026", "31122026", "020")).result.view(), "00000");
    f = file();
    const std::string g = note_group(f, "|C100|0|1|F00791|01|");
    std::size_t c113 = 0, nfref = 0;
    for (std::size_t at = 0; (at = g.find("|C113|", at)) != std::string::npos; ++at) ++c113;
    for (std::size_t at = 0; (at = g.find("|C110|NFREF", at)) != std::string::npos; ++at) ++nfref;
    EXPECT_EQ(c113, 30u);
    EXPECT_EQ(nfref, 1u);
    EXPECT_NE(g.find("|C113|0|1|F00791|55|1||000008800|10122026||"), std::string::npos) << "an all-zero key is empty";
    std::size_t supplier = 0;
    for (const std::string& l : lines_of(f, "0150")) supplier += l.starts_with("|0150|F00791|") ? 1 : 0;
    EXPECT_EQ(supplier, 1u);
}

// Billing of a model 01 note: C141 numbered by position, VL_TIT the total
// CHK00065 returns; of 25 instalments the routine returns 20, summed.
TEST_P(EfdBlockC, InstalmentsOfANote) {
    book_december();
    std::string sql;
    for (int i = 4; i <= 25; ++i)
        sql += "INSERT INTO ADMANRDP (ANRDP_EMPRESA, ANRDP_UNIDADE, ANRDP_NUM_NRM, ANRDP_PARCELA, ANRDP_DATA_VENC, "
               "ANRDP_VALOR) VALUES ('01', 'MATRIZ  ', '0000009911', " + std::to_string(i) + ", '20270301', 10);\n";
    ASSERT_EQ(db->exec(sql), "");
    ASSERT_EQ(run(record("01122026", "31122026", "020")).result.view(), "00000");
    const std::string f = file();
    EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
    const std::string g = note_group(f, "|C100|0|1|F00791|01|");
    EXPECT_NE(g.find("|C140|1|00||12345|20|1270,00|"), std::string::npos) << g;
    EXPECT_NE(g.find("|C141|1|30122026|366,66|"), std::string::npos);
    EXPECT_NE(g.find("|C141|20|01032027|10,00|"), std::string::npos);
    EXPECT_EQ(g.find("|C141|21|"), std::string::npos);
}

// Billing and transport of the model 01 invoice 8003: of 25 instalments
// CHK00162 returns 20, which give QTD_PARC, VL_TIT and 20 C141 (a missing
// due date takes the issue date); 60 volumes: the first 50 summed, the
// carrier in 0150 once.
TEST_P(EfdBlockC, BillingAndVolumesOfAnIssuedInvoice) {
    book_december();
    std::string sql = "DELETE FROM VNDANFPC;\nDELETE FROM VNDANFVL;\n";
    for (int i = 1; i <= 25; ++i) {
        char seq[3];
        std::snprintf(seq, sizeof seq, "%02d", i);
        sql += "INSERT INTO VNDANFPC (ANFPC_EMPRESA, ANFPC_UNIDADE, ANFPC_TIPO_NOTA, ANFPC_NUM_NOTA, ANFPC_SEQUENCIA, "
               "ANFPC_VENCIMENTO, ANFPC_VALOR) VALUES ('01', 'MATRIZ  ', 'S', '0000008003', '" + std::string(seq) +
               "', '" + (i == 1 ? std::string("00000000") : std::string("20270115")) + "', " + std::to_string(i) + ");\n";
    }
    for (int i = 1; i <= 60; ++i) {
        char seq[3];
        std::snprintf(seq, sizeof seq, "%02d", i % 100);
        sql += "INSERT INTO VNDANFVL (ANFVL_EMPRESA, ANFVL_UNIDADE, ANFVL_TIPO_NOTA, ANFVL_NUM_NOTA, ANFVL_SEQUENCIA, "
               "ANFVL_QUANTIDADE, ANFVL_PESO_LIQ, ANFVL_PESO_BRUTO) VALUES ('01', 'MATRIZ  ', 'S', '0000008003', '" +
               std::string(seq) + "', 1, 1.105, 1.250);\n";
    }
    ASSERT_EQ(db->exec(sql), "");
    ASSERT_EQ(run(record("01122026", "31122026", "020")).result.view(), "00000");
    const std::string f = file();
    EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
    const std::string g = note_group(f, "|C100|1|0|C00030|01|");
    // 1 + 2 + ... + 20 = 210.
    EXPECT_NE(g.find("|C140|0|00||8003|20|210,00|"), std::string::npos) << g;
    EXPECT_NE(g.find("|C141|1|03122026|1,00|"), std::string::npos) << "the issue date for a missing due date";
    EXPECT_NE(g.find("|C141|20|15012027|20,00|"), std::string::npos);
    EXPECT_EQ(g.find("|C141|21|"), std::string::npos);
    // An instalment of no value bills nothing: neither counted nor stated.
    ASSERT_EQ(db->exec("UPDATE VNDANFPC SET ANFPC_VALOR = 0 WHERE ANFPC_SEQUENCIA = '02';\n"), "");
    ASSERT_EQ(run(record("01122026", "31122026", "020")).result.view(), "00000");
    EXPECT_EQ(efd_testing::checked(file(), *db, work_.path()), "");
    const std::string zero = note_group(file(), "|C100|1|0|C00030|01|");
    EXPECT_NE(zero.find("|C140|0|00||8003|19|208,00|"), std::string::npos) << zero;
    EXPECT_EQ(zero.find("|C141|2|"), std::string::npos);
    // 50 x 1.250 = 62.50 gross, 50 x 1.105 = 55.25 net.
    EXPECT_NE(g.find("|C160|T00791||50|62,50|55,25|SP|"), std::string::npos) << g;
    std::size_t carrier = 0;
    for (const std::string& l : lines_of(f, "0150")) carrier += l.starts_with("|0150|T00791|") ? 1 : 0;
    EXPECT_EQ(carrier, 1u);
}

// The information codes run through the whole file: an invoice with
// observations takes 000001, another with the same text shares it (one
// 0450 per text), the notes continue with 000002 and 000003;
// a note statement the database refuses ends the run with 01599 and keeps
// the old file.
TEST_P(EfdBlockC, InformationCodesRunOnAndARefusedNoteScanFails) {
    book_december();
    ASSERT_EQ(db->exec("INSERT INTO VNDANFOB (ANFOB_EMPRESA, ANFOB_UNIDADE, ANFOB_TIPO_NOTA, ANFOB_NUM_NOTA, "
                       "ANFOB_LINHA_NOTA, ANFOB_LINHA_OBS, ANFOB_DESCRICAO) VALUES ('01', 'MATRIZ  ', 'S', "
                       "'0000008001', 'ZZ', '01', 'PEDIDO DO CLIENTE 991'), ('01', 'MATRIZ  ', 'S', "
                       "'0000008003', 'ZZ', '01', 'PEDIDO DO CLIENTE 991');\n"),
              "");
    ASSERT_EQ(run(record("01122026", "31122026", "020")).result.view(), "00000");
    const std::string f = file();
    EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
    EXPECT_NE(note_group(f, "|C100|1|0|C00030|55|00|1|8001|").find("|C110|000001||"), std::string::npos);
    EXPECT_NE(note_group(f, "|C100|0|1|F00791|01|").find("|C110|000002||"), std::string::npos);
    EXPECT_NE(note_group(f, "|C100|0|1|F00791|55|").find("|C110|000003||"), std::string::npos);
    EXPECT_NE(note_group(f, "|C100|1|0|C00030|01|").find("|C110|000001||"), std::string::npos);
    EXPECT_EQ(line_with(f, "0450", "|000001|"), "|0450|000001|PEDIDO DO CLIENTE 991|");
    std::size_t same_text = 0;
    for (const std::string& l : lines_of(f, "0450")) same_text += l.ends_with("|PEDIDO DO CLIENTE 991|") ? 1 : 0;
    EXPECT_EQ(same_text, 1u) << "one 0450 per text";

    std::ofstream(work_.path() / "efd.txt") << "ANTIGO";
    ASSERT_EQ(db->exec("ALTER TABLE GRLADEST RENAME TO GRLADEST_FORA;\n"), "");
    const auto items = run(record("01122026", "31122026", "020"));
    EXPECT_EQ(items.result.view(), "01599");
    EXPECT_EQ(file(), "ANTIGO");
    EXPECT_NE(erp::testing::file_bytes(work_.path() / "print.txt").find("SCAN-RECEIVING-NOTES"), std::string::npos);
}

// What a note hands to block E: its ST under the supplier's state and the
// arrival date; the interstate shares of an NF-e the company issued (C101
// too); an NF-e of own issue registers nothing in block 0.
TEST_P(EfdBlockC, ANoteHandsItsStAndSharesToBlockE) {
    book_december();
    ASSERT_EQ(db->exec("UPDATE ADMANRMI SET ANRMI_BASE_SUBT = 200, ANRMI_PERC_SUBT = 18, ANRMI_VALOR_SUBT = 36 "
                       "WHERE ANRMI_NUM_NRM = '0000009911' AND ANRMI_LINHA_NRM = '001';\n"
                       "UPDATE ADMANRMI SET ANRMI_VALOR_DIFER = 100, ANRMI_BASE_DIF = 1000, ANRMI_PERC_FCP = 2, "
                       "ANRMI_COD_ITEM = 'SPED-PROPRIA    ' WHERE ANRMI_NUM_NRM = '0000009913';\n"
                       "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA) "
                       "VALUES ('SPED-PROPRIA    ', 'ITEM SO DA NOTA PROPRIA', 'PC79');\n"
                       "INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_TIPO_ITEM, "
                       "ADCIT_CLASS_FISCAL, ADCIT_DESTINO) VALUES ('01', 'MATRIZ  ', 'SPED-PROPRIA    ', '07', "
                       "'8482.10.10     ', '72');\n"),
              "");
    Recorder recorder;
    efd::set_block_e_handover(&recorder);
    const auto items = run(record("01122026", "31122026", "020"));
    efd::set_block_e_handover(nullptr);
    ASSERT_EQ(items.result.view(), "00000");
    const std::string f = file();
    EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
    std::vector<std::string> notes;
    for (const std::string& c : recorder.calls)
        if (c.starts_with("ST ") || c.starts_with("DIFAL ")) notes.push_back(c);
    EXPECT_EQ(notes, (std::vector<std::string>{"ST 36.00 SP 1101 N 0 20261203", "DIFAL 20.00 80.00 0.00 SP SP 0 20261215"}));
    EXPECT_NE(note_group(f, "|C100|0|1|F00791|01|").find("|1000,00|180,00|200,00|36,00|50,00|"), std::string::npos);
    EXPECT_NE(note_group(f, "|C100|0|0|F00791|55|").find("|C101|20,00|80,00|0,00|"), std::string::npos);
    EXPECT_EQ(line_with(f, "0200", "|SPED-PROPRIA|"), "");
}

// A note the company issued itself finds its references as an invoice of
// type "E" under its document number (the issued invoice S 8001: exit, own
// issue); the others by the note's number.
TEST_P(EfdBlockC, AnOwnNoteFindsItsReferencesAsAnEntryInvoice) {
    book_december();
    ASSERT_EQ(db->exec("INSERT INTO VNDANFRF (ANFRF_EMPRESA, ANFRF_UNIDADE, ANFRF_TIPO_NOTA, ANFRF_NUM_NOTA, "
                       "ANFRF_TIPO_NREF, ANFRF_NUM_NREF) VALUES ('01', 'MATRIZ  ', 'E', '0000000777', 'S', "
                       "'0000008001');\n"
                       "INSERT INTO ADMANRRF (ANRRF_EMPRESA, ANRRF_UNIDADE, ANRRF_NUM_NRM, ANRRF_TIPO_NREF, "
                       "ANRRF_NUM_NREF) VALUES ('01', 'MATRIZ  ', '0000009913', 'N', '0000009912');\n"),
              "");
    ASSERT_EQ(run(record("01122026", "31122026", "020")).result.view(), "00000");
    const std::string f = file();
    EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
    const std::string g = note_group(f, "|C100|0|0|F00791|55|");
    EXPECT_NE(g.find("|C110|NFREF||\r\n|C113|1|0|C00030|55|1||8001|01122026|"), std::string::npos) << g;
    EXPECT_EQ(g.find("|4521|"), std::string::npos) << "not the note's own references";
}

// An invoice states its figures as its electronic invoice does: S 9005's
// type reduces every amount by 10 % (value 150.00 and ICMS 27.00 stated as
// 135.00 and 24.30); S 9004's situation-60 line carries ST withheld by an
// earlier link, which is neither its ST nor this invoice's (C100 keeps the
// ST of its other lines, 606.67 and 57.19 + 3.47 of FCP) and whose FCP is
// the FCP withheld earlier (C191 VL_FCP_RET).
TEST_P(EfdBlockC, TheInvoiceTypesReductionAndSTWithheldEarlier) {
    ASSERT_EQ(db->exec("UPDATE VNDANFCD SET ANFCD_FLAG_RSCD = 'S' WHERE ANFCD_NUM_NOTA IN ('0000009004', "
                       "'0000009005');\n"),
              "");
    // The month's other issued invoices, not booked, are named as left out.
    ASSERT_EQ(run(record("01122026", "31122026", "020")).result.view(), "02146");
    const std::string f = file();
    std::map<std::string, std::vector<std::string>> c100;
    for (const std::string& l : lines_of(f, "C100")) {
        std::vector<std::string> fields;
        for (std::size_t at = 1; at < l.size();) {
            const std::size_t bar = l.find('|', at);
            fields.push_back(l.substr(at, bar - at));
            at = bar + 1;
        }
        c100[fields[7]] = fields;
    }
    ASSERT_TRUE(c100.count("9005") && c100.count("9004")) << f;
    EXPECT_EQ(c100["9005"][11], "135,00") << "VL_DOC";
    EXPECT_EQ(c100["9005"][21], "24,30") << "VL_ICMS";
    EXPECT_EQ(c100["9004"][22], "606,67") << "VL_BC_ICMS_ST";
    EXPECT_EQ(c100["9004"][23], "91,00") << "VL_ICMS_ST: the NF-e's vST 78.87 and vFCPST 12.13";
    // The situation-60 group: no ST of its own, its FCP withheld earlier.
    const std::size_t at = f.find("|C190|060|6404|");
    ASSERT_NE(at, std::string::npos) << f;
    const std::string c190 = f.substr(at, f.find("\r\n", at) - at);
    EXPECT_NE(c190.find("|0,00|0,00|"), std::string::npos) << c190;
    const std::size_t c191 = f.find("\r\n", at) + 2;
    EXPECT_EQ(f.substr(c191, f.find("\r\n", c191) - c191), "|C191|||4,20|");
    EXPECT_EQ(f.find("|C191||||"), std::string::npos) << "no C191 without FCP";
}

// The FCP of the invoice's own operation, as its NF-e states it: S 8001 to
// SP with a 2 % fund, its classes bearing FCP; its three 5101 lines give
// 25,00, 4,60 and 2,50 (each line's rate on its base, to the cent); the
// sale of S 8005 to Goias (6401) none (between states the origin's ICMS is
// the interstate rate whole), so no own FCP stands under its group.
TEST_P(EfdBlockC, OwnFcpOnlyInsideTheStateAsTheNfeStatesIt) {
    book_december(true);
    ASSERT_EQ(db->exec("DELETE FROM GRLAFCUF WHERE AFCUF_ESTADO = 'SP';\n"
                       "INSERT INTO GRLAFCUF (AFCUF_ESTADO, AFCUF_PERC_FCP) VALUES ('SP', 2);\n"
                       "UPDATE GRLACLFI SET ACLFI_COM_FCP = 'S';\n"),
              "");
    ASSERT_EQ(run(record("01122026", "31122026", "020")).result.view(), "00000");
    const std::string f = file();
    EXPECT_EQ(efd_testing::checked(f, *db, work_.path()), "");
    const auto after = [&](std::string_view c190) {
        const std::size_t at = f.find(c190);
        if (at == std::string::npos) return std::string("no ") + std::string(c190);
        const std::size_t next = f.find("\r\n", at) + 2;
        return f.substr(next, f.find("\r\n", next) - next);
    };
    EXPECT_EQ(after("|C190|000|5101|18,00|1715,25|"), "|C191|32,10|||");
    const std::string interstate = after("|C190|010|6401|7,00|");
    EXPECT_FALSE(interstate.starts_with("no ")) << f;
    EXPECT_FALSE(interstate.starts_with("|C191|")) << interstate;
}

ERP_DB_TEST_ON_BOTH_BACKENDS(EfdBlockC);

}  // namespace
}  // namespace erp::txb
