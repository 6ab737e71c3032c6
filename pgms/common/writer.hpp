// The table writer frame: what every table writer shares.
//
// A table writer is a program that performs one kind of change on one table
// inside its caller's transaction: it builds one statement per change from
// its parameters, runs it through the statement runner and, for some
// writers, calls further writers. A writer's own file holds only its
// parameter widths, its statement templates and the order of its steps;
// everything else lives here:
//
//   - the routine tail (company, unit, database type and the two handles)
//     taken from the last parameters and passed on to further writers;
//   - statement templates as data: a table name and lists of columns, each
//     with a typed value (text, digits, decimal, date, constant), turned
//     into INSERT, UPDATE and DELETE texts by one piece of code;
//   - the mode dispatch of writers that take a mode letter;
//   - the calls of further writers and routines.
//
// Result. The frame remembers the first failure of the writer: a statement
// the database refused (reported through the database-error routine by the
// runner), a value the statement builder refused (a quote stays data, a
// digits field holding anything but digits is never turned into SQL), a
// further writer that returned non-zero, or a failure the writer itself
// found. The writer returns that first failure, or else the code of its
// last call, so that the caller's save rolls back instead of committing half
// a document. Every step still runs after a failure, in the writer's order.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/call/program.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/db/context.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/digits.hpp"

namespace erp::pgms {

// ------------------------------------------------------------------ values

// One value of a statement template, written as the statement builder says
// for its kind. A constant is a literal text of the template ("0", "'T'").
struct Value {
    enum class Kind : unsigned char { text, digits, decimal, signed_decimal, date_dmy, date_ymd, constant };
    Kind kind = Kind::constant;
    std::string_view bytes;
    std::size_t decimals = 0;
    db::Literal literal{""};
    db::SignPosition sign = db::SignPosition::none;
};

inline Value text(std::string_view v) { return {Value::Kind::text, v}; }
inline Value text(const ArgView& a) { return text(a.str()); }
inline Value digits(std::string_view v) { return {Value::Kind::digits, v}; }
inline Value digits(const ArgView& a) { return digits(a.str()); }
// Unsigned display digits whose last `decimals` digits are decimals.
inline Value decimal(const ArgView& a, std::size_t decimals) {
    return {Value::Kind::decimal, a.str(), decimals};
}
// The same for part of a field (an entry of a table parameter); `sign` puts
// the sign position, a blank for these unsigned values, before the digits.
inline Value decimal(std::string_view v, std::size_t decimals,
                     db::SignPosition sign = db::SignPosition::none) {
    return {Value::Kind::decimal, v, decimals, db::Literal{""}, sign};
}
// Signed display digits (the sign carried in the last digit) whose last
// `decimals` digits are decimals.
inline Value signed_decimal(const ArgView& a, std::size_t decimals) {
    return {Value::Kind::signed_decimal, a.str(), decimals};
}
// Eight digits day, month, year, written year, month, day.
inline Value date_dmy(const ArgView& a) { return {Value::Kind::date_dmy, a.str()}; }
// Eight digits year, month, day, written as they are.
inline Value date_ymd(std::string_view v) { return {Value::Kind::date_ymd, v}; }
inline Value constant(db::Literal l) { return {Value::Kind::constant, {}, 0, l}; }

// A column of a template with its value.
struct Column {
    db::Literal name;
    Value value;
};

using Columns = std::span<const Column>;

// Two column lists one after the other (a key and the values of a row).
template <std::size_t A, std::size_t B, std::size_t... I>
std::array<Column, A + B> join(const std::array<Column, A>& a, const std::array<Column, B>& b,
                               std::index_sequence<I...>) {
    return {{(I < A ? a[I] : b[I - A])...}};
}
template <std::size_t A, std::size_t B>
std::array<Column, A + B> join(const std::array<Column, A>& a, const std::array<Column, B>& b) {
    return join(a, b, std::make_index_sequence<A + B>{});
}

// Writes one value into the statement.
inline void put(db::SqlBuilder& sql, const Value& v) {
    switch (v.kind) {
        case Value::Kind::text: sql.text(v.bytes); break;
        case Value::Kind::digits: sql.digits(v.bytes); break;
        case Value::Kind::decimal: sql.decimal(v.bytes, v.decimals, v.sign); break;
        case Value::Kind::signed_decimal: sql.signed_decimal(v.bytes, v.decimals, v.sign); break;
        case Value::Kind::date_dmy: sql.date_dmy(v.bytes); break;
        case Value::Kind::date_ymd: sql.date_ymd(v.bytes); break;
        case Value::Kind::constant: sql << v.literal; break;
    }
}

// "A = 'x' AND B = 'y'" (or with ", " for a SET list).
inline void put_assignments(db::SqlBuilder& sql, Columns cols, db::Literal separator) {
    bool first = true;
    for (const Column& c : cols) {
        if (!first) sql << separator;
        first = false;
        sql << c.name << " = ";
        put(sql, c.value);
    }
}

// INSERT INTO {table} (A,B,...) VALUES ('a', 'b', ...): the values are
// separated by a comma and a blank, or by `separator` where a writer's
// template has another (a comma alone).
inline void insert_text(db::SqlBuilder& sql, db::Literal table, Columns cols,
                        db::Literal separator = ", ") {
    sql << "INSERT INTO " << table << " (";
    for (std::size_t i = 0; i < cols.size(); ++i) {
        if (i) sql << ",";
        sql << cols[i].name;
    }
    sql << ") VALUES (";
    for (std::size_t i = 0; i < cols.size(); ++i) {
        if (i) sql << separator;
        put(sql, cols[i].value);
    }
    sql << ")";
}

// UPDATE {table} SET A = 'a', B = 'b' WHERE K = 'k' AND L = 'l'
inline void update_text(db::SqlBuilder& sql, db::Literal table, Columns set, Columns where) {
    sql << "UPDATE " << table << " SET ";
    put_assignments(sql, set, ", ");
    sql << " WHERE ";
    put_assignments(sql, where, " AND ");
}

// DELETE FROM {table} WHERE K = 'k' AND L = 'l'
inline void delete_text(db::SqlBuilder& sql, db::Literal table, Columns where) {
    sql << "DELETE FROM " << table << " WHERE ";
    put_assignments(sql, where, " AND ");
}

// ------------------------------------------------------------------ parameters

// The parameters of a call, counted from 1 as the writers' lists are.
class ParamList {
public:
    explicit ParamList(Args args) : args_(args) {}
    const ArgView& operator()(std::size_t n) const { return args_[n - 1]; }
    std::size_t size() const { return args_.size(); }

private:
    Args args_;
};

// A digits field that holds zero (blanks read as zeros, as in the fields).
using erp::is_zero;
inline bool is_zero(const ArgView& a) { return is_zero(a.str()); }

// A text field that holds `s`, the shorter side taken as blank-padded.
inline bool is(const ArgView& a, std::string_view s) {
    std::string_view v = a.str();
    const std::size_t n = std::max(v.size(), s.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char x = i < v.size() ? v[i] : ' ';
        const char y = i < s.size() ? s[i] : ' ';
        if (x != y) return false;
    }
    return true;
}
inline bool is_blank(const ArgView& a) { return is(a, ""); }

// ------------------------------------------------------------------ modes

// The mode dispatch: the position of the writer's mode letter among the
// letters it knows ("123": "1" is 0, "3" is 2), or npos for a mode the
// writer does not know, with which it executes nothing and calls nothing.
inline constexpr std::size_t unknown_mode = std::string_view::npos;
inline std::size_t mode_of(const ArgView& mode, std::string_view known) {
    if (mode.size == 0) return unknown_mode;
    return known.find(mode.data[0]);
}

// ------------------------------------------------------------------ frame

// Observes every statement text a writer hands to the runner (tests compare
// them with the expected templates). Empty in production.
inline std::function<void(std::string_view)>& statement_observer() {
    static std::function<void(std::string_view)> observer;
    return observer;
}

// How a writer's parameter list ends.
enum class Tail : unsigned char {
    company_unit,  // company, unit, database type, environment, connection
    database_only  // database type, environment, connection
};

// The code a writer returns for a failure that the database did not report
// (a value refused before any SQL was built, a failed numbering): SQL_ERROR.
inline constexpr int kRefused = -1;

// One call of a writer: the routine tail, the runner and the result.
class WriterFrame {
public:
    WriterFrame(Args args, Tail tail) {
        const std::size_t n = args.size();
        if (tail == Tail::company_unit) {
            company_ = args[n - 5];
            unit_ = args[n - 4];
        }
        database_type_ = args[n - 3];
        env_ = args[n - 2];
        conn_ = args[n - 1];
        ctx_ = db::DbContext::from_fields(database_type_.str(), env_, conn_);
    }

    const db::DbContext& context() const { return ctx_; }
    const ArgView& company() const { return company_; }
    const ArgView& unit() const { return unit_; }
    const ArgView& database_type() const { return database_type_; }

    // Runs one statement; `build` fills the builder. A value the builder
    // refuses means the statement is not run and counts as a failure.
    template <class Build>
    void statement(Build&& build) {
        db::SqlBuilder sql;
        try {
            build(sql);
        } catch (const db::SqlValueError&) {
            // The value itself is not shown: it may be one that must not be
            // written anywhere (a password's hash).
            std::fputs("comando não executado: campo com valor inválido para o seu tipo\n", stderr);
            fail(kRefused);
            return;
        }
        run(sql);
    }

    void insert(db::Literal table, Columns cols, db::Literal separator = ", ") {
        statement([&](db::SqlBuilder& s) { insert_text(s, table, cols, separator); });
    }
    void update(db::Literal table, Columns set, Columns where) {
        statement([&](db::SqlBuilder& s) { update_text(s, table, set, where); });
    }
    void remove(db::Literal table, Columns where) {
        statement([&](db::SqlBuilder& s) { delete_text(s, table, where); });
    }

    // Calls a further writer with its arguments and the routine tail as this
    // writer received it. A non-zero result is a failure.
    template <class... F>
    int call_writer(std::string_view path, F&... fields) {
        return call_writer(path, Tail::company_unit, fields...);
    }
    // The same for a further writer whose list ends with the short tail
    // (database type and the two handles: no company, no unit).
    template <class... F>
    int call_writer(std::string_view path, Tail tail, F&... fields) {
        const int rc = tail == Tail::company_unit
                           ? erp::call(path, fields..., company_, unit_, database_type_, env_, conn_)
                           : erp::call(path, fields..., database_type_, env_, conn_);
        last_rc_ = rc;
        if (rc != 0) remember(rc);
        return rc;
    }

    // Makes this call a cascade: a writer that deletes its own rows and then
    // calls the writers of what hangs on them, for callers that commit
    // whatever it returns. Its first failure, of its own statement or of any
    // further writer, then also marks the connection, so that the save
    // around it rolls back instead of committing half a deletion.
    void cascade() {
        cascade_ = true;
        if (failed_) db::mark_failed(context().conn);
    }

    // Calls a routine whose result the writer keeps as its last code but
    // does not examine (the routine reports its own problems); `tail` says
    // how much of the routine tail follows the arguments.
    template <class... F>
    int call_routine(std::string_view path, Tail tail, F&... fields) {
        const int rc = tail == Tail::company_unit
                           ? erp::call(path, fields..., company_, unit_, database_type_, env_, conn_)
                           : erp::call(path, fields..., database_type_, env_, conn_);
        last_rc_ = rc;
        return rc;
    }

    // A failure the writer found itself: remembered, and the connection is
    // marked so that the caller's save rolls back.
    void fail(int code) {
        db::mark_failed(context().conn);
        last_rc_ = code;
        remember(code);
    }

    bool failed() const { return failed_; }
    // What the writer returns: its first failure, else its last code.
    int result() const { return failed_ ? first_failure_ : last_rc_; }

private:
    // Runs the built statement through the statement runner (writer.cpp).
    void run(const db::SqlBuilder& sql);
    void remember(int code) {
        if (!failed_) {
            failed_ = true;
            first_failure_ = code;
        }
        if (cascade_) db::mark_failed(context().conn);
    }

    ArgView company_, unit_, database_type_, env_, conn_;
    db::DbContext ctx_;
    int last_rc_ = 0;              // of the last statement or call
    bool runner_failed_ = false;   // a statement the database refused, so far
    int runner_first_failure_ = 0; // the error routine's code at the first refusal
    bool failed_ = false;
    bool cascade_ = false;
    int first_failure_ = 0;
};

// The widths of the routine tail.
inline constexpr std::size_t kCompany = 2, kUnit = 8, kDatabaseType = 15, kHandle = 4;

template <Tail T, std::size_t... W>
struct WriterParams;
template <std::size_t... W>
struct WriterParams<Tail::company_unit, W...> : Params<W..., kCompany, kUnit, kDatabaseType, kHandle, kHandle> {};
template <std::size_t... W>
struct WriterParams<Tail::database_only, W...> : Params<W..., kDatabaseType, kHandle, kHandle> {};

// Base of a writer program: the widths of its own parameters (the routine
// tail is added) and its steps. run() makes the frame and returns its result.
template <Tail TailForm, std::size_t... Widths>
class Writer : public Program {
public:
    std::span<const std::size_t> parameters() const final {
        return WriterParams<TailForm, Widths...>::list();
    }
    int run(Args args) final {
        WriterFrame frame(args, TailForm);
        write(ParamList(args), frame);
        return frame.result();
    }

protected:
    // The writer's steps; p(1) is parameter 1.
    virtual void write(const ParamList& p, WriterFrame& f) = 0;
};

}  // namespace erp::pgms
