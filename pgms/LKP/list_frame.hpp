// The frame of the list readers that keep their whole list in memory.
//
// A list reader is a record reader (reader_frame.hpp: operation dispatch,
// reader tail, statements into a row buffer, conversions) whose parameters
// before RESULT-CODE end with GROUP-AREA (22 rows), GROUP-END-ROW,
// LIST-ROW-COUNT and FIRST-GROUP-END (nine digits each), and for two readers
// a user id. "CARREGA-GRUPO" and "MONTA-GRUPO" run page_request(): with
// GROUP-END-ROW zero the list is selected anew (at most 5000 rows; the
// 5001st answers 00597 and is not kept) and its first group built; any other
// value shows the 22 rows that end at that list position, from memory.
//
// A reader (Self) gives:
//   kGroupParam        the parameter number of GROUP-AREA
//   kRowWidth          the width of one group row
//   kStoredWidth       the width of a kept row: its fetch record, then the
//                      fields its conversion adds
//   fetch_row()        its fetch record (a Row)
//   list_statement(r)  the SELECT of the list
//   empty_group_row(g) the empty form of a group row
//   move_row_to_group(r, stored, g)  a kept row into a group row (the fetch
//                      record has been given the kept row's leading bytes)
// and, when it has them, prepare(r) (the filter set-up, run before every
// load), convert(r, stored) (on every row kept, in list order) or its own
// load(r) in place of the frame's load_list().
//
// A request outside the list is clamped to FIRST-GROUP-END..LIST-ROW-COUNT,
// so no row outside the list is ever read; an empty list stays empty. A
// value a conversion computes that does not fit its field (a running
// balance) stops the load there with 01599: the rows before it are kept and
// the first group is built from them.
#pragma once

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "messages/read_failed.hpp"
#include "messages/too_many_entries.hpp"
#include "pgms/LKP/group_paging.hpp"
#include "pgms/LKP/reader_frame.hpp"

namespace erp::lkp {

template <class Self, std::size_t... W>
class ListReader : public Reader<Self, W...> {
public:
    static constexpr std::size_t kGroupRows = 22;
    static constexpr std::int64_t kMaxRows = 5000;

    // PAGE-REQUEST ("CARREGA-GRUPO", "MONTA-GRUPO").
    void page_request(Reading& r) {
        Self& self = static_cast<Self&>(*this);
        const GroupArea area(r.p(Self::kGroupParam).bytes(), kGroupRows, Self::kRowWidth);
        const ArgView& end_row = r.p(Self::kGroupParam + 1);
        const ArgView& row_count = r.p(Self::kGroupParam + 2);
        const ArgView& first_end = r.p(Self::kGroupParam + 3);
        Source source(self, r, *this);

        std::int64_t target = counter(end_row);
        if (target != 0) {
            // Only moves: never a row outside the list.
            target = count_ == 0 ? 0 : std::clamp(target, first_group_end_, count_);
            set_counter(end_row, target);
            if (target != 0) paging_.move(area, target, source);
            return;
        }

        paging_.clear(area, source);
        table_.clear();
        count_ = 0;
        set_counter(first_end, kGroupRows);
        set_counter(end_row, kGroupRows);
        step_guarded(r, [&] {
            self.prepare(r);
            self.load(r);
        });
        set_counter(row_count, count_);
        first_group_end_ = std::min<std::int64_t>(count_, kGroupRows);
        if (count_ < static_cast<std::int64_t>(kGroupRows)) {
            set_counter(first_end, count_);
            set_counter(end_row, count_);
        }
        if (count_ != 0) set_counter(end_row, paging_.build_first(area, count_, source, false));
    }

    // Hooks a reader may leave out.
    void prepare(Reading&) {}
    void convert(Reading&, std::span<char>) {}
    void load(Reading& r) { load_list(r); }

protected:
    // LOAD-LIST: the list statement, each row fetched into the fetch record,
    // converted and kept. The rows stream: the load saves nothing, and a
    // list over its limit stops at the 5001st row without the rest being
    // read.
    void load_list(Reading& r) {
        Self& self = static_cast<Self&>(*this);
        const db::SqlBuilder sql = self.list_statement(r);
        Row& row = self.fetch_row();
        r.stream_each(sql, row, [&] {
            if (count_ >= kMaxRows) {
                r.set_result(messages::kTooManyEntries);
                return false;
            }
            const std::span<char> kept = add_row(row.image());
            try {
                self.convert(r, kept);
            } catch (const FieldOverflow&) {
                drop_last_row();
                r.set_result(messages::kReadFailed);
                return false;
            }
            return true;
        });
    }

    // A new row at the end of the list: `image` then blanks to the kept
    // width. LIST-ROW-COUNT counts it already.
    std::span<char> add_row(std::string_view image) {
        table_.resize(table_.size() + Self::kStoredWidth, ' ');
        ++count_;
        const std::span<char> kept = row_at(count_);
        std::memcpy(kept.data(), image.data(), std::min(image.size(), kept.size()));
        return kept;
    }
    void drop_last_row() {
        table_.resize(table_.size() - Self::kStoredWidth);
        --count_;
    }
    // Kept row n, counted from 1.
    std::span<char> row_at(std::int64_t n) {
        return std::span<char>(table_).subspan(static_cast<std::size_t>(n - 1) * Self::kStoredWidth,
                                               Self::kStoredWidth);
    }
    std::int64_t list_count() const { return count_; }

private:
    struct Source final : RowSource {
        Source(Self& s, Reading& rd, ListReader& f) : self(s), r(rd), frame(f) {}
        Take read(std::int64_t n) override {
            if (n < 1 || n > frame.count_) return Take::empty;
            kept = frame.row_at(n);
            self.fetch_row().reset();
            self.fetch_row().assign(std::string_view(kept.data(), kept.size()));
            return Take::row;
        }
        void move_to_group(std::span<char> group_row) override {
            self.move_row_to_group(r, std::string_view(kept.data(), kept.size()), group_row);
        }
        void empty_row(std::span<char> group_row) override { self.empty_group_row(group_row); }

        Self& self;
        Reading& r;
        ListReader& frame;
        std::span<char> kept;
    };

    std::vector<char> table_;  // LIST-TABLE: count_ rows of kStoredWidth
    std::int64_t count_ = 0;
    std::int64_t first_group_end_ = 0;
    GroupPaging paging_{kGroupRows};
};

}  // namespace erp::lkp
