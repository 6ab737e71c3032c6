// The frame of the list readers that read their list through a statement
// kept open between calls, 17 rows a group.
//
// Parameters: the operation code, the reader's own parameters, GROUP-AREA
// (17 rows), GROUP-END-ROW, LIST-ROW-COUNT, FIRST-GROUP-END, then the window
// id (the owner of the row store), company, unit, database type and the two
// handles. There is no RESULT-CODE: failures are reported through STDR0015
// and the entry returns the last return code.
//
// The reader's load code with GROUP-END-ROW zero starts a search: it closes
// the previous one, counts (Self::kCountsFirst: a COUNT query first; else
// every row is fetched and written to the row store at once) and builds the
// first group. With any other GROUP-END-ROW it moves the group: list rows
// never read are fetched from the open statement in order and written to the
// row store STDR0040 ("W"), rows already read come back from it ("L").
// "FECHAR-STMT" drops the statement and ends the row store.
//
// The statement is a Query of the reader form kept in the reader's storage
// (behind a pointer, so the readers do not read the statement interface);
// other statements run on the same connection while it stays open.
//
// Sound choices where the calling order is left open: a move starts with a
// clear last return code, so an earlier failure never freezes paging; list
// positions below 1 and beyond the end of the data give empty rows without a
// call (the row store is never asked for a number below 1, and nothing is
// written past the end of data), so a request of 999999999 answers at once;
// a move with no open statement gives empty rows and calls nothing.
//
// A reader (Self) gives kLoadCode, kGroupParam, kRowWidth, kCountsFirst,
// fetch_row(), list_statement(r), empty_group_row(g), move_row_to_group(r, g)
// and, when kCountsFirst, count_rows(r) (the count, or -1 when it failed);
// filter(r) runs before the count of every search.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "pgms/LKP/group_paging.hpp"
#include "pgms/LKP/reader_frame.hpp"

namespace erp::db {
class Query;
}

namespace erp::lkp {

// The row store STDR0040 (named in cursor_frame.cpp).
extern const std::string_view kRowStore;
inline constexpr std::size_t kStoreRowWidth = 1024;

// The calls of the row store STDR0040 and the open statement of one search.
class CursorState {
public:
    CursorState();
    ~CursorState();

    // Row store operation ("I", "W", "L", "F") with a row number; its code
    // becomes the last return code.
    void store(Reading& r, char operation, std::int64_t number);
    // Opens the list statement: the row store "I", then the statement
    // executed and the fetch record bound.
    void open(Reading& r, const db::SqlBuilder& sql, Row& fetch_row);
    // CLOSE-CURSOR: when a statement is open, drops it and ends the row
    // store; otherwise calls nothing.
    void close(Reading& r);
    // Fetches the next row into the fetch record and writes it to the row
    // store. False at the end of the data or after a failed fetch.
    bool fetch_and_store(Reading& r, Row& fetch_row);
    // READ-LIST-ROW: list row n into the fetch record.
    Take read(Reading& r, std::int64_t n, Row& fetch_row);

    bool is_open() const { return open_; }
    std::int64_t stored() const { return stored_; }
    int rc = 0;  // the last return code, kept between calls

private:
    std::unique_ptr<db::Query> query_;
    char database_type_[15] = {};
    bool open_ = false;
    bool ended_ = false;
    std::int64_t stored_ = 0;       // STORED-ROW-COUNT
    std::string store_row_ = std::string(kStoreRowWidth, ' ');
};

template <class Self, std::size_t... W>
class CursorReader : public Program {
public:
    static constexpr std::size_t kGroupRows = 17;
    using Parameters = Params<W..., 8, 2, 8, 15, 4, 4>;

    std::span<const std::size_t> parameters() const override { return Parameters::list(); }

    int run(Args args) override {
        Reading r(args, TailKind::cursor);
        r.rc = state_.rc;
        Self& self = static_cast<Self&>(*this);
        self.fetch_row().reset();
        try {
            if (r.operation_is(Self::kLoadCode))
                page_request(r);
            else if (r.operation_is("FECHAR-STMT"))
                state_.close(r);
        } catch (const db::SqlValueError&) {
            // A key that cannot be written into a statement: no list.
            state_.close(r);
            r.rc = -1;
        } catch (const std::invalid_argument&) {
            r.rc = -1;  // a paging counter that is not a number: nothing moves
        } catch (const FieldOverflow&) {
            r.rc = -1;
        }
        state_.rc = r.rc;
        return r.rc;
    }

private:
    struct Source final : RowSource {
        Source(Self& s, Reading& rd, CursorState& st) : self(s), r(rd), state(st) {}
        Take read(std::int64_t n) override {
            self.fetch_row().reset();
            return state.read(r, n, self.fetch_row());
        }
        void move_to_group(std::span<char> group_row) override { self.move_row_to_group(r, group_row); }
        void empty_row(std::span<char> group_row) override { self.empty_group_row(group_row); }
        bool go_on() const override { return r.rc == 0; }

        Self& self;
        Reading& r;
        CursorState& state;
    };

    void page_request(Reading& r) {
        Self& self = static_cast<Self&>(*this);
        const GroupArea area(r.p(Self::kGroupParam).bytes(), kGroupRows, Self::kRowWidth);
        const ArgView& end_row = r.p(Self::kGroupParam + 1);
        const ArgView& row_count = r.p(Self::kGroupParam + 2);
        const ArgView& first_end = r.p(Self::kGroupParam + 3);
        Source source(self, r, state_);

        const std::int64_t target = counter(end_row);
        if (target != 0) {
            r.rc = 0;
            if (!state_.is_open()) {
                paging_.clear(area, source);
                paging_.last_group_end = target;
                return;
            }
            paging_.move(area, target, source);
            return;
        }

        paging_.clear(area, source);
        set_counter(first_end, kGroupRows);
        set_counter(end_row, kGroupRows);
        state_.close(r);
        self.filter(r);
        std::int64_t count = 0;
        if constexpr (Self::kCountsFirst) {
            count = self.count_rows(r);
            if (count < 0) {  // a failed count: no list, like an empty one
                count = 0;
                set_counter(first_end, 0);
                set_counter(end_row, 0);
            }
            set_counter(row_count, count);
            if (count < static_cast<std::int64_t>(kGroupRows)) {
                set_counter(first_end, count);
                set_counter(end_row, count);
            }
            if (count == 0) return;
            state_.open(r, self.list_statement(r), self.fetch_row());
            set_counter(end_row, paging_.build_first(area, count, source, true));
        } else {
            state_.open(r, self.list_statement(r), self.fetch_row());
            // STORE-ALL-ROWS: every row fetched, written and counted now.
            while (r.rc == 0 && state_.fetch_and_store(r, self.fetch_row())) ++count;
            set_counter(row_count, count);
            if (count < static_cast<std::int64_t>(kGroupRows)) {
                set_counter(first_end, count);
                set_counter(end_row, count);
            }
            if (count != 0) set_counter(end_row, paging_.build_first(area, count, source, false));
        }
    }

protected:
    void filter(Reading&) {}

    CursorState state_;
    GroupPaging paging_{kGroupRows};
};

// A cursor list reader of records this installation does not keep: it
// keeps the cursor readers' contract with a selection that is always
// empty. Its parameters are the operation, its keys, the rows area and the
// three counters (W, in that order), then RESULT-CODE and the readers' tail.
// Every call sets RESULT-CODE to "00000"; "INICIALIZA" accepts any key;
// "MONTA-GRUPO" and "CARREGA-GRUPO" blank the rows and set the position
// counter, the loaded-row count and the group size to zero, whatever the
// position asked for; "FECHAR-STMT" finds nothing open to release. Other
// operations change nothing.
template <std::size_t... W>
class EmptyCursorReader : public Program {
public:
    static_assert(sizeof...(W) >= 5, "operation, rows area and three counters at least");
    std::span<const std::size_t> parameters() const override { return Params<W..., 5, 8, 2, 8, 15, 4, 4>::list(); }

    int run(Args args) override {
        Reading r(args, TailKind::reader);
        r.set_result(0);
        if (r.operation_is("MONTA-GRUPO") || r.operation_is("CARREGA-GRUPO")) {
            constexpr std::size_t rows = sizeof...(W) - 4;
            std::memset(args[rows].data, ' ', args[rows].size);
            for (std::size_t c = rows + 1; c <= rows + 3; ++c) std::memset(args[c].data, '0', args[c].size);
        }
        return 0;
    }
};

}  // namespace erp::lkp
