// DA075R01: delete writer of records kept per invoice line (mode, two keys,
// invoice type, number, line).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA075R01.hpp"

namespace erp::pgms {
namespace {

class DA075R01 : public Writer<Tail::company_unit, 1, 10, 3, 1, 10, 2> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA075R01, routines::DA075R01);

}  // namespace
}  // namespace erp::pgms
