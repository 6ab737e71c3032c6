// The output register's selection on a month grown to 2,000 invoices of
// five lines: the plans the databases choose. The invoices' numbers come
// first and the lines of each invoice by its key, so the run's reads grow
// with the invoices it books and no sort takes the joined lines of the
// month, whose size would carry a large month out of the database's cache:
// SQLite sorts nothing for a number range, PostgreSQL at most the numbers
// or one invoice's lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pgms/TXB/txbi0003_support.hpp"

namespace erp::txb::register_testing::txbi0003_plans_test {
namespace {

// Invoices 0000000001 to 0000002000, all issued on 10/12/2026, each with
// lines 01 to 05 of the booked fiscal code 5102.
std::string grown_month() {
    return registers_sql() + R"SQL(
WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 2000)
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE,
                      ANFCD_DATA_EMISSAO, ANFCD_TIPO_OPER, ANFCD_TIPO_NF, ANFCD_SERIE_NF, ANFCD_DATA_ENT_SAI,
                      ANFCD_FRETE, ANFCD_COND_PGTO, ANFCD_FLAG_NOTA, ANFCD_FLAG_RSCD, ANFCD_STS_NFE, ANFCD_UF)
SELECT '01', 'UNID01  ', 'S', SUBSTR(CAST(10000000000 + I AS CHAR(11)), 2, 10), 'C', '00042', '20261210', 'VND',
       'NFE', '1  ', '20261210', '01', '07', 'I', ' ', 'P', 'SP' FROM N;
WITH RECURSIVE L(J) AS (SELECT 1 UNION ALL SELECT J + 1 FROM L WHERE J < 5)
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA,
                      ANFLN_PRODUTO, ANFLN_COD_FISCAL, ANFLN_TIPO_LINHA)
SELECT ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, SUBSTR(CAST(100 + J AS CHAR(3)), 2, 2),
       'ROL-6204        ', '5102', 'P' FROM VNDANFCD, L;
)SQL";
}

class RegisterPlans : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return grown_month(); }

    // The plan's lines: SQLite's details, PostgreSQL's nodes.
    std::string plan(const std::string& sql) const {
        const bool lite = GetParam() == erp::testing::Backend::SQLite;
        std::string all;
        for (const std::string& row : rows(ctx(), (lite ? "EXPLAIN QUERY PLAN " : "EXPLAIN ") + sql, lite ? 4 : 1, 400))
            all += row.substr(lite ? row.rfind('|') + 1 : 0) + "\n";
        return all;
    }
};

TEST_P(RegisterPlans, NumbersComeInKeyOrderAndLinesByTheirInvoicesKey) {
    const bool lite = GetParam() == erp::testing::Backend::SQLite;
    OutputRegisterParameters hundred;
    hundred.number_range.set("1");
    hundred.first_number.set("0000000101");
    hundred.last_number.set("0000000200");
    const std::string numbers = register_invoices(hundred, kCompany, kUnit)->str();
    const std::string lines = register_invoice_lines(kCompany, kUnit, "0000000150").str();
    // With the statistics of the installation before the month grew, and
    // with the grown month's.
    for (const bool analysed : {false, true}) {
        if (analysed) {
            ASSERT_EQ(db->exec("ANALYZE;"), "");
        }
        SCOPED_TRACE(analysed ? "analysed" : "as grown");
        const std::string by_number = plan(numbers), by_invoice = plan(lines);
        if (lite) {
            EXPECT_EQ(by_number.find("TEMP B-TREE"), std::string::npos) << by_number;
            EXPECT_EQ(by_invoice.find("TEMP B-TREE"), std::string::npos) << by_invoice;
            for (const char* read : {"SEARCH VNDANFCD USING INDEX sqlite_autoindex_VNDANFCD_1 (ANFCD_EMPRESA=? AND "
                                     "ANFCD_UNIDADE=? AND ANFCD_TIPO_NOTA=? AND ANFCD_NUM_NOTA=?)",
                                     "SEARCH VNDANFLN USING INDEX sqlite_autoindex_VNDANFLN_1 (ANFLN_EMPRESA=? AND "
                                     "ANFLN_UNIDADE=? AND ANFLN_TIPO_NOTA=? AND ANFLN_NUM_NOTA=?)"})
                EXPECT_NE(by_invoice.find(read), std::string::npos) << read << "\n" << by_invoice;
        } else if (analysed) {
            // The server keeps the statistics of a grown table (autovacuum).
            for (const char* read : {"Index Scan using vndanfcd_pkey on vndanfcd ",
                                     "Index Scan using vndanfln_pkey on vndanfln "}) {
                const auto at = by_invoice.find(read);
                ASSERT_NE(at, std::string::npos) << read << "\n" << by_invoice;
                EXPECT_NE(by_invoice.find("_num_nota = '0000000150'", at), std::string::npos) << by_invoice;
            }
        }
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(RegisterPlans);

}  // namespace
}  // namespace erp::txb::register_testing
