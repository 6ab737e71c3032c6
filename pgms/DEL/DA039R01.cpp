// DA039R01: delete writer of invoice references, VNDANFRF (mode,
// invoice type, invoice number, reference type, reference number).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA039R01.hpp"

namespace erp::pgms {
namespace {

class DA039R01 : public Writer<Tail::company_unit, 1, 1, 10, 1, 10> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA039R01, routines::DA039R01);

}  // namespace
}  // namespace erp::pgms
