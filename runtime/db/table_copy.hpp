// Moving an installation's rows from one database to another (an embedded
// SQLite database to a new PostgreSQL database), and the few statements the
// set-up tool runs with values it did not write itself.
//
// The target's tables come first, made by the schema folder (schema.hpp);
// the copy then fills each table of the target's current schema from the
// source table of the same name, one transaction per table:
//
//   - the columns both tables have are copied (a column the source lacks
//     takes the target's default); a source table or column the target
//     does not have stops the copy before any row is written, since its
//     rows would be lost;
//   - the rows the schema scripts put in a new table (codes every
//     installation starts with) are replaced by the source's;
//   - every value goes to the target as a bound parameter, typed as the
//     target's column is: a value is never written into statement text;
//     the rows go 500 at a time (an array of values per column);
//   - a table's transaction commits only when the rows the target now holds
//     are as many as the rows read and as many as the source counts.
//
// Table and column names come from the databases' own catalogs and are used
// only when they are plain names (letters, digits and "_"), between double
// quotes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/db/handles.hpp"

namespace erp::db {

// A value handed to or read from a statement: nullopt is NULL. Text is UTF-8.
using Value = std::optional<std::string>;

// Runs one statement (UTF-8 text with "?" markers) with the values bound as
// character parameters, in order. When row is given, the statement's first
// row (every column read as text) is stored there; no row leaves it empty.
// Empty text on success, else the driver's diagnostics, which never repeat
// the values.
std::string run_with_values(Id conn, std::string_view sql, const std::vector<Value>& values,
                            std::vector<Value>* row = nullptr);

// The base tables of the connection's current schema (PostgreSQL) or of the
// main database (SQLite), in name order, lower case. The SQLite driver's own
// tables (sqlite_*) are left out. False, with the reason, on a failure.
bool list_tables(Id conn, std::vector<std::string>& tables, std::string& error);

// What the copy did with one table.
struct TableCopy {
    std::string table;
    std::uint64_t rows = 0;
    bool missing_in_source = false;  // the source has no such table: none copied
};

// Copies every table of target's current schema from source (above), the
// target's tables just made by the schema folder. progress is called after each table's
// commit. Empty text on success; else what failed, the tables committed
// before it staying as they are (the caller decides what becomes of them).
std::string copy_tables(Id source, Id target, const std::function<void(const TableCopy&)>& progress);

// Drops every table of the connection's current schema, in one transaction
// (a copy that did not finish leaves an empty database). Empty text on
// success.
std::string drop_tables(Id conn);

}  // namespace erp::db
