// DA059R01: delete writer of rows the suite keeps per allocation of a
// production order (mode, order number, list, list line, complement, a
// second complement).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"

namespace erp::pgms {
namespace {

class DA059R01 : public Writer<Tail::company_unit, 1, 10, 1, 3, 2, 2> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA059R01, "PGMS\\DEL\\DA059R01.DLL");

}  // namespace
}  // namespace erp::pgms
