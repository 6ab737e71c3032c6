// DA006R01: delete writer of rows the suite keeps per purchase-order
// instalment (mode, a number, a text, order type, order number, order line,
// instalment).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA006R01.hpp"

namespace erp::pgms {
namespace {

class DA006R01 : public Writer<Tail::company_unit, 1, 10, 16, 1, 10, 2, 2> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA006R01, routines::DA006R01);

}  // namespace
}  // namespace erp::pgms
