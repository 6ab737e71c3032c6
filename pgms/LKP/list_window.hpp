// The list kind of lookup window, on the window frame (window_frame.hpp).
//
// A list window shows the rows its list reader selects, 22 at a time. The
// screen drives the paging: it sets the position counter to zero for a new
// selection and raises "CARREGA-GRUPO" (the reader runs inside the wait
// indicator), and sets it to the last row it wants for a page and raises
// "MONTA-GRUPO" (no wait indicator: the rows come from the reader's
// memory). The window never computes with the three counters: it hands
// them from the data block (position, group size, loaded-row count) to the
// reader in the reader's order (position, loaded-row count, group size).
//
// A list window (Self) gives, besides what the frame asks for:
//   - `list`: a ListSpec (where the counters, the current row and the rows
//     area sit, the row width);
//   - `reader_fields`: the block fields passed to the reader between the
//     operation and the rows area, in the reader's order (BlockField); a
//     window that passes a working field of its own there (one the screen
//     does not see) gives reader_arguments(args) instead, which appends
//     them all;
//   - `hand_back`: the block fields "DEVOLVE" puts into START-KEY-AREA
//     (KeyField), when the window hands a choice back;
//   - `start_keys` when it takes a key: it then calls its reader with
//     "INICIALIZA" at start-up.
// Its event table names the kind's steps: load_group ("CARREGA-GRUPO"),
// page_group ("MONTA-GRUPO"), hand_back_choice ("DEVOLVE"), print
// ("IMPRIMIR"), open_window ("WIN-..." events).
#pragma once

#include <cstddef>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "pgms/LKP/window_frame.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::lkp {

inline constexpr std::size_t kNoField = std::numeric_limits<std::size_t>::max();
inline constexpr std::size_t kListRows = 22;

// Where a list window keeps its list section in the data block.
struct ListSpec {
    std::size_t position = 0;                 // position counter 9(9)
    std::size_t group_size = 0;               // group size 9(9)
    std::size_t loaded = 0;                   // loaded-row count 9(9)
    std::size_t current_row = kNoField;       // current row 9(2), when the window has one
    std::size_t rows = 0;                     // rows area
    std::size_t row_width = 0;
    std::size_t row_count = kListRows;
    bool reader_takes_user = false;           // USER-ID between the counters and RESULT-CODE
    bool reader_takes_result = true;          // a reader without RESULT-CODE (LKPR0021) says false
};

template <class Self, class Block>
class ListWindow : public LookupWindow<Self, Block> {
    using Base = LookupWindow<Self, Block>;

public:
    // The row of the rows area the current row names (1 to 22), or nothing.
    std::optional<std::span<char>> row_of_current() {
        const ListSpec& l = Self::list;
        if (l.current_row == kNoField) return std::nullopt;
        const Num<2>& current = field_at<Num<2>>(this->b_.bytes(), l.current_row);
        const auto v = current.view();
        if (v.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        const std::size_t r = static_cast<std::size_t>((v[0] - '0') * 10 + (v[1] - '0'));
        if (r < 1 || r > l.row_count) return std::nullopt;
        return std::span<char>(this->b_.data() + l.rows + (r - 1) * l.row_width, l.row_width);
    }

    // Start-up: a window that takes a key checks it with "INICIALIZA" (the
    // frame runs the whole start inside the wait indicator).
    void kind_load() {
        if constexpr (requires { Self::start_keys; }) {
            if (!this->ok()) return;
            this->event().set("INICIALIZA");
            reader_call();
        }
    }

protected:
    explicit ListWindow(const WindowSpec& spec) : Base(spec) {
        constexpr ListSpec l = Self::list;
        static_assert(l.rows + l.row_width * l.row_count <= sizeof(Block), "área de linhas fora do bloco");
        static_assert(l.position + 9 <= sizeof(Block) && l.group_size + 9 <= sizeof(Block) &&
                      l.loaded + 9 <= sizeof(Block));
        if constexpr (requires { Self::hand_back; })
            static_assert(keys_fit(Self::hand_back, sizeof(Block)), "devolução fora da área de chave");
        if constexpr (requires { Self::openings; })
            static_assert(openings_fit(Self::openings, sizeof(Block), l.row_width), "abertura fora das áreas");
    }

    // ---- steps a list window's event table names
    // "CARREGA-GRUPO": the reader inside the wait indicator.
    void load_group() {
        this->wait(true);
        reader_call();
        this->wait(false);
    }
    // "MONTA-GRUPO": the reader, without the wait indicator.
    void page_group() { reader_call(); }

    // "DEVOLVE": the chosen fields into CALL-AREA's START-KEY-AREA, then
    // START-MODE, START-KEY-AREA and the reply over the caller's.
    void hand_back_choice() {
        if constexpr (requires { Self::hand_back; })
            for (const KeyField& k : Self::hand_back)
                std::memcpy(this->call_key(k.position), this->b_.data() + k.offset, k.width);
        std::memcpy(this->caller_->data() + kReplyOffset, this->call_area_.data() + kReplyOffset, kReplyWidth);
        screen::note_pick();  // a choice, even the code the field held: read as typed
    }

    // "IMPRIMIR".
    void print() {
        Text<80> record;
        const frame::SessionView s{arg(this->caller_->user_id), arg(this->caller_->database_type), this->env_,
                                   this->conn_, arg(this->caller_->company), arg(this->caller_->unit)};
        Text<100> path;
        frame::new_parameter_path(s, path);
        const bool written = write_parameter_file(path, record);
        if (!written) return;
        frame::submit_batch(s, 'I', std::span<const char, 2>(this->print_options_.data(), 2),
                            this->window_spec().print.batch_program, path, this->result(), this->program_id_.view());
        cancel(frame::kBatchSubmit);
    }

    // The reader call: the event name as operation, the window's fields,
    // the rows, the counters in the reader's order, the tail.
    void reader_call() {
        const ListSpec& l = Self::list;
        char* b = this->b_.data();
        std::vector<ArgView> args;
        args.push_back(arg(this->event()));
        if constexpr (requires(Self& s) { s.reader_arguments(args); })
            static_cast<Self&>(*this).reader_arguments(args);
        else
            for (const BlockField& f : Self::reader_fields) args.push_back({b + f.offset, f.width});
        args.push_back({b + l.rows, l.row_width * l.row_count});
        args.push_back({b + l.position, 9});
        args.push_back({b + l.loaded, 9});
        args.push_back({b + l.group_size, 9});
        if (l.reader_takes_user) args.push_back(arg(this->caller_->user_id));
        if (l.reader_takes_result) args.push_back(arg(this->result()));
        this->call_reader(args);
    }

private:
    // Steps 3 to 5 of the print: the file opened for output under the path,
    // CALL-AREA's reply and the record's heading from the caller, the record
    // written, the file closed. False after any failure (a status the
    // file-error routine takes has been reported through it).
    bool write_parameter_file(const Text<100>& path, Text<80>& record) {
        const std::string_view name = this->window_spec().print.parameter_file;
        files::LineFile file(files::native_path(path.view()));
        files::FileStatus st = file.open(files::OpenMode::output);
        if (!st.ok()) this->file_failed(name, st);
        std::memcpy(this->call_area_.data() + kReplyOffset, this->caller_->data() + kReplyOffset, kReplyWidth);
        record = this->caller_->heading;
        if (!st.ok()) return false;
        st = file.write(record.view());
        if (!st.ok()) {
            this->file_failed(name, st);
            return false;
        }
        st = file.close();
        if (!st.ok()) this->file_failed(name, st);
        return st.ok();
    }
};

}  // namespace erp::lkp
