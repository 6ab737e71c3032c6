// STDR0037 parameter-file path: (1) operation text 1 ("N"); (2) path text
// 100, out; (3) database type; (4), (5) the handles.
//
// "N" creates a new empty file in the temporary folder (STDR0039) and
// returns its path. The batch programs read a run-parameter path of 48
// characters: a path longer than that is never handed out (the file is
// removed again and the path comes back blank, as it does when no file
// could be made). Another operation leaves the path as it was.
#include <filesystem>
#include <system_error>

#include "outside/routine.hpp"

namespace erp::outside {

inline constexpr std::size_t kBatchPathWidth = 48;

class STDR0037 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 100, 15, 4, 4>::list(); }

    int run(Args args) override {
        if (args[0].data[0] != 'N') return 0;
        put(args[1], "");
        Text<1> kind("N");
        Text<8> caller("STDR0037"), base("PARM");
        Text<256> path;
        call("PGMS\\STDR0039.DLL", kind, caller, base, path, args[2], args[3], args[4]);
        const std::string_view made = path.trimmed();
        if (made.empty()) return 0;
        if (made.size() > kBatchPathWidth) {
            std::error_code ec;
            std::filesystem::remove(std::string(made), ec);
            return 0;
        }
        put(args[1], made);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0037, "PGMS\\STDR0037.DLL");

}  // namespace erp::outside
