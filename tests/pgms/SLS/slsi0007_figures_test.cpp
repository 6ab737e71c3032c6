// The invoice proof print states an invoice as its NF-e does: values
// reduced by the invoice type's reducer (lines, totals, instalments), the
// amount in words from the invoice's total, the lines' fiscal codes in the
// identification box.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/pgms/SLS/slsi0007_support.hpp"

namespace erp::sls::testing::slsi0007_figures_test {
namespace {

class ProofFigures : public erp::testing::DbTest {
protected:
    // The invoice type of the tests' invoices reduces their values by 10 %;
    // two more fiscal codes.
    std::string fixture_sql() const override {
        return registers_sql() + R"SQL(
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO, ATINF_FINALIDADE, ATINF_PERC_REDUTOR) VALUES ('01', 'MATRIZ  ', 'VND', '55', '1', 10);
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_NAT_OPER_RED) VALUES ('01', 'MATRIZ  ', '6101', '6101AA  ');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_NAT_OPER_RED) VALUES ('01', 'MATRIZ  ', '6102', '6102AA  ');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_NAT_OPER_RED) VALUES ('01', 'MATRIZ  ', '6103', '6103AA  ');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_NAT_OPER_RED) VALUES ('01', 'MATRIZ  ', '6104', '6104AA  ');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_NAT_OPER_RED) VALUES ('01', 'MATRIZ  ', '6105', '6105AA  ');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_NAT_OPER_RED) VALUES ('01', 'MATRIZ  ', '6106', '6106AA  ');
)SQL";
    }

    // An invoice of `codes.size()` lines of 125.00 (ICMS 22.50), one per
    // fiscal code, two instalments of 125.00 and a stored total that is
    // not the lines' (1,000,000.00).
    std::string print(const Invoice& i, const std::vector<std::string>& codes) {
        std::string sql = invoice_sql(i);
        int n = 0;
        for (const std::string& code : codes) {
            Line l;
            l.line = fmt::format("{:02}", ++n);
            sql += line_sql(i, l);
            sql += fmt::format("UPDATE VNDANFLN SET ANFLN_COD_FISCAL = '{}' WHERE ANFLN_NUM_NOTA = '{}' AND "
                               "ANFLN_LINHA_NOTA = '{}';\n",
                               code, i.number, l.line);
        }
        sql += instalment_sql(i, 1, "20270110", "", "", "125");
        sql += instalment_sql(i, 2, "20270210", "", "", "125");
        EXPECT_EQ(db->exec(sql), "");
        ProofFakes fakes;
        const std::string record = parameters("N", i.type, i.number, i.number);
        EXPECT_EQ(run_proof(*db, work_.path() / "VNDLNFCO", &record, (work_.path() / "VNDRNFIM").string())
                      .result.view(),
                  "00000");
        return read_file(work_.path() / "VNDRNFIM");
    }

    TempFolder work_;
};

bool has(const std::string& print, std::string_view text) { return print.find(text) != std::string::npos; }

TEST_P(ProofFigures, LinesTotalsInstalmentsAndWordsAsTheNfeStatesThem) {
    Invoice i;
    i.tot_nota = "1000000";
    const std::string p = print(i, {"5101", "6101"});
    // Each line 125.00 reduced to 112.50, its unit value 11.25, its ICMS
    // 20.25; totals of two lines; instalments 112.50 each.
    EXPECT_TRUE(has(p, "      11,25       112,50 18,00      20,25")) << p;
    EXPECT_TRUE(has(p, "         225,00             40,50")) << p;
    EXPECT_TRUE(has(p, "0000000123/01  10/01/2027                       112,50")) << p;
    // The total and the amount in words are the invoice's: 225.00, not the
    // stored 1,000,000.00 nor the instalments as stored.
    EXPECT_TRUE(has(p, "           225,00\n")) << p;
    EXPECT_TRUE(has(p, "EXTENSO : DUZENTOS E VINTE E CINCO REAIS")) << p;
    // The lines' fiscal codes in the identification box: beside the state
    // registration of the substitute, the first and how many more.
    EXPECT_TRUE(has(p, "5101 +1  111222333444")) << p;
}

TEST_P(ProofFigures, ManyFiscalCodesBesideAStateRegistrationShowTheFirstAndHowManyMore) {
    Invoice i;
    const std::string p = print(i, {"5101", "6101", "6102", "6101"});
    EXPECT_TRUE(has(p, "5101 +2  111222333444")) << p;
}

// Without a state registration of the substitute (an entry invoice) the
// codes run on over its box, up to the blank before the type: what does
// not fit is counted, never printed over the type.
TEST_P(ProofFigures, FiscalCodesThatDoNotFitTheirBoxesAreCountedNotCut) {
    struct Case {
        std::string number;
        std::vector<std::string> codes;
        std::string shown;
    };
    const Case cases[] = {
        {"0000000301", {"5101", "6101", "6102", "6103", "6104"}, "5101/6101/6102/6103/6104   VND"},
        {"0000000302", {"5101", "6101", "6102", "6103", "6104", "6105", "6106"}, "5101/6101/6102/6103 +3     VND"},
    };
    for (const Case& c : cases) {
        Invoice i;
        i.type = "E";
        i.number = c.number;
        const std::string p = print(i, c.codes);
        EXPECT_TRUE(has(p, "ESTABELECIMENTO                    " + c.shown)) << p;
    }
}

// A line's situation and unit of measure both readable, neither over the
// other: a normal line states origin and tax situation before the unit; a
// Simples Nacional line its origin there and its CSOSN, whole, on the line
// under it.
TEST_P(ProofFigures, TheSituationNeverRunsIntoTheUnit) {
    struct Case {
        std::string number, csosn;
        std::string line_a;  // columns 54 to 61
        std::string line_b;  // columns 1 to 19
    };
    const Case cases[] = {
        {"0000000401", "000", "090 PC79", std::string(19, ' ')},
        {"0000000402", "102", "0   PC79", "   CSOSN 102       "},
        {"0000000403", "900", "0   PC79", "   CSOSN 900       "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        Invoice i;
        i.number = c.number;
        ASSERT_EQ(db->exec(invoice_sql(i) + line_sql(i, Line{}) +
                           fmt::format("UPDATE VNDANFLN SET ANFLN_CSOSN = '{}', ANFLN_COD_TRIB = '90', "
                                       "ANFLN_UNID_MEDIDA = 'PC79' WHERE ANFLN_NUM_NOTA = '{}';\n",
                                       c.csosn, c.number)),
                  "");
        ProofFakes fakes;
        const std::string record = parameters("N", "S", c.number, c.number);
        ASSERT_EQ(
            run_proof(*db, work_.path() / "VNDLNFCO", &record, (work_.path() / "VNDRNFIM").string()).result.view(),
            "00000");
        std::vector<std::string> lines;
        std::istringstream in(read_file(work_.path() / "VNDRNFIM"));
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        bool found = false;
        for (std::size_t n = 0; n + 1 < lines.size(); ++n) {
            if (!lines[n].starts_with("01 ROL-6204")) continue;
            found = true;
            EXPECT_EQ(lines[n].substr(53, 8), c.line_a) << lines[n];
            EXPECT_EQ(lines[n + 1].substr(0, 19), c.line_b) << lines[n + 1];
        }
        EXPECT_TRUE(found);
    }
}

// A line the NF-e runs refuse leaves its invoice out of the proof, named
// with the line and what is wrong, as the NF-e runs name it; the good
// (reduced) invoice beside it prints, and the run answers 02146.
TEST_P(ProofFigures, ALineTheNfeRefusesLeavesItsInvoiceOutNamed) {
    struct Case {
        std::string number, set;
        std::string why, tail;  // how the naming line goes on, and how it ends
    };
    const Case cases[] = {
        {"0000000501", "ANFLN_VALOR_UNIT = NULL", "LINHA 01: QUANTIDADE 10", "DIFERE DO VALOR DA LINHA 125.00"},
        {"0000000502", "ANFLN_QTD_IMP = 3", "LINHA 01: QUANTIDADE 3", "DIFERE DO VALOR DA LINHA 125.00"},
        {"0000000503", "ANFLN_CST_IPI = NULL", "LINHA 01: CST DO IPI EM BRANCO NA LINHA COM IPI", ""},
        {"0000000504", "ANFLN_CST_IPI = '53'", "LINHA 01: CST DO IPI 53 NAO LEVA O VALOR DO IPI", ""},
        {"0000000505", "ANFLN_CST_IPI = '07'", "LINHA 01: CST DO IPI 07 SEM GRUPO NA NF-E", ""},
    };
    Invoice good;
    good.number = "0000000500";
    std::string sql = invoice_sql(good) + line_sql(good, Line{});
    for (const Case& c : cases) {
        Invoice i;
        i.number = c.number;
        sql += invoice_sql(i) + line_sql(i, Line{});
        sql += fmt::format("UPDATE VNDANFLN SET {} WHERE ANFLN_NUM_NOTA = '{}';\n", c.set, c.number);
        // A type that reduces nothing: on a reduced invoice the NF-e takes
        // the unit price from the reduced value over the quantity.
        sql += fmt::format("UPDATE VNDANFCD SET ANFCD_TIPO_OPER = 'SAI' WHERE ANFCD_NUM_NOTA = '{}';\n", c.number);
    }
    ASSERT_EQ(db->exec(sql), "");
    ProofFakes fakes;
    const std::string record = parameters("N", "S", "0000000500", "0000000505");
    ASSERT_EQ(run_proof(*db, work_.path() / "VNDLNFCO", &record, (work_.path() / "VNDRNFIM").string()).result.view(),
              "02146");
    const std::string p = read_file(work_.path() / "VNDRNFIM");
    EXPECT_TRUE(has(p, "S   0000000500")) << p;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const std::string named = "NOTA FISCAL S " + c.number + " NAO INCLUIDA: " + c.why;
        const std::size_t at = p.find(named);
        ASSERT_NE(at, std::string::npos) << p;
        const std::string line = p.substr(at, p.find('\n', at) - at);
        EXPECT_TRUE(line.ends_with(c.tail)) << line;
        EXPECT_FALSE(has(p, "S   " + c.number)) << "printed though left out";
    }
}

// Invoices whose additional information starts lower and lower on the
// page: its heading is never printed without a line under it.
TEST_P(ProofFigures, TheAdditionalInformationHeadingIsNeverAloneAtTheFootOfAPage) {
    std::string sql;
    for (int k = 0; k < 40; ++k) {
        Invoice i;
        i.number = fmt::format("{:010}", 200 + k);
        sql += invoice_sql(i) + line_sql(i, Line{});
        for (int n = 1; n <= k; ++n) sql += observation_sql(i, "01", n, fmt::format("OBSERVACAO {}", n));
        sql += observation_sql(i, "ZZ", 1, "INFORMACAO DO FISCO");
    }
    ASSERT_EQ(db->exec(sql), "");
    ProofFakes fakes;
    const std::string record = parameters("N", "S", "0000000200", "0000000239");
    ASSERT_EQ(run_proof(*db, work_.path() / "VNDLNFCO", &record, (work_.path() / "VNDRNFIM").string()).result.view(),
              "00000");
    std::vector<std::string> lines;
    std::istringstream in(read_file(work_.path() / "VNDRNFIM"));
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    int headings = 0;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (!lines[n].starts_with("INFORMACOES ADICIONAIS")) continue;
        ++headings;
        ASSERT_LT(n + 2, lines.size());
        EXPECT_TRUE(lines[n + 2].find("INFORMACAO DO FISCO") != std::string::npos) << "line " << n;
    }
    EXPECT_EQ(headings, 40);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(ProofFigures);

}  // namespace
}  // namespace erp::sls::testing
