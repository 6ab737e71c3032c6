// DA065R01: delete writer of quality records, CGQARCRC (mode, a
// number, receiving-note number, line).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA065R01.hpp"

namespace erp::pgms {
namespace {

class DA065R01 : public Writer<Tail::company_unit, 1, 10, 10, 3> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA065R01, routines::DA065R01);

}  // namespace
}  // namespace erp::pgms
