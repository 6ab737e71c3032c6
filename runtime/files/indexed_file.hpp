// Indexed files of fixed-width records with one key, kept in an SQLite
// database file at the caller's path (one database per indexed file).
//
// The key is a range of the record (offset and length); records are ordered
// by the bytes of the key, as memcmp orders them. Keyed operations take the
// key from the record area the caller passes, as a keyed read takes it from
// the record's key field.
//
// Access is dynamic: keyed reads, start and read next may be mixed. Opening
// for input or i-o positions before the first record; read next returns the
// record after the one last read (by key or next), or the first that a start
// found. After end of file, or a keyed read or start that found nothing,
// read next answers "46" until a successful read or start.
//
// With duplicates allowed, a write of a key that exists answers "02" and the
// new record follows the earlier ones of that key; a keyed read returns the
// first of them; rewrite and delete act on the record last read when it has
// the key, else on the first record of the key. Without duplicates a write
// of an existing key answers "22".
//
// Speed: every operation is a prepared statement, and a file open for output
// or i-o runs in one transaction, committed on close. The database is held
// exclusively while open, and its journal is kept in memory: an indexed file
// is a work file of one run, rebuilt by running again, so a crash in the
// middle leaves nothing that needs to survive. A closed file keeps its
// records; open output starts it anew.
#pragma once

#include "runtime/files/file_status.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace erp::files {

struct KeySpec {
    std::size_t offset = 0;
    std::size_t length = 0;
    bool duplicates = false;
};

enum class StartOp { equal, greater, not_less };

class IndexedFile : public detail::OpenState {
public:
    // Throws std::invalid_argument when the key does not lie inside the record.
    IndexedFile(std::string path, std::size_t record_size, KeySpec key);
    ~IndexedFile();
    IndexedFile(const IndexedFile&) = delete;
    IndexedFile& operator=(const IndexedFile&) = delete;

    // output: a new empty file (an existing one is replaced); input and io:
    // an existing file ("35" when missing, "39" when its record size or key
    // differs from this declaration).
    FileStatus open(OpenMode mode);
    FileStatus close();

    // Record areas must hold at least record_size bytes ("44" otherwise).
    FileStatus write(std::span<const char> record);
    FileStatus rewrite(std::span<const char> record);
    FileStatus remove(std::span<const char> record);  // delete by the record's key
    FileStatus read(std::span<char> record);          // by the record's key: "23" when missing
    FileStatus start(std::span<const char> record, StartOp op);  // "23" when none qualifies
    FileStatus read_next(std::span<char> record);     // "10" at the end
    // Releases record locks. Records are never locked here: "00" while open.
    FileStatus unlock();

    std::size_t record_size() const { return record_size_; }

private:
    struct Db;
    FileStatus bad_record(std::size_t size) const;
    FileStatus change(std::span<const char> record, bool erase);

    std::string path_;
    std::size_t record_size_;
    KeySpec key_;
    std::unique_ptr<Db> db_;
};

}  // namespace erp::files
