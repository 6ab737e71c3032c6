// The two-character file status that every file operation returns, the open
// modes, and the translation of a path field into a path of this system.
//
// Statuses produced by this file handler:
//   "00" success                      "02" written; a record with that key existed
//   "10" end of file                  "22" duplicate key         "23" record not found
//   "30" permanent error (I/O, command failed, not a file of this kind)
//   "35" file not found on open input, i-o or extend
//   "37" permission denied, or an open mode the file kind does not have
//   "39" the file's record size or key differs from the declaration
//   "41" already open                 "42" not open (close)
//   "44" record area shorter than the record size
//   "46" read next with no next record (after end of file or a failed read or start)
//   "47" read when not open for input or i-o
//   "48" write when not open for output, extend or i-o
//   "49" rewrite or delete when not open for i-o
//   "9D" record locked: the indexed store is busy in another process
#pragma once

#include <string>
#include <string_view>

namespace erp::files {

class FileStatus {
public:
    constexpr FileStatus() = default;
    constexpr FileStatus(const char (&s)[3]) : c_{s[0], s[1]} {}
    // The status a two-character field holds; "00" for any other length.
    static constexpr FileStatus of(std::string_view s) {
        FileStatus f;
        if (s.size() == 2) f.c_[0] = s[0], f.c_[1] = s[1];
        return f;
    }

    std::string_view str() const& { return {c_, 2}; }
    std::string str() const&& { return {c_, 2}; }  // a temporary's text outlives it
    // Copies the two characters into a caller's status field.
    void store(char* field) const { field[0] = c_[0], field[1] = c_[1]; }

    bool ok() const { return c_[0] == '0'; }
    bool at_end() const { return c_[0] == '1'; }
    bool locked() const { return c_[0] == '9' && c_[1] == 'D'; }
    // The statuses that end a batch run: first character "3" or "9", except "9D".
    bool is_error() const { return (c_[0] == '3' || c_[0] == '9') && !locked(); }

    friend bool operator==(const FileStatus&, const FileStatus&) = default;

private:
    char c_[2] = {'0', '0'};
};

enum class OpenMode { closed, input, output, io, extend };

namespace detail {
// The open-mode rules that every file kind shares.
class OpenState {
public:
    OpenMode mode() const { return mode_; }
    bool is_open() const { return mode_ != OpenMode::closed; }

protected:
    FileStatus may_open() const { return is_open() ? "41" : "00"; }
    FileStatus may_close() const { return is_open() ? "00" : "42"; }
    FileStatus may_read() const {
        return mode_ == OpenMode::input || mode_ == OpenMode::io ? "00" : "47";
    }
    FileStatus may_write() const {
        return mode_ == OpenMode::output || mode_ == OpenMode::extend || mode_ == OpenMode::io ? "00" : "48";
    }
    FileStatus may_rewrite() const { return mode_ == OpenMode::io ? "00" : "49"; }

    OpenMode mode_ = OpenMode::closed;
};
}  // namespace detail

// A path as the programs hold it (a Latin-1 text field, blank-padded or
// ended by a zero byte, folders separated by backslashes) made into a path
// of this system: cut at the first zero byte, trailing blanks dropped,
// backslashes turned into slashes, Latin-1 turned into UTF-8.
std::string native_path(std::string_view field);

// Whether a symbolic link stands anywhere on a path of this system (the
// path itself or one of its folders). The file handler refuses every write,
// move, folder creation and delete on such a path ("37"), so that no file
// outside the folders a user named is ever written, moved or removed.
bool link_on_the_way(const std::string& native);

// Why the last failed file operation of this thread failed, in words
// (UTF-8: "disco cheio", "o caminho passa por uma ligação simbólica" ...),
// so that a run says what failed beside the status; empty when no cause
// was noted. Taking it forgets it.
std::string take_failure_cause();
// link_on_the_way, and when a link stands there it is noted as the cause of
// the refusal that follows.
bool refused_link(const std::string& native);

// The files this process made through the file handler (a file created by
// an output open, a byte-stream create, a rename of such a file), and those
// a routine that made a file itself notes here. A run deletes a file it
// was given only when it made it (see the batch frame's report end).
void note_created(const std::string& native);
bool created_by_this_process(const std::string& native);

}  // namespace erp::files
