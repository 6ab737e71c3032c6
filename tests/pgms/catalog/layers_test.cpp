// The layers as the includes keep them. The stand-ins of outside/ stand on
// the run time, the routine catalogue and the programs' frames (pgms/common,
// pgms/frame, pgms/shared, and the list-window frame of pgms/LKP for the
// stand-in pick lists), never on a program folder's own code; nothing under
// pgms/ includes outside/. The frames' headers, which most programs read,
// include neither the routine catalogue nor a program folder's header, so
// that a new routine path or a change to one program rebuilds only the
// files that use it. A fault names the file and the include.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tests/pgms/catalog/source_tree.hpp"

namespace layers_test {

namespace layers_test_local {
namespace {

namespace fs = std::filesystem;

// What a file of outside/ may include from pgms/.
constexpr std::string_view kFrameFolders[] = {"pgms/common/", "pgms/frame/", "pgms/shared/"};
constexpr std::string_view kFrameHeaders[] = {"pgms/LKP/list_frame.hpp", "pgms/LKP/list_window.hpp"};

// Files of outside/ that carry the programs' behaviour and are still to move
// into their program folders, exempt until they move: none now. An entry
// whose file has left outside/ is a fault, so that such a list only shrinks.
constexpr std::span<const std::string_view> kStillToMove{};

bool starts_with_any(std::string_view s, std::span<const std::string_view> heads) {
    return std::any_of(heads.begin(), heads.end(), [&](std::string_view h) { return s.starts_with(h); });
}

bool outside_may_include(std::string_view include) {
    if (!include.starts_with("pgms/")) return true;
    return starts_with_any(include, kFrameFolders) ||
           std::find(std::begin(kFrameHeaders), std::end(kFrameHeaders), include) != std::end(kFrameHeaders);
}

// The quoted includes of a source file, in order.
std::vector<std::string> includes_of(const fs::path& file) {
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::string_view l(line);
        l.remove_prefix(std::min(l.find_first_not_of(" \t"), l.size()));
        if (!l.starts_with("#include \"")) continue;
        l.remove_prefix(10);
        found.emplace_back(l.substr(0, l.find('"')));
    }
    return found;
}

using catalog_tests::sources_under;

// Every include across the line under `root`, as "file: include", and every
// entry of `still_to_move` that no longer names a file of outside/.
std::vector<std::string> layer_faults(const fs::path& root, std::span<const std::string_view> still_to_move) {
    std::vector<std::string> faults;
    for (const fs::path& f : sources_under(root, "outside")) {
        const std::string rel = f.lexically_relative(root).generic_string();
        if (std::find(still_to_move.begin(), still_to_move.end(), rel) != still_to_move.end()) continue;
        for (const std::string& inc : includes_of(f))
            if (!outside_may_include(inc))
                faults.push_back(rel + ": includes \"" + inc + "\", a program folder's own header");
    }
    for (const fs::path& f : sources_under(root, "pgms"))
        for (const std::string& inc : includes_of(f))
            if (inc.starts_with("outside/"))
                faults.push_back(f.lexically_relative(root).generic_string() + ": includes \"" + inc +
                                 "\" of the stand-ins");
    for (std::string_view left : still_to_move)
        if (!fs::exists(root / left))
            faults.push_back(std::string(left) + ": no longer in outside/, take it off the list of files to move");
    return faults;
}

// A program's own file: named by its id, four capitals and four digits
// ("LKPW0001.hpp", "STDR0038.hpp").
bool program_named(std::string_view name) {
    if (name.size() < 8) return false;
    for (std::size_t i = 0; i < 8; ++i) {
        const char c = name[i];
        if (i < 4 ? !(c >= 'A' && c <= 'Z') : !(c >= '0' && c <= '9')) return false;
    }
    return true;
}

// A header of the frames, by its path from the source tree: one under
// pgms/common, pgms/frame or pgms/shared, or in pgms/LKP without a program's
// name (the reader, list and window frames the lookup programs share).
bool is_frame_header(std::string_view rel) {
    if (!rel.ends_with(".hpp")) return false;
    for (std::string_view dir : kFrameFolders)
        if (rel.starts_with(dir)) return true;
    constexpr std::string_view lkp = "pgms/LKP/";
    if (!rel.starts_with(lkp) || rel.find('/', lkp.size()) != std::string_view::npos) return false;
    return !program_named(rel.substr(lkp.size()));
}

// Every include of a frame header under `root` that names the routine
// catalogue or a program folder's header, as "file: include".
std::vector<std::string> frame_header_faults(const fs::path& root) {
    std::vector<std::string> faults;
    for (const fs::path& f : sources_under(root, "pgms")) {
        const std::string rel = f.lexically_relative(root).generic_string();
        if (!is_frame_header(rel)) continue;
        for (const std::string& inc : includes_of(f)) {
            if (inc.starts_with("routines/"))
                faults.push_back(rel + ": includes \"" + inc + "\" of the routine catalogue");
            else if (inc.starts_with("pgms/") && !is_frame_header(inc))
                faults.push_back(rel + ": includes \"" + inc + "\", a program folder's own header");
        }
    }
    return faults;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

// One file of a rule's test tree: its one include and whether the rule
// takes that include for a fault.
struct Probe {
    const char* file;
    const char* include;
    bool fault;
};

// A small tree of probe files in a folder of its own, removed at the end.
class ProbeTree {
public:
    ProbeTree(const std::string& name, std::span<const Probe> probes)
        : root_(fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        for (const Probe& p : probes) {
            fs::create_directories((root_ / p.file).parent_path());
            std::ofstream(root_ / p.file) << "// probe\n#include <string>\n  #include \"" << p.include << "\"\n";
            if (p.fault) faulty_.push_back(p.file);
        }
    }
    ~ProbeTree() { fs::remove_all(root_); }
    ProbeTree(const ProbeTree&) = delete;
    ProbeTree& operator=(const ProbeTree&) = delete;

    const fs::path& root() const { return root_; }
    // The probes whose include is a fault.
    const std::vector<std::string>& faulty() const { return faulty_; }

private:
    fs::path root_;
    std::vector<std::string> faulty_;
};

// The files a list of faults names ("file: ..."), sorted.
std::vector<std::string> files_named(const std::vector<std::string>& faults) {
    std::vector<std::string> named;
    for (const std::string& f : faults) named.push_back(f.substr(0, f.find(':')));
    std::sort(named.begin(), named.end());
    return named;
}

std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST(Layers, NoIncludeCrossesTheLineBetweenProgramsAndStandIns) {
    const char* src = std::getenv("ERP_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    const std::vector<std::string> faults = layer_faults(src, kStillToMove);
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST(Layers, FrameHeadersIncludeNoCatalogueAndNoProgramFolder) {
    const char* src = std::getenv("ERP_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    const std::vector<std::string> faults = frame_header_faults(src);
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

// The frame-header rule on a small tree of its own.
TEST(Layers, TheFrameHeaderRuleNamesEachHeaderAndInclude) {
    const Probe probes[] = {
        {"pgms/frame/catalogue.hpp", "routines/CHK/CHK00250.hpp", true},
        {"pgms/common/program.hpp", "pgms/STDR/STDR0038.hpp", true},
        {"pgms/shared/paths.hpp", "routines/STDR/STDR0033.hpp", true},
        {"pgms/LKP/list_paths.hpp", "routines/LKP/LKPW0002.hpp", true},
        {"pgms/LKP/window_part.hpp", "pgms/LKP/LKPW0001.hpp", true},
        {"pgms/common/sub/deeper.hpp", "routines/CHK/CHK00250.hpp", true},
        {"pgms/common/frames_ok.hpp", "pgms/frame/screen_frame.hpp", false},
        {"pgms/LKP/reader_ok.hpp", "pgms/LKP/window_frame.hpp", false},
        {"pgms/common/runtime_ok.hpp", "runtime/db/runner.hpp", false},
        {"pgms/frame/source_ok.cpp", "routines/STDR/STDR0033.hpp", false},
        {"pgms/LKP/LKPW0002.hpp", "routines/LKP/LKPW0002.hpp", false},
        {"pgms/SLS/program_ok.hpp", "routines/SLS/SLSV0005.hpp", false},
    };
    const ProbeTree tree("erp_frame_headers", probes);
    EXPECT_EQ(files_named(frame_header_faults(tree.root())), sorted(tree.faulty()));
}

// The rule itself, on a small tree of its own: each file with one include,
// and whether that include is a fault.
TEST(Layers, TheRuleNamesEachFileAndIncludeThatCrossesTheLine) {
    const Probe probes[] = {
        {"outside/writer_ok.cpp", "pgms/common/writer.hpp", false},
        {"outside/frame_ok.hpp", "pgms/frame/screen_frame.hpp", false},
        {"outside/shared_ok.cpp", "pgms/shared/password.hpp", false},
        {"outside/list_ok.cpp", "pgms/LKP/list_frame.hpp", false},
        {"outside/runtime_ok.cpp", "runtime/db/sql.hpp", false},
        {"outside/sub/area.cpp", "pgms/SCH/allocation_list.hpp", true},
        {"outside/reader.cpp", "pgms/LKP/reader_frame.hpp", true},
        {"outside/pending.cpp", "pgms/PUR/PURP0008.hpp", false},
        {"pgms/SCH/up.cpp", "outside/routine.hpp", true},
        {"pgms/common/down.hpp", "pgms/SLS/SLSV0008.hpp", false},
    };
    const ProbeTree tree("erp_layers", probes);
    const std::string_view pending[] = {"outside/pending.cpp", "outside/gone.cpp"};
    std::vector<std::string> expected = tree.faulty();
    expected.push_back("outside/gone.cpp");
    EXPECT_EQ(files_named(layer_faults(tree.root(), pending)), sorted(expected));
}

}  // namespace
}  // namespace layers_test_local

}  // namespace layers_test
