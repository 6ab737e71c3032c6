#include "runtime/files/os_file.hpp"

#include "runtime/fields/charset.hpp"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/stat.h>

namespace erp::files {

std::string native_path(std::string_view field) {
    field = field.substr(0, field.find('\0'));
    std::string path = latin1_to_utf8(detail::without_trailing_blanks(field));
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

bool link_on_the_way(const std::string& native) {
    // Every leading part of the path ("/a", "/a/b", ... and the whole path)
    // is looked at without following it; a part that cannot be looked at
    // (not there yet) is no link. The parts are cut in one copy of the path,
    // in place, with no path objects built.
    std::string walked = native;
    const auto is_link = [&walked](std::size_t end) {
        const char kept = walked[end];
        walked[end] = '\0';
        struct stat st {};
        const bool link = ::lstat(walked.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
        walked[end] = kept;
        return link;
    };
    for (std::size_t i = 1; i < walked.size(); ++i)
        if (walked[i] == '/' && walked[i - 1] != '/' && is_link(i)) return true;
    return !walked.empty() && walked.back() != '/' && is_link(walked.size());
}

namespace {
thread_local std::string failure_cause;
}  // namespace

std::string take_failure_cause() {
    std::string why;
    why.swap(failure_cause);
    return why;
}

bool refused_link(const std::string& native) {
    if (!link_on_the_way(native)) return false;
    detail::note_failure("o caminho " + native + " passa por uma ligação simbólica");
    return true;
}

namespace detail {

void note_failure(std::string_view why) { failure_cause.assign(why); }

void note_failure(int err) {
    switch (err) {
    case ENOSPC:
    case EDQUOT: note_failure("disco cheio"); break;
    case EFBIG: note_failure("arquivo maior que o limite de tamanho do sistema"); break;
    case EACCES:
    case EPERM: note_failure("permissão negada"); break;
    case EROFS: note_failure("disco somente para leitura"); break;
    case ELOOP: note_failure("o caminho é uma ligação simbólica"); break;
    case ENOENT: note_failure("não existe"); break;
    case ENOTDIR: note_failure("uma parte do caminho não é pasta"); break;
    case EISDIR: note_failure("é uma pasta"); break;
    case ENAMETOOLONG: note_failure("nome longo demais"); break;
    case EIO: note_failure("erro de leitura ou gravação no disco"); break;
    default: note_failure("erro do sistema " + std::to_string(err)); break;
    }
}

}  // namespace detail

namespace {
struct CreatedFiles {
    std::mutex mutex;
    std::set<std::string> paths;
};
CreatedFiles& created_files() {
    static CreatedFiles c;
    return c;
}
}  // namespace

void note_created(const std::string& native) {
    CreatedFiles& c = created_files();
    std::lock_guard lock(c.mutex);
    c.paths.insert(native);
}

bool created_by_this_process(const std::string& native) {
    CreatedFiles& c = created_files();
    std::lock_guard lock(c.mutex);
    return c.paths.contains(native);
}

namespace detail {

void forget_created(const std::string& native) {
    CreatedFiles& c = created_files();
    std::lock_guard lock(c.mutex);
    c.paths.erase(native);
}

void moved_created(const std::string& from, const std::string& to) {
    CreatedFiles& c = created_files();
    std::lock_guard lock(c.mutex);
    if (c.paths.erase(from) > 0) c.paths.insert(to);
}

int open_at_once(const char* path, int flags, mode_t perms) {
    int fd = -1;
    do fd = ::open(path, flags | O_NONBLOCK | O_CLOEXEC, perms);
    while (fd < 0 && errno == EINTR);
    return fd;
}

void note_not_regular(const std::string& path) { note_failure("o caminho " + path + " não é um arquivo comum"); }

FileStatus regular_only(Fd& fd, const std::string& path) {
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) {
        const int err = errno;
        fd.reset();
        return status_from_errno(err, "30");
    }
    if (S_ISDIR(st.st_mode)) {
        fd.reset();
        note_failure(EISDIR);
        return "30";
    }
    if (!S_ISREG(st.st_mode)) {
        fd.reset();
        note_not_regular(path);
        return "37";
    }
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0 && (flags & O_NONBLOCK)) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    return "00";
}

int open_new_or_existing(const std::string& path, int flags, bool truncate) {
    // First as a new file (never through a link), so that the file handler
    // knows the files it made; then the existing one, without waiting (a
    // FIFO there answers at once; the caller refuses what is not a regular
    // file). An existing file that is not a regular file is never emptied.
    int fd = open_at_once(path.c_str(), flags | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (fd >= 0) {
        note_created(path);
        return fd;
    }
    if (errno != EEXIST) return -1;
    fd = open_at_once(path.c_str(), flags | O_NOFOLLOW);
    if (fd < 0) return -1;
    struct stat st {};
    if (truncate && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

// Fixed-width fields are mostly the blanks that fill them: passed over
// eight bytes at a time.
std::string_view without_trailing_blanks(std::string_view text) {
    constexpr std::uint64_t kBlanks = 0x2020202020202020ULL;
    std::size_t n = text.size();
    for (std::uint64_t w; n >= 8; n -= 8) {
        std::memcpy(&w, text.data() + n - 8, 8);
        if (w != kBlanks) break;
    }
    while (n > 0 && text[n - 1] == ' ') --n;
    return text.substr(0, n);
}

FileStatus status_from_errno(int err, FileStatus missing) {
    note_failure(err);
    switch (err) {
    case ENOENT: return missing;
    case EACCES:
    case EPERM:
    case EROFS:
    case ELOOP: return "37";  // a link where no link may be followed
    default: return "30";
    }
}

FileStatus open_failed(const std::string& path, int err, FileStatus missing) {
    // A FIFO opened for writing with no reader: refused as what it is.
    if (err != ENXIO) return status_from_errno(err, missing);
    note_not_regular(path);
    return "37";
}

FileStatus open_file(const std::string& path, OpenMode mode, Fd& out) {
    int flags = O_CLOEXEC;
    switch (mode) {
    case OpenMode::input: flags |= O_RDONLY; break;
    case OpenMode::output: flags |= O_WRONLY; break;
    case OpenMode::extend: flags |= O_WRONLY | O_APPEND | O_NOFOLLOW; break;
    default: return "37";  // no i-o on sequential text files
    }
    if (mode != OpenMode::input && refused_link(path)) return "37";
    Fd fd(mode == OpenMode::output ? open_new_or_existing(path, flags, true) : open_at_once(path.c_str(), flags));
    if (!fd) return open_failed(path, errno, mode == OpenMode::output ? FileStatus("30") : FileStatus("35"));
    if (FileStatus s = regular_only(fd, path); !s.ok()) return s;
    out = std::move(fd);
    return "00";
}

namespace {
// Writes all bytes through one system call that may write fewer (write or
// pwrite at the offset reached), retrying after an interrupted call.
template <class WriteSome>
bool write_loop(std::string_view bytes, WriteSome write_some) {
    std::uint64_t done = 0;
    while (!bytes.empty()) {
        ssize_t n = write_some(bytes, done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of nothing: the disk took no more.
            note_failure(n < 0 ? errno : ENOSPC);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        done += static_cast<std::uint64_t>(n);
    }
    return true;
}
}  // namespace

bool write_all(int fd, std::string_view bytes) {
    return write_loop(bytes, [fd](std::string_view b, std::uint64_t) { return ::write(fd, b.data(), b.size()); });
}

bool write_all_at(int fd, std::string_view bytes, std::uint64_t offset) {
    return write_loop(bytes, [fd, offset](std::string_view b, std::uint64_t done) {
        return ::pwrite(fd, b.data(), b.size(), static_cast<off_t>(offset + done));
    });
}

std::int64_t read_at(int fd, std::span<char> out, std::uint64_t offset) {
    std::size_t got = 0;
    while (got < out.size()) {
        ssize_t n = ::pread(fd, out.data() + got, out.size() - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            note_failure(errno);
            return -1;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<std::int64_t>(got);
}

namespace {
constexpr std::size_t kBufferSize = 64 * 1024;
}

FileStatus Writer::open(const std::string& path, OpenMode mode) {
    failed_ = false;
    buf_.clear();
    buf_.reserve(kBufferSize);
    return open_file(path, mode, fd_);
}

bool Writer::put(std::string_view bytes) {
    buf_.append(bytes);
    if (buf_.size() >= kBufferSize) flush();
    return !failed_;
}

void Writer::flush() {
    if (!failed_ && !write_all(fd_.get(), buf_)) failed_ = true;
    buf_.clear();
}

FileStatus Writer::close() {
    flush();
    bool closed = fd_.reset();
    return failed_ || !closed ? FileStatus("30") : FileStatus("00");
}

}  // namespace detail
}  // namespace erp::files
