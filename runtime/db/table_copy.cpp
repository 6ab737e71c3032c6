#include "runtime/db/table_copy.hpp"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "runtime/db/odbc.hpp"
#include "runtime/db/runner.hpp"
#include "runtime/db/transaction.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::db {

// The reader form's rounding of a floating number SQLite's driver writes
// with more than the 15 significant digits a double holds (runner.cpp).
bool round_floating_text(std::string_view in, std::string& out);

namespace {

// A statement handle of its own on a connection, registered so that its
// diagnostics can be read.
class Stmt {
public:
    explicit Stmt(Id conn) : conn_(conn) {
        SQLHDBC dbc = find_handle(conn, HandleKind::Conn);
        if (dbc && SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &h_))) id_ = add_handle(HandleKind::Stmt, h_, conn);
    }
    ~Stmt() {
        if (id_ != 0) remove_handle(id_);
        if (h_ != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, h_);
    }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;

    bool ok() const { return h_ != SQL_NULL_HSTMT && id_ != 0; }
    SQLHSTMT h() const { return h_; }
    // The driver's diagnostics of the last call (UTF-8).
    std::string why() const {
        std::string out;
        for (const Diag& d : diagnostics(id_, 0, conn_)) {
            if (!out.empty()) out += "; ";
            out += d.sqlstate + " " + latin1_to_utf8(d.message);
        }
        return out.empty() ? "falha sem diagnóstico do driver" : out;
    }

private:
    Id conn_;
    SQLHSTMT h_ = SQL_NULL_HSTMT;
    Id id_ = 0;
};

SQLCHAR* sql_text(const std::string& s) { return reinterpret_cast<SQLCHAR*>(const_cast<char*>(s.c_str())); }

// Reads column col of the current row whole, as text; NULL as nullopt.
bool get_value(SQLHSTMT h, SQLUSMALLINT col, Value& out) {
    std::string text;
    char buffer[16384];
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc = SQLGetData(h, col, SQL_C_CHAR, buffer, sizeof buffer, &indicator);
        if (rc == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(rc)) return false;
        if (indicator == SQL_NULL_DATA) {
            out.reset();
            return true;
        }
        const bool more = rc == SQL_SUCCESS_WITH_INFO &&
                          (indicator == SQL_NO_TOTAL || indicator >= static_cast<SQLLEN>(sizeof buffer));
        if (more) {
            text.append(buffer, sizeof buffer - 1);
            continue;
        }
        if (indicator < 0) return false;
        text.append(buffer, static_cast<std::size_t>(indicator));
        break;
    }
    out = std::move(text);
    return true;
}

// Binds the values as character parameters (the lengths live in lengths,
// which must outlive the execution).
bool bind_values(SQLHSTMT h, const std::vector<Value>& values, std::vector<SQLLEN>& lengths) {
    lengths.resize(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Value& v = values[i];
        lengths[i] = v ? static_cast<SQLLEN>(v->size()) : SQL_NULL_DATA;
        const SQLULEN size = v ? std::max<SQLULEN>(v->size(), 1) : 1;
        char* data = v ? const_cast<char*>(v->data()) : nullptr;
        const SQLLEN buffer = v ? static_cast<SQLLEN>(v->size()) : 0;
        if (!SQL_SUCCEEDED(SQLBindParameter(h, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR,
                                            SQL_VARCHAR, size, 0, data, buffer, &lengths[i])))
            return false;
    }
    return true;
}

// Runs a statement and collects up to `limit` rows of it, every column as
// text. Empty text on success.
std::string query(Id conn, const std::string& sql, const std::vector<Value>& values,
                  std::vector<std::vector<Value>>* rows, std::size_t limit = static_cast<std::size_t>(-1)) {
    Stmt s(conn);
    if (!s.ok()) return "sem conexão com o banco de dados";
    read_whole(s.h(), conn);
    std::vector<SQLLEN> lengths;
    SQLRETURN rc;
    if (values.empty()) {
        rc = SQLExecDirect(s.h(), sql_text(sql), SQL_NTS);
    } else {
        rc = SQLPrepare(s.h(), sql_text(sql), SQL_NTS);
        if (!SQL_SUCCEEDED(rc)) return s.why();
        if (!bind_values(s.h(), values, lengths)) return s.why();
        rc = SQLExecute(s.h());
    }
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) return s.why();
    if (!rows) return {};
    SQLSMALLINT columns = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(s.h(), &columns))) return s.why();
    while (rows->size() < limit && columns > 0) {
        rc = SQLFetch(s.h());
        if (rc == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(rc)) return s.why();
        std::vector<Value> row(static_cast<std::size_t>(columns));
        for (SQLSMALLINT c = 0; c < columns; ++c)
            if (!get_value(s.h(), static_cast<SQLUSMALLINT>(c + 1), row[static_cast<std::size_t>(c)])) return s.why();
        rows->push_back(std::move(row));
    }
    return {};
}

// A name from a catalog that may stand in a statement between double quotes.
bool plain_name(std::string_view name) {
    if (name.empty() || name.size() > 63 || (name[0] >= '0' && name[0] <= '9')) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// A column of a target table and how its parameter is written: as it comes
// for the character types, else cast to the column's type (the parameter is
// text).
struct TargetColumn {
    std::string name;
    std::string marker;
    bool decimal = false;  // NUMERIC: a floating value of SQLite is rounded as the programs read it
};

std::string marker_for(const std::string& type) {
    static const std::map<std::string, std::string> casts = {
        {"character", "?"},
        {"character varying", "?"},
        {"text", "?"},
        {"numeric", "CAST(? AS NUMERIC)"},
        {"integer", "CAST(? AS INTEGER)"},
        {"smallint", "CAST(? AS SMALLINT)"},
        {"bigint", "CAST(? AS BIGINT)"},
        {"real", "CAST(? AS REAL)"},
        {"double precision", "CAST(? AS DOUBLE PRECISION)"},
        {"date", "CAST(? AS DATE)"},
        {"timestamp without time zone", "CAST(? AS TIMESTAMP)"},
    };
    const auto it = casts.find(type);
    return it == casts.end() ? std::string() : it->second;
}

bool count_rows(Id conn, const std::string& table, std::uint64_t& count, std::string& error) {
    std::vector<std::vector<Value>> rows;
    error = query(conn, "SELECT COUNT(*) FROM " + quoted(table), {}, &rows, 1);
    if (!error.empty()) return false;
    if (rows.empty() || !rows[0][0]) {
        error = "contagem sem resultado";
        return false;
    }
    count = std::stoull(*rows[0][0]);
    return true;
}

// Rows waiting to go to the target together: one execution of the prepared
// INSERT with an array of values per column (the driver sends a block of
// them per round trip instead of one row at a time).
class RowBlock {
public:
    static constexpr std::size_t kRows = 500;

    explicit RowBlock(std::size_t columns) : values_(columns) {}
    std::size_t size() const { return rows_; }
    bool full() const { return rows_ == kRows; }
    void add(std::vector<Value>& row) {
        for (std::size_t c = 0; c < row.size(); ++c) values_[c].push_back(std::move(row[c]));
        ++rows_;
    }
    // Inserts the rows waiting. Empty text on success, else why (the
    // driver does not tell which row of the block failed: the database's
    // message names the key where it has one).
    std::string send(SQLHSTMT h, const Stmt& stmt) {
        if (rows_ == 0) return {};
        const std::size_t columns = values_.size();
        buffers_.resize(columns);
        indicators_.resize(columns);
        statuses_.assign(rows_, SQL_PARAM_UNUSED);
        SQLULEN processed = 0;
        bool ok = SQL_SUCCEEDED(SQLSetStmtAttr(h, SQL_ATTR_PARAM_BIND_TYPE,
                                               reinterpret_cast<SQLPOINTER>(SQL_PARAM_BIND_BY_COLUMN), 0)) &&
                  SQL_SUCCEEDED(SQLSetStmtAttr(h, SQL_ATTR_PARAMSET_SIZE, reinterpret_cast<SQLPOINTER>(rows_), 0)) &&
                  SQL_SUCCEEDED(SQLSetStmtAttr(h, SQL_ATTR_PARAM_STATUS_PTR, statuses_.data(), 0)) &&
                  SQL_SUCCEEDED(SQLSetStmtAttr(h, SQL_ATTR_PARAMS_PROCESSED_PTR, &processed, 0));
        for (std::size_t c = 0; ok && c < columns; ++c) {
            // Each column's values side by side, as wide as its widest and
            // its NUL.
            std::size_t width = 1;
            for (const Value& v : values_[c])
                if (v) width = std::max(width, v->size() + 1);
            std::string& buffer = buffers_[c];
            buffer.assign(width * rows_, '\0');
            indicators_[c].assign(rows_, 0);
            for (std::size_t r = 0; r < rows_; ++r) {
                const Value& v = values_[c][r];
                if (v) {
                    std::memcpy(buffer.data() + r * width, v->data(), v->size());
                    indicators_[c][r] = static_cast<SQLLEN>(v->size());
                } else {
                    indicators_[c][r] = SQL_NULL_DATA;
                }
            }
            ok = SQL_SUCCEEDED(SQLBindParameter(h, static_cast<SQLUSMALLINT>(c + 1), SQL_PARAM_INPUT, SQL_C_CHAR,
                                                SQL_VARCHAR, width - 1 == 0 ? 1 : width - 1, 0, buffer.data(),
                                                static_cast<SQLLEN>(width), indicators_[c].data()));
        }
        std::string error;
        if (!ok) {
            error = stmt.why();
        } else {
            const SQLRETURN rc = SQLExecute(h);
            const bool bad = std::any_of(statuses_.begin(), statuses_.end(), [](SQLUSMALLINT st) {
                return st == SQL_PARAM_ERROR || st == SQL_PARAM_DIAG_UNAVAILABLE;
            });
            if (!SQL_SUCCEEDED(rc) || bad) error = stmt.why();
        }
        for (auto& column : values_) column.clear();
        rows_ = 0;
        return error;
    }

private:
    std::vector<std::vector<Value>> values_;  // per column, the rows' values
    std::size_t rows_ = 0;
    std::vector<std::string> buffers_;
    std::vector<std::vector<SQLLEN>> indicators_;
    std::vector<SQLUSMALLINT> statuses_;
};

// Copies one table's rows in the open transaction. Empty text on success.
std::string copy_rows(Id source, Id target, const std::string& table, const std::vector<TargetColumn>& columns,
                      std::uint64_t& copied) {
    std::string names, markers;
    for (const TargetColumn& c : columns) {
        if (!names.empty()) {
            names += ", ";
            markers += ", ";
        }
        names += quoted(c.name);
        markers += c.marker;
    }
    Stmt insert(target);
    if (!insert.ok()) return "sem conexão com o banco de dados de destino";
    const std::string insert_text = "INSERT INTO " + quoted(table) + " (" + names + ") VALUES (" + markers + ")";
    if (!SQL_SUCCEEDED(SQLPrepare(insert.h(), sql_text(insert_text), SQL_NTS))) return insert.why();

    // The source's rows come as the database steps to them (no transaction
    // is open on the source), so a large table is never held whole.
    Stmt select(source);
    if (!select.ok()) return "sem conexão com o banco de dados de origem";
    const std::string select_text = "SELECT " + names + " FROM " + quoted(table);
    SQLRETURN rc = SQLExecDirect(select.h(), sql_text(select_text), SQL_NTS);
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) return "leitura da origem: " + select.why();

    std::vector<Value> row(columns.size());
    RowBlock block(columns.size());
    std::string rounded;
    const bool from_sqlite = dbms(source) == Dbms::SQLite;
    copied = 0;
    std::uint64_t read = 0;
    const auto send = [&]() -> std::string {
        const std::size_t rows = block.size();
        std::string why = block.send(insert.h(), insert);
        if (why.empty()) {
            copied += rows;
            return {};
        }
        why = (rows == 1 ? "linha " + std::to_string(copied + 1)
                         : "linhas " + std::to_string(copied + 1) + " a " + std::to_string(copied + rows)) +
              " da origem recusadas: " + why;
        // SQLite keeps "AB" and "AB   " in a CHAR column as two values;
        // PostgreSQL pads them to one. Neither row is dropped on a guess.
        if (why.find("23505") != std::string::npos)
            why += " (no banco embutido, chaves que diferem só por brancos no fim são linhas distintas; "
                   "no PostgreSQL são a mesma chave: remova ou corrija uma delas na origem)";
        return why;
    };
    while (rc != SQL_NO_DATA) {
        rc = SQLFetch(select.h());
        if (rc == SQL_NO_DATA) break;
        if (!SQL_SUCCEEDED(rc)) return "leitura da origem: " + select.why();
        ++read;
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (!get_value(select.h(), static_cast<SQLUSMALLINT>(c + 1), row[c]))
                return "leitura da origem, coluna " + columns[c].name + ": " + select.why();
        // SQLite's driver writes a DECIMAL kept as a floating value with up
        // to 17 digits ("12.299999999999997"); the programs read it rounded
        // to the 15 a double holds, and so it is stored.
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (from_sqlite && columns[c].decimal && row[c] && round_floating_text(*row[c], rounded))
                row[c] = rounded;
        block.add(row);
        if (block.full())
            if (std::string why = send(); !why.empty()) return why;
    }
    if (std::string why = send(); !why.empty()) return why;
    if (read != copied) return "linhas lidas e gravadas diferem";
    return {};
}

}  // namespace

std::string run_with_values(Id conn, std::string_view sql, const std::vector<Value>& values,
                            std::vector<Value>* row) {
    std::vector<std::vector<Value>> rows;
    std::string error = query(conn, std::string(sql), values, row ? &rows : nullptr, 1);
    if (row) {
        row->clear();
        if (error.empty() && !rows.empty()) *row = std::move(rows[0]);
    }
    return error;
}

bool list_tables(Id conn, std::vector<std::string>& tables, std::string& error) {
    const char* sql =
        dbms(conn) == Dbms::SQLite
            ? "SELECT lower(name) FROM sqlite_master WHERE type = 'table' AND substr(name, 1, 7) <> 'sqlite_' "
              "ORDER BY 1"
            : "SELECT lower(table_name) FROM information_schema.tables WHERE table_schema = current_schema() "
              "AND table_type = 'BASE TABLE' ORDER BY 1";
    std::vector<std::vector<Value>> rows;
    error = query(conn, sql, {}, &rows);
    tables.clear();
    for (const auto& r : rows)
        if (r[0]) tables.push_back(*r[0]);
    return error.empty();
}

std::string copy_tables(Id source, Id target, const std::function<void(const TableCopy&)>& progress) {
    std::vector<std::string> target_tables, source_tables;
    std::string error;
    if (!list_tables(target, target_tables, error)) return "tabelas do destino: " + error;
    if (!list_tables(source, source_tables, error)) return "tabelas da origem: " + error;

    // Everything is checked before the first row is written: a source table
    // or column the target lacks would be lost.
    for (const std::string& t : source_tables)
        if (!std::binary_search(target_tables.begin(), target_tables.end(), t))
            return "a tabela " + t + " da origem não existe no banco de dados de destino";
    struct Plan {
        std::string table;
        std::vector<TargetColumn> columns;
        bool in_source = true;
    };
    std::vector<Plan> plans;
    for (const std::string& t : target_tables) {
        if (!plain_name(t)) return "nome de tabela não suportado na cópia: " + t;
        Plan plan{t, {}, std::binary_search(source_tables.begin(), source_tables.end(), t)};
        std::vector<std::vector<Value>> target_columns, source_columns;
        error = query(target, "SELECT lower(column_name), data_type FROM information_schema.columns "
                              "WHERE table_schema = current_schema() AND table_name = ? ORDER BY ordinal_position",
                      {t}, &target_columns);
        if (error.empty() && plan.in_source)
            error = query(source, "SELECT lower(name) FROM pragma_table_info(?)", {t}, &source_columns);
        if (!error.empty()) return "colunas de " + t + ": " + error;
        std::set<std::string> in_source, in_target;
        for (const auto& r : source_columns)
            if (r[0]) in_source.insert(*r[0]);
        for (const auto& r : target_columns) {
            const std::string name = r[0].value_or(""), type = r[1].value_or("");
            in_target.insert(name);
            if (!in_source.contains(name)) continue;  // the target's default
            if (!plain_name(name)) return "nome de coluna não suportado na cópia: " + t + "." + name;
            const std::string marker = marker_for(type);
            if (marker.empty()) return "tipo de coluna não suportado na cópia: " + t + "." + name + " (" + type + ")";
            plan.columns.push_back({name, marker, type == "numeric"});
        }
        for (const std::string& c : in_source)
            if (!in_target.contains(c))
                return "a coluna " + t + "." + c + " da origem não existe no banco de dados de destino";
        plans.push_back(std::move(plan));
    }

    const DbContext ctx{"SYBASEANY      ", 0, target};
    for (const Plan& plan : plans) {
        TableCopy done{plan.table, 0, !plan.in_source};
        if (plan.in_source && !plan.columns.empty()) {
            Transaction tx;
            if (!tx.begin(ctx)) return plan.table + ": a transação não começou";
            // The rows the schema scripts gave a new table (its codes) make
            // way for the source's, which may have been changed since.
            error = query(target, "DELETE FROM " + quoted(plan.table), {}, nullptr);
            if (error.empty()) error = copy_rows(source, target, plan.table, plan.columns, done.rows);
            std::uint64_t in_target = 0, in_source = 0;
            if (error.empty() && count_rows(target, plan.table, in_target, error) &&
                count_rows(source, plan.table, in_source, error) &&
                (in_target != done.rows || in_source != done.rows))
                error = "contagem diferente: " + std::to_string(in_source) + " linhas na origem, " +
                        std::to_string(done.rows) + " lidas, " + std::to_string(in_target) + " no destino";
            if (!error.empty()) {
                tx.rollback();
                return plan.table + ": " + error;
            }
            if (!tx.commit()) return plan.table + ": a gravação não foi confirmada pelo banco de dados";
        }
        if (progress) progress(done);
    }
    return {};
}

std::string drop_tables(Id conn) {
    std::vector<std::vector<Value>> relations;
    std::string error = query(conn,
                              "SELECT lower(table_name), table_type FROM information_schema.tables "
                              "WHERE table_schema = current_schema() ORDER BY table_type DESC, table_name",
                              {}, &relations);
    if (!error.empty()) return error;
    const DbContext ctx{"SYBASEANY      ", 0, conn};
    Transaction tx;
    if (!tx.begin(ctx)) return "a transação não começou";
    // Views first ("VIEW" sorts after "BASE TABLE"), then the tables under them.
    for (const auto& r : relations) {
        const std::string name = r[0].value_or(""), type = r[1].value_or("");
        if (!plain_name(name)) error = "nome não suportado: " + name;
        else error = query(conn, (type == "VIEW" ? "DROP VIEW " : "DROP TABLE ") + quoted(name), {}, nullptr);
        if (!error.empty()) {
            tx.rollback();
            return name + ": " + error;
        }
    }
    return tx.commit() ? std::string() : "a remoção das tabelas não foi confirmada";
}

}  // namespace erp::db
