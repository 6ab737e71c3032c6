// DA045R01: delete writer of ADMANRFE, rows kept per receiving note
// (mode, note number, a text, a flag).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA045R01.hpp"

namespace erp::pgms {
namespace {

class DA045R01 : public Writer<Tail::company_unit, 1, 10, 11, 1> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA045R01, routines::DA045R01);

}  // namespace
}  // namespace erp::pgms
