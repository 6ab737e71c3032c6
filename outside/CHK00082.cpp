// CHK00082: works out five amounts of a receiving-note item (its cost and
// recovered taxes) from the flags of its fiscal operation code and its
// amounts (function code, nine flags, three amounts and rates kept by the
// caller, eight item amounts, the five amounts to fill, three rates and a
// base, origin code, a text 2, a result code digits 5).
// This system relies on nothing it does beyond the five amounts and the
// result code: the stand-in leaves the amounts as the caller zeroed them and
// answers "00000".
#include "outside/routine.hpp"
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00082.hpp"

namespace erp::pgms {
namespace {

class CHK00082 : public Writer<Tail::company_unit,
                               1, 1, 1, 1, 1, 1, 1, 1, 1, 1,       // 1-10 function, flags
                               12, 12, 4,                          // 11-13
                               12, 12, 12, 12, 12, 12, 12, 12,     // 14-21 item amounts
                               12, 12, 12, 12, 12,                 // 22-26 amounts to fill
                               4, 4, 12, 1, 2, 5> {                // 27-32
    void write(const ParamList& p, WriterFrame&) override { outside::set_result(p(32), 0); }
};
ERP_REGISTER_PROGRAM(CHK00082, routines::CHK00082);

}  // namespace
}  // namespace erp::pgms
