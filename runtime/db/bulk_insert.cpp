#include "runtime/db/bulk_insert.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

#include <strings.h>

#include "runtime/db/odbc.hpp"
#include "runtime/db/runner.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::db {

namespace {

// A VALUES list is planned and evaluated row by row, and the ODBC driver's
// work per statement grows faster than its number of markers: a statement
// in the VALUES form carries at most this many values.
constexpr std::size_t kValuesPerStatement = 400;

bool is_ascii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// A parameter's value as the driver gets it: text in UTF-8, the rest (digits
// and a period, a sign) as written.
void append_value(std::string& out, const SqlParam& v) {
    if (v.kind != SqlParamKind::Text || is_ascii(v.value)) out.append(v.value);
    else out.append(latin1_to_utf8(v.value));
}

// The same value as an element of an array literal: always between double
// quotes (so no value is read as NULL and blanks are kept), with '"' and
// '\' escaped by a backslash.
void append_element(std::string& out, const SqlParam& v) {
    std::string converted;
    std::string_view value = v.value;
    if (v.kind == SqlParamKind::Text && !is_ascii(value)) value = converted = latin1_to_utf8(value);
    out += '"';
    for (std::size_t at; (at = value.find_first_of("\"\\")) != std::string_view::npos; value.remove_prefix(at + 1)) {
        out.append(value.substr(0, at));
        out += '\\';
        out += value[at];
    }
    out.append(value);
    out += '"';
}

// The columns' types as PostgreSQL names them without a length
// (pg_catalog.bpchar, pg_catalog."numeric" ...), by column name; empty
// when the table is not found or the catalog cannot be read. The table name
// goes as a parameter; nothing is reported: on any failure the rows go in
// the VALUES form, which reports what the database refuses.
std::vector<std::pair<std::string, std::string>> column_types(const DbContext& ctx, const std::string& table) {
    std::vector<std::pair<std::string, std::string>> out;
    SQLHDBC dbc = find_handle(ctx.conn, HandleKind::Conn);
    SQLHSTMT h = SQL_NULL_HSTMT;
    if (!dbc || !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &h))) return out;
    // The type's own name, schema-qualified and quoted where needed
    // (pg_catalog.bpchar): the SQL names "character" and "bit" without a
    // length would mean one character or one bit.
    static const char kSql[] =
        "SELECT a.attname, pg_catalog.quote_ident(n.nspname) || '.' || pg_catalog.quote_ident(t.typname) "
        "FROM pg_catalog.pg_attribute a JOIN pg_catalog.pg_type t ON t.oid = a.atttypid "
        "JOIN pg_catalog.pg_namespace n ON n.oid = t.typnamespace "
        "WHERE a.attrelid = pg_catalog.to_regclass(?) AND a.attnum > 0 AND NOT a.attisdropped";
    SQLLEN name_len = static_cast<SQLLEN>(table.size());
    char column[256], type[256];
    SQLLEN column_len = 0, type_len = 0;
    bool ok = SQL_SUCCEEDED(SQLBindParameter(h, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, table.size(), 0,
                                             const_cast<char*>(table.data()), name_len, &name_len)) &&
              SQL_SUCCEEDED(SQLExecDirect(h, reinterpret_cast<SQLCHAR*>(const_cast<char*>(kSql)), SQL_NTS)) &&
              SQL_SUCCEEDED(SQLBindCol(h, 1, SQL_C_CHAR, column, sizeof column, &column_len)) &&
              SQL_SUCCEEDED(SQLBindCol(h, 2, SQL_C_CHAR, type, sizeof type, &type_len));
    SQLRETURN rc = SQL_SUCCESS;
    while (ok && (rc = SQLFetch(h)) == SQL_SUCCESS) {
        if (column_len < 0 || type_len < 0 || column_len >= static_cast<SQLLEN>(sizeof column) ||
            type_len >= static_cast<SQLLEN>(sizeof type)) {
            ok = false;
            break;
        }
        out.emplace_back(std::string(column, column_len), std::string(type, type_len));
    }
    if (!ok || rc != SQL_NO_DATA) out.clear();
    SQLFreeHandle(SQL_HANDLE_STMT, h);
    return out;
}

// The text of a view into the row's parameterized() text, as the parameter
// form writes it for the connection (UTF-8, each value's marker typed).
std::string written(const DbContext& ctx, const SqlBuilder& row, std::string_view part) {
    const std::size_t at = static_cast<std::size_t>(part.data() - row.parameterized().data());
    return parameter_text(ctx, row, at, at + part.size());
}

// The unnest form of a one-row INSERT (head "INSERT INTO t (a, b, c) VALUES",
// list "(?, 'X', CAST(? AS NUMERIC))" as the parameter form writes it), or
// empty when the statement has another shape:
//
//   INSERT INTO t (a, b, c) SELECT u.p1, 'X', CAST(u.p2 AS NUMERIC)
//   FROM unnest(CAST(? AS pg_catalog.bpchar[]), CAST(? AS numeric[])) AS u(p1, p2)
//
// A value alone in its place takes its column's type, as the one-row form's
// value does; the decimal's CAST keeps its NUMERIC. Each column then gets
// the value the one-row form gives it (the same input routine, the same
// length check), and the rows go in the order of the arrays. Literals and
// expressions without values stay as written; a value inside any other
// expression keeps the VALUES form.
std::string unnest_form(const DbContext& ctx, const SqlBuilder& row, const ValuesInsert& insert) {
    constexpr std::string_view kCast = "CAST(? AS NUMERIC)";
    if (insert.table.empty()) return {};
    std::vector<std::pair<std::string, std::string>> types;  // looked up at the first bare value
    std::string select, arrays, names;
    std::size_t marker = 0;
    for (std::size_t i = 0; i < insert.elements.size(); ++i) {
        const ValuesInsert::Element& element = insert.elements[i];
        const std::string e = written(ctx, row, element.text);
        std::string type;
        if (e == "?") {
            if (types.empty() && (types = column_types(ctx, std::string(insert.table))).empty()) return {};
            std::string column(insert.columns[i]);
            for (char& c : column) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            for (const auto& [name, t] : types)
                if (name == column) type = t;
            if (type.empty()) return {};
        } else if (strncasecmp(e.data(), kCast.data(), kCast.size()) == 0 && e.size() == kCast.size()) {
            type = "numeric";
        } else if (element.params > 0) {
            return {};  // a value inside an expression
        }
        if (i > 0) select += ", ";
        if (type.empty()) {
            select.append(e);  // a literal or an expression without values
            continue;
        }
        const std::string p = "p" + std::to_string(++marker);
        select += e == "?" ? "u." + p : "CAST(u." + p + " AS NUMERIC)";
        if (marker > 1) {
            arrays += ", ";
            names += ", ";
        }
        arrays += "CAST(? AS " + type + "[])";
        names += p;
    }
    if (marker == 0) return {};
    return written(ctx, row, insert.into) + " SELECT " + select + " FROM unnest(" + arrays + ") AS u(" + names + ")";
}

}  // namespace

BulkInsert::BulkInsert(const DbContext& ctx, std::size_t rows_per_statement)
    : runner_(ctx), max_rows_(std::max<std::size_t>(rows_per_statement, 1)) {}

bool BulkInsert::same_shape(const SqlBuilder& row) const {
    if (row.param_count() != kinds_.size() || row.parameterized() != shape_) return false;
    for (std::size_t i = 0; i < kinds_.size(); ++i)
        if (static_cast<char>(row.param(i).kind) != kinds_[i]) return false;
    return true;
}

void BulkInsert::start_shape(const SqlBuilder& row, const ValuesInsert& insert, const std::string& text) {
    shape_ = row.parameterized();
    kinds_.clear();
    for (std::size_t i = 0; i < row.param_count(); ++i) kinds_ += static_cast<char>(row.param(i).kind);
    per_row_ = row.param_count();
    values_.clear();
    arrays_text_.clear();
    if (per_row_ == 0 || dbms(runner_.context().conn) != Dbms::PostgreSQL) return;
    auto known = std::find_if(array_forms_.begin(), array_forms_.end(), [&](const auto& f) { return f.first == text; });
    if (known == array_forms_.end()) {
        array_forms_.emplace_back(text, unnest_form(runner_.context(), row, insert));
        known = array_forms_.end() - 1;
    }
    arrays_text_ = known->second;
}

void BulkInsert::queue_values(const SqlBuilder& row) {
    if (arrays_text_.empty()) {
        for (std::size_t i = 0; i < per_row_; ++i) append_value(values_.emplace_back(), row.param(i));
        return;
    }
    if (rows_ == 0) {  // new arrays, in the storage of the last statement's
        values_.resize(per_row_);
        for (std::string& a : values_) a.assign(1, '{');
    }
    for (std::size_t i = 0; i < per_row_; ++i) {
        std::string& a = values_[i];
        if (rows_ > 0) a += ',';
        append_element(a, row.param(i));
    }
}

std::size_t BulkInsert::row_limit() const {
    if (!arrays_text_.empty() || per_row_ == 0) return max_rows_;
    return std::min(max_rows_, std::max<std::size_t>(kValuesPerStatement / per_row_, 1));
}

int BulkInsert::add(const SqlBuilder& row) {
    const Dbms product = dbms(runner_.context().conn);
    if (!row.has_parameter_form() || (product != Dbms::SQLite && product != Dbms::PostgreSQL)) {
        flush();
        return runner_.run(row.str());
    }
    if (rows_ > 0 && !same_shape(row)) flush();
    if (rows_ == 0) {
        std::string text;
        std::vector<std::string> values;
        // A session of the "SQLSERVER" type runs each row in the text form,
        // which alone gets its static cursor.
        if (!parameter_form(runner_.context(), row, text, values)) return runner_.run(row.str());
        ValuesInsert insert;
        if (!row.values_insert(insert)) {  // not a VALUES list: the row runs on its own
            RunnerSteps steps{runner_};
            if (steps.refused()) return runner_.last_rc();
            steps.prepare_and_execute(text, values);
            steps.release();
            return runner_.last_rc();
        }
        head_ = written(runner_.context(), row, insert.head) + " ";
        tuple_ = written(runner_.context(), row, insert.list);
        start_shape(row, insert, text);
    }
    queue_values(row);
    ++rows_;
    return rows_ >= row_limit() ? flush() : 0;
}

int BulkInsert::send() {
    RunnerSteps steps{runner_};
    if (steps.refused()) return runner_.last_rc();
    if (!arrays_text_.empty()) {
        for (std::string& a : values_) a += '}';
        steps.prepare_and_execute(arrays_text_, values_);
    } else {
        std::string text = head_;
        text.reserve(head_.size() + rows_ * (tuple_.size() + 2));
        for (std::size_t r = 0; r < rows_; ++r) {
            if (r > 0) text += ", ";
            text += tuple_;
        }
        steps.prepare_and_execute(text, values_);
    }
    steps.release();
    return runner_.last_rc();
}

int BulkInsert::flush() {
    if (rows_ == 0) return 0;
    const int rc = send();
    discard();
    return rc;
}

void BulkInsert::discard() {
    rows_ = 0;
    if (arrays_text_.empty()) values_.clear();  // the arrays keep their storage for the next statement
}

void BulkInsert::reset_failure() { runner_ = StatementRunner(runner_.context()); }

}  // namespace erp::db
