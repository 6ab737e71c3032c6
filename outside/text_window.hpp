// The text window of the wider suite: the caller's text shown as lines of
// 55 characters on a page of ten, typed over in place, the page moved back
// and forth (text_page.hpp), the whole confirmed or left. GENP0019 serves
// the observation of a stock transaction and of a receiving-note line with
// 99 lines; a window over a longer text is the same class with its own
// number of lines, program id and screenset.
//
// Called through the path the launcher gave, with 13 arguments: (1) the
// caller's program id text 8; (2) USER-ID; (3) caption text 80; (4) edit
// flag text 1; (5) confirmation flag text 1 (out: "S" confirmed, "N" left);
// (6) the text's length digits 5; (7) the text, its lines of 55 (in and
// out: changed only when confirmed); (8) help number digits 4; then
// company, unit, database type and the two handles. The window ends
// through the launcher's "E", as every window it started does.
//
// A concrete window derives from TextWindow<Self, Lines> and gives its
// event table: C "PRO-INICIO" and "PRO-FINAL" (page_step), P its window's
// name (confirm), C "SOBRE" (about).
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "outside/routine.hpp"
#include "outside/text_page.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {

// The window's data block (807 bytes), the same for every text length.
struct TextWindowBlock : RecordBytes<TextWindowBlock> {
    frame::ScreenHead head;   //   0
    Text<10> screen_fields;   // 130
    Text<1> mode;             // 140
    Text<1> letter;           // 141
    Text<18> event;           // 142
    Num<5> screen_number;     // 160
    Num<5> result;            // 165
    Text<80> caption;         // 170
    Text<1> edit_flag;        // 250
    Num<3> first_line;        // 251 the page's first line
    Num<3> line_count;        // 254 the text's lines
    Text<text_page::kPageLines * text_page::kWidth> page;  // 257
};
static_assert(sizeof(TextWindowBlock) == 807);
static_assert(offsetof(TextWindowBlock, mode) == 140);
static_assert(offsetof(TextWindowBlock, result) == 165);
static_assert(offsetof(TextWindowBlock, page) == 257);

constexpr frame::FrameSpec text_window_spec(std::string_view id, std::string_view screenset) {
    return frame::FrameSpec{
        .program_id = id,
        .version = "01.00",
        .version_date = "14/12/26",
        .screenset = screenset,
        .data_version = 1,
        .block_size = sizeof(TextWindowBlock),
        .head_offset = 0,
        .mode_offset = offsetof(TextWindowBlock, mode),
        .letter_offset = offsetof(TextWindowBlock, letter),
        .result_offset = offsetof(TextWindowBlock, result),
        .letters = "HCPE",
        .wait_at_start = false,
        .launcher_started = true,
        .releases_locks = false,
        .ends_on_file_error = false,
    };
}

template <class Self, std::size_t Lines>
class TextWindow : public frame::Screen<Self> {
public:
    static constexpr std::size_t kTextWidth = Lines * text_page::kWidth;

    std::span<const std::size_t> parameters() const override {
        return Params<8, 15, 80, 1, 1, 5, kTextWidth, 4, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        args_.assign(args.begin(), args.end());
        char first = 'S';  // every call shows the window afresh
        return this->run_frame(first);
    }

protected:
    explicit TextWindow(const frame::FrameSpec& spec) : frame::Screen<Self>(spec, b_.bytes()) {}

    void reset() override {
        b_ = TextWindowBlock{};
        b_.caption.set(args_[2].str());
        b_.edit_flag.set(args_[3].str());
        std::copy_n(args_[7].data, 4, b_.head.help_number.data());
        put(args_[4], "N");
        work_.assign(args_[6].data, kTextWidth);
    }
    // The first page of the text.
    void start() override {
        b_.line_count.set(Decimal(static_cast<std::int64_t>(Lines)));
        text_store(b_.first_line.bytes(), "001");
        text_page::step("INICIALIZA", arg(b_.first_line), b_.page.bytes(), std::span<char>(work_));
    }
    frame::SessionView session() override {
        return {args_[1], args_[10], args_[11], args_[12], args_[8], args_[9]};
    }

    // C "PRO-INICIO", "PRO-FINAL": the page kept and moved.
    void page_step() {
        text_page::step(b_.event.trimmed(), arg(b_.first_line), b_.page.bytes(), std::span<char>(work_));
    }
    // P: the page kept, the text handed back confirmed, the window closed.
    void confirm() {
        text_page::step("EFETIVA", arg(b_.first_line), b_.page.bytes(), std::span<char>(work_));
        std::copy_n(work_.data(), kTextWidth, args_[6].data);
        put(args_[4], "S");
        this->end_screen();
    }

private:
    TextWindowBlock b_;
    std::vector<ArgView> args_;
    std::string work_;  // the text being edited
};

}  // namespace erp::outside
