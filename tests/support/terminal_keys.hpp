// Test support for the terminal front end: keys from a list and a 24 x 80
// grid that keeps what was drawn, so tests drive screens through their real
// descriptions without a terminal.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/fields/charset.hpp"
#include "runtime/screen/terminal_form.hpp"

namespace erp::screen::testing {

// Keys from a list; running out is a test failure, not a hang.
class Keys final : public KeySource {
public:
    Keys& add(Key k) {
        q_.push_back(k);
        return *this;
    }
    Keys& add(Key::Kind k, int times = 1) {
        for (int i = 0; i < times; ++i) q_.push_back(Key::of(k));
        return *this;
    }
    // Each character of a UTF-8 text, as the Latin-1 key a person types.
    Keys& type(std::string_view utf8) {
        for (unsigned char c : erp::utf8_to_latin1(utf8)) q_.push_back(Key::chr(c));
        return *this;
    }
    Key next() override {
        if (q_.empty()) throw std::runtime_error("no more keys");
        Key k = q_.front();
        q_.pop_front();
        return k;
    }
    bool empty() const { return q_.empty(); }

private:
    std::deque<Key> q_;
};

// A 24 x 80 grid of Latin-1 characters.
class Grid final : public Canvas {
public:
    Grid() { clear(); }
    int rows() const override { return 24; }
    int cols() const override { return 80; }
    void clear() override {
        lines_.assign(24, std::string(80, ' '));
        focused.clear();
    }
    void text(int row, int col, std::string_view s, Style style) override {
        if (style == Style::Focus) focused = erp::latin1_to_utf8(s);
        if (row < 0 || row >= 24) return;
        for (std::size_t i = 0; i < s.size(); ++i)
            if (col + static_cast<int>(i) >= 0 && col + static_cast<int>(i) < 80)
                lines_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col) + i] = s[i];
    }
    void cursor(int row, int col) override { cursor_ = {row, col}; }
    void flush() override {}
    // Row in UTF-8, trailing blanks cut.
    std::string row(int r) const {
        std::string s = lines_.at(static_cast<std::size_t>(r));
        s.erase(s.find_last_not_of(' ') + 1);
        return erp::latin1_to_utf8(s);
    }
    std::string all() const {
        std::string s;
        for (int r = 0; r < 24; ++r) s += row(r) + "\n";
        return s;
    }
    bool shows(std::string_view utf8) const { return all().find(utf8) != std::string::npos; }
    std::pair<int, int> cursor_ = {-1, -1};
    std::string focused;  // the text last drawn as the item with the cursor (UTF-8)

private:
    std::vector<std::string> lines_;
};

// A screenset run as the terminal front end runs it, with a stand-in for its
// program: keys go to the form, and each event raised is handed to
// `program`, which may change the block before the form goes on.
struct ScreenRun {
    ScreenLayout layout;
    Form form;
    std::string data;
    Keys keys;
    Grid grid;

    ScreenRun(Description d, const ScreenLayout& l, std::vector<FieldDef> fields,
              const std::vector<EventDef>* events = nullptr)
        : layout(l), form(std::move(d), layout, std::move(fields), events), data(l.block_size, ' ') {
        data.replace(l.head_offset, 2, "00");
        data.replace(l.head_offset + 64, 4, "0000");
    }
    std::span<char> block() { return {data.data(), data.size()}; }
    void put(std::size_t at, std::string_view v) { data.replace(at, v.size(), v); }
    std::string at(std::size_t offset, std::size_t width) const { return data.substr(offset, width); }
    // Runs until the keys run out or the program's loop ends ("close");
    // returns the events in order, "letter event".
    std::vector<std::string> run(const std::function<void(const std::string&)>& program, bool first = false) {
        std::vector<std::string> out;
        if (first) form.start(block());
        for (;;) {
            if (auto r = form.next_event(block())) {
                out.push_back(std::string(1, r->letter) + " " + r->event);
                if (data[layout.mode_offset] == 'F') return out;
                program(out.back());
                form.sync(block());
                continue;
            }
            form.draw(grid, block());
            if (keys.empty()) return out;
            form.key(keys.next(), block());
        }
    }
    // What the grid shows now.
    const Grid& shown() {
        form.draw(grid, block());
        return grid;
    }
};

}  // namespace erp::screen::testing
