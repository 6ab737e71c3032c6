// The parameter form of the builder, the prepared-statement cache, array
// inserts and the batch commit policy, on SQLite and PostgreSQL.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/call/program.hpp"
#include "runtime/db/batch.hpp"
#include "runtime/db/odbc.hpp"
#include "runtime/db/runner.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement_cache.hpp"
#include "tests/support/testdb.hpp"
#include "tests/support/test_fields.hpp"

namespace erp::db::batch_test {
namespace {

using erp::testing::Backend;
using erp::testing::DbTest;

constexpr int kReporterCode = 7;

constexpr const char* kColumns = "BVAL_COD, BVAL_NOME, BVAL_DESC, BVAL_NUM, BVAL_DATA, BVAL_VALOR";

class BatchTest : public DbTest {
protected:
    std::string fixture_sql() const override {
        std::string sql;
        for (const char* t : {"TSTBTXT", "TSTBPAR"})
            sql += std::string("CREATE TABLE ") + t +
                   " (BVAL_COD CHAR(5) NOT NULL PRIMARY KEY, BVAL_NOME CHAR(12), BVAL_DESC VARCHAR(20),\n"
                   "  BVAL_NUM CHAR(10), BVAL_DATA CHAR(8), BVAL_VALOR DECIMAL(15,2));\n";
        // A row of TSTBFILHO must have its parent by the commit.
        // Columns of each type a value can land in, for the array forms.
        for (const char* t : {"TSTBTIPOT", "TSTBTIPOP"})
            sql += std::string("CREATE TABLE ") + t +
                   " (TIPO_COD CHAR(5) NOT NULL PRIMARY KEY, TIPO_NUM DECIMAL(12,0), TIPO_DATA DATE,\n"
                   "  TIPO_TXT TEXT, TIPO_VC VARCHAR(8), TIPO_VALOR DECIMAL(15,2), TIPO_FIXO CHAR(3));\n";
        sql += "CREATE TABLE TSTBPAI (BPAI_COD CHAR(5) NOT NULL PRIMARY KEY);\n"
               "CREATE TABLE TSTBFILHO (BFILHO_COD CHAR(5) NOT NULL PRIMARY KEY,\n"
               "  BFILHO_PAI CHAR(5) REFERENCES TSTBPAI (BPAI_COD) DEFERRABLE INITIALLY DEFERRED);\n";
        return sql;
    }
    void SetUp() override {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        if (GetParam() == Backend::SQLite) {
            ASSERT_EQ(db->exec("PRAGMA foreign_keys = ON;"), "");
        }
    }

    // Every row of the statement, its first `columns` columns (20
    // characters each) joined with '|', one line per row.
    template <class Statement>
    std::string rows(const DbContext& c, const Statement& sql, int columns = 1) {
        char f[8][20];
        Query q(c);
        q.exec(sql);
        for (int i = 0; i < columns; ++i) q.bind(std::span<char>(f[i], 20));
        std::string out;
        while (q.fetch()) {
            for (int i = 0; i < columns; ++i) out.append(f[i], 20).append("|");
            out += '\n';
        }
        return out;
    }
    int count(const DbContext& c, std::string_view table, std::string_view where = "1 = 1") {
        return static_cast<int>(erp::testing::row_count(c, std::string(table) + " WHERE " + std::string(where)));
    }

    std::vector<std::string> reports;  // the SQLSTATE of each report
    RecordingFake reporter{std::string(kErrorReporter), [this](Args a) {
                               auto d = diagnostics(load_id(a[0].bytes()), load_id(a[1].bytes()),
                                                    load_id(a[2].bytes()));
                               reports.push_back(d.empty() ? "" : d[0].sqlstate);
                               return kReporterCode;
                           }};
};

// One row of the value table, as fixed-width fields hold it (Latin-1).
struct Row {
    std::string cod, nome, desc, num, data_dmy, valor;  // valor: 15 digits, 2 decimals, sign in the last
};

const std::vector<Row>& value_rows() {
    static const std::vector<Row> r = {
        {"00001", "AB          ", "AB   ", "0000012345", "05032024", "00000000012345"},
        {"00002", "O'Brien     ", "x' OR '1'='1", "0000000000", "31121999", "00000000012345"},
        {"00003", "A\xC7\xC3O        ", "a\xE7\xE3o", "9999999999", "01012000", "0000000001234u"},  // -123.45
        {"00004", "            ", "            ", "0000000001", "29022024", "00000000000000"},
        {"00005", "''          ", "?", "0000000002", "15082023", "9999999999999y"},  // -99999999999.99
        {"00006", "AB", "AB", "0000012346", "05032024", "00000000000001"},
    };
    return r;
}

void insert_row(SqlBuilder& sql, std::string_view table, const Row& r) {
    sql.clear();
    sql << "INSERT INTO ";
    if (table == "TSTBTXT") sql << "TSTBTXT";
    else sql << "TSTBPAR";
    sql << " (BVAL_COD, BVAL_NOME, BVAL_DESC, BVAL_NUM, BVAL_DATA, BVAL_VALOR) VALUES (";
    sql.text(r.cod) << ", ";
    sql.text(r.nome) << ", ";
    sql.text(r.desc) << ", ";
    sql.digits(r.num) << ", ";
    sql.date_dmy(r.data_dmy) << ", ";
    sql.signed_decimal(r.valor, 2) << ")";
}

// ---------------------------------------------------------------- parameter form

TEST_P(BatchTest, ParameterFormGivesTheSameRowsAsTheTextForm) {
    // The same rows written in each form.
    SqlBuilder sql;
    for (const Row& r : value_rows()) {
        insert_row(sql, "TSTBTXT", r);
        ASSERT_EQ(StatementRunner(ctx()).run(sql.str()), 0) << sql.str();
        insert_row(sql, "TSTBPAR", r);
        ASSERT_EQ(StatementRunner(ctx()).run(sql), 0) << sql.str();
    }
    ASSERT_GE(cached_statements(db->conn()), 1u) << "the parameter form was used";
    const std::string select = std::string("SELECT ") + kColumns + " FROM ";
    EXPECT_EQ(rows(ctx(), select + "TSTBPAR ORDER BY BVAL_COD", 6), rows(ctx(), select + "TSTBTXT ORDER BY BVAL_COD", 6));
    ASSERT_EQ(count(ctx(), "TSTBPAR"), 6);

    // Lookups and expressions in both forms, on the rows written as text.
    using Build = std::function<void(SqlBuilder&)>;
    const struct Case {
        const char* name;
        Build build;
    } cases[] = {
        {"CHAR equal to a shorter text", [](SqlBuilder& s) { s << "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_NOME = "; s.text(std::string_view("AB")); }},
        {"CHAR equal to a padded text", [](SqlBuilder& s) { s << "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_NOME = "; s.text(std::string_view("AB          ")); }},
        {"VARCHAR equal to a padded text", [](SqlBuilder& s) { s << "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_DESC = "; s.text(std::string_view("AB   ")); }},
        {"VARCHAR equal to an unpadded text", [](SqlBuilder& s) { s << "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_DESC = "; s.text(std::string_view("AB")); }},
        {"blank text", [](SqlBuilder& s) { s << "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_NOME = "; s.text(std::string_view("            ")); }},
        {"quotes", [](SqlBuilder& s) { s << "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_NOME = "; s.text(std::string_view("O'Brien     ")); }},
        {"quotes only", [](SqlBuilder& s) { s << "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_NOME = "; s.text(std::string_view("''          ")); }},
        {"Latin-1", [](SqlBuilder& s) { s << "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_DESC = "; s.text(std::string_view("a\xE7\xE3o")); }},
        {"text concatenated", [](SqlBuilder& s) { s.text(std::string_view("AB   ")) << " || '|' || BVAL_NOME || '|' FROM TSTBTXT"; }},
        {"digits", [](SqlBuilder& s) { s << "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_NUM = "; s.digits(std::string_view("0000012345")); }},
        {"digits ordered", [](SqlBuilder& s) { s << "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_NUM > "; s.digits(std::string_view("0000000001")) << " ORDER BY BVAL_NUM"; }},
        {"day-month-year date", [](SqlBuilder& s) { s << "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_DATA = "; s.date_dmy(std::string_view("05032024")) << " ORDER BY 1"; }},
        {"date range", [](SqlBuilder& s) { s << "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_DATA BETWEEN "; s.date_ymd(std::string_view("20000101")) << " AND "; s.date_dmy(std::string_view("31122023")) << " ORDER BY 1"; }},
        {"decimal with scale", [](SqlBuilder& s) { s << "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_VALOR = "; s.decimal(std::string_view("00000000012345"), 2) << " ORDER BY 1"; }},
        {"negative decimal", [](SqlBuilder& s) { s << "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_VALOR = "; s.signed_decimal(std::string_view("0000000001234u"), 2); }},
        {"decimal with sign position", [](SqlBuilder& s) { s << "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_VALOR >"; s.decimal(std::string_view("00000000000000"), 2, SignPosition::leading) << " ORDER BY 1"; }},
        {"decimal in an expression", [](SqlBuilder& s) { s << "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_VALOR * 2 > "; s.decimal(std::string_view("00000000012345"), 2) << " ORDER BY 1"; }},
        {"decimal alone", [](SqlBuilder& s) { s << "SELECT "; s.decimal(std::string_view("0000000010"), 2) << " * 3, "; s.decimal(std::string_view("0012"), 0) << " / 5 FROM TSTBTXT WHERE BVAL_COD = '00001'"; }},
        {"decimal concatenated", [](SqlBuilder& s) { s << "SELECT "; s.decimal(std::string_view("0000123450"), 2) << " || '|' FROM TSTBTXT WHERE BVAL_COD = '00001'"; }},
        {"column sums", [](SqlBuilder& s) { s << "SELECT SUM(BVAL_VALOR) + "; s.decimal(std::string_view("0000000005"), 2) << " FROM TSTBTXT WHERE BVAL_COD <> "; s.text(std::string_view("00005")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SqlBuilder s;
        if (std::string_view(c.name) == "text concatenated") s << "SELECT ";
        c.build(s);
        const int columns = std::string_view(c.name) == "decimal alone" ? 2 : 1;
        const std::string text = rows(ctx(), s.str(), columns);
        EXPECT_EQ(rows(ctx(), s, columns), text) << s.str();
    }
    EXPECT_TRUE(reports.empty());
}

TEST_P(BatchTest, StatementWithAQuestionMarkInItsTextRunsAsText) {
    SqlBuilder s;
    s << "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_DESC = '?' OR BVAL_COD = ";
    s.text(std::string_view("00001"));
    EXPECT_FALSE(s.has_parameter_form());
    EXPECT_EQ(rows(ctx(), s), "");
    EXPECT_EQ(cached_statements(db->conn()), 0u);
    EXPECT_TRUE(reports.empty());
}

// ---------------------------------------------------------------- the cache

TEST_P(BatchTest, CacheReusesAStatementAndIsBounded) {
    const std::size_t statements = live_handles(HandleKind::Stmt);
    SqlBuilder sql;
    for (const Row& r : value_rows()) {
        insert_row(sql, "TSTBTXT", r);
        StatementRunner(ctx()).run(sql);
    }
    // One prepared statement served every row, and every lookup.
    EXPECT_EQ(cached_statements(db->conn()), 1u);
    char nome[12];
    for (const Row& r : value_rows()) {
        sql.clear();
        sql << "SELECT BVAL_NOME FROM TSTBTXT WHERE BVAL_COD = ";
        sql.text(r.cod);
        ASSERT_TRUE(read_one(ctx(), sql, {text(nome)}));
        EXPECT_EQ(std::string(nome, 12), (r.nome + "            ").substr(0, 12));
    }
    EXPECT_EQ(cached_statements(db->conn()), 2u);
    EXPECT_EQ(live_handles(HandleKind::Stmt), statements + 2);

    // A lookup inside a read loop over the same text gets a statement of its own.
    sql.clear();
    sql << "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_COD > ";
    sql.text(std::string_view("00000"));
    char cod[5];
    std::size_t inner = 0;
    for_each_row(ctx(), sql, {text(cod)}, [&] {
        SqlBuilder again;
        again << "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_COD > ";
        again.text(std::string_view(cod, 5));
        char next[5];
        inner += read_one(ctx(), again, {text(next)});
        return true;
    });
    EXPECT_EQ(inner, value_rows().size() - 1);
    EXPECT_EQ(cached_statements(db->conn()), 3u);
    EXPECT_EQ(live_handles(HandleKind::Stmt), statements + 3);

    // More distinct texts than the bound: the oldest go, and are freed.
    for (std::size_t i = 0; i < kStatementCacheSize + 10; ++i) {
        sql.clear();
        sql << "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_COD = ";
        sql.text(std::string_view("00001")) << " AND " << "BVAL_NUM <> ";
        sql.digits(std::to_string(1000000000 + i));
        for (std::size_t k = 0; k < i; ++k) sql << " ";  // a different text each time
        ASSERT_TRUE(read_one(ctx(), sql, {text(cod)}));
    }
    EXPECT_EQ(cached_statements(db->conn()), kStatementCacheSize);
    EXPECT_EQ(live_handles(HandleKind::Stmt), statements + kStatementCacheSize);
    EXPECT_TRUE(reports.empty());

    // Closing the connection frees them all.
    disconnect(db->env(), db->conn());
    EXPECT_EQ(cached_statements(db->conn()), 0u);
    EXPECT_EQ(live_handles(HandleKind::Stmt), statements);
}

TEST_P(BatchTest, BrokenConnectionFreesItsCachedStatements) {
    const std::size_t statements = live_handles(HandleKind::Stmt);
    SqlBuilder sql;
    for (const Row& r : value_rows()) {
        insert_row(sql, "TSTBTXT", r);
        StatementRunner(ctx()).run(sql);
        sql.clear();
        sql << "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_COD = ";
        sql.text(r.cod);
        char cod[5];
        read_one(ctx(), sql, {text(cod)});
    }
    ASSERT_EQ(cached_statements(db->conn()), 2u);
    // The child row's parent is missing: the deferred check refuses the
    // commit, which leaves the connection broken.
    EXPECT_FALSE(run_save(ctx(), [&] {
        sql.clear();
        sql << "INSERT INTO TSTBFILHO (BFILHO_COD, BFILHO_PAI) VALUES (";
        sql.text(std::string_view("00001")) << ", ";
        sql.text(std::string_view("00009")) << ")";
        StatementRunner w(ctx());
        w.run(sql);
        return w.result();
    }));
    ASSERT_EQ(tx_state(db->conn()), TxState::Broken);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(cached_statements(db->conn()), 0u);
    EXPECT_EQ(live_handles(HandleKind::Stmt), statements);
    // Nothing more runs, nothing more is reported.
    sql.clear();
    sql << "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_COD = ";
    sql.text(std::string_view("00001"));
    char cod[5];
    EXPECT_FALSE(read_one(ctx(), sql, {text(cod)}));
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(cached_statements(db->conn()), 0u);
}

// ---------------------------------------------------------------- array insert

TEST_P(BatchTest, ArrayInsertStoresEveryRowAsTheTextFormWould) {
    constexpr int kRows = 23;
    SqlBuilder sql;
    std::vector<Row> all;
    for (int i = 0; i < kRows; ++i) {
        Row r = value_rows()[i % value_rows().size()];
        char cod[6];
        std::snprintf(cod, sizeof cod, "%05d", i + 1);
        r.cod = cod;
        all.push_back(r);
    }
    {
        BulkInsert bulk(ctx(), 5);
        for (const Row& r : all) {
            insert_row(sql, "TSTBPAR", r);
            EXPECT_EQ(bulk.add(sql), 0);
            insert_row(sql, "TSTBTXT", r);
            ASSERT_EQ(StatementRunner(ctx()).run(sql.str()), 0);
        }
        EXPECT_EQ(count(ctx(), "TSTBPAR"), 20) << "four full statements of five rows went";
        EXPECT_EQ(bulk.pending(), 3u);
        EXPECT_EQ(bulk.flush(), 0);
        EXPECT_FALSE(bulk.failed());
    }
    const std::string select = std::string("SELECT ") + kColumns + " FROM ";
    EXPECT_EQ(rows(ctx(), select + "TSTBPAR ORDER BY BVAL_COD", 6), rows(ctx(), select + "TSTBTXT ORDER BY BVAL_COD", 6));
    EXPECT_EQ(count(ctx(), "TSTBPAR"), kRows);

    // A duplicate key among the rows: the statement fails, is reported once,
    // and none of its rows is stored.
    BulkInsert bulk(ctx(), 50);
    for (const char* cod : {"00100", "00101", "00001", "00102"}) {
        Row r = value_rows()[0];
        r.cod = cod;
        insert_row(sql, "TSTBPAR", r);
        bulk.add(sql);
    }
    EXPECT_NE(bulk.flush(), 0);
    EXPECT_TRUE(bulk.failed());
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(count(ctx(), "TSTBPAR", "BVAL_COD >= '00100'"), 0);
}

TEST_P(BatchTest, ArrayInsertOfASqlserverSessionRunsEachRowInTheTextForm) {
    // Such a session asks for the static cursor, which only the text form
    // gets: each row runs on its own, and every row is stored.
    BulkInsert bulk({"SQLSERVER      ", db->env(), db->conn()});
    const std::size_t cursors = static_cursor_requests();
    SqlBuilder sql;
    for (const char* cod : {"00001", "00002", "00003"}) {
        Row r = value_rows()[0];
        r.cod = cod;
        insert_row(sql, "TSTBPAR", r);
        EXPECT_EQ(bulk.add(sql), 0);
        EXPECT_EQ(bulk.pending(), 0u);
    }
    EXPECT_EQ(bulk.flush(), 0);
    EXPECT_EQ(count(ctx(), "TSTBPAR"), 3);
    EXPECT_EQ(static_cursor_requests(), cursors + 3);
    EXPECT_TRUE(reports.empty());
}

TEST_P(BatchTest, ArrayInsertFormsStoreWhatTheTextFormStoresInEveryColumnType) {
    // One table written row by row in the text form, the other through the
    // array insert; on PostgreSQL the shapes whose values stand alone go as
    // arrays (unnest), the others as a VALUES list.
    struct Values {
        std::string cod, num, data_dmy, txt, vc, valor;
    };
    using Build = std::function<void(SqlBuilder&, bool params_table, const Values&)>;
    const Build all_alone = [](SqlBuilder& s, bool p, const Values& v) {
        s << "INSERT INTO ";
        if (p) s << "TSTBTIPOP";
        else s << "TSTBTIPOT";
        s << " (TIPO_COD, TIPO_NUM, TIPO_DATA, TIPO_TXT, TIPO_VC, TIPO_VALOR) VALUES (";
        s.text(v.cod) << ", ";
        s.digits(v.num) << ", ";
        s.date_dmy(v.data_dmy) << ", ";
        s.text(v.txt) << ", ";
        s.text(v.vc) << ", ";
        s.signed_decimal(v.valor, 2) << ")";
    };
    const Build with_literal = [](SqlBuilder& s, bool p, const Values& v) {
        s << "insert into ";
        if (p) s << "tstbtipop";
        else s << "tstbtipot";
        s << " (tipo_cod, tipo_fixo, tipo_num) values (";
        s.text(v.cod) << ", 'A''B', ";
        s.digits(v.num) << ")";
    };
    const Build in_expression = [](SqlBuilder& s, bool p, const Values& v) {
        s << "INSERT INTO ";
        if (p) s << "TSTBTIPOP";
        else s << "TSTBTIPOT";
        s << " (TIPO_COD, TIPO_TXT) VALUES (";
        s.text(v.cod) << ", ";
        s.text(v.txt) << " || 'Z')";
    };
    const std::vector<Values> values = {
        {"00001", "000000012345", "05032024", "O'Brien", "ab      ", "00000000012345"},
        {"00002", "000000000000", "29022024", "\"aspas\" e \\barra\\", "{a,b}   ", "0000000001234u"},
        {"00003", "999999999999", "31121999", "NULL", "a\xE7\xE3o    ", "00000000000000"},
        {"00004", "000000000001", "01012000", "            ", "ABCDEFGH  ", "9999999999999y"},  // blanks past VARCHAR(8) are cut
        {"00005", "000000000002", "15082023", "", "", "00000000000001"},
    };
    const struct Case {
        const char* name;
        const Build& build;
        bool arrays_on_postgresql;
    } cases[] = {
        {"values alone", all_alone, true},
        {"a literal among the values, names in lower case", with_literal, true},
        {"a value inside an expression", in_expression, false},
    };
    const std::string select =
        "SELECT TIPO_COD, TIPO_NUM, TIPO_DATA, TIPO_TXT, TIPO_VC, TIPO_VALOR, TIPO_FIXO FROM ";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(db->exec("DELETE FROM TSTBTIPOT;\nDELETE FROM TSTBTIPOP;\n"), "");
        SqlBuilder sql;
        BulkInsert bulk(ctx());
        for (const Values& v : values) {
            sql.clear();
            c.build(sql, false, v);
            ASSERT_EQ(StatementRunner(ctx()).run(sql.str()), 0) << sql.str();
            sql.clear();
            c.build(sql, true, v);
            EXPECT_EQ(bulk.add(sql), 0);
        }
        EXPECT_EQ(bulk.sends_arrays(), c.arrays_on_postgresql && GetParam() == Backend::PostgreSQL);
        EXPECT_EQ(bulk.flush(), 0);
        EXPECT_EQ(rows(ctx(), select + "TSTBTIPOP ORDER BY 1", 7), rows(ctx(), select + "TSTBTIPOT ORDER BY 1", 7));
        EXPECT_EQ(count(ctx(), "TSTBTIPOP"), static_cast<int>(values.size()));
    }
    // Shapes taking turns in one array insert: each change sends the rows
    // queued before it, and no value is carried into the next statement.
    ASSERT_EQ(db->exec("DELETE FROM TSTBTIPOT;\nDELETE FROM TSTBTIPOP;\n"), "");
    {
        BulkInsert bulk(ctx(), 2);
        SqlBuilder sql;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const Build& build = i % 3 == 2 ? in_expression : i % 3 == 1 ? with_literal : all_alone;
            for (int k = 0; k < 2; ++k) {  // twice each, the second time under another key
                Values v = values[i];
                v.cod[0] = static_cast<char>('1' + k);
                sql.clear();
                build(sql, false, v);
                ASSERT_EQ(StatementRunner(ctx()).run(sql.str()), 0) << sql.str();
                sql.clear();
                build(sql, true, v);
                EXPECT_EQ(bulk.add(sql), 0);
            }
        }
        EXPECT_EQ(bulk.flush(), 0);
    }
    EXPECT_EQ(rows(ctx(), select + "TSTBTIPOP ORDER BY 1", 7), rows(ctx(), select + "TSTBTIPOT ORDER BY 1", 7));
    EXPECT_EQ(count(ctx(), "TSTBTIPOP"), static_cast<int>(2 * values.size()));
    EXPECT_TRUE(reports.empty());

    // A value the column refuses (too long for VARCHAR(8) on PostgreSQL;
    // SQLite takes it): both forms give the same outcome, and the array
    // insert's failure is reported once and stores none of its rows.
    ASSERT_EQ(db->exec("DELETE FROM TSTBTIPOT;\nDELETE FROM TSTBTIPOP;\n"), "");
    std::vector<Values> refused = values;
    refused[2].vc = "ABCDEFGHIJ";
    const bool text_saved = run_save(ctx(), [&] {
        StatementRunner w(ctx());
        SqlBuilder s;
        for (const Values& v : refused) {
            s.clear();
            all_alone(s, false, v);
            w.run(s.str());
        }
        return w.result();
    });
    const std::size_t text_reports = reports.size();
    const bool bulk_saved = run_save(ctx(), [&] {
        BulkInsert b(ctx());
        SqlBuilder s;
        for (const Values& v : refused) {
            s.clear();
            all_alone(s, true, v);
            b.add(s);
        }
        b.flush();
        return b.result();
    });
    EXPECT_EQ(bulk_saved, text_saved);
    EXPECT_EQ(text_saved, GetParam() == Backend::SQLite);
    EXPECT_EQ(reports.size() - text_reports, text_reports) << "each form reports its failure once";
    EXPECT_EQ(count(ctx(), "TSTBTIPOP"), count(ctx(), "TSTBTIPOT"));
    EXPECT_EQ(rows(ctx(), select + "TSTBTIPOP ORDER BY 1", 7), rows(ctx(), select + "TSTBTIPOT ORDER BY 1", 7));
}

// ---------------------------------------------------------------- commit policy

class BatchCommitTest : public BatchTest {
protected:
    // Writes one row of TSTBTXT through the staged array insert, or, for a
    // parent-less child, straight away (its failure comes at the commit).
    int write(BulkInsert& bulk, int n) {
        Row r = value_rows()[0];
        char cod[6];
        std::snprintf(cod, sizeof cod, "%05d", n);
        r.cod = cod;
        SqlBuilder sql;
        insert_row(sql, "TSTBTXT", r);
        return bulk.add(sql);
    }
    int visible() { return count(db->second(), "TSTBTXT"); }
};

TEST_P(BatchCommitTest, EveryNRowsCommitsEachFullUnitAndTheRestAtTheEnd) {
    BulkInsert bulk(ctx());
    BatchCommit batch(ctx(), CommitPolicy::every(3));
    batch.stage(bulk);
    for (int n = 1; n <= 10; ++n) {
        EXPECT_TRUE(batch.row([&] { return write(bulk, n); }));
        EXPECT_EQ(visible(), n / 3 * 3) << "after row " << n;
        if (n % 4 == 0) {
            EXPECT_TRUE(batch.end_document());  // documents do not cut units
        }
    }
    EXPECT_TRUE(batch.finish());
    EXPECT_EQ(visible(), 10);
    EXPECT_EQ(batch.commits(), 4u);
    EXPECT_EQ(batch.committed_rows(), 10u);
    EXPECT_EQ(tx_state(db->conn()), TxState::Idle);
    EXPECT_TRUE(reports.empty());
}

TEST_P(BatchCommitTest, FailedRowRollsBackItsUnitOnlyAndIsReportedOnce) {
    // How the failing row fails: its queued row repeats a key (found when
    // the array goes, before the commit); its own statement repeats a key
    // at once; or it leaves a child without its parent (found by the
    // commit, which then breaks the connection).
    enum class How { InArray, InBody, AtCommit };
    struct Case {
        const char* name;
        CommitPolicy policy;
        How how;
        int failing_row;
        UnitFailure failure;
        std::vector<int> stored;  // rows that stand at the end
    } cases[] = {
        {"every 3 rows, in the array", CommitPolicy::every(3), How::InArray, 5, {4, 3, 2, 3, kReporterCode}, {1, 2, 3, 7, 8}},
        {"every 3 rows, in the body", CommitPolicy::every(3), How::InBody, 5, {4, 2, 2, 2, kReporterCode}, {1, 2, 3, 6, 7, 8}},
        {"per document, in the array", CommitPolicy::per_document(), How::InArray, 4, {3, 3, 2, 2, kReporterCode}, {1, 2, 6, 7, 8}},
        {"per document, in the body", CommitPolicy::per_document(), How::InBody, 4, {3, 2, 2, 2, kReporterCode}, {1, 2, 6, 7, 8}},
        {"every 3 rows, at the commit", CommitPolicy::every(3), How::AtCommit, 5, {4, 3, 2, 3, -1}, {1, 2, 3}},
    };
    const int documents[] = {2, 3, 3};  // rows per document: 1-2, 3-5, 6-8
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(db->exec("DELETE FROM TSTBTXT;"), "");
        ASSERT_EQ(db->exec("INSERT INTO TSTBTXT (BVAL_COD) VALUES ('00099');"), "");
        reports.clear();
        BulkInsert bulk(ctx());
        BatchCommit batch(ctx(), c.policy);
        batch.stage(bulk);
        int n = 0;
        std::vector<bool> ran(1);
        for (int rows_in_document : documents) {
            for (int k = 0; k < rows_in_document; ++k) {
                const int row = ++n;
                bool body_ran = false;
                batch.row([&] {
                    body_ran = true;
                    if (row != c.failing_row) return write(bulk, row);
                    if (c.how == How::InArray) return write(bulk, 99);
                    StatementRunner w(ctx());
                    w.run(c.how == How::InBody
                              ? "INSERT INTO TSTBTXT (BVAL_COD) VALUES ('00099')"
                              : "INSERT INTO TSTBFILHO (BFILHO_COD, BFILHO_PAI) VALUES ('00001', '00009')");
                    return w.result();
                });
                ran.push_back(body_ran);
            }
            batch.end_document();
        }
        EXPECT_FALSE(batch.finish());
        ASSERT_EQ(batch.failures().size(), 1u) << "recorded once";
        const UnitFailure& f = batch.failures()[0];
        EXPECT_EQ(f.first_row, c.failure.first_row);
        EXPECT_EQ(f.rows, c.failure.rows);
        EXPECT_EQ(f.first_document, c.failure.first_document);
        EXPECT_EQ(f.last_document, c.failure.last_document);
        EXPECT_EQ(f.code, c.failure.code);
        EXPECT_EQ(reports.size(), 1u) << "the database error is reported once";
        EXPECT_EQ(tx_state(db->conn()), c.how == How::AtCommit ? TxState::Broken : TxState::Idle);
        EXPECT_EQ(batch.broken(), c.how == How::AtCommit);
        std::string expected;
        for (int r : c.stored) {
            char cod[6];
            std::snprintf(cod, sizeof cod, "%05d", r);
            expected += std::string(cod) + "               |\n";
        }
        EXPECT_EQ(rows(db->second(), "SELECT BVAL_COD FROM TSTBTXT WHERE BVAL_COD <> '00099' ORDER BY 1"), expected);
        if (c.policy.unit == CommitPolicy::Unit::Document && c.how == How::InBody) {
            EXPECT_FALSE(ran[c.failing_row + 1]) << "the rest of the failed document is skipped";
        }
        if (c.how == How::AtCommit) {
            EXPECT_FALSE(ran[7]) << "nothing runs on the broken connection";
            break;  // the connection is gone for the cases after it
        }
    }
}

TEST_P(BatchCommitTest, ExceptionRollsBackTheUnitAndCancelledRunLeavesNothingOpen) {
    BulkInsert bulk(ctx());
    {
        BatchCommit batch(ctx(), CommitPolicy::per_document());
        batch.stage(bulk);
        EXPECT_TRUE(batch.row([&] { return write(bulk, 1); }));
        EXPECT_TRUE(batch.end_document());
        EXPECT_TRUE(batch.row([&] { return write(bulk, 2); }));
        EXPECT_THROW(batch.row([&]() -> int { throw std::runtime_error("valor inválido"); }), std::runtime_error);
        ASSERT_EQ(batch.failures().size(), 1u);
        EXPECT_EQ(batch.failures()[0].code, -1);
        EXPECT_EQ(tx_state(db->conn()), TxState::Idle);
        EXPECT_FALSE(batch.end_document());
        EXPECT_TRUE(batch.row([&] { return write(bulk, 3); }));
        // The run is cancelled before its end: the open unit rolls back.
    }
    EXPECT_EQ(tx_state(db->conn()), TxState::Idle);
    EXPECT_EQ(rows(db->second(), "SELECT BVAL_COD FROM TSTBTXT ORDER BY 1"), "00001               |\n");
    EXPECT_TRUE(reports.empty());
}

TEST_P(BatchCommitTest, UnitCannotOpenInsideAnotherTransaction) {
    Transaction outer;
    ASSERT_TRUE(outer.begin(ctx()));
    BatchCommit batch(ctx(), CommitPolicy::every(10));
    EXPECT_THROW(batch.row([] { return 0; }), std::logic_error);
    outer.rollback();
}

ERP_DB_TEST_ON_BOTH_BACKENDS(BatchTest);
ERP_DB_TEST_ON_BOTH_BACKENDS(BatchCommitTest);

}  // namespace
}  // namespace erp::db
