// The readers of the order generators on both back ends: PURV0010 (a
// buyer's open requisitions: the date conditions, the open quantity, the
// table's limit) and PURV0009 (a price collection: header and lock, the
// comparison rows with their totals, the line store and the order lines'
// checks).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "pgms/PUR/requisition_orders.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/runner.hpp"
#include "runtime/fields/field.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/testdb.hpp"

namespace erp::pur::testing {
namespace {

std::string rtrim(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}
std::string num(int n, int width) {
    char b[32];
    std::snprintf(b, sizeof b, "%0*d", width, n);
    return b;
}

// Items, applications (one without orders) and the requisitions of buyer 01
// (one open, one fully attended, one attended beyond what was asked, one of
// an application without orders), of buyer 02 and of the buyer "'".
const char* const kBaseFixture =
    "INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_COMMC_CODE) VALUES "
    "('PARAFUSO        ', 'Parafuso M8', '7318'), ('CHAPA           ', 'Chapa 2mm', '7208');\n"
    "INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA) VALUES "
    "('01', 'UNID01  ', 'PARAFUSO        ', 'N'), ('01', 'UNID01  ', 'CHAPA           ', 'I');\n"
    "INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_STATUS) VALUES ('MANUT          ', 'A'), ('PROIBIDA       ', 'A');\n"
    "INSERT INTO GRLAAPDT (AAPDT_EMPRESA, AAPDT_UNIDADE, AAPDT_APLICACAO, AAPDT_PERMITE_OC) VALUES "
    "('01', 'UNID01  ', 'MANUT          ', 'S'), ('01', 'UNID01  ', 'PROIBIDA       ', 'N');\n"
    "INSERT INTO SUPARCCD (ARCCD_EMPRESA, ARCCD_UNIDADE, ARCCD_RC, ARCCD_COD_ITEM, ARCCD_REVISAO, ARCCD_COMPRADOR, "
    "ARCCD_DATA_EMISSAO, ARCCD_DATA_EFET, ARCCD_CONTA, ARCCD_APLICACAO, ARCCD_DESTINO, ARCCD_UM, "
    "ARCCD_REQUISITANTE, ARCCD_REV_DESC, ARCCD_NRO_PARCELAS) VALUES "
    "('01', 'UNID01  ', '0000000011', 'PARAFUSO        ', '00', '01', '20261201', '20261202', '311', 'MANUT          ', "
    "'01', 'PC', 'JOSE', '00', '02'), "
    "('01', 'UNID01  ', '0000000012', 'CHAPA           ', '01', '01', '20261205', '00000000', '311', 'MANUT          ', "
    "'01', 'KG', 'JOSE', '01', '01'), "
    "('01', 'UNID01  ', '0000000013', 'CHAPA           ', '02', '01', '20261210', '20261210', '311', 'MANUT          ', "
    "'01', 'KG', 'JOSE', '00', '01'), "
    "('01', 'UNID01  ', '0000000014', 'CHAPA           ', '00', '01', '20261210', '20261210', '311', 'PROIBIDA       ', "
    "'01', 'KG', 'JOSE', '00', '01'), "
    "('01', 'UNID01  ', '0000000015', 'CHAPA           ', '00', '02', '20261210', '20261210', '311', 'MANUT          ', "
    "'01', 'KG', 'JOSE', '00', '01'), "
    "('01', 'UNID01  ', '0000000016', 'CHAPA           ', '00', ''' ', '20261210', '20261210', '311', 'MANUT          ', "
    "'01', 'KG', 'JOSE', '00', '01');\n"
    "INSERT INTO SUPARCPC (ARCPC_EMPRESA, ARCPC_UNIDADE, ARCPC_RC, ARCPC_PARCELA, ARCPC_QNT_REQ, "
    "ARCPC_QNT_ATENDIDA) VALUES "
    "('01', 'UNID01  ', '0000000011', '01', 200, 50), ('01', 'UNID01  ', '0000000011', '02', 0.5, 0), "
    "('01', 'UNID01  ', '0000000012', '01', 10, 10), "
    "('01', 'UNID01  ', '0000000013', '01', 10, 12.5), "
    "('01', 'UNID01  ', '0000000014', '01', 10, 0), "
    "('01', 'UNID01  ', '0000000015', '01', 10, 0), "
    "('01', 'UNID01  ', '0000000016', '01', 7, 0);\n";

class RequisitionReadersTest : public erp::testing::DbTest {
protected:
    std::string fixture_sql() const override { return kBaseFixture; }
    void SetUp() override {
        DbTest::SetUp();
        if (HasFailure() || IsSkipped()) return;
        std::memcpy(env, db->env_handle, 4);
        std::memcpy(conn, db->conn_handle, 4);
    }
    void TearDown() override {
        cancel("PGMS\\PUR\\PURV0010.DLL");
        cancel("PGMS\\PUR\\PURV0009.DLL");
        DbTest::TearDown();
    }
    std::string one(const std::string& sql) {
        char value[64];
        std::memset(value, ' ', sizeof value);
        if (!db::read_one(ctx(), sql, {db::text(value)})) return "<none>";
        return rtrim(std::string(value, sizeof value));
    }
    char env[4] = {}, conn[4] = {};
};

// ------------------------------------------------------------------ PURV0010

struct OpenRequisitions {
    Text<18> op{"NUMERO-RC"};
    Text<2> buyer{"01"};
    Num<8> from, to;
    Text<1> effective;
    Num<4> count;
    Text<kRequisitionRows * kRequisitionRowWidth> table;
    Text<15> user{"ANA"};
    Text<8> caller{"PURP0010"};
    Text<1> mode;
    Num<5> rc;
    Text<2> company{"01"};
    Text<8> unit{"UNID01"};
    Text<15> dbtype{"SYBASEANY"};

    void run(char (&env)[4], char (&conn)[4]) {
        call("PGMS\\PUR\\PURV0010.DLL", op, buyer, from, to, effective, count, table, user, caller, mode, rc,
             company, unit, dbtype, env, conn);
    }
    std::string row(std::size_t n) const {
        return std::string(table.view().substr((n - 1) * kRequisitionRowWidth, kRequisitionRowWidth));
    }
    // "number open-quantity" of every row, by number.
    std::map<std::string, std::string> open() const {
        std::map<std::string, std::string> out;
        for (std::size_t n = 1; n <= std::stoul(std::string(count.view())); ++n) {
            const std::string r = row(n);
            out[r.substr(rq::kNumber, 10)] = r.substr(rq::kOpenQuantity, 11);
        }
        return out;
    }
};

TEST(Purv0010Statement, DateConditionsByTheBoundsGiven) {
    struct Case {
        const char* from;
        const char* to;
        char effective;
    } cases[] = {
        {"01122026", "31122026", ' '},  // both and different: the range
        {"05122026", "05122026", ' '},  // both and equal: "="
        {"01122026", "00000000", ' '},  // the first only
        {"00000000", "31122026", ' '},  // the last only
        {"00000000", "00000000", ' '},  // none: straight from the buyer to the joins
        {"00000000", "00000000", 'S'},  // effective requisitions only
        {"01122026", "31122026", 'N'},
    };
    std::string text;
    for (const Case& c : cases) {
        text += std::string(c.from) + " " + c.to + " '" + c.effective + "'\n";
        text += open_requisitions_statement("01", "UNID01  ", "0'", c.from, c.to, c.effective).str() + "\n";
    }
    erp::testing::expect_golden(text, erp::testing::source_path("tests/pgms/PUR/golden/purv0010/statements.txt"));
}

using Purv0010Test = RequisitionReadersTest;

TEST_P(Purv0010Test, OpenRequisitionsOfTheBuyer) {
    struct Case {
        const char* buyer;
        const char* from;
        const char* to;
        const char* effective;
        std::map<std::string, std::string> open;
    } cases[] = {
        // every open requisition of buyer 01; attended ones stay with 0 open,
        // one attended beyond its quantity shows 0 too; the application
        // without orders is left out
        {"01", "00000000", "00000000", " ",
         {{"0000000011", "00000150500"}, {"0000000012", "00000000000"}, {"0000000013", "00000000000"}}},
        {"01", "00000000", "00000000", "S", {{"0000000011", "00000150500"}, {"0000000013", "00000000000"}}},
        {"01", "05122026", "05122026", " ", {{"0000000012", "00000000000"}}},
        {"01", "02122026", "00000000", " ", {{"0000000012", "00000000000"}, {"0000000013", "00000000000"}}},
        {"01", "00000000", "05122026", " ", {{"0000000011", "00000150500"}, {"0000000012", "00000000000"}}},
        {"01", "02122026", "09122026", " ", {{"0000000012", "00000000000"}}},
        {"'", "00000000", "00000000", " ", {{"0000000016", "00000007000"}}},  // a quote stays data
        {"03", "00000000", "00000000", " ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.buyer) + " " + c.from + " " + c.to + " " + c.effective);
        auto r = std::make_unique<OpenRequisitions>();
        r->buyer.set(c.buyer);
        text_store(r->from.bytes(), c.from);
        text_store(r->to.bytes(), c.to);
        r->effective.set(c.effective);
        r->table.set("restos");
        r->run(env, conn);
        EXPECT_EQ(r->rc.view(), "00000");
        EXPECT_EQ(r->open(), c.open);
        // Rows after the last are cleared: zeros in numbers, spaces in texts.
        const std::string empty = r->row(r->open().size() + 1);
        EXPECT_EQ(empty.substr(0, 10), "0000000000");
        EXPECT_EQ(empty.substr(rq::kItem, 16), std::string(16, ' '));
    }
    auto r = std::make_unique<OpenRequisitions>();
    r->run(env, conn);
    const std::string row = r->row(1);
    EXPECT_EQ(row.substr(rq::kNumber, 10), "0000000011");
    EXPECT_EQ(rtrim(row.substr(rq::kItem, 16)), "PARAFUSO");
    EXPECT_EQ(row.substr(rq::kIssueDate, 8), "01122026");
    EXPECT_EQ(rtrim(row.substr(rq::kApplication, 15)), "MANUT");
    EXPECT_EQ(rtrim(row.substr(rq::kUnit, 4)), "PC");
    EXPECT_EQ(rtrim(row.substr(rq::kDescription, 55)), "Parafuso M8");
    EXPECT_EQ(row.substr(rq::kOrigin, 2), "NA");

    // Another operation leaves count and table as they were.
    r->op.set("OUTRA");
    r->count.set(Decimal(7));
    r->table.set("restos");
    r->rc.set(Decimal(99));
    r->run(env, conn);
    EXPECT_EQ(r->rc.view(), "00000");
    EXPECT_EQ(r->count.view(), "0007");
    EXPECT_EQ(rtrim(std::string(r->table.view().substr(0, 20))), "restos");
}

TEST_P(Purv0010Test, AThousandRowsAndNoMore) {
    for (int total : {1000, 1001}) {
        SCOPED_TRACE(total);
        ASSERT_EQ(db->exec("DELETE FROM SUPARCCD WHERE ARCCD_COMPRADOR = '07'"), "");
        ASSERT_EQ(db->exec("DELETE FROM SUPARCPC WHERE ARCPC_RC >= '0000100000'"), "");
        std::string heads, installments;
        for (int n = 0; n < total; ++n) {
            const std::string rc = num(100000 + n, 10);
            heads += std::string(n ? "," : "") + "('01','UNID01  ','" + rc + "','PARAFUSO        ','07','20261201','MANUT          ')";
            installments += std::string(n ? "," : "") + "('01','UNID01  ','" + rc + "','01',1,0)";
        }
        ASSERT_EQ(db->exec("INSERT INTO SUPARCCD (ARCCD_EMPRESA, ARCCD_UNIDADE, ARCCD_RC, ARCCD_COD_ITEM, "
                           "ARCCD_COMPRADOR, ARCCD_DATA_EMISSAO, ARCCD_APLICACAO) VALUES " + heads),
                  "");
        ASSERT_EQ(db->exec("INSERT INTO SUPARCPC (ARCPC_EMPRESA, ARCPC_UNIDADE, ARCPC_RC, ARCPC_PARCELA, "
                           "ARCPC_QNT_REQ, ARCPC_QNT_ATENDIDA) VALUES " + installments),
                  "");
        auto r = std::make_unique<OpenRequisitions>();
        r->buyer.set("07");
        r->run(env, conn);
        EXPECT_EQ(r->rc.view(), total == 1000 ? "00000" : "00597");
        EXPECT_EQ(r->count.view(), "1000");
        EXPECT_NE(r->row(1000).substr(0, 10), "0000000000");
    }
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Purv0010Test);

}  // namespace
}  // namespace erp::pur::testing
