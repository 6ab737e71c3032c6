// The interface-row remover DA066R01: the rows of one imported invoice,
// table by table, and nothing for a key that is not digits.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "routines/DEL/DA066R01.hpp"
#include "runtime/db/statement.hpp"
#include "tests/outside/arg_list.hpp"
#include "tests/outside/tail.hpp"
#include "tests/support/test_fields.hpp"
#include "tests/support/testdb.hpp"

namespace da066r01_test {

namespace {

using erp::testing::ArgList;
using erp::testing::Tail;

// The interface rows of three invoices: the one removed (05/12/2021 at
// 0000000001) and two that share its date or its time.
class InterfaceRemoval : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override {
        std::string sql;
        for (const char* key : {"'20211205', '0000000001'", "'20211205', '0000000002'", "'20211204', '0000000001'"}) {
            const std::string k = std::string("'01', 'UN1     ', ") + key;
            sql += "INSERT INTO UTLWRENF (WRENF_EMPRESA, WRENF_UNIDADE, WRENF_DATA, WRENF_HORA) VALUES (" + k + ");\n";
            for (const char* n : {"'001'", "'002'"}) {
                sql += "INSERT INTO UTLWRELN (WRELN_EMPRESA, WRELN_UNIDADE, WRELN_DATA, WRELN_HORA, WRELN_LINHA) "
                       "VALUES (" + k + ", " + n + ");\n";
                sql += "INSERT INTO UTLWRELT (WRELT_EMPRESA, WRELT_UNIDADE, WRELT_DATA, WRELT_HORA, WRELT_LINHA) "
                       "VALUES (" + k + ", " + n + ");\n";
                sql += "INSERT INTO UTLWREDP (WREDP_EMPRESA, WREDP_UNIDADE, WREDP_DATA, WREDP_HORA, WREDP_LINHA) "
                       "VALUES (" + k + ", " + n + ");\n";
                sql += "INSERT INTO UTLWRELG (WRELG_EMPRESA, WRELG_UNIDADE, WRELG_DATA, WRELG_HORA, WRELG_TIPO, "
                       "WRELG_LINHA, WRELG_TIPOM, WRELG_MENSAGEM) VALUES (" + k + ", 'LN', " + n + ", 'E', 'x');\n";
            }
            sql += "INSERT INTO UTLWRERF (WRERF_EMPRESA, WRERF_UNIDADE, WRERF_DATA, WRERF_HORA, WRERF_REFNFE) "
                   "VALUES (" + k + ", '" + std::string(44, '1') + "');\n";
        }
        // The same key in another unit.
        sql += "INSERT INTO UTLWRENF (WRENF_EMPRESA, WRENF_UNIDADE, WRENF_DATA, WRENF_HORA) VALUES "
               "('01', 'UN2     ', '20211205', '0000000001');\n";
        return sql;
    }
    long count(const std::string& table, std::string_view where) {
        return erp::testing::row_count(ctx(), table + " WHERE " + std::string(where));
    }
};

TEST_P(InterfaceRemoval, OperationsOneToSixRemoveEveryRowOfTheInvoiceAndNoOther) {
    Tail t(ctx());
    const std::pair<const char*, const char*> tables[] = {{"UTLWRELN", "WRELN"}, {"UTLWRELT", "WRELT"},
                                                          {"UTLWREDP", "WREDP"}, {"UTLWRERF", "WRERF"},
                                                          {"UTLWRELG", "WRELG"}, {"UTLWRENF", "WRENF"}};
    const auto rows = [&](const char* table, const char* p, std::string_view date, std::string_view time,
                          std::string_view unit = "UN1     ") {
        return count(table, std::string(p) + "_UNIDADE = '" + std::string(unit) + "' AND " + p + "_DATA = '" +
                         std::string(date) + "' AND " + p + "_HORA = '" + std::string(time) + "'");
    };
    for (char op = '1'; op <= '6'; ++op) {
        ArgList a;
        a.add(std::string(1, op), 1).add("05122021", 8).add("0000000001", 10).add("000", 3);
        ASSERT_EQ(a.call(erp::routines::DA066R01, t), 0) << op;
        // Operation n has removed the rows of table n of this invoice, and
        // those of the tables after it are still there.
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(rows(tables[i].first, tables[i].second, "20211205", "0000000001") == 0,
                      i <= static_cast<std::size_t>(op - '1'))
                << "operation " << op << ", " << tables[i].first;
    }
    for (const auto& [table, p] : tables) {
        EXPECT_GT(rows(table, p, "20211205", "0000000002"), 0) << table;
        EXPECT_GT(rows(table, p, "20211204", "0000000001"), 0) << table;
    }
    EXPECT_EQ(rows("UTLWRENF", "WRENF", "20211205", "0000000001", "UN2     "), 1);
}

TEST_P(InterfaceRemoval, AKeyThatIsNotDigitsRemovesNothing) {
    Tail t(ctx());
    const std::pair<const char*, const char*> keys[] = {{"5/12/021", "0000000001"}, {"05122021", "00000000 1"}};
    for (const auto& [date, time] : keys) {
        ArgList a;
        a.add("6", 1).add(date, 8).add(time, 10).add("000", 3);
        EXPECT_EQ(a.call(erp::routines::DA066R01, t), 1) << date << " " << time;
    }
    EXPECT_EQ(count("UTLWRENF", "WRENF_UNIDADE = 'UN1     '"), 3);
}

ERP_DB_TEST_ON_BOTH_BACKENDS(InterfaceRemoval);

}  // namespace

}  // namespace da066r01_test
