// The cursor-list kind of lookup window, on the list kind (list_window.hpp).
//
// A cursor list pages the rows its reader selects with one statement for
// the key the window was opened with; the reader keeps the statement open
// and the rows in the row store STDR0040 while the window runs. The paging
// contract is the list kind's (the screen moves the position counter, the
// reader fills the rows and sets the three counters); what the cursor kind
// does differently:
//   - it selects at start-up: position counter and loaded-row count to
//     zero and "MONTA-GRUPO" inside the wait indicator (a window that
//     checks its key calls "INICIALIZA" first and selects only when that
//     answers "00000");
//   - after its event loop, before the frame's end step, it tells the
//     reader "FECHAR-STMT", once;
//   - the reader and the windows it opens stay loaded;
//   - its wait indicator is the form with the operation alone (letters T
//     and D too); it hands nothing back.
//
// A cursor list (Self) gives what a list window gives (list,
// reader_fields, openings) and `initializes`: whether its reader checks the
// key with "INICIALIZA" before the selection. Its spec comes from
// cursor_spec(). Its event table names page_group ("MONTA-GRUPO"),
// load_group ("CARREGA-GRUPO") and open_window.
#pragma once

#include "pgms/LKP/list_window.hpp"

namespace erp::lkp {

// The WindowSpec of a cursor list: reader and callees kept loaded, the
// wait indicator's form with the operation alone, run by the kind's own
// start (the frame's start uses the other form).
template <class Block>
constexpr WindowSpec cursor_spec(std::string_view id, std::string_view version, std::string_view version_date,
                                 std::string_view screenset, std::size_t call_mode, std::string_view reader) {
    WindowSpec s = window_spec<Block>(id, version, version_date, screenset, "HATDCE", call_mode, reader);
    s.keeps_reader = true;
    s.keeps_callees = true;
    s.wait_operation_alone = true;
    s.frame.wait_at_start = false;
    return s;
}

inline constexpr std::string_view kCloseStatement = "FECHAR-STMT";

template <class Self, class Block>
class CursorWindow : public ListWindow<Self, Block> {
    using Base = ListWindow<Self, Block>;

public:
    // Start-up: the selection (after "INICIALIZA" where the window checks
    // its key), inside the wait indicator.
    void kind_load() {
        this->wait(true);
        if constexpr (Self::initializes) {
            this->event().set("INICIALIZA");
            this->reader_call();
        }
        if (this->ok()) {
            const ListSpec& l = Self::list;
            field_at<Num<9>>(this->b_.bytes(), l.position).clear();
            field_at<Num<9>>(this->b_.bytes(), l.loaded).clear();
            this->event().set("MONTA-GRUPO");
            this->reader_call();
        }
        this->wait(false);
    }

    // After the loop: the reader closes its statement and row store.
    void leaving() {
        this->event().set(kCloseStatement);
        this->reader_call();
    }

protected:
    explicit CursorWindow(const WindowSpec& spec) : Base(spec) {}
};

}  // namespace erp::lkp
