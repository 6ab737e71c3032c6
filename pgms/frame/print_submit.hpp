// The print options and the submission of a batch run, shared by every
// screen and window that lets the user choose how a listing prints and then
// submits the run that prints it.
//
// The print-options window GENP0018 gets the choice with its two characters
// exchanged: the second in START-MODE, the first in START-KEY-AREA position
// 1, the caller's program id in positions 2-9 and the listing's title as its
// heading; whatever it leaves in the same two bytes comes back exchanged
// again, so an untouched choice comes back as it went. A program opens it
// through its frame's open_program with print_choice_given and
// print_choice_taken as the two steps.
//
// A submission asks STDR0037 "N" for a new run-parameter file, writes the
// file's one record and hands kind, batch program and path to STDR0036.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "pgms/frame/screen_frame.hpp"
#include "pgms/shared/session_areas.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::frame {

inline constexpr std::string_view kPrintOptionsWindow = "GENP0018";
// STDR0037 and STDR0036, named in screen_frame.cpp.
extern const std::string_view kParameterFilePath;
extern const std::string_view kBatchSubmit;

// A print choice kept as a two-byte binary value (the contact-letter
// request): low byte first in the settings record and in the submit's kind,
// high byte first in a run-parameter record and in the window's area. Two
// printable characters are the same choice read in either order, so the
// choices kept as characters ("12") use it too.
class PrintOption {
public:
    constexpr PrintOption() = default;
    static PrintOption low_first(std::span<const char> two) { return PrintOption(byte(two[1]) << 8 | byte(two[0])); }
    static PrintOption high_first(std::span<const char> two) { return PrintOption(byte(two[0]) << 8 | byte(two[1])); }
    void store_low_first(std::span<char> two) const {
        two[0] = static_cast<char>(value_ & 0xFF);
        two[1] = static_cast<char>(value_ >> 8);
    }
    void store_high_first(std::span<char> two) const {
        two[0] = static_cast<char>(value_ >> 8);
        two[1] = static_cast<char>(value_ & 0xFF);
    }
    std::uint16_t value() const { return value_; }

private:
    explicit constexpr PrintOption(unsigned v) : value_(static_cast<std::uint16_t>(v)) {}
    static unsigned byte(char c) { return static_cast<unsigned char>(c); }
    std::uint16_t value_ = 0;
};

// The print-options window's area before the call (the frame has blanked
// START-MODE and START-KEY-AREA): the choice exchanged, the caller's id
// and the title.
inline void print_choice_given(CommonArea& window, const Text<2>& choice, std::string_view program_id,
                               std::string_view title) {
    PrintOption::low_first(std::span<const char>(choice.data(), 2))
        .store_high_first(std::span<char>(window.data() + offsetof(CommonArea, start_mode), 2));
    as_record<PrintOptionsStart<196>>(window.start_key).caller_id.set(program_id);
    window.heading.set(title);
}

// The choice back from the window's area, exchanged again.
inline void print_choice_taken(const CommonArea& window, Text<2>& choice) {
    PrintOption::high_first(std::span<const char>(window.data() + offsetof(CommonArea, start_mode), 2))
        .store_low_first(std::span<char>(choice.data(), 2));
}

// The path of a new run-parameter file (STDR0037 "N"); blank when none
// could be made.
inline void new_parameter_path(const SessionView& s, Text<100>& path) {
    Text<1> kind("N");
    call(kParameterFilePath, kind, path, s.database_type, s.env, s.conn);
}

// Writes the one record of a run-parameter file: open for output, write,
// close. The first status that is not a success, or "00".
inline files::FileStatus write_parameter_record(const Text<100>& path, std::string_view record) {
    files::LineFile file(files::native_path(path.view()));
    files::FileStatus st = file.open(files::OpenMode::output);
    if (!st.ok()) return st;
    st = file.write(record);
    const files::FileStatus closed = file.close();
    if (!st.ok()) return st;
    return closed;
}

// Submits the batch program with kind letter + the two bytes of the choice
// as they are kept (STDR0036); its answer lands in result.
inline void submit_batch(const SessionView& s, char kind, std::span<const char, 2> choice, std::string_view program,
                         Text<100>& path, Num<5>& result, std::string_view caller) {
    Text<3> k;
    k.data()[0] = kind;
    k.data()[1] = choice[0];
    k.data()[2] = choice[1];
    Text<8> batch(program), by(caller);
    call(kBatchSubmit, k, batch, path, result, by, s.user, s.company, s.unit, s.database_type, s.env, s.conn);
}

}  // namespace erp::frame
