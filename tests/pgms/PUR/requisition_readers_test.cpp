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
#include <vector>

#include "pgms/PUR/purchase_reader_calls.hpp"
#include "pgms/PUR/requisition_orders.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/PUR/PURV0009.hpp"
#include "routines/PUR/PURV0010.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"
#include "tests/support/golden.hpp"
#include "tests/support/testdb.hpp"

namespace erp::pur::testing::requisition_readers_test {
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
    "ARCCD_DATA_EMISS, ARCCD_DATA_EFET, ARCCD_CONT_CONTAB, ARCCD_APLICACAO, ARCCD_DESTINO, ARCCD_UM, "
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
        cancel(routines::PURV0010);
        cancel(routines::PURV0009);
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
        call(routines::PURV0010, op, buyer, from, to, effective, count, table, user, caller, mode, rc,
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
                           "ARCCD_COMPRADOR, ARCCD_DATA_EMISS, ARCCD_APLICACAO) VALUES " + heads),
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

// ------------------------------------------------------------------ PURV0009

// Collection 801 (open, buyer 01) asks suppliers 00310 and 08503 for
// requisitions 21-23 and supplier 00400 for 21 and 22; collection 802 is
// closed. 00310 quotes in national currency (rate 1: rounded), 08503 in a
// currency without a rate (cut); 00400 did not quote requisition 21 and
// quoted 22 at zero under the blank payment condition.
const char* const kCollectionFixture =
    "INSERT INTO SUPACMPR (ACMPR_CODIGO, ACMPR_NOME, ACMPR_ATIVO) VALUES ('01', 'Ana Souza', 'S');\n"
    "INSERT INTO SUPADILI (ADILI_CODIGO, ADILI_NOME, ADILI_ATIVO) VALUES ('01', 'Marta', 'S'), ('08', 'Joao', 'N');\n"
    "INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_NOME_ABREV, AEMPR_STATUS, AEMPR_DILI) VALUES "
    "('F', '00310', 'Acos Paulista', 'AT', '01'), ('F', '08503', 'Weserlager', 'AT', '08'), "
    "('F', '00400', 'Ferragens Sul', 'AT', '01');\n"
    "INSERT INTO GRLAPZPG (APZPG_PRAZO_PAG, APZPG_DESC_ABREV, APZPG_TIPO_PGTO) VALUES "
    "('30', '30 dias', '1'), ('60', '60 dias', '1'), ('  ', 'A combinar', '1');\n"
    "INSERT INTO SUPACOCD (ACOCD_EMPRESA, ACOCD_UNIDADE, ACOCD_NUM_COLETA, ACOCD_COMPRADOR, ACOCD_REVISAO, "
    "ACOCD_DATA_CAD, ACOCD_DATA_ATU, ACOCD_DATA_FEC) VALUES "
    "('01', 'UNID01  ', '0000000801', '01', '03', '20261130', '20261201', '00000000'), "
    "('01', 'UNID01  ', '0000000802', '01', '00', '20261130', '20261130', '20261205');\n"
    "INSERT INTO SUPARCCD (ARCCD_EMPRESA, ARCCD_UNIDADE, ARCCD_RC, ARCCD_COD_ITEM, ARCCD_REVISAO, ARCCD_COMPRADOR, "
    "ARCCD_DATA_EMISS, ARCCD_DATA_EFET, ARCCD_CONT_CONTAB, ARCCD_APLICACAO, ARCCD_DESTINO, ARCCD_UM, "
    "ARCCD_REQUISITANTE, ARCCD_REV_DESC, ARCCD_NRO_PARCELAS) VALUES "
    "('01', 'UNID01  ', '0000000021', 'PARAFUSO        ', '00', '05', '20261120', '20261121', '31101001   ', "
    "'MANUT          ', '01', 'PC  ', 'JOSE    ', '00', '02'), "
    "('01', 'UNID01  ', '0000000022', 'CHAPA           ', '01', '05', '20261121', '00000000', '31101002   ', "
    "'MANUT          ', '02', 'KG  ', 'JOSE    ', '01', '01'), "
    "('01', 'UNID01  ', '0000000023', 'CHAPA           ', '02', '05', '20261122', '00000000', '31101002   ', "
    "'PROIBIDA       ', '02', 'KG  ', 'JOSE    ', '01', '01');\n"
    "INSERT INTO SUPARCPC (ARCPC_EMPRESA, ARCPC_UNIDADE, ARCPC_RC, ARCPC_PARCELA, ARCPC_QNT_REQ, "
    "ARCPC_QNT_ATENDIDA) VALUES "
    "('01', 'UNID01  ', '0000000021', '01', 2, 0), ('01', 'UNID01  ', '0000000021', '02', 0.5, 0), "
    "('01', 'UNID01  ', '0000000022', '01', 10, 0), ('01', 'UNID01  ', '0000000023', '01', 6, 2);\n"
    "INSERT INTO SUPACOLE (ACOLE_EMPRESA, ACOLE_UNIDADE, ACOLE_NUM_COLETA, ACOLE_TIPO_EMPR, ACOLE_COD_EMPR, "
    "ACOLE_RC, ACOLE_STATUS, ACOLE_DATA_ENV, ACOLE_DATA_RET) VALUES "
    "('01', 'UNID01  ', '0000000801', 'F', '00310', '0000000021', ' ', '20261201', '00000000'), "
    "('01', 'UNID01  ', '0000000801', 'F', '00310', '0000000022', ' ', '20261201', '00000000'), "
    "('01', 'UNID01  ', '0000000801', 'F', '00310', '0000000023', ' ', '20261201', '00000000'), "
    "('01', 'UNID01  ', '0000000801', 'F', '08503', '0000000021', ' ', '20261201', '00000000'), "
    "('01', 'UNID01  ', '0000000801', 'F', '08503', '0000000022', ' ', '20261201', '00000000'), "
    "('01', 'UNID01  ', '0000000801', 'F', '08503', '0000000023', 'R', '20261201', '00000000'), "
    "('01', 'UNID01  ', '0000000801', 'F', '08503', '0000000011', 'C', '20261201', '00000000'), "
    "('01', 'UNID01  ', '0000000801', 'F', '00400', '0000000021', ' ', '20261201', '00000000'), "
    "('01', 'UNID01  ', '0000000801', 'F', '00400', '0000000022', ' ', '20261201', '00000000');\n"
    "INSERT INTO SUPAITFR (AITFR_EMPRESA, AITFR_UNIDADE, AITFR_ITEM, AITFR_TIPO_EMPR, AITFR_FORN, "
    "AITFR_DT_ULT_COTA, AITFR_PZ_ULT_ENTR, AITFR_QUANTIDADE, AITFR_VLR_ULT_COTA, AITFR_MOED_ULT_COT, "
    "AITFR_COND_PAG, AITFR_ITEM_FORN) VALUES "
    "('01', 'UNID01  ', 'PARAFUSO        ', 'F', '00310', '20261203', '010', 1, 3.33, '00000', '30', 'P8'), "
    "('01', 'UNID01  ', 'CHAPA           ', 'F', '00310', '20261203', '010', 10, 50, '00000', '30', 'C2'), "
    "('01', 'UNID01  ', 'PARAFUSO        ', 'F', '08503', '20261204', '020', 1, 3.33, 'EUR  ', '60', 'X'), "
    "('01', 'UNID01  ', 'CHAPA           ', 'F', '08503', '20261204', '020', 1, 6, 'EUR  ', '60', 'Y'), "
    "('01', 'UNID01  ', 'PARAFUSO        ', 'F', '00400', '20261101', '020', 1, 3, '00000', '30', 'old'), "
    "('01', 'UNID01  ', 'CHAPA           ', 'F', '00400', '20261202', '020', 1, 0, '00000', '  ', 'Z');\n";

struct Collection {
    Text<18> op;
    Num<10> number;
    Text<2> buyer;
    Text<20> buyer_name;
    Text<1> buyer_status;
    Num<2> revision;
    Num<8> created, updated, closed;
    Num<10> locked;
    Num<3> rows;
    Text<kSummaryRows * kSummaryRowWidth> summary;
    Text<1> type;
    Num<5> supplier;
    Text<2> payment;
    Text<15> application;
    Text<1> split;
    Num<5> line_count;
    Text<kOrderLineRows * kOrderLineWidth> lines;
    Text<1> mode;
    Num<5> rc;
    Text<15> user{"ANA"};
    Text<8> caller{"PURP0009"};
    Text<2> company{"01"};
    Text<8> unit{"UNID01"};
    Text<15> dbtype{"SYBASEANY"};

    void run(const char* operation, char (&env)[4], char (&conn)[4]) {
        op.set(operation);
        call_reader(CollectionRead{.operation = op, .collection = number, .buyer = buyer, .buyer_name = buyer_name,
                                   .buyer_status = buyer_status, .revision = revision, .created = created,
                                   .updated = updated, .closed = closed, .locked_requisition = locked,
                                   .row_count = rows, .summary = summary, .supplier_type = type,
                                   .supplier = supplier, .payment = payment, .application = application,
                                   .split = split, .line_count = line_count, .lines = lines, .mode = mode,
                                   .result = rc, .user = user, .caller = caller},
                    {arg(company), arg(unit), arg(dbtype), arg(env), arg(conn)});
    }
    std::string row(std::size_t n) const {
        return std::string(summary.view().substr((n - 1) * kSummaryRowWidth, kSummaryRowWidth));
    }
    std::string line(std::size_t n) const {
        return std::string(lines.view().substr((n - 1) * kOrderLineWidth, kOrderLineWidth));
    }
    // "type code payment application count status total" of a comparison row.
    std::string brief(std::size_t n) const {
        const std::string r = row(n);
        return r.substr(sm::kType, 6) + " " + r.substr(sm::kPayment, 2) + " " + rtrim(r.substr(sm::kApplication, 15)) +
               "|" + r.substr(sm::kLineCount, 5) + " " + rtrim(r.substr(sm::kQuotationStatus, 10)) + " " +
               r.substr(sm::kTotal, 12);
    }
    void choose(const char* t, const char* code, const char* pay, const char* app) {
        type.set(t);
        text_store(supplier.bytes(), code);
        payment.set(pay);
        application.set(app);
    }
};

class Purv0009Test : public RequisitionReadersTest {
protected:
    std::string fixture_sql() const override { return std::string(kBaseFixture) + kCollectionFixture; }
    // The record locks asked for, "table key" trimmed; `refused` answers 1.
    std::vector<std::string> asked;
    std::string refused;
    ScopedFake locks{routines::CHK00250, [this](Args a) {
                         const std::string key = rtrim(std::string(a[4].str()) + " " + std::string(a[5].str()));
                         asked.push_back(key);
                         text_store(a[6].bytes(), key == refused ? "00001" : "00000");
                         return 0;
                     }};
};

TEST_P(Purv0009Test, TheHeaderIsReadAndHeld) {
    struct Case {
        const char* number;
        const char* rc;
        const char* mode;
        const char* closed;
        std::vector<std::string> locks;
    } cases[] = {
        {"0000000801", "00000", "A", "00000000", {"SUPACOCD 0000000801"}},
        {"0000000802", "00635", "A", "05122026", {}},  // closed: shown, not held
        {"0000000809", "00003", "I", "00000000", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        asked.clear();
        auto r = std::make_unique<Collection>();
        text_store(r->number.bytes(), c.number);
        r->mode.set("I");
        r->run("NUMERO-COLETA", env, conn);
        EXPECT_EQ(r->rc.view(), c.rc);
        EXPECT_EQ(r->mode.view(), c.mode);
        EXPECT_EQ(r->closed.view(), c.closed);
        EXPECT_EQ(asked, c.locks);
        if (c.mode[0] == 'A') {
            EXPECT_EQ(r->buyer.view(), "01");
            EXPECT_EQ(rtrim(std::string(r->buyer_name.view())), "Ana Souza");
            EXPECT_EQ(r->buyer_status.view(), "S");
            EXPECT_EQ(r->created.view(), "30112026");
        }
    }
}

TEST_P(Purv0009Test, ComparisonRowsAndOrderLines) {
    auto r = std::make_unique<Collection>();
    text_store(r->number.bytes(), "0000000801");
    r->run("COD-EMPRESA", env, conn);
    EXPECT_EQ(r->rc.view(), "00000");
    EXPECT_EQ(r->rows.view(), "003");
    // 00310 in national currency: 8.325 rounded, 50.00, 20.00; 08503 without
    // a rate: 8.325 cut, 60.00, 24.00; 00400: no quotation for 21 makes the
    // row incomplete for good, the zero price of 22 adds nothing.
    EXPECT_EQ(r->brief(1), "F00310 30 |00003 COMPLETA 000000007833");
    EXPECT_EQ(r->brief(2), "F00400    |00002 INCOMPLETA 000000000000");
    EXPECT_EQ(r->brief(3), "F08503 60 |00003 COMPLETA 000000009232");
    EXPECT_EQ(rtrim(r->row(1).substr(sm::kShortName, 20)), "Acos Paulista");
    EXPECT_EQ(r->row(3).substr(sm::kExpediter, 4), "08AT");
    EXPECT_EQ(r->row(3).substr(sm::kExpediterStatus, 1), "N");
    EXPECT_EQ(rtrim(r->row(3).substr(sm::kPaymentText, 20)), "60 dias");
    EXPECT_EQ(r->row(4).substr(0, 6), " 00000");
    // Each requisition held once per supplier that quoted it.
    std::map<std::string, int> held;
    for (const std::string& k : asked) ++held[k];
    EXPECT_EQ(held, (std::map<std::string, int>{{"SUPARCCD 0000000021", 3},
                                                {"SUPARCCD 0000000022", 3},
                                                {"SUPARCCD 0000000023", 2}}));

    struct Case {
        const char* type;
        const char* code;
        const char* payment;
        const char* rc;
        const char* count;
    } cases[] = {
        {"F", "00310", "30", "00181", "00000"},  // 23's application allows no orders
        {"F", "00400", "  ", "01383", "00000"},  // 21 without quotation comes first
        {"F", "08503", "60", "00181", "00000"},
        {"F", "08503", "30", "00000", "00000"},  // no line of that row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + c.payment);
        r->choose(c.type, c.code, c.payment, "");
        r->lines.set("restos");
        r->run("LINHAS-OC", env, conn);
        EXPECT_EQ(r->rc.view(), c.rc);
        EXPECT_EQ(r->line_count.view(), c.count);
        EXPECT_EQ(r->line(1).substr(0, 12), "000000000000");
    }

    // Split by application: 23 has a row of its own, the others give lines.
    r->split.set("S");
    r->run("COD-EMPRESA", env, conn);
    EXPECT_EQ(r->rows.view(), "005");
    EXPECT_EQ(r->brief(1), "F00310 30 MANUT|00002 COMPLETA 000000005833");
    EXPECT_EQ(r->brief(2), "F00310 30 PROIBIDA|00001 COMPLETA 000000002000");
    r->choose("F", "00310", "30", "MANUT");
    r->run("LINHAS-OC", env, conn);
    EXPECT_EQ(r->rc.view(), "00000");
    EXPECT_EQ(r->line_count.view(), "00002");
    const std::string first = r->line(1), second = r->line(2);
    EXPECT_EQ(first.substr(ol::kLineNumber, 13), "010000000021 ");
    EXPECT_EQ(first.substr(ol::kRevision, 18), "00PARAFUSO        ");
    EXPECT_EQ(rtrim(first.substr(ol::kAccount, 11)), "31101001");
    EXPECT_EQ(first.substr(ol::kIssueDate, 16), "2011202621112026");
    EXPECT_EQ(first.substr(ol::kInstallments, 13), "0200000002500");
    EXPECT_EQ(first.substr(ol::kOrigin, 1), "N");
    EXPECT_EQ(first.substr(ol::kOrderAllowed, 9), "S03122026");
    EXPECT_EQ(first.substr(ol::kUnitPrice, 17), "00000000033300000");
    EXPECT_EQ(second.substr(ol::kLineNumber, 12), "020000000022");
    EXPECT_EQ(second.substr(ol::kUnitPrice, 12), "000000000500");
    EXPECT_EQ(second.substr(ol::kOpenQuantity, 11), "00000010000");
    r->choose("F", "00310", "30", "PROIBIDA");
    r->run("LINHAS-OC", env, conn);
    EXPECT_EQ(r->rc.view(), "00181");
}

TEST_P(Purv0009Test, ARefusedRequisitionStopsTheReading) {
    refused = "SUPARCCD 0000000022";
    auto r = std::make_unique<Collection>();
    text_store(r->number.bytes(), "0000000801");
    r->run("COD-EMPRESA", env, conn);
    EXPECT_EQ(r->rc.view(), "00001");
    EXPECT_EQ(r->locked.view(), "0000000022");
    EXPECT_EQ(r->brief(1), "F00310 30 |00001 COMPLETA 000000000833");
    EXPECT_EQ(r->rows.view(), "001");
}

TEST_P(Purv0009Test, FiveHundredLinesAndNoMore) {
    std::string heads, installments, letters;
    for (int n = 0; n < 501; ++n) {
        const std::string rc = num(200000 + n, 10);
        heads += std::string(n ? "," : "") + "('01','UNID01  ','" + rc +
                 "','PARAFUSO        ','00','06','20261201','MANUT          ')";
        installments += std::string(n ? "," : "") + "('01','UNID01  ','" + rc + "','01',1,0)";
        letters += std::string(n ? "," : "") + "('01','UNID01  ','0000000803','F','00310','" + rc +
                   "',' ','20261201')";
    }
    ASSERT_EQ(db->exec("INSERT INTO SUPARCCD (ARCCD_EMPRESA, ARCCD_UNIDADE, ARCCD_RC, ARCCD_COD_ITEM, "
                       "ARCCD_REVISAO, ARCCD_COMPRADOR, ARCCD_DATA_EMISS, ARCCD_APLICACAO) VALUES " + heads),
              "");
    ASSERT_EQ(db->exec("INSERT INTO SUPARCPC (ARCPC_EMPRESA, ARCPC_UNIDADE, ARCPC_RC, ARCPC_PARCELA, "
                       "ARCPC_QNT_REQ, ARCPC_QNT_ATENDIDA) VALUES " + installments),
              "");
    ASSERT_EQ(db->exec("INSERT INTO SUPACOLE (ACOLE_EMPRESA, ACOLE_UNIDADE, ACOLE_NUM_COLETA, ACOLE_TIPO_EMPR, "
                       "ACOLE_COD_EMPR, ACOLE_RC, ACOLE_STATUS, ACOLE_DATA_ENV) VALUES " + letters),
              "");
    auto r = std::make_unique<Collection>();
    text_store(r->number.bytes(), "0000000803");
    r->run("COD-EMPRESA", env, conn);
    EXPECT_EQ(r->rc.view(), "00597");
    EXPECT_EQ(r->brief(1), "F00310 30 |00500 COMPLETA 000000166500");
    // The 500 kept lines are there, but one order holds at most 99 lines.
    r->choose("F", "00310", "30", "");
    r->run("LINHAS-OC", env, conn);
    EXPECT_EQ(r->rc.view(), "00597");
    EXPECT_EQ(r->line_count.view(), "00000");
}

TEST_P(Purv0009Test, AHundredAndFiftyComparisonRowsAndNoMore) {
    std::string apps, heads, installments, letters;
    for (int n = 0; n < 151; ++n) {
        const std::string rc = num(300000 + n, 10), app = "APL" + num(n, 12);
        apps += std::string(n ? "," : "") + "('01','UNID01  ','" + app + "','S')";
        heads += std::string(n ? "," : "") + "('01','UNID01  ','" + rc + "','PARAFUSO        ','00','06','20261201','" +
                 app + "')";
        installments += std::string(n ? "," : "") + "('01','UNID01  ','" + rc + "','01',1,0)";
        letters += std::string(n ? "," : "") + "('01','UNID01  ','0000000804','F','00310','" + rc +
                   "',' ','20261201')";
    }
    ASSERT_EQ(db->exec("INSERT INTO GRLAAPDT (AAPDT_EMPRESA, AAPDT_UNIDADE, AAPDT_APLICACAO, AAPDT_PERMITE_OC) "
                       "VALUES " + apps),
              "");
    ASSERT_EQ(db->exec("INSERT INTO SUPARCCD (ARCCD_EMPRESA, ARCCD_UNIDADE, ARCCD_RC, ARCCD_COD_ITEM, "
                       "ARCCD_REVISAO, ARCCD_COMPRADOR, ARCCD_DATA_EMISS, ARCCD_APLICACAO) VALUES " + heads),
              "");
    ASSERT_EQ(db->exec("INSERT INTO SUPARCPC (ARCPC_EMPRESA, ARCPC_UNIDADE, ARCPC_RC, ARCPC_PARCELA, "
                       "ARCPC_QNT_REQ, ARCPC_QNT_ATENDIDA) VALUES " + installments),
              "");
    ASSERT_EQ(db->exec("INSERT INTO SUPACOLE (ACOLE_EMPRESA, ACOLE_UNIDADE, ACOLE_NUM_COLETA, ACOLE_TIPO_EMPR, "
                       "ACOLE_COD_EMPR, ACOLE_RC, ACOLE_STATUS, ACOLE_DATA_ENV) VALUES " + letters),
              "");
    auto r = std::make_unique<Collection>();
    text_store(r->number.bytes(), "0000000804");
    r->split.set("S");
    r->run("COD-EMPRESA", env, conn);
    // The 151st application has no row left: refused, not left out unseen.
    EXPECT_EQ(r->rc.view(), "00597");
    EXPECT_EQ(r->rows.view(), "150");
    EXPECT_EQ(r->brief(150), "F00310 30 APL000000000149|00001 COMPLETA 000000000333");
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Purv0009Test);

}  // namespace
}  // namespace erp::pur::testing
