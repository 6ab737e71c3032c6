// The detail kind of lookup window, on the window frame (window_frame.hpp).
//
// A detail window shows one record for the key its opener put into
// START-KEY-AREA: it takes the key (the frame's start keys), runs its
// support routines, has its reader load the record and shows it. It selects
// nothing, hands nothing back and changes nothing: the user looks at the
// record, asks for help, the about box, a redisplay ("ATUALIZA-DADOS") and
// the windows it opens for the record shown.
//
// The load step, once per call before the screen is started or continued:
// the wait indicator on; the window's support routines in their order, each
// only while RESULT-CODE is "00000" (support()); the reader with
// "INICIALIZA" (unless the window leaves it out) and then with
// "CARREGA-DADOS", each only while RESULT-CODE is "00000"; the wait
// indicator off. A RESULT-CODE other than "00000" afterwards ends the window
// before its screen with the message in a box (the frame's start failure).
// "ATUALIZA-DADOS" calls the reader with that operation inside the wait
// indicator: the readers answer it with "00000" and every field as it was,
// so the record is shown as loaded and a pending message is cleared.
//
// A detail window (Self) gives, besides what the frame asks for
// (`start_keys`, `openings` with key pieces from the block, `events`):
//   - `detail`: a DetailSpec (whether the reader is asked "INICIALIZA",
//     where the window keeps a copy of START-MODE for its reader);
//   - `reader_fields`: the block fields passed to the reader between the
//     operation and RESULT-CODE, in the reader's order (BlockField); a
//     window that passes working fields of its own there (parts of a
//     support routine's record, the caller's USER-ID) gives
//     reader_arguments(args) instead, which appends them all;
//   - support(), public, when it has support routines: each called with
//     routine() or routine_without_company(), which run only while
//     RESULT-CODE is "00000", and the moves the window makes after them.
// Its event table names refresh ("ATUALIZA-DADOS") and open_window ("WIN-"
// events). A window whose wait indicator is the form with the operation
// alone says so in its WindowSpec (wait_operation_alone); its letters T and
// D use the same form.
#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "pgms/LKP/window_frame.hpp"

namespace erp::lkp {

inline constexpr std::size_t kNoStartMode = static_cast<std::size_t>(-1);

// What sets one detail window apart in the kind.
struct DetailSpec {
    bool initializes = true;                 // the reader is asked "INICIALIZA" before "CARREGA-DADOS"
    std::size_t start_mode = kNoStartMode;   // block field that takes START-MODE for the reader
};

constexpr bool fields_fit(std::span<const BlockField> fields, std::size_t block_size) {
    for (const BlockField& f : fields)
        if (f.width == 0 || f.offset + f.width > block_size) return false;
    return true;
}

// The WindowSpec of a detail window: the frame's, with the wait indicator
// run by the kind's load step (not around the whole start step).
template <class Block>
constexpr WindowSpec detail_spec(std::string_view id, std::string_view version, std::string_view version_date,
                                 std::string_view screenset, std::string_view letters, std::size_t call_mode,
                                 std::string_view reader) {
    WindowSpec s = window_spec<Block>(id, version, version_date, screenset, letters, call_mode, reader);
    s.frame.wait_at_start = false;
    return s;
}

template <class Self, class Block>
class DetailWindow : public LookupWindow<Self, Block> {
    using Base = LookupWindow<Self, Block>;

public:
    // No support routines unless the window gives them.
    void support() {}

    // The load step (the frame calls it after taking the start keys).
    void kind_load() {
        constexpr DetailSpec d = Self::detail;
        if constexpr (d.start_mode != kNoStartMode)
            this->b_.data()[d.start_mode] = this->caller_->start_mode.data()[0];
        this->wait(true);
        static_cast<Self&>(*this).support();
        if (d.initializes && this->ok()) reader_call("INICIALIZA");
        if (this->ok()) reader_call("CARREGA-DADOS");
        this->wait(false);
    }

protected:
    explicit DetailWindow(const WindowSpec& spec) : Base(spec) {
        constexpr DetailSpec d = Self::detail;
        static_assert(d.start_mode == kNoStartMode || d.start_mode < sizeof(Block), "START-MODE fora do bloco");
        if constexpr (requires { Self::reader_fields; })
            static_assert(fields_fit(Self::reader_fields, sizeof(Block)), "campo do leitor fora do bloco");
        if constexpr (requires { Self::openings; })
            static_assert(openings_fit(Self::openings, sizeof(Block), 0), "abertura fora do bloco");
    }

    // ---- steps a detail window's event table names
    // "ATUALIZA-DADOS": the reader with that operation, in the wait
    // indicator.
    void refresh() {
        this->wait(true);
        reader_call("ATUALIZA-DADOS");
        this->wait(false);
    }

    // ---- services for support()
    // A support routine with the routine tail (RESULT-CODE, company, unit,
    // database type, the handles) after the fields; only while RESULT-CODE
    // is "00000". True when it was called.
    template <class... F>
    bool routine(std::string_view path, F&... fields) {
        if (!this->ok()) return false;
        call(path, fields..., this->result(), this->caller_->company, this->caller_->unit,
             this->caller_->database_type, this->env_, this->conn_);
        return true;
    }
    // The same for the routines whose tail has no company and unit.
    template <class... F>
    bool routine_without_company(std::string_view path, F&... fields) {
        if (!this->ok()) return false;
        call(path, fields..., this->result(), this->caller_->database_type, this->env_, this->conn_);
        return true;
    }

    // The reader call: the operation (moved into the event name, as the
    // reader gets it from there), the window's fields, the reader tail.
    void reader_call(std::string_view operation) {
        this->event().set(operation);
        char* b = this->b_.data();
        std::vector<ArgView> args;
        args.push_back(arg(this->event()));
        if constexpr (requires(Self& s) { s.reader_arguments(args); })
            static_cast<Self&>(*this).reader_arguments(args);
        else
            for (const BlockField& f : Self::reader_fields) args.push_back({b + f.offset, f.width});
        args.push_back(arg(this->result()));
        this->call_reader(args);
    }
};

// A document's lines window: the document's head under its key and its 99
// lines, row n holding line n, and nothing besides the about box and a
// redisplay. A document shows two kinds of lines (its observations, its
// additional information) through two windows that differ only in their
// spec (name, screenset, reader): `Lines` gives what the two share,
// `Block`, `start_keys` and `reader_fields`.
template <class Lines, const WindowSpec& Spec>
class DocumentLinesWindow : public DetailWindow<DocumentLinesWindow<Lines, Spec>, typename Lines::Block> {
    using Self = DocumentLinesWindow<Lines, Spec>;

public:
    DocumentLinesWindow() : DetailWindow<Self, typename Lines::Block>(Spec) {}

    static constexpr DetailSpec detail{};
    static constexpr auto& start_keys = Lines::start_keys;
    static constexpr auto& reader_fields = Lines::reader_fields;

    static constexpr auto events = frame::events<Self>({
        {'C', "SOBRE", &Self::about},
        {'C', "ATUALIZA-DADOS", &Self::refresh},
    });
};

// The two lines windows of one document: each window's name, screenset and
// reader; both of version "01.00" of `version_date`, with the keys "HACE".
struct LinesWindowNames {
    std::string_view id, screenset, reader;
};
struct LinesWindowPair {
    WindowSpec observations, information;
};
template <class Block>
constexpr LinesWindowPair lines_window_pair(std::string_view version_date, LinesWindowNames observations,
                                            LinesWindowNames information) {
    auto spec = [&](const LinesWindowNames& n) {
        return detail_spec<Block>(n.id, "01.00", version_date, n.screenset, "HACE", offsetof(Block, call_mode),
                                  n.reader);
    };
    return {spec(observations), spec(information)};
}

// Registers a document's two lines windows, `Observations` and
// `Information`, by the pair of specs `pair` over the shared `Lines`.
#define ERP_REGISTER_LINES_WINDOWS(Lines, pair, Observations, Information)                 \
    using Observations = ::erp::lkp::DocumentLinesWindow<Lines, pair.observations>;         \
    using Information = ::erp::lkp::DocumentLinesWindow<Lines, pair.information>;           \
    namespace Observations##_registration {                                                 \
    ERP_REGISTER_SCREEN(Observations, pair.observations.frame, routines::Observations);     \
    }                                                                                       \
    namespace Information##_registration {                                                  \
    ERP_REGISTER_SCREEN(Information, pair.information.frame, routines::Information);        \
    }

}  // namespace erp::lkp
