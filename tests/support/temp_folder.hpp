// A folder of its own under the temporary folder for one test, removed
// afterwards, with the few file helpers the tests use on it.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>

namespace erp::testing {

class TempFolder {
public:
    // Named by mkdtemp, so no other process, checkout or test meets it, and
    // short ("e" and six letters under the temporary folder, which the test
    // main keeps short), so the paths the tests build in it fit the
    // programs' columns whatever the machine.
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "eXXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    // The regular files directly in `sub` ("" for the folder itself), sorted.
    std::set<std::string> files(const std::string& sub = "") const {
        std::set<std::string> out;
        const std::filesystem::path dir = sub.empty() ? path_ : path_ / sub;
        if (!std::filesystem::exists(dir)) return out;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            if (e.is_regular_file()) out.insert(e.path().filename().string());
        return out;
    }

private:
    std::filesystem::path path_;
};

}  // namespace erp::testing
