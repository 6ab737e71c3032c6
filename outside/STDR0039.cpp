// STDR0039 temporary file name: (1) kind text 1; (2) caller id text 8;
// (3) base name text 8; (4) path text 256, out; (5) database type;
// (6), (7) the handles. No result code.
// Temporary files live in one folder: $ERP_TEMP_DIR, else "erp" in the
// system's temporary folder, created for the user alone when missing.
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

#include <cstdlib>
#include <filesystem>
#include <string>

#include "outside/routine.hpp"
#include "runtime/files/file_status.hpp"

namespace erp::outside {

namespace {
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
        const std::filesystem::path dir =
            env && *env ? std::filesystem::path(env) : std::filesystem::temp_directory_path(ec) / "erp";
        if (ec) return 1;
        if (!std::filesystem::exists(dir) && mkdir(dir.c_str(), 0700) != 0) return 1;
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
ERP_REGISTER_PROGRAM(STDR0039, "PGMS\\STDR0039.DLL");

}  // namespace erp::outside
