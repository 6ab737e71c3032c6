// DA038R01: delete writer of that child table's rows of an invoice (mode,
// invoice type, number, line, item, two texts).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA038R01.hpp"

namespace erp::pgms {
namespace {

class DA038R01 : public Writer<Tail::company_unit, 1, 1, 10, 2, 16, 10, 15> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA038R01, routines::DA038R01);

}  // namespace
}  // namespace erp::pgms
