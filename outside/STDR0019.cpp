// STDR0019 file delete: (1) mode text 1 ("F"); (2) path text 256;
// (3) database type; (4), (5) the handles. Mode "F" deletes the file the
// path names (a path field: blank-padded or ended by a zero byte, folders
// separated by "\" or "/"); a file that is not there is no failure. Mode
// "D" deletes a work file whose path STDR0039 gave this process, and no
// other file. Returns 0, or 1 when the file exists and cannot be deleted.
// Another mode does nothing.
#include "outside/routine.hpp"
#include "routines/STDR/STDR0019.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::outside {

class STDR0019 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 256, 15, 4, 4>::list(); }
    int run(Args args) override {
        const char mode = args[0].data[0];
        if (mode != 'F' && mode != 'D') return 0;
        const std::string path = files::native_path(args[1].str());
        if (path.empty()) return 0;
        if (mode == 'D' && !files::created_by_this_process(path)) return 0;
        const files::FileStatus st = files::delete_file(path);
        return st.ok() || st == files::FileStatus("35") ? 0 : 1;
    }
};
ERP_REGISTER_PROGRAM(STDR0019, routines::STDR0019);

}  // namespace erp::outside
