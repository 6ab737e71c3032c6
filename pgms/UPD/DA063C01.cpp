// DA063C01: update writer of the quantities of a sales-order instalment
// (function code, order, line, delivery, three quantities digits 8.3, two
// order flags, a code, a text).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA063C01.hpp"

namespace erp::pgms {
namespace {

class DA063C01 : public Writer<Tail::company_unit, 1, 10, 2, 3, 11, 11, 11, 1, 1, 1, 15> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA063C01, routines::DA063C01);

}  // namespace
}  // namespace erp::pgms
