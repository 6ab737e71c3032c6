// The invoice proof print states an invoice as its NF-e does: values
// reduced by the invoice type's reducer (lines, totals, instalments), the
// amount in words from the invoice's total, the lines' fiscal codes in the
// identification box.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/pgms/SLS/slsi0007_support.hpp"

namespace erp::sls::testing {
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
