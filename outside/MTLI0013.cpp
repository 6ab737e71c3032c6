// MTLI0013 stand-in: the suite's listing of transferred stock, submitted by
// the transfer screen MTLP0013; the same stand-in answers the listings
// MTLI0012 (transfers between project codes) and MTLI0001 (reversed stock
// transactions). Called with the ten items of the batch list: (1) kind text
// 8; (2) output path text 256; (3) run-parameter path text 256; (4)
// RESULT-CODE; (5) USER-ID; (6) company; (7) unit; (8) database type; (9),
// (10) the handles.
//
// This installation prints no such listing: the run reads the 80-byte
// heading record of its run-parameter file (one line), deletes that file and the
// output file it was given (blanking the output path: there is no report)
// and answers "00000". A file that cannot be read is reported through the
// file-error routine with its status and the run still answers "00000".
#include "outside/batch_run.hpp"
#include "outside/routine.hpp"
#include "routines/MTL/MTLI0001.hpp"
#include "routines/MTL/MTLI0012.hpp"
#include "routines/MTL/MTLI0013.hpp"
#include "routines/STDR/STDR0028.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/files/line_file.hpp"

namespace erp::outside {
namespace {

constexpr std::size_t kRecordSize = 80;

class MTLI0013 : public Program {
public:
    explicit MTLI0013(const char* file) : file_(file) {}
    std::span<const std::size_t> parameters() const override {
        return Params<8, 256, 256, 5, 15, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        char record[kRecordSize];
        const files::FileStatus st = files::read_parameter_file(files::native_path(args[2].str()), record);
        if (st.is_error() || st.locked()) {
            Text<8> name(file_);
            Text<2> code(st.str());
            call(routines::STDR0028, name, code, args[8], args[9]);
        }
        finish_silent_run(args);
        return 0;
    }

private:
    const char* file_;
};

const bool listings_registered = [] {
    struct Listing {
        const char* path;
        const char* file;
    };
    for (const Listing l : {Listing{routines::MTLI0013, "ADMLTRIT"}, Listing{routines::MTLI0012, "ADMLTRCP"},
                            Listing{routines::MTLI0001, "ADMLDGTR"}})
        Registry::instance().add(l.path, [l] { return std::make_unique<MTLI0013>(l.file); });
    return true;
}();

}  // namespace
}  // namespace erp::outside
