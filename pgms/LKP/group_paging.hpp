// The group paging both list reader frames share: the rows a window shows
// (22 of an in-memory list, 17 of a cursor list), the three nine-digit
// paging counters, the first group and the moves that reuse the rows
// already shown; and the text-filter rule of the list readers.
//
// Where a list row comes from is the frame's business (its list table, or
// the open statement and the row store): the paging only asks a RowSource
// for list row n and hands the record to the reader's move into a group row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "pgms/LKP/reader_frame.hpp"

namespace erp::lkp {

// The rows of GROUP-AREA: `rows` rows of `width` characters.
class GroupArea {
public:
    GroupArea(std::span<char> bytes, std::size_t rows, std::size_t width);
    std::size_t rows() const { return rows_; }
    // Row g, counted from 1.
    std::span<char> row(std::size_t g) const { return bytes_.subspan((g - 1) * width_, width_); }
    // SHIFT-GROUP-UP: rows d+1..rows onto rows 1..rows-d, top down.
    void shift_up(std::size_t d) const;
    // SHIFT-GROUP-DOWN: rows rows-d..1 onto rows rows..d+1, bottom up.
    void shift_down(std::size_t d) const;

private:
    std::span<char> bytes_;
    std::size_t rows_;
    std::size_t width_;
};

// What became of a list row the paging asked for.
enum class Take : std::uint8_t {
    row,    // in the fetch record: the reader moves it into the group row
    empty,  // outside the list: the group row takes its empty form
    keep,   // could not be read: the group row keeps what it held
};

class RowSource {
public:
    // Brings list row n into the reader's fetch record.
    virtual Take read(std::int64_t n) = 0;
    // The reader's MOVE-ROW-TO-GROUP from the fetch record.
    virtual void move_to_group(std::span<char> group_row) = 0;
    // The reader's empty form of a group row.
    virtual void empty_row(std::span<char> group_row) = 0;
    // Whether the take loops go on (tested before each row).
    virtual bool go_on() const { return true; }

protected:
    ~RowSource() = default;
};

class GroupPaging {
public:
    explicit GroupPaging(std::size_t rows) : rows_(rows) {}

    // Every row of the group to its empty form.
    void clear(const GroupArea& area, RowSource& source) const;
    // BUILD-FIRST-GROUP: list rows 1 to min(rows, count) into group rows 1
    // on (while the source goes on, when asked to test it). Returns the list
    // position of the last row taken.
    std::int64_t build_first(const GroupArea& area, std::int64_t count, RowSource& source,
                             bool test_go_on = true);
    // MOVE-GROUP: the rows that end at list position `target`, reusing the
    // rows the group already holds where the distance is below a group.
    void move(const GroupArea& area, std::int64_t target, RowSource& source);

    // LAST-GROUP-END: list position of the bottom row of the group last built.
    std::int64_t last_group_end = 0;

private:
    // TAKE-LIST-ROW into group row g: the next list row after last_group_end.
    void take(const GroupArea& area, std::size_t g, RowSource& source);

    std::size_t rows_;
};

// A nine-digit paging counter. Anything but digits is std::invalid_argument.
std::int64_t counter(const ArgView& field);
void set_counter(const ArgView& field, std::int64_t value);

// Writes a group row field after field, each MOVEd into its width.
class GroupRow {
public:
    explicit GroupRow(std::span<char> row) : row_(row) {}
    // The next `width` characters.
    std::span<char> next(std::size_t width);
    GroupRow& text(std::string_view value, std::size_t width);
    GroupRow& text(std::string_view value) { return text(value, value.size()); }
    // Year, month, day turned into day, month, year (8).
    GroupRow& date(std::string_view ymd);
    // A number MOVEd into a display field (further decimals and high digits
    // dropped, the sign dropped unless signed).
    GroupRow& number(const Decimal& value, std::size_t integers, int decimals,
                     bool is_signed = false);
    GroupRow& zeros(std::size_t width);
    GroupRow& blanks(std::size_t width);

private:
    std::span<char> row_;
    std::size_t at_ = 0;
};

// A quantity edited by STDR0009 (signed 8.10 in) or a value by STDR0010
// (signed 10.8 in) with `code`, as the leftmost `width` characters of the
// 20 the editor gives.
std::string edited_quantity(Reading& r, std::string_view code, const Decimal& value,
                            std::size_t width);
std::string edited_value(Reading& r, std::string_view code, const Decimal& value,
                         std::size_t width);

// The stock quantity of an item through CHK00085 (function "3", every
// location and batch, stock kind `kind`), for the list readers whose user id
// is parameter `user`: RESULT-CODE is "00000" again after the call, and a
// quantity the routine leaves alone is zero.
Decimal item_stock(Reading& r, const ArgView& item, char kind, const ArgView& user);

// The text-filter rule of the list readers: a filter holding "%" or "_" is
// compared with "LIKE", any other with " =  " at the filter's full width;
// trailing blanks are cut only when the filter holds a "%". The value goes
// into the statement through the builder's text (a quote stays data).
struct TextFilter {
    bool like;
    std::string_view value;
};
TextFilter text_filter(std::string_view filter);
// " <column piece>" is the caller's; this writes the operator, a blank and
// the quoted value: "LIKE 'AB%'" or " =  'AB  '".
db::SqlBuilder& filter_comparison(db::SqlBuilder& sql, std::string_view filter);
bool all_blank(std::string_view text);

}  // namespace erp::lkp
