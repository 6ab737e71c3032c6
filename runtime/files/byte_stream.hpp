// Byte-stream files: create or open a file, read and write bytes at an
// offset, close, rename. Every routine returns 0 on success and otherwise
// the number of the file status that describes the failure (see ByteRc).
//
// Writes are buffered while they follow one another (the XML writers write
// one byte per call); a read, a write elsewhere or close writes the buffer
// out. A failure to write it out is returned by the call that caused it.
//
// The routines are also callable by name for programs that call them so:
// "CBL_CREATE_FILE" and "CBL_OPEN_FILE" (path X(256) ended by a zero byte or
// blanks, access mode 1 byte: 1 read, 2 write, 3 read-write, deny mode and
// device 1 byte each, both unused here, handle 4 bytes out), "CBL_READ_FILE"
// and "CBL_WRITE_FILE" (handle, offset 8 bytes, count 4 bytes, flags 1 byte,
// buffer of at least count bytes; binary numbers big-endian),
// "CBL_CLOSE_FILE" (handle) and "CBL_RENAME_FILE" (old path X(256), new path
// X(256)). Handles are never reused, so a stale or zero handle (left by a
// failed create) reaches no file: its calls answer 42.
#pragma once

#include "runtime/files/os_file.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace erp::files {

enum ByteRc : int {
    kByteOk = 0,
    kByteEnd = 10,       // read: fewer bytes than asked were left (those there are stored)
    kByteExists = 22,    // rename: the new name exists already
    kByteFailed = 30,    // I/O error, bad argument, too many open files
    kByteNotFound = 35,  // open or rename: no such file
    kByteDenied = 37,    // permission denied
    kByteNotOpen = 42,   // the handle names no open file
    kByteNoRead = 47,    // read on a file opened for writing only
    kByteNoWrite = 48,   // write on a file opened for reading only
};

enum class Access : unsigned char { read = 1, write = 2, read_write = 3 };

// A folder opened once for the files a run writes in it. Its path is
// checked for links once, at open; each file is then created by its bare
// name in the folder itself, so a file costs no walk of the path, and no
// write can go through a link: not at the name (the file is created
// without following one), and not on the way, even when a folder of the
// path is swapped for a link while the run goes on (the folder opened is
// the one written in).
class Folder {
public:
    // 0, or 37 for a link on the way, 35 for a folder that is not there,
    // 30 for a path that is not a folder.
    int open(const std::string& native);
    void close() { fd_.reset(); }
    bool is_open() const { return static_cast<bool>(fd_); }
    // The path it was opened with, without a trailing "/".
    const std::string& path() const { return path_; }
    int fd() const { return fd_.get(); }
    // replace_file for two files of this folder, by their bare names: the
    // file `from` takes the name `to`, replacing an earlier regular file of
    // that name. Neither name may be a link; no path is walked.
    int replace(std::string_view from, std::string_view to) const;

private:
    detail::Fd fd_;
    std::string path_;
};

class ByteStream {
public:
    ByteStream() = default;
    ~ByteStream();
    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;

    int create(const std::string& path, Access access);  // an existing file is emptied
    // The same for the file `name` (a bare name, no "/") in an open folder:
    // noted as made by this process under the folder's path and the name.
    int create_in(const Folder& folder, std::string_view name, Access access);
    int open(const std::string& path, Access access);
    int read(std::uint64_t offset, std::span<char> out);
    int write(std::uint64_t offset, std::span<const char> in);
    int close();
    bool is_open() const { return static_cast<bool>(fd_); }

private:
    int open_flags(const std::string& path, Access access, int flags);
    int flush();

    detail::Fd fd_;
    Access access_ = Access::read;
    std::string buf_;
    std::uint64_t buf_offset_ = 0;
};

// Renames a file. The new name must not exist: an existing file is never
// replaced (kByteExists), so a move can not destroy a file silently.
int rename_file(const std::string& from, const std::string& to);
// Gives a file finished under a temporary name its own name, replacing the
// earlier file of that name (a document written again). Only a regular
// file is replaced, and neither path may have a link on the way.
int replace_file(const std::string& from, const std::string& to);

// Registers the CBL_... routines under their names (once; later calls do
// nothing). Executables and tests that call them by name call this first.
void register_byte_stream_routines();

}  // namespace erp::files
