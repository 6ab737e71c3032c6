// SLSV0004, the item accounting accounts reader, on both back ends: the lock
// first, the item's defaults, the row per fiscal code, dates day first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pgms/SLS/SLSV0004.hpp"
#include "tests/pgms/SLS/sls_reader_test.hpp"

namespace erp::sls::slsv0004_test {
namespace {

using testing::pad;

// ITEM-A with defaults and a row for 5102; ITEM-B with a row for 5102 but no
// invoicing data; ITEM-C with defaults whose date and first account are
// null; ITEM-L held by another user.
const char* const kRows = R"SQL(
INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM, AVITM_ULT_ATUALIZA, AVITM_CNT_CONTABIL, AVITM_CNT_RECEITA, AVITM_CNT_DEVOLVE, AVITM_CNT_DESP_IPI, AVITM_CNT_DESP_ICM, AVITM_CNT_DESP_DIF, AVITM_CNT_DESP_ISS, AVITM_CNT_DESP_PIS, AVITM_CNT_DESP_COF, AVITM_CNT_DESP_SUB) VALUES
  ('01', 'UNID01  ', 'ITEM-A          ', '20240704', '1.01.01.001', '3.01.01.001', '3.02.01.001', '4.01.01.001', '4.01.01.002', '4.01.01.003', '4.01.01.004', '4.01.01.005', '4.01.01.006', '4.01.01.007');
INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM, AVITM_CNT_RECEITA) VALUES ('01', 'UNID01  ', 'ITEM-C          ', '3.01.09.009');
INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM) VALUES ('01', 'UNID01  ', 'ITEM-L          ');
INSERT INTO VNDAITCE (AITCE_EMPRESA, AITCE_UNIDADE, AITCE_COD_ITEM, AITCE_COD_FISCAL, AITCE_ULT_ATUALIZA, AITCE_CNT_CONTABIL, AITCE_CNT_RECEITA, AITCE_CNT_DEVOLVE, AITCE_CNT_DESP_IPI, AITCE_CNT_DESP_ICM, AITCE_CNT_DESP_DIF, AITCE_CNT_DESP_ISS, AITCE_CNT_DESP_PIS, AITCE_CNT_DESP_COF, AITCE_CNT_DESP_SUB) VALUES
  ('01', 'UNID01  ', 'ITEM-A          ', '5102', '20231231', '9.00.00.001', '9.00.00.002', '9.00.00.003', '9.00.00.004', '9.00.00.005', '9.00.00.006', '9.00.00.007', '9.00.00.008', '9.00.00.009', '9.00.00.010');
INSERT INTO VNDAITCE (AITCE_EMPRESA, AITCE_UNIDADE, AITCE_COD_ITEM, AITCE_COD_FISCAL, AITCE_ULT_ATUALIZA, AITCE_CNT_CONTABIL) VALUES ('01', 'UNID01  ', 'ITEM-B          ', '5102', '20240101', '8.00.00.001');
INSERT INTO GRLABLOQ VALUES ('VNDAVITM', 'ITEM-L                                                                          ', 'BETO           ', 'SLSP0004', 'outro-servidor:1:3');
)SQL";

enum : std::size_t { kItem = 2, kFiscal, kItemDate, kRowDate = 15, kCaller = 26, kUser, kMode };

class Slsv0004 : public erp::lkp::testing::ReaderDbTest {
protected:
    std::string fixture_sql() const override { return kRows; }

    erp::lkp::testing::ReaderCall call(std::string_view item, std::string_view fiscal,
                                       std::string_view op = "COD-FISCAL") {
        std::vector<std::size_t> widths{18, 16, 4, 8};
        widths.insert(widths.end(), 10, 11);
        widths.push_back(8);
        widths.insert(widths.end(), 10, 11);
        widths.insert(widths.end(), {8, 15, 1});
        auto c = testing::sales_call(widths);
        c.op(op).set(kItem, item).set(kFiscal, fiscal).set(kCaller, "SLSP0004").set(kUser, "ANA");
        return c;
    }
    std::string accounts(erp::lkp::testing::ReaderCall& c, std::size_t first) {
        std::string s;
        for (std::size_t n = first; n < first + 10; ++n) s += c.p(n);
        return s;
    }
    std::vector<std::string> locks() { return testing::locks_of_ana(ctx()); }
};

// The statements as the program writes them, a quote inside a key kept as data.
TEST_P(Slsv0004, StatementsCarryTheKeysAtFullWidthAndAQuoteStaysData) {
    EXPECT_EQ(item_accounts_statement("01", "UNID01  ", pad("ITEM-A", 16)).str(),
              "SELECT AVITM_ULT_ATUALIZA,AVITM_CNT_CONTABIL,AVITM_CNT_RECEITA,AVITM_CNT_DEVOLVE,AVITM_CNT_DESP_IPI,"
              "AVITM_CNT_DESP_ICM,AVITM_CNT_DESP_DIF,AVITM_CNT_DESP_ISS,AVITM_CNT_DESP_PIS,AVITM_CNT_DESP_COF,"
              "AVITM_CNT_DESP_SUB FROM VNDAVITM WHERE AVITM_EMPRESA = '01' AND AVITM_UNIDADE = 'UNID01  ' AND "
              "AVITM_COD_ITEM = 'ITEM-A          '");
    EXPECT_EQ(fiscal_accounts_statement("01", "UNID01  ", pad("IT'EM", 16), "5102").str(),
              "SELECT AITCE_ULT_ATUALIZA,AITCE_CNT_CONTABIL,AITCE_CNT_RECEITA,AITCE_CNT_DEVOLVE,AITCE_CNT_DESP_IPI,"
              "AITCE_CNT_DESP_ICM,AITCE_CNT_DESP_DIF,AITCE_CNT_DESP_ISS,AITCE_CNT_DESP_PIS,AITCE_CNT_DESP_COF,"
              "AITCE_CNT_DESP_SUB FROM VNDAITCE WHERE AITCE_EMPRESA = '01' AND AITCE_UNIDADE = 'UNID01  ' AND "
              "AITCE_COD_ITEM = 'IT''EM           ' AND AITCE_COD_FISCAL = '5102'");
    auto c = call("IT'EM", "5102");
    c.run(kSlsv0004Path, database());
    EXPECT_EQ(c.result(), "01027");
    EXPECT_EQ(reported(), 0u);
}

// A row: the lock on the item, "A", both dates day first, both sets of
// accounts in column order.
TEST_P(Slsv0004, ARowComesWithTheDefaultsAndTheLockOnTheItem) {
    auto c = call("ITEM-A", "5102");
    c.run(kSlsv0004Path, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(kMode), "A");
    EXPECT_EQ(c.p(kItemDate), "04072024");
    EXPECT_EQ(c.p(kRowDate), "31122023");
    EXPECT_EQ(accounts(c, 5), "1.01.01.0013.01.01.0013.02.01.0014.01.01.0014.01.01.0024.01.01.0034.01.01.004"
                              "4.01.01.0054.01.01.0064.01.01.007");
    EXPECT_EQ(accounts(c, 16), "9.00.00.0019.00.00.0029.00.00.0039.00.00.0049.00.00.0059.00.00.0069.00.00.007"
                               "9.00.00.0089.00.00.0099.00.00.010");
    EXPECT_EQ(locks(), std::vector<std::string>{"VNDAVITM|ITEM-A|SLSP0004"});
    EXPECT_EQ(reported(), 0u);
}

// No row for the fiscal code: "I", a zero date, the caller's accounts kept;
// null columns of the defaults read as their presets.
TEST_P(Slsv0004, NoRowGivesIAZeroDateAndKeepsTheCallersAccounts) {
    auto c = call("ITEM-C", "6102");
    c.run(kSlsv0004Path, database());
    EXPECT_EQ(c.result(), "00000");
    EXPECT_EQ(c.p(kMode), "I");
    EXPECT_EQ(c.p(kRowDate), "00000000");
    EXPECT_EQ(accounts(c, 16), std::string(110, '#'));
    EXPECT_EQ(c.p(kItemDate), "00000000");
    EXPECT_EQ(c.p(5), pad("", 11));
    EXPECT_EQ(c.p(6), "3.01.09.009");
}

// Refusals: no invoicing data gives 01027 even with a row for the code (the
// lock taken stays); a locked item answers the conflict with nothing read.
TEST_P(Slsv0004, RefusalsLeaveTheOutputsAsPassed) {
    struct Case {
        const char* item;
        const char* result;
        std::vector<std::string> locks;
    };
    for (const Case& k : {Case{"ITEM-B", "01027", {"VNDAVITM|ITEM-B|SLSP0004"}},
                          Case{"ITEM-L", "00001", {"VNDAVITM|ITEM-B|SLSP0004"}}}) {
        SCOPED_TRACE(k.item);
        auto c = call(k.item, "5102");
        auto before = c.snapshot();
        c.run(kSlsv0004Path, database());
        EXPECT_EQ(c.result(), k.result);
        auto after = c.snapshot();
        after.back() = before.back();  // the handles
        for (std::size_t n = 4; n <= 28; ++n) EXPECT_EQ(after[n - 1], before[n - 1]) << "parameter " << n;
        EXPECT_EQ(locks(), k.locks);
    }
}

// Any other operation changes nothing and takes no lock.
TEST_P(Slsv0004, UnknownOperationsChangeNothing) {
    for (std::string_view op : {"cod-fiscal", "COD-FISCAL-X", "CODIGO-ITEM", ""}) {
        auto c = call("ITEM-A", "5102", op);
        auto before = c.snapshot();
        c.run(kSlsv0004Path, database());
        EXPECT_EQ(c.result(), "00000") << op;
        auto after = c.snapshot();
        for (std::size_t n = 2; n <= 28; ++n) EXPECT_EQ(after[n - 1], before[n - 1]) << op << " parameter " << n;
    }
    EXPECT_TRUE(locks().empty());
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Slsv0004);

}  // namespace
}  // namespace erp::sls
