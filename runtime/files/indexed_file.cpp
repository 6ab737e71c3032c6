#include "runtime/files/indexed_file.hpp"

#include "runtime/files/os_file.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <unistd.h>

namespace erp::files {

namespace {

FileStatus from_sqlite(int rc) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "9D";
    case SQLITE_CONSTRAINT: return "22";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return "37";
    default: return "30";
    }
}

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct Finalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, Finalize>;

// One use of a prepared statement: bind, step, read columns; reset on exit
// so the statement is ready for the next operation.
class Use {
public:
    explicit Use(const StmtPtr& s) : s_(s.get()) {}
    ~Use() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    Use& blob(int i, std::string_view b) {
        // A zero-length blob needs a non-null pointer, or it binds NULL.
        sqlite3_bind_blob(s_, i, b.empty() ? "" : b.data(), static_cast<int>(b.size()), SQLITE_STATIC);
        return *this;
    }
    Use& integer(int i, std::int64_t v) {
        sqlite3_bind_int64(s_, i, v);
        return *this;
    }
    int step() { return sqlite3_step(s_); }
    std::string_view column_blob(int i) const {
        const void* p = sqlite3_column_blob(s_, i);
        int n = sqlite3_column_bytes(s_, i);
        return p ? std::string_view(static_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string_view();
    }
    std::int64_t column_int(int i) const { return sqlite3_column_int64(s_, i); }
    bool column_null(int i) const { return sqlite3_column_type(s_, i) == SQLITE_NULL; }

private:
    sqlite3_stmt* s_;
};

constexpr std::int64_t kBeforeAll = std::numeric_limits<std::int64_t>::min();

}  // namespace

struct IndexedFile::Db {
    std::unique_ptr<sqlite3, CloseDb> db;
    StmtPtr ins, max_seq, get, upd, del, next_ge, next_gt, start_eq, start_gt, start_ge;

    // Where read next goes on: after (or, when inclusive, at) pos_key/pos_seq.
    bool pos_valid = true, pos_inclusive = true;
    std::string pos_key;
    std::int64_t pos_seq = kBeforeAll;
    // The record last read, for rewrite and delete among duplicates.
    bool has_current = false;
    std::string cur_key;
    std::int64_t cur_seq = 0;

    int exec(const char* sql) { return sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr); }
    int prepare(StmtPtr& s, const char* sql) {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        s.reset(raw);
        return rc;
    }
    void position(std::string_view key, std::int64_t seq, bool inclusive) {
        pos_valid = true;
        pos_inclusive = inclusive;
        pos_key.assign(key);
        pos_seq = seq;
    }
    void current(std::string_view key, std::int64_t seq) {
        has_current = true;
        cur_key.assign(key);
        cur_seq = seq;
    }
    void lose_position() { pos_valid = has_current = false; }
};

IndexedFile::IndexedFile(std::string path, std::size_t record_size, KeySpec key)
    : path_(std::move(path)), record_size_(record_size), key_(key) {
    if (key.length == 0 || key.offset > record_size || key.length > record_size - key.offset)
        throw std::invalid_argument("indexed file: key outside the record");
}

IndexedFile::~IndexedFile() {
    if (is_open()) close();
}

FileStatus IndexedFile::bad_record(std::size_t size) const {
    return size < record_size_ ? FileStatus("44") : FileStatus("00");
}

FileStatus IndexedFile::open(OpenMode mode) {
    if (FileStatus s = may_open(); !s.ok()) return s;
    if (mode != OpenMode::input && mode != OpenMode::output && mode != OpenMode::io) return "37";
    // Only a regular file is a work file: a FIFO, a device or a folder at
    // the path is neither opened nor, for output, deleted.
    if (struct stat st {}; ::lstat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode)) return detail::status_from_errno(EISDIR, "30");
        detail::note_not_regular(path_);
        return "37";
    }
    if (mode == OpenMode::output) {
        if (::unlink(path_.c_str()) != 0 && errno != ENOENT) return detail::status_from_errno(errno, "30");
        ::unlink((path_ + "-journal").c_str());
    } else if (::access(path_.c_str(), mode == OpenMode::input ? R_OK : R_OK | W_OK) != 0) {
        return detail::status_from_errno(errno);
    }
    auto db = std::make_unique<Db>();
    sqlite3* raw = nullptr;
    int flags = mode == OpenMode::input ? SQLITE_OPEN_READONLY
                                        : SQLITE_OPEN_READWRITE | (mode == OpenMode::output ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(path_.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    db->db.reset(raw);
    if (rc != SQLITE_OK) return raw ? detail::status_from_errno(sqlite3_system_errno(raw), "30") : FileStatus("30");
    sqlite3_busy_timeout(raw, 2000);
    db->exec("PRAGMA locking_mode=EXCLUSIVE");
    if (mode != OpenMode::input) db->exec("PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF");
    db->exec("PRAGMA cache_size=-16384");

    StmtPtr meta;
    if (mode == OpenMode::output) {
        rc = db->exec(
            "PRAGMA page_size=16384;"
            "CREATE TABLE meta(record_size INTEGER, key_offset INTEGER, key_length INTEGER, duplicates INTEGER);"
            "CREATE TABLE rec(k BLOB NOT NULL, seq INTEGER NOT NULL, data BLOB NOT NULL);"
            "CREATE UNIQUE INDEX rec_key ON rec(k, seq)");
        if (rc == SQLITE_OK) rc = db->prepare(meta, "INSERT INTO meta VALUES(?1, ?2, ?3, ?4)");
        if (rc != SQLITE_OK) return from_sqlite(rc);
        Use m(meta);
        m.integer(1, static_cast<std::int64_t>(record_size_))
            .integer(2, static_cast<std::int64_t>(key_.offset))
            .integer(3, static_cast<std::int64_t>(key_.length))
            .integer(4, key_.duplicates);
        if ((rc = m.step()) != SQLITE_DONE) return from_sqlite(rc);
    } else {
        rc = db->prepare(meta, "SELECT record_size, key_offset, key_length, duplicates FROM meta");
        if (rc != SQLITE_OK) return from_sqlite(rc);
        Use m(meta);
        rc = m.step();
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return from_sqlite(rc);
        if (rc == SQLITE_DONE || m.column_int(0) != static_cast<std::int64_t>(record_size_) ||
            m.column_int(1) != static_cast<std::int64_t>(key_.offset) ||
            m.column_int(2) != static_cast<std::int64_t>(key_.length) || m.column_int(3) != key_.duplicates)
            return "39";
    }
    meta.reset();
    if (mode != OpenMode::input && (rc = db->exec("BEGIN")) != SQLITE_OK) return from_sqlite(rc);

    const std::pair<StmtPtr*, const char*> statements[] = {
        {&db->ins, "INSERT INTO rec(k, seq, data) VALUES(?1, ?2, ?3)"},
        {&db->max_seq, "SELECT max(seq) FROM rec WHERE k = ?1"},
        {&db->get, "SELECT seq, data FROM rec WHERE k = ?1 ORDER BY seq LIMIT 1"},
        {&db->upd, "UPDATE rec SET data = ?3 WHERE k = ?1 AND seq = ?2"},
        {&db->del, "DELETE FROM rec WHERE k = ?1 AND seq = ?2"},
        {&db->next_ge, "SELECT k, seq, data FROM rec WHERE (k, seq) >= (?1, ?2) ORDER BY k, seq LIMIT 1"},
        {&db->next_gt, "SELECT k, seq, data FROM rec WHERE (k, seq) > (?1, ?2) ORDER BY k, seq LIMIT 1"},
        {&db->start_eq, "SELECT k, seq FROM rec WHERE k = ?1 ORDER BY seq LIMIT 1"},
        {&db->start_gt, "SELECT k, seq FROM rec WHERE k > ?1 ORDER BY k, seq LIMIT 1"},
        {&db->start_ge, "SELECT k, seq FROM rec WHERE k >= ?1 ORDER BY k, seq LIMIT 1"},
    };
    for (const auto& [stmt, sql] : statements)
        if ((rc = db->prepare(*stmt, sql)) != SQLITE_OK) return from_sqlite(rc);

    db_ = std::move(db);
    mode_ = mode;
    return "00";
}

FileStatus IndexedFile::close() {
    if (FileStatus s = may_close(); !s.ok()) return s;
    FileStatus s = "00";
    if (mode_ != OpenMode::input) {
        int rc = db_->exec("COMMIT");
        if (rc != SQLITE_OK) s = from_sqlite(rc).locked() ? FileStatus("9D") : FileStatus("30");
    }
    db_.reset();
    mode_ = OpenMode::closed;
    return s;
}

namespace {
std::string_view key_of(std::span<const char> record, const KeySpec& k) {
    return {record.data() + k.offset, k.length};
}
void copy_record(std::string_view data, std::span<char> record, std::size_t size) {
    std::size_t n = std::min(data.size(), size);
    std::memcpy(record.data(), data.data(), n);
    std::fill(record.begin() + static_cast<std::ptrdiff_t>(n), record.begin() + static_cast<std::ptrdiff_t>(size), ' ');
}
}  // namespace

FileStatus IndexedFile::write(std::span<const char> record) {
    if (FileStatus s = may_write(); !s.ok()) return s;
    if (FileStatus s = bad_record(record.size()); !s.ok()) return s;
    std::string_view key = key_of(record, key_);
    std::int64_t seq = 0;
    bool existed = false;
    if (key_.duplicates) {
        Use m(db_->max_seq);
        int rc = m.blob(1, key).step();
        if (rc != SQLITE_ROW) return from_sqlite(rc);
        if (!m.column_null(0)) {
            existed = true;
            seq = m.column_int(0) + 1;
        }
    }
    Use w(db_->ins);
    int rc = w.blob(1, key).integer(2, seq).blob(3, {record.data(), record_size_}).step();
    if (rc != SQLITE_DONE) return from_sqlite(rc);
    return existed ? FileStatus("02") : FileStatus("00");
}

FileStatus IndexedFile::read(std::span<char> record) {
    if (FileStatus s = may_read(); !s.ok()) return s;
    if (FileStatus s = bad_record(record.size()); !s.ok()) return s;
    std::string key(key_of(record, key_));
    Use g(db_->get);
    int rc = g.blob(1, key).step();
    if (rc == SQLITE_DONE) {
        db_->lose_position();
        return "23";
    }
    if (rc != SQLITE_ROW) return from_sqlite(rc);
    std::int64_t seq = g.column_int(0);
    copy_record(g.column_blob(1), record, record_size_);
    db_->position(key, seq, false);
    db_->current(key, seq);
    return "00";
}

FileStatus IndexedFile::read_next(std::span<char> record) {
    if (FileStatus s = may_read(); !s.ok()) return s;
    if (FileStatus s = bad_record(record.size()); !s.ok()) return s;
    if (!db_->pos_valid) return "46";
    Use n(db_->pos_inclusive ? db_->next_ge : db_->next_gt);
    int rc = n.blob(1, db_->pos_key).integer(2, db_->pos_seq).step();
    if (rc == SQLITE_DONE) {
        db_->lose_position();
        return "10";
    }
    if (rc != SQLITE_ROW) return from_sqlite(rc);
    std::string_view key = n.column_blob(0);
    std::int64_t seq = n.column_int(1);
    copy_record(n.column_blob(2), record, record_size_);
    db_->position(key, seq, false);
    db_->current(key, seq);
    return "00";
}

FileStatus IndexedFile::start(std::span<const char> record, StartOp op) {
    if (FileStatus s = may_read(); !s.ok()) return s;
    if (FileStatus s = bad_record(record.size()); !s.ok()) return s;
    const StmtPtr& stmt = op == StartOp::equal ? db_->start_eq : op == StartOp::greater ? db_->start_gt : db_->start_ge;
    Use st(stmt);
    int rc = st.blob(1, key_of(record, key_)).step();
    if (rc == SQLITE_DONE) {
        db_->lose_position();
        return "23";
    }
    if (rc != SQLITE_ROW) return from_sqlite(rc);
    db_->position(st.column_blob(0), st.column_int(1), true);
    return "00";
}

// Rewrite and delete: find the record of the key (among duplicates the
// one last read, else the first), then update or delete it.
FileStatus IndexedFile::change(std::span<const char> record, bool erase) {
    if (FileStatus s = may_rewrite(); !s.ok()) return s;
    if (FileStatus s = bad_record(record.size()); !s.ok()) return s;
    std::string_view key = key_of(record, key_);
    std::int64_t seq = 0;
    if (key_.duplicates) {
        if (db_->has_current && db_->cur_key == key) {
            seq = db_->cur_seq;
        } else {
            Use g(db_->start_eq);
            int rc = g.blob(1, key).step();
            if (rc == SQLITE_DONE) return "23";
            if (rc != SQLITE_ROW) return from_sqlite(rc);
            seq = g.column_int(1);
        }
    }
    Use u(erase ? db_->del : db_->upd);
    u.blob(1, key).integer(2, seq);
    if (!erase) u.blob(3, {record.data(), record_size_});
    if (int rc = u.step(); rc != SQLITE_DONE) return from_sqlite(rc);
    return sqlite3_changes(db_->db.get()) == 0 ? FileStatus("23") : FileStatus("00");
}

FileStatus IndexedFile::rewrite(std::span<const char> record) { return change(record, false); }

FileStatus IndexedFile::remove(std::span<const char> record) { return change(record, true); }

FileStatus IndexedFile::unlock() { return may_close(); }

}  // namespace erp::files
