// What a run's selection leaves out: the search of the documents whose
// register rows are missing, so that a run books or writes none of their
// lines and names each one in its report (BatchRun::left_out counts them).
//
// A program keeps its own selection (inner joins on its registers) and
// runs beside it one search of the same documents with those registers
// taken by outer joins, every column read as text (a NULL reads as blanks),
// ordered by document and line. A register's key column read blank is its
// row missing. For each document the first row and the first register of
// that row whose key is blank give the reason; the run leaves the document
// out whole.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/db/context.hpp"

namespace erp::db {
class SqlBuilder;
}  // namespace erp::db

namespace erp::pgms {

// One register a selection joins: its key column in the search (blank when
// the row is missing) and the words naming the missing row; each "{}" in
// them takes the next column of `shown`, trailing blanks dropped.
struct JoinedRegister {
    std::size_t key;
    std::string_view words;
    std::size_t shown[2] = {0, 0};
};

// A document left out and why (Latin-1).
struct LeftOutDocument {
    std::string document;  // its first `document_columns` columns, blank between
    std::string why;
};

// Runs the search `sql`, whose columns have `widths`; `document_columns`
// columns name a document. `keep`, when given, says whether a row's
// document is one the selection would take at all (its columns). Empty
// when the search failed (reported): which documents are whole cannot be
// told then.
std::optional<std::vector<LeftOutDocument>> find_left_out(
    const db::DbContext& ctx, const db::SqlBuilder& sql, std::span<const std::size_t> widths,
    std::size_t document_columns, std::span<const JoinedRegister> registers,
    const std::function<bool(std::span<const std::string_view>)>& keep = {});

}  // namespace erp::pgms
