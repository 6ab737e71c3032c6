// The list fillers that feed a drop-down list from a database table: what
// they share. A filler reads its table once (at most 90 rows), keeps the
// rows while it stays loaded, hands the screen the list of codes (each
// followed by one line feed, rows after the last entry blank) and answers
// the screen's questions about a chosen code from the kept rows, without
// reading the table again.
//
// A filler's own file gives its statement and its shape: the width of the
// code and of each further column, the rows of the screen's list, how many
// entries a search looks at and the message of an empty table. Its
// parameters follow one pattern: operation, code, one parameter per
// further column (out), entry count, list, RESULT-CODE, then company and
// unit (when the table is kept per company and unit), database type and
// the two handles.
//
// Operations: the first call after loading, whatever its letter, loads and
// returns the list and the details of entry 1; "R" loads again; " " blanks
// the code and returns the list and entry 1; "C" finds the code's details
// or answers the empty-table message; "D" finds them or changes nothing.
// An empty load answers the message and leaves the filler not loaded, so
// that the next call loads again. " ", "C" and "D" never read the table.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "runtime/call/program.hpp"
#include "runtime/db/context.hpp"
#include "runtime/db/sql.hpp"

namespace erp::pgms {

struct FillerShape {
    std::size_t code_width;
    std::span<const std::size_t> detail_widths;  // the columns after the code
    std::size_t list_rows;                       // rows of the screen's list
    std::size_t search_limit;                    // entries a search looks at
    int empty_message;                           // message of an empty table
};

class TableFiller : public Program {
public:
    static constexpr std::size_t kMaxEntries = 90;

    explicit TableFiller(const FillerShape& shape);
    int run(Args args) final;

protected:
    // The SELECT of the code and the further columns, in that order.
    virtual void statement(db::SqlBuilder& sql, Args args) const = 0;

private:
    struct Positions;
    Positions positions(Args args) const;
    void load(Args args);
    void return_details(Args args, std::size_t entry) const;
    bool search(Args args) const;
    char* detail_row(std::size_t entry) { return details_.data() + entry * detail_row_width_; }
    const char* detail_row(std::size_t entry) const { return details_.data() + entry * detail_row_width_; }

    FillerShape shape_;
    std::size_t detail_row_width_;  // the further columns and a line feed
    bool loaded_ = false;
    std::size_t count_ = 0;
    std::string list_;     // list_rows rows of the code and a line feed
    std::string details_;  // kMaxEntries kept detail rows
};

}  // namespace erp::pgms
