#include "runtime/files/byte_stream.hpp"

#include "runtime/call/program.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace erp::files {

namespace {

constexpr std::size_t kWriteBuffer = 64 * 1024;

int rc_of(const FileStatus& status) {
    char s[2];
    status.store(s);
    return (s[0] - '0') * 10 + (s[1] - '0');
}

int rc_from_errno(int err) { return rc_of(detail::status_from_errno(err)); }

}  // namespace

ByteStream::~ByteStream() { close(); }

int ByteStream::open_flags(const std::string& path, Access access, int flags) {
    if (is_open()) return kByteFailed;
    switch (access) {
    case Access::read: flags |= O_RDONLY; break;
    case Access::write: flags |= O_WRONLY; break;
    case Access::read_write: flags |= O_RDWR; break;
    default: return kByteFailed;
    }
    if (access != Access::read) {
        // No write through a link, anywhere on the path.
        if (refused_link(path)) return kByteDenied;
        flags |= O_NOFOLLOW;
    }
    const bool create = (flags & O_CREAT) != 0;
    detail::Fd fd(create ? detail::open_new_or_existing(path, flags & ~(O_CREAT | O_TRUNC), (flags & O_TRUNC) != 0)
                         : detail::open_at_once(path.c_str(), flags));
    if (!fd) return rc_of(detail::open_failed(path, errno, "35"));
    // Only a regular file: a FIFO or a device is refused at once.
    if (const FileStatus s = detail::regular_only(fd, path); !s.ok()) return rc_of(s);
    fd_ = std::move(fd);
    access_ = access;
    buf_.clear();
    return kByteOk;
}

int Folder::open(const std::string& native) {
    close();
    path_ = native;
    while (path_.size() > 1 && path_.back() == '/') path_.pop_back();
    if (refused_link(path_)) return kByteDenied;
    detail::Fd fd(::open(path_.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd) return errno == ENOTDIR ? kByteFailed : rc_from_errno(errno);
    fd_ = std::move(fd);
    return kByteOk;
}

namespace {
// The last step of a replace, once the file to move is known to be no link
// and to be reached through none: an earlier file at the new name is
// replaced only when it is a regular file, and the record of the files the
// run made follows the move (by the two paths as they were given).
int replace_checked(int dir, const std::string& from, const std::string& to, const std::string& from_path,
                    const std::string& to_path) {
    struct stat st {};
    if (::fstatat(dir, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode)) {
        detail::note_failure(S_ISLNK(st.st_mode) ? "o destino " + to_path + " é uma ligação simbólica"
                                                 : "o destino " + to_path + " não é um arquivo comum");
        return kByteDenied;
    }
    if (::renameat(dir, from.c_str(), dir, to.c_str()) != 0) return rc_from_errno(errno);
    detail::moved_created(from_path, to_path);
    return kByteOk;
}

// A name of a file right in a folder: no path, nothing a path could hide.
bool bare_name(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}
}  // namespace

int Folder::replace(std::string_view from, std::string_view to) const {
    if (!is_open() || !bare_name(from) || !bare_name(to)) return kByteFailed;
    const std::string old_name(from), new_name(to);
    struct stat st {};
    if (::fstatat(fd(), old_name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return rc_from_errno(errno);
    if (S_ISLNK(st.st_mode)) {
        detail::note_failure("o arquivo " + path_ + "/" + old_name + " é uma ligação simbólica");
        return kByteDenied;
    }
    return replace_checked(fd(), old_name, new_name, path_ + "/" + old_name, path_ + "/" + new_name);
}

int ByteStream::create_in(const Folder& folder, std::string_view name, Access access) {
    if (is_open() || !folder.is_open()) return kByteFailed;
    if (!bare_name(name)) return kByteFailed;
    int flags = O_NOFOLLOW | O_CLOEXEC;
    switch (access) {
    case Access::read: flags |= O_RDONLY; break;
    case Access::write: flags |= O_WRONLY; break;
    case Access::read_write: flags |= O_RDWR; break;
    default: return kByteFailed;
    }
    const std::string bare(name);
    // First as a new file, noted as made by this process; then the existing
    // one, emptied (never a folder).
    const std::string path = folder.path() + "/" + bare;
    detail::Fd fd(::openat(folder.fd(), bare.c_str(), flags | O_CREAT | O_EXCL, 0666));
    if (fd) {
        note_created(path);
    } else {
        if (errno != EEXIST) return rc_from_errno(errno);
        // The existing file, opened without waiting (a FIFO answers at
        // once) and emptied only once it is known to be a regular file.
        fd.reset(::openat(folder.fd(), bare.c_str(), flags | O_NONBLOCK));
        if (!fd) return rc_of(detail::open_failed(path, errno, "35"));
        if (const FileStatus s = detail::regular_only(fd, path); !s.ok()) return rc_of(s);
        if (access != Access::read && ::ftruncate(fd.get(), 0) != 0) return rc_from_errno(errno);
    }
    fd_ = std::move(fd);
    access_ = access;
    buf_.clear();
    return kByteOk;
}

int ByteStream::create(const std::string& path, Access access) {
    return open_flags(path, access, O_CREAT | O_TRUNC);
}

int ByteStream::open(const std::string& path, Access access) { return open_flags(path, access, 0); }

int ByteStream::flush() {
    bool ok = detail::write_all_at(fd_.get(), buf_, buf_offset_);
    buf_.clear();
    return ok ? kByteOk : kByteFailed;
}

int ByteStream::write(std::uint64_t offset, std::span<const char> in) {
    if (!is_open()) return kByteNotOpen;
    if (access_ == Access::read) return kByteNoWrite;
    bool follows = !buf_.empty() && offset == buf_offset_ + buf_.size();
    if (!follows || buf_.size() + in.size() > kWriteBuffer) {
        if (int rc = flush()) return rc;
        buf_offset_ = offset;
    }
    buf_.append(in.data(), in.size());
    return buf_.size() >= kWriteBuffer ? flush() : kByteOk;
}

int ByteStream::read(std::uint64_t offset, std::span<char> out) {
    if (!is_open()) return kByteNotOpen;
    if (access_ == Access::write) return kByteNoRead;
    if (int rc = flush()) return rc;
    std::int64_t got = detail::read_at(fd_.get(), out, offset);
    if (got < 0) return kByteFailed;
    return static_cast<std::size_t>(got) < out.size() ? kByteEnd : kByteOk;
}

int ByteStream::close() {
    if (!is_open()) return kByteNotOpen;
    int rc = flush();
    if (!fd_.reset() && rc == kByteOk) rc = kByteFailed;
    return rc;
}

namespace {
int rename_no_replace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return kByteOk;
    int err = errno;
    if (err == EINVAL || err == ENOSYS) {
        // A file system without no-replace renames: a hard link fails the
        // same way when the new name exists.
        if (::link(from.c_str(), to.c_str()) != 0) err = errno;
        else if (::unlink(from.c_str()) == 0) return kByteOk;
        else err = errno;
    }
    if (err == EEXIST) return kByteExists;
    if (err != ENOENT) return rc_from_errno(err);
    detail::note_failure("a pasta de destino não existe");  // ENOENT here: the new folder is missing
    return kByteFailed;
}
}  // namespace

int rename_file(const std::string& from, const std::string& to) {
    struct stat st {};
    if (::lstat(from.c_str(), &st) != 0) return rc_from_errno(errno);
    // Neither the file nor where it goes may be reached through a link.
    if (refused_link(from) || refused_link(to)) return kByteDenied;
    const int rc = rename_no_replace(from, to);
    if (rc == kByteOk) detail::moved_created(from, to);
    return rc;
}

int replace_file(const std::string& from, const std::string& to) {
    struct stat st {};
    if (::lstat(from.c_str(), &st) != 0) return rc_from_errno(errno);
    if (refused_link(from) || refused_link(to)) return kByteDenied;
    return replace_checked(AT_FDCWD, from, to, from, to);
}

// ---- The routines by name ---------------------------------------------------

namespace {

// Binary numbers of the routines: big-endian, of the width the routine
// declares (a wider field passed in is read by its leading bytes).
std::uint64_t big_endian(const ArgView& a, std::size_t width) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < width && i < a.size; ++i) v = (v << 8) | static_cast<unsigned char>(a.data[i]);
    return v;
}

std::uint32_t handle_of(const ArgView& a) { return static_cast<std::uint32_t>(big_endian(a, 4)); }

void put_handle(const ArgView& a, std::uint32_t v) {
    for (std::size_t i = 4; i-- > 0; v >>= 8) a.data[i] = static_cast<char>(v & 0xff);
}

// The open byte streams of the routines by name, by handle.
class Handles {
public:
    static constexpr std::size_t kMaxOpen = 64;

    static Handles& instance() {
        static Handles h;
        return h;
    }
    ByteStream* find(const ArgView& handle) {
        auto it = open_.find(handle_of(handle));
        return it == open_.end() ? nullptr : it->second.get();
    }
    int open(Args a, bool create) {
        put_handle(a[4], 0);
        if (open_.size() >= kMaxOpen) return kByteFailed;
        auto access = static_cast<Access>(static_cast<unsigned char>(a[1].data[0]) & 3);
        auto stream = std::make_unique<ByteStream>();
        std::string path = native_path(a[0].str());
        int rc = create ? stream->create(path, access) : stream->open(path, access);
        if (rc != kByteOk) return rc;
        if (++next_ == 0) ++next_;  // zero never names a file
        open_.emplace(next_, std::move(stream));
        put_handle(a[4], next_);
        return kByteOk;
    }
    int close(const ArgView& handle) {
        auto it = open_.find(handle_of(handle));
        if (it == open_.end()) return kByteNotOpen;
        int rc = it->second->close();
        open_.erase(it);
        return rc;
    }

private:
    std::map<std::uint32_t, std::unique_ptr<ByteStream>> open_;
    std::uint32_t next_ = 0;
};

// Read or write: handle, offset, count, flags, buffer. The count may not
// exceed the buffer the caller passed.
int transfer(Args a, bool writing) {
    ByteStream* s = Handles::instance().find(a[0]);
    if (!s) return kByteNotOpen;
    std::uint64_t offset = big_endian(a[1], 8), count = big_endian(a[2], 4);
    if (count > a[4].size) return kByteFailed;
    std::span<char> buf(a[4].data, static_cast<std::size_t>(count));
    return writing ? s->write(offset, buf) : s->read(offset, buf);
}

// A routine by name. Declared widths are minimums: the buffer of a read or
// write is taken whole (see transfer).
template <class P, int (*Fn)(Args)>
class Routine : public Program {
public:
    std::span<const std::size_t> parameters() const override { return P::list(); }
    bool whole_arguments() const override { return true; }
    int run(Args a) override { return Fn(a); }
};

int cbl_create(Args a) { return Handles::instance().open(a, true); }
int cbl_open(Args a) { return Handles::instance().open(a, false); }
int cbl_read(Args a) { return transfer(a, false); }
int cbl_write(Args a) { return transfer(a, true); }
int cbl_close(Args a) { return Handles::instance().close(a[0]); }
int cbl_rename(Args a) { return rename_file(native_path(a[0].str()), native_path(a[1].str())); }

template <class R>
void add_routine(const char* name) {
    if (!Registry::instance().known(name)) Registry::instance().add(name, [] { return std::make_unique<R>(); });
}

}  // namespace

void register_byte_stream_routines() {
    add_routine<Routine<Params<256, 1, 1, 1, 4>, cbl_create>>("CBL_CREATE_FILE");
    add_routine<Routine<Params<256, 1, 1, 1, 4>, cbl_open>>("CBL_OPEN_FILE");
    add_routine<Routine<Params<4, 8, 4, 1, 1>, cbl_read>>("CBL_READ_FILE");
    add_routine<Routine<Params<4, 8, 4, 1, 1>, cbl_write>>("CBL_WRITE_FILE");
    add_routine<Routine<Params<4>, cbl_close>>("CBL_CLOSE_FILE");
    add_routine<Routine<Params<256, 256>, cbl_rename>>("CBL_RENAME_FILE");
}

}  // namespace erp::files
