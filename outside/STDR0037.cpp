// STDR0037 parameter-file path: (1) operation text 1 ("N"); (2) path text
// 100, out; (3) database type; (4), (5) the handles.
//
// "N" creates a new empty file in the temporary folder (STDR0039) and
// returns its path. The path travels in 100 characters (this field, the
// submit routine STDR0036's, the batch list's 256): a longer one is never
// handed out cut (the file is removed again, the path comes back blank, as
// it does when no file could be made, and a line on standard error says
// the temporary folder's path is too long). Another operation leaves the
// path as it was.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "outside/routine.hpp"
#include "routines/STDR/STDR0037.hpp"
#include "routines/STDR/STDR0039.hpp"

namespace erp::outside {

inline constexpr std::size_t kBatchPathWidth = 100;

class STDR0037 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 100, 15, 4, 4>::list(); }

    int run(Args args) override {
        if (args[0].data[0] != 'N') return 0;
        put(args[1], "");
        Text<1> kind("N");
        Text<8> caller("STDR0037"), base("PARM");
        Text<256> path;
        call(routines::STDR0039, kind, caller, base, path, args[2], args[3], args[4]);
        const std::string_view made = path.trimmed();
        if (made.empty()) return 0;
        if (made.size() > kBatchPathWidth) {
            std::error_code ec;
            std::filesystem::remove(std::string(made), ec);
            std::fprintf(stderr,
                         "STDR0037: o caminho da pasta temporária é longo demais (o arquivo de parâmetros teria %zu "
                         "caracteres; cabem %zu)\n",
                         made.size(), kBatchPathWidth);
            return 0;
        }
        put(args[1], made);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0037, routines::STDR0037);

}  // namespace erp::outside
