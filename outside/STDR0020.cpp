// STDR0020 folder listing: (1) mode text 1; (2) folder and mask text 256;
// (3) file name text 256, out; (4) RESULT-CODE; (5) database type; (6), (7)
// the handles.
//
//   "1"  lists the folder before the last "\" or "/" of (2) (the current
//        folder when there is none) and returns the first name;
//   "2"  returns the next name of the listing the last "1" began.
//
// The names are those of the folder's regular files that match the mask
// after the last separator ("*" any run of characters, "?" one character),
// letter case ignored, so "*.XML" takes "nota.xml" as well; names only,
// without the folder, sorted by their bytes, in Latin-1 (a character that
// Latin-1 does not hold becomes "?"). "00000" with a name while names
// remain; "01603" ("Não existem arquivos para serem processados") with a
// blank name once the listing is exhausted, when the folder cannot be read,
// or for a "2" without a listing. Another mode does nothing.
#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "messages/1600.hpp"
#include "outside/routine.hpp"
#include "routines/STDR/STDR0020.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/files/file_status.hpp"

namespace erp::outside {

namespace {
}

class STDR0020 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 256, 256, 5, 15, 4, 4>::list(); }
    int run(Args args) override {
        const char mode = args[0].data[0];
        if (mode != '1' && mode != '2') return 0;
        if (mode == '1') list(files::native_path(args[1].str()));
        put(args[2], "");
        if (next_ >= names_.size()) {
            set_result(args[3], messages::kNoFilesToProcess);
            return 0;
        }
        put(args[2], names_[next_++]);
        set_result(args[3], 0);
        return 0;
    }

private:
    void list(const std::string& mask) {
        names_.clear();
        next_ = 0;
        const auto cut = mask.rfind('/');
        const std::string folder = cut == std::string::npos ? "." : mask.substr(0, cut + 1);
        const std::string pattern = cut == std::string::npos ? mask : mask.substr(cut + 1);
        std::error_code ec;
        std::filesystem::directory_iterator it(folder, ec), end;
        for (; !ec && it != end; it.increment(ec)) {
            std::error_code type_ec;
            if (!it->is_regular_file(type_ec)) continue;
            const std::string name = it->path().filename().string();
            if (fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) != 0) continue;
            names_.push_back(utf8_to_latin1(name));
        }
        std::sort(names_.begin(), names_.end());
    }

    std::vector<std::string> names_;
    std::size_t next_ = 0;
};
ERP_REGISTER_PROGRAM(STDR0020, routines::STDR0020);

}  // namespace erp::outside
