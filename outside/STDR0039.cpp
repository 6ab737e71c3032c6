// STDR0039 temporary file name: (1) kind text 1; (2) caller id text 8;
// (3) base name text 8; (4) path text 256, out; (5) database type;
// (6), (7) the handles. No result code.
// Temporary files, work files and the reports of a run without a print
// path live in one folder: $ERP_TEMP_DIR, else the user's own "erp" folder
// ($XDG_CACHE_HOME/erp, else ~/.cache/erp; "erp-<uid>" in the system's
// temporary folder only for a user without a home). The folder is created
// for the user alone when missing; a default folder that is a link, is
// another user's, or that others may write to is refused, so that no other
// user of the machine can read or replace the files. A chosen folder
// ($ERP_TEMP_DIR) reached through a symbolic link is refused as well (the
// cause noted for the caller): files made through the link could not be
// deleted through it.
// "N" creates a new empty file there, named after the caller and base name
// (letters and digits only; anything else is left out) and made unique, and
// returns its path. "I" does the same for an indexed work file of the run:
// the empty file holds the name for the caller, who creates the work file
// there and deletes it through STDR0019 mode "D". "T" and "H" make the new
// empty file of an e-mail body, a text (".txt") or an HTML (".html") one,
// readable by the user alone. "X" returns the folder's path. A path that does not fit
// 256 characters, or a folder that cannot be made, gives a blank path and
// return code 1.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "outside/routine.hpp"
#include "routines/STDR/STDR0039.hpp"
#include "runtime/files/file_status.hpp"

namespace erp::outside {

namespace {
// The default folder of the user's temporary files (see above).
std::filesystem::path stdr0039_user_folder(std::error_code& ec) {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && *cache == '/') return std::filesystem::path(cache) / "erp";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::filesystem::path(home) / ".cache" / "erp";
    return std::filesystem::temp_directory_path(ec) / ("erp-" + std::to_string(geteuid()));
}

// Makes the folder (its parents as the user's umask allows, itself for the
// user alone) and, for a default one, checks that it is the user's own
// private folder.
bool stdr0039_folder_ready(const std::filesystem::path& dir, bool chosen) {
    std::error_code ec;
    if (!chosen) std::filesystem::create_directories(dir.parent_path(), ec);
    if (chosen && files::refused_link(dir.string())) return false;
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (chosen) return std::filesystem::is_directory(dir, ec);
    struct stat st {};
    if (lstat(dir.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 022) == 0;
}

std::string name_part(std::string_view s) {
    std::string out;
    for (char c : trimmed(s))
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out += c;
    return out;
}
}  // namespace

class STDR0039 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 8, 8, 256, 15, 4, 4>::list(); }
    int run(Args args) override {
        const char kind = args[0].data[0];
        const ArgView& out = args[3];
        put(out, "");
        if (kind != 'N' && kind != 'I' && kind != 'X' && kind != 'T' && kind != 'H') return 0;
        std::error_code ec;
        const char* env = std::getenv("ERP_TEMP_DIR");
        const bool chosen = env && *env;
        const std::filesystem::path dir = chosen ? std::filesystem::path(env) : stdr0039_user_folder(ec);
        if (ec) return 1;
        if (!stdr0039_folder_ready(dir, chosen)) return 1;
        std::string path = dir.string();
        if (kind != 'X') {
            const std::string suffix = kind == 'T' ? ".txt" : kind == 'H' ? ".html" : "";
            std::string tmpl =
                path + "/" + name_part(args[1].str()) + name_part(args[2].str()) + "-XXXXXX" + suffix;
            const int fd = mkstemps(tmpl.data(), static_cast<int>(suffix.size()));
            if (fd < 0) return 1;
            close(fd);
            path = tmpl;
            files::note_created(path);
        }
        if (path.size() > out.size) {
            if (kind != 'X') std::filesystem::remove(path, ec);
            return 1;
        }
        put(out, path);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0039, routines::STDR0039);

}  // namespace erp::outside
