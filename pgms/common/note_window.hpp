// Reads of a receiving note's detail rows (its texts, instalments, freight
// bills and their instalments) for several notes in one statement, while a
// program that asks for the notes one after the other in note order (the
// receiving-note print) holds a NoteReadsBatch.
//
// Without a batch every reader call runs its own statement for its note.
// Inside one, a reader keeps a NoteWindow: a call for a note outside the
// notes it holds reads the rows of that note and of the notes numbered after
// it, up to a range of note numbers, in one statement; the calls for the
// notes of that range answer from what was read. The range adapts to the
// run: it doubles (up to 256 numbers) while at least half the numbers of
// the last range were asked for, and halves (down to the one note asked)
// otherwise, so a run over consecutive notes needs few statements and a run
// over scattered notes reads little more than its own notes. The asked note
// is always read whole; past it, no more rows are kept than kRowLimit (the
// range then ends before the note that passed it).
//
// The answers are the rows the note's own statement gives when the range is
// read: the same table, the same conditions and order within the note, the
// note number compared as the text it is. A row stored after that read
// shows in the next batch (the print reads its notes from one statement
// anyway). A note number of other than ten digits, or a read that
// did not end well, is left to the reader's own statement.
//
// All in this header, so that the stand-ins of outside/ use it without
// linking this folder (as they use writer.hpp).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::pgms {

namespace detail {
struct NoteBatchState {
    int open = 0;                 // NoteReadsBatch objects alive
    std::uint64_t generation = 0; // batches begun: a window of an earlier one is stale
};
inline NoteBatchState& note_batch_state() {
    static NoteBatchState s;
    return s;
}
}  // namespace detail

class NoteReadsBatch {
public:
    NoteReadsBatch() {
        detail::NoteBatchState& s = detail::note_batch_state();
        if (s.open++ == 0) ++s.generation;
    }
    ~NoteReadsBatch() { --detail::note_batch_state().open; }
    NoteReadsBatch(const NoteReadsBatch&) = delete;
    NoteReadsBatch& operator=(const NoteReadsBatch&) = delete;

    static bool open() { return detail::note_batch_state().open > 0; }
};

class NoteWindow {
public:
    static constexpr std::uint64_t kMaxRange = 256;
    static constexpr std::size_t kRowLimit = 20000;

    // One column after the note number: the width of the text it is
    // fetched into and its kind (what a NULL reads as).
    struct Column {
        std::size_t width;
        db::Kind kind = db::Kind::Text;
    };

    explicit NoteWindow(std::vector<Column> columns) : columns_(std::move(columns)) {
        std::size_t at = 0;
        for (const Column& c : columns_) {
            offsets_.push_back(at);
            at += c.width;
        }
        row_width_ = at;
    }

    // Column i (from 0) of a row this window handed out.
    std::string_view field(std::string_view row, std::size_t i) const {
        return row.substr(offsets_[i], columns_[i].width);
    }

    // The rows of `note` for the session `session` (any text that tells
    // company, unit and connection apart), each its columns' texts one after
    // the other, in the statement's order. `statement(first, last)` builds
    // the reader's statement for the notes `first` to `last` (ten digits
    // each, as texts): the note number first, then the columns, in note
    // order and the reader's own order within a note. Nothing when no batch
    // is open, the note is not ten digits, or the read failed: the caller
    // then runs its own statement.
    template <class Statement>
    std::optional<std::span<const std::string>> rows(const db::DbContext& ctx, std::string_view session,
                                                     std::string_view note, Statement&& statement) {
        if (!NoteReadsBatch::open()) return std::nullopt;
        const std::optional<std::uint64_t> number = note_number(note);
        if (!number) return std::nullopt;
        const std::uint64_t generation = detail::note_batch_state().generation;
        if (generation != generation_ || session != session_) {
            loaded_ = false;
            range_ = 1;
            generation_ = generation;
            session_.assign(session);
        }
        if (!loaded_ || *number < first_ || *number >= end_) {
            if (loaded_) {
                // The last range's numbers that were asked for tell how
                // dense the run is.
                const std::uint64_t span = end_ - first_;
                range_ = asked_ * 2 >= span ? std::min(range_ * 2, kMaxRange) : std::max<std::uint64_t>(range_ / 2, 1);
            }
            if (!read(ctx, *number, statement(digits10(*number), digits10(last_of(*number))))) return std::nullopt;
        }
        if (*number != last_asked_) {
            last_asked_ = *number;
            ++asked_;
        }
        const auto from = std::lower_bound(notes_.begin(), notes_.end(), *number);
        const auto to = std::upper_bound(from, notes_.end(), *number);
        return std::span<const std::string>(rows_.data() + (from - notes_.begin()),
                                            static_cast<std::size_t>(to - from));
    }

private:
    static constexpr std::uint64_t kLastNote = 9'999'999'999;

    static std::optional<std::uint64_t> note_number(std::string_view note) {
        if (note.size() != 10) return std::nullopt;
        std::uint64_t n = 0;
        for (char c : note) {
            if (c < '0' || c > '9') return std::nullopt;
            n = n * 10 + static_cast<std::uint64_t>(c - '0');
        }
        return n;
    }
    static std::string digits10(std::uint64_t n) {
        std::string s(10, '0');
        for (std::size_t i = 10; i-- > 0; n /= 10) s[i] = static_cast<char>('0' + n % 10);
        return s;
    }
    std::uint64_t last_of(std::uint64_t first) const { return std::min(first + range_ - 1, kLastNote); }

    // Reads the rows of the notes from `first`; false when the read did
    // not end well (nothing is then held).
    bool read(const db::DbContext& ctx, std::uint64_t first, const db::SqlBuilder& sql) {
        loaded_ = false;
        rows_.clear();
        notes_.clear();
        asked_ = 0;
        last_asked_ = kLastNote + 1;
        // The note number is fetched one character wider than its ten, so
        // that a longer stored value is told from the note it begins with.
        std::string buffer(11 + row_width_, ' ');
        db::Query q(ctx);
        q.exec(sql);
        q.bind(std::span<char>(buffer.data(), 11));
        for (std::size_t i = 0; i < columns_.size(); ++i)
            q.bind(std::span<char>(buffer.data() + 11 + offsets_[i], columns_[i].width), columns_[i].kind);
        std::uint64_t end = last_of(first) + 1;
        bool cut = false, good_order = true;
        while (q.fetch()) {
            const std::optional<std::uint64_t> n =
                buffer[10] == ' ' ? note_number(std::string_view(buffer).substr(0, 10)) : std::nullopt;
            if (!n) continue;  // no note the reader is asked for
            if (!notes_.empty() && *n < notes_.back()) {
                // Not in note order: nothing can be looked up in it.
                good_order = false;
                break;
            }
            if (*n != first && rows_.size() >= kRowLimit) {
                // Enough kept: the range ends before this note.
                while (!notes_.empty() && notes_.back() == *n) {
                    notes_.pop_back();
                    rows_.pop_back();
                }
                end = *n;
                cut = true;
                break;
            }
            notes_.push_back(*n);
            rows_.emplace_back(buffer, 11);
        }
        // A read that ended on its last row leaves the driver's "no data"
        // code; a failure or a warning is left to the reader's own statement.
        const bool good = good_order && !q.failed() && (cut || q.last_rc() == kNoData);
        q.close();
        if (!good || q.failed()) {
            rows_.clear();
            notes_.clear();
            return false;
        }
        first_ = first;
        end_ = end;
        loaded_ = true;
        return true;
    }

    static constexpr int kNoData = 100;

    std::vector<Column> columns_;
    std::vector<std::size_t> offsets_;
    std::size_t row_width_ = 0;
    std::uint64_t generation_ = 0;
    std::string session_;
    bool loaded_ = false;
    std::uint64_t first_ = 0, end_ = 0;  // the notes held: first_ to end_ - 1
    std::uint64_t range_ = 1;            // numbers the next read covers
    std::uint64_t asked_ = 0;            // distinct notes asked in the range held
    std::uint64_t last_asked_ = 0;
    std::vector<std::uint64_t> notes_;   // each row's note, in order
    std::vector<std::string> rows_;
};

}  // namespace erp::pgms
