// MTLP0010: where an imported XML file goes when its receiving note is
// saved. The importer leaves each accepted file in the folder "ESPERA" of
// its import folder; the saved note's file goes to the folder of the note's
// year and month beside it ("...\ESPERA\x.xml" to "...\202112\x.xml").
// Nothing else moves: a path whose last folder is not "ESPERA", or that
// climbs with "..", gives no target. A relative path is read from the
// working folder when the file is there, else from the installation's
// folder (the connection file's), so the demo's rows find their files
// wherever the system was started.
#include <cstdlib>
#include <string>
#include <string_view>

#include "pgms/MTL/MTLP0010.hpp"
#include "pgms/common/date_text.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::mtl {
namespace {

bool separator(char c) { return c == '\\' || c == '/'; }

// Whether one part of the path (between separators) is "..".
bool climbs(std::string_view path) {
    std::size_t from = 0;
    while (from <= path.size()) {
        std::size_t to = from;
        while (to < path.size() && !separator(path[to])) ++to;
        if (path.substr(from, to - from) == "..") return true;
        from = to + 1;
    }
    return false;
}

// The path as the row holds it, without its padding.
std::string_view used_part(std::string_view stored) {
    stored = stored.substr(0, stored.find('\0'));
    const std::size_t used = stored.find_last_not_of(' ');
    return stored.substr(0, used == std::string_view::npos ? 0 : used + 1);
}

}  // namespace

std::string stored_path_base(std::string_view stored) {
    stored = used_part(stored);
    const bool absolute = !stored.empty() && (separator(stored[0]) || (stored.size() > 1 && stored[1] == ':'));
    if (stored.empty() || absolute || files::regular_file_size(files::native_path(stored)).has_value()) return {};
    const char* connection = std::getenv("ERP_CONNECTION_FILE");
    if (!connection) return {};
    const std::string file(connection);
    const std::size_t last = file.find_last_of('/');
    return last == std::string::npos ? std::string() : file.substr(0, last + 1);
}

MonthFolderMove month_folder_move(std::string_view stored, std::string_view note_date, std::string_view base) {
    MonthFolderMove move;
    stored = used_part(stored);
    if (stored.empty() || note_date.size() != 8 || climbs(stored)) return move;
    if (note_date.find_first_not_of("0123456789") != std::string_view::npos) return move;
    // The file's name after the last separator, its folder before it.
    std::size_t last = stored.size();
    while (last > 0 && !separator(stored[last - 1])) --last;
    if (last == 0 || last == stored.size()) return move;
    const std::string_view name = stored.substr(last);
    const std::string_view folder = stored.substr(0, last - 1);
    std::size_t start = folder.size();
    while (start > 0 && !separator(folder[start - 1])) --start;
    if (folder.substr(start) != "ESPERA" || start == 0) return move;
    const char sep = folder[start - 1];
    const std::string month = std::string(pgms::dmy_year(note_date)) + std::string(pgms::dmy_month(note_date));
    move.folder = std::string(folder.substr(0, start)) + month;
    move.target = move.folder + sep + std::string(name);
    move.at_source = std::string(base) + std::string(stored);
    move.at_folder = std::string(base) + move.folder;
    move.at_target = std::string(base) + move.target;
    move.native_source = files::native_path(move.at_source);
    move.native_folder = files::native_path(move.at_folder);
    move.native_target = files::native_path(move.at_target);
    return move;
}

}  // namespace erp::mtl
