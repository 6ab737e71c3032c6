// A list filler of the wider suite, as an outside routine: (1) list
// operation text 1; (2) the chosen code; then one parameter per further
// column of the chosen entry (out); the entry count (digits, out); the list
// (out); RESULT-CODE; database type and the two handles. The list holds one
// row per entry: the code followed by a line feed; rows after the last
// entry are blank. The first further column of each entry (its
// description) is left beside the list for the pick-list window
// (runtime/screen/row_notes.hpp).
//
// Two kinds share the operations: RegisterList reads a small register table
// on each call that needs it (nothing is kept between calls); FixedList
// holds its entries as constants (written in UTF-8 here, handed out in
// Latin-1).
//
// Operations, as every list filler takes them:
//   " "  clears the code (blanks, or zeros for a digits code), returns the
//        count and the list and the details of the first entry; no entry
//        answers the routine's message;
//   "R"  returns the count and the list; no entry answers the message;
//   "C"  answers the message, or, when the code is listed, "00000" and its
//        details;
//   "D"  the same search without the message: an unknown code leaves the
//        details and RESULT-CODE as they were;
//   any other letter does nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "outside/routine.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/screen/row_notes.hpp"

namespace erp::outside {

// The operations of a list filler over entries that a subclass gives.
class ListFiller : public Program {
public:
    // detail_widths: the further columns; list_rows: rows of the caller's
    // list; message: unknown code ("C") or no entry; digits_code: the code
    // is a digits field, cleared to zeros.
    ListFiller(std::span<const std::size_t> detail_widths, std::size_t list_rows, int message,
               bool digits_code = false)
        : details_(detail_widths), list_rows_(list_rows), message_(message), digits_code_(digits_code) {}

    int run(Args args) override {
        const std::size_t count_at = 2 + details_.size(), list_at = count_at + 1, result_at = count_at + 2;
        const auto ctx = context(args[result_at + 1], args[result_at + 2], args[result_at + 3]);
        switch (args[0].data[0]) {
            case ' ':
                if (digits_code_)
                    std::fill_n(args[1].data, args[1].size, '0');
                else
                    put(args[1], "");
                fill(ctx, args, count_at, list_at, result_at, true);
                break;
            case 'R':
                fill(ctx, args, count_at, list_at, result_at, false);
                break;
            case 'C':
                set_result(args[result_at], message_);
                if (find(ctx, args)) set_result(args[result_at], 0);
                break;
            case 'D':
                find(ctx, args);
                break;
            default:
                break;
        }
        return 0;
    }

protected:
    // One entry: its code at the code's width and its further columns.
    struct Entry {
        std::string code;
        std::vector<std::string> details;
    };
    // The entries in list order, at most `rows`.
    virtual std::vector<Entry> entries(const db::DbContext& ctx, std::size_t code_width, std::size_t rows) const = 0;
    // The details of the entry with this code written into `details` (one
    // argument per further column), true when the code is listed;
    // otherwise the arguments are left as they were.
    virtual bool lookup(const db::DbContext& ctx, const ArgView& code, Args details) const = 0;

    std::span<const std::size_t> detail_widths() const { return details_; }

private:
    void fill(const db::DbContext& ctx, Args args, std::size_t count_at, std::size_t list_at,
              std::size_t result_at, bool first_details) const {
        const ArgView& list = args[list_at];
        const std::size_t code_width = args[1].size;
        std::fill_n(list.data, list.size, ' ');
        const std::vector<Entry> found = entries(ctx, code_width, list_rows_);
        std::vector<std::string> notes;
        std::size_t count = 0;
        for (const Entry& e : found) {
            if (count == list_rows_ || (count + 1) * (code_width + 1) > list.size) break;
            char* row = list.data + count * (code_width + 1);
            std::string code = e.code;
            code.resize(code_width, ' ');
            std::copy(code.begin(), code.end(), row);
            row[code_width] = '\n';
            if (count == 0 && first_details)
                for (std::size_t i = 0; i < details_.size(); ++i) put(args[2 + i], e.details.at(i));
            notes.push_back(e.details.empty() ? std::string() : std::string(trimmed(e.details.front())));
            ++count;
        }
        screen::remember_row_notes(list.str(), std::move(notes));
        display_store(args[count_at].bytes(), 0, false, Decimal(static_cast<int>(count)));
        if (count == 0) {
            if (first_details)
                for (std::size_t i = 0; i < details_.size(); ++i) put(args[2 + i], "");
            set_result(args[result_at], message_);
        }
    }

    bool find(const db::DbContext& ctx, Args args) const {
        return lookup(ctx, args[1], args.subspan(2, details_.size()));
    }

    std::span<const std::size_t> details_;
    std::size_t list_rows_;
    int message_;
    bool digits_code_;
};

// A list filler over a small register table.
class RegisterList : public ListFiller {
public:
    using ListFiller::ListFiller;

protected:
    // The SELECT of the code and the further columns of every entry, in
    // code order.
    virtual void list_statement(db::SqlBuilder& sql) const = 0;
    // The SELECT of the further columns of the entry with this code.
    virtual void entry_statement(db::SqlBuilder& sql, const ArgView& code) const = 0;

private:
    std::vector<Entry> entries(const db::DbContext& ctx, std::size_t code_width, std::size_t rows) const override {
        const auto widths = detail_widths();
        std::string code(code_width, ' ');
        std::vector<std::string> details(widths.size());
        db::SqlBuilder sql;
        list_statement(sql);
        db::Query q(ctx);
        q.exec(sql);
        q.bind(std::span<char>(code));
        for (std::size_t i = 0; i < widths.size(); ++i) {
            details[i].assign(widths[i], ' ');
            q.bind(std::span<char>(details[i]));
        }
        std::vector<Entry> out;
        while (out.size() < rows && !q.failed() && q.fetch()) out.push_back({code, details});
        q.close();
        return out;
    }

    bool lookup(const db::DbContext& ctx, const ArgView& code, Args details) const override {
        db::SqlBuilder sql;
        entry_statement(sql, code);
        db::Query q(ctx);
        q.exec(sql);
        for (const ArgView& d : details) q.bind(d.bytes());
        return !q.failed() && q.fetch();
    }
};

// One entry of a fixed list: its code and further columns, in UTF-8.
struct FixedEntry {
    std::string_view code;
    std::string_view text;
};

// A list filler with a constant list of entries, each a code and one
// further column.
class FixedList : public ListFiller {
public:
    FixedList(std::span<const FixedEntry> list, std::span<const std::size_t> detail_widths, std::size_t list_rows,
              int message, bool digits_code = false)
        : ListFiller(detail_widths, list_rows, message, digits_code), list_(list) {}

private:
    std::vector<Entry> entries(const db::DbContext&, std::size_t, std::size_t rows) const override {
        std::vector<Entry> out;
        for (const FixedEntry& e : list_) {
            if (out.size() == rows) break;
            out.push_back({std::string(e.code), {utf8_to_latin1(e.text)}});
        }
        return out;
    }

    bool lookup(const db::DbContext&, const ArgView& code, Args details) const override {
        for (const FixedEntry& e : list_) {
            if (trimmed(code) != e.code) continue;
            if (!details.empty()) put(details[0], utf8_to_latin1(e.text));
            return true;
        }
        return false;
    }

    std::span<const FixedEntry> list_;
};

}  // namespace erp::outside
