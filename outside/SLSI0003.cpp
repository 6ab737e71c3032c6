// SLSI0003 stand-in: the suite's contact-letter run, submitted by the request
// screen SLSP0003. Called with the ten items of the batch list: (1) kind
// text 8; (2) output path text 256; (3) run-parameter path text 256;
// (4) RESULT-CODE; (5) USER-ID; (6) company; (7) unit; (8) database type;
// (9), (10) the handles.
//
// This installation prints no letters: the run reads the 179-byte request
// record of its run-parameter file (VNDLEMCP), deletes that file and the
// output file it was given (blanking the output path: there is no report)
// and answers "00000", so that a submitted request completes. A missing or
// short record is reported through the file-error routine with its status
// and the run still answers "00000".
#include "outside/batch_run.hpp"
#include "outside/routine.hpp"
#include "routines/SLS/SLSI0003.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/files/relative_file.hpp"

namespace erp::outside {
namespace slsi0003_local {
namespace {

constexpr std::size_t kRecordSize = 179;

class SLSI0003 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<8, 256, 256, 5, 15, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        char record[kRecordSize];
        files::RelativeFile file(files::native_path(args[2].str()), kRecordSize);
        files::FileStatus st = file.open(files::OpenMode::input);
        if (st.ok()) {
            st = file.read(1, record);
            file.close();
        }
        if (!st.ok()) {
            Text<8> name("VNDLEMCP");
            Text<2> code(st.str());
            call(routines::STDR0028, name, code, args[8], args[9]);
        }
        finish_silent_run(args);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(SLSI0003, routines::SLSI0003);

}  // namespace
}  // namespace slsi0003_local
}  // namespace erp::outside
