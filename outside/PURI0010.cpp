// PURI0010 stand-in: the suite's list of the purchase-order lines generated
// from requisitions, run at once by the orders-from-requisitions screen
// PURP0010. Called with the ten items of the batch list: (1) kind text 8;
// (2) output path text 256; (3) run-parameter path text 256; (4)
// RESULT-CODE; (5) USER-ID; (6) company; (7) unit; (8) database type;
// (9), (10) the handles.
//
// This installation prints no list: the run reads the 80-byte heading
// record of its run-parameter file (SUPLOCGE), deletes that file and the
// output file it was given (blanking the output path: there is no report)
// and answers "00000". A missing or short record is reported through the
// file-error routine with its status and the run still answers "00000".
#include "outside/batch_run.hpp"
#include "outside/routine.hpp"
#include "routines/PUR/PURI0010.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::outside {
namespace {

class PURI0010 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<8, 256, 256, 5, 15, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        files::LineFile file(files::native_path(args[2].str()));
        files::FileStatus st = file.open(files::OpenMode::input);
        if (st.ok()) {
            char record[80];
            st = file.read(record);
            file.close();
        }
        if (!st.ok()) {
            Text<8> name("SUPLOCGE");
            Text<2> code(st.str());
            call(routines::STDR0028, name, code, args[8], args[9]);
        }
        finish_silent_run(args);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(PURI0010, routines::PURI0010);

}  // namespace
}  // namespace erp::outside
