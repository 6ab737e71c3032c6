// The plans the databases pick for the selections that join invoice headers
// to their lines, on a database grown to 10,000 invoices of five lines.
// Without table statistics SQLite carries the headers' number range over to
// the lines and reads every line of the range for every header (N x 5N rows);
// with the statistics each connection refreshes as it closes, it reads the
// lines once. PostgreSQL reads a month of the output register through the
// issue-date index instead of every invoice of the company.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pgms/SLS/SLSI0007.hpp"
#include "pgms/TXB/TXBI0003.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/schema.hpp"
#include "runtime/db/statement.hpp"
#include "tests/support/testdb.hpp"

namespace erp::sls::selection_plans_test {
namespace {

using erp::testing::Backend;
using erp::testing::TestDatabase;

// 10,000 invoices of 5 lines, two a day from 2026-01-01, with the registers
// the selections join (one row each, as on a small installation).
std::string grown_database(Backend backend) {
    const bool lite = backend == Backend::SQLite;
    const std::string number = lite ? "SUBSTR('0000000000' || I, -10)" : "LPAD(CAST(I AS VARCHAR(10)), 10, '0')";
    const std::string day = lite ? "STRFTIME('%Y%m%d', '2026-01-01', '+' || ((I - 1) / 2) || ' days')"
                                 : "TO_CHAR(DATE '2026-01-01' + (I - 1) / 2, 'YYYYMMDD')";
    const std::string line = lite ? "SUBSTR('0' || J, -2)" : "LPAD(CAST(J AS VARCHAR(2)), 2, '0')";
    return R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO) VALUES ('C', '00042');
INSERT INTO GRLANTOP (ANTOP_NAT_OPER) VALUES ('510');
INSERT INTO GRLACPAG (ACPAG_EMPRESA, ACPAG_UNIDADE, ACPAG_PRAZO_PAG, ACPAG_TIPO_PGTO) VALUES ('01', 'UNID01  ', '07', '1');
INSERT INTO GRLACETR (COND_ENTR_VENDA, IND_COND_ENTREGA, MODA_COND_ENTREGA) VALUES ('01', '1', '0');
INSERT INTO GRLACTRN (ACTRN_CODIGO) VALUES ('01');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_UNID_MEDIDA) VALUES ('ROL-6204        ', 'PC  ');
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL) VALUES ('01', 'UNID01  ', '84821010  ');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_LIVROS) VALUES ('01', 'UNID01  ', '5102', 'S');
WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 10000)
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR,
                      ANFCD_CLIENTE, ANFCD_NATU_OPER, ANFCD_COND_PGTO, ANFCD_FRETE, ANFCD_VIA_TRNS,
                      ANFCD_DATA_EMISSAO, ANFCD_SERIE_NF, ANFCD_FLAG_RSCD, ANFCD_STS_NFE)
SELECT '01', 'UNID01  ', 'S', )SQL" + number + R"SQL(, 'C', '00042', '510', '07', '01', '01', )SQL" + day +
           R"SQL(, '1  ', ' ', 'P' FROM N;
WITH RECURSIVE L(J) AS (SELECT 1 UNION ALL SELECT J + 1 FROM L WHERE J < 5)
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA,
                      ANFLN_PRODUTO, ANFLN_NBMSH, ANFLN_COD_FISCAL, ANFLN_TIPO_LINHA)
SELECT ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, )SQL" + line + R"SQL(,
       'ROL-6204        ', '84821010  ', '5102', 'P' FROM VNDANFCD, L;
)SQL";
}

// The lines of EXPLAIN QUERY PLAN for a statement text.
std::vector<std::string> plan(const db::DbContext& ctx, const std::string& sql) {
    db::Query q(ctx);
    EXPECT_EQ(q.exec("EXPLAIN QUERY PLAN " + sql), 0) << sql;
    char id[12] = {}, parent[12] = {}, unused[12] = {}, detail[400] = {};
    q.bind(id);
    q.bind(parent);
    q.bind(unused);
    q.bind(detail);
    std::vector<std::string> lines;
    while (q.fetch()) {
        std::string d(detail, sizeof detail);
        d.erase(d.find_last_not_of(' ') + 1);
        lines.push_back(d);
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

std::string proof_text(const char* first, const char* last) {
    ProofParameters p;
    p.type.set("S");
    p.first.set(first);
    p.last.set(last);
    return proof_selection(p, "01", "UNID01  ")->str();
}

std::string register_text(const char* first, const char* last, const char* from_day, const char* to_day) {
    txb::OutputRegisterParameters p;
    if (first) {
        p.number_range.set("1");
        p.first_number.set(first);
        p.last_number.set(last);
    }
    if (from_day) {
        p.date_range.set("1");
        p.first_date.set(from_day);
        p.last_date.set(to_day);
    }
    return txb::register_invoices(p, "01", "UNID01  ")->str();
}

// The lines are read once: either by their own number range ahead of the
// headers, or inside the headers' loop by each header's number, never by the
// range again for every header.
bool reads_lines_once(const std::vector<std::string>& lines) {
    const auto header = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find(" VNDANFCD ") != std::string::npos;
    });
    const auto item_lines = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find(" VNDANFLN ") != std::string::npos;
    });
    if (header == lines.end() || item_lines == lines.end()) return false;
    return item_lines < header || item_lines->find("ANFLN_NUM_NOTA=?") != std::string::npos;
}

TEST(SelectionPlans, OnceTheSessionThatWroteTheInvoicesHasClosedSqliteReadsTheLinesOnce) {
    TestDatabase t(Backend::SQLite);
    if (t.skipped()) GTEST_SKIP() << t.error();
    ASSERT_TRUE(t.ok()) << t.error();
    const std::string proof = proof_text("0000000001", "0000010000");

    // The invoices come from a session of their own, as from a batch run.
    db::Connection writer = db::connect(t.config());
    ASSERT_TRUE(writer.ok()) << writer.error;
    ASSERT_EQ(db::run_script(writer.conn, grown_database(Backend::SQLite)), "");
    // Until it closes there are no statistics, and the plan reads the range
    // of lines for every header.
    const auto before = plan(t.ctx(), proof);
    EXPECT_FALSE(reads_lines_once(before)) << joined(before);
    db::disconnect(writer.env, writer.conn);
    // The next run plans with them.
    db::Connection next = db::connect(t.config());
    ASSERT_TRUE(next.ok()) << next.error;
    const auto after = plan({t.ctx().database_type, next.env, next.conn}, proof);
    EXPECT_TRUE(reads_lines_once(after)) << joined(after);
    db::disconnect(next.env, next.conn);
}

// PostgreSQL reads a month of the output register through the issue-date
// index once its statistics know the table (its autovacuum keeps them).
TEST(SelectionPlans, PostgresqlReadsAMonthOfInvoicesThroughTheIssueDateIndex) {
    TestDatabase t(Backend::PostgreSQL, grown_database(Backend::PostgreSQL));
    if (t.skipped()) GTEST_SKIP() << t.error();
    ASSERT_TRUE(t.ok()) << t.error();
    ASSERT_EQ(t.exec("ANALYZE VNDANFCD; ANALYZE VNDANFLN;"), "");
    const std::string month = register_text(nullptr, nullptr, "01032026", "31032026");
    db::Query q(t.ctx());
    ASSERT_EQ(q.exec("EXPLAIN " + month), 0);
    char row[400];
    q.bind(row);
    std::string all;
    while (q.fetch()) all += std::string(row, sizeof row) + "\n";
    EXPECT_NE(all.find("vndanfcd_data"), std::string::npos) << all;
}

}  // namespace
}  // namespace erp::sls
