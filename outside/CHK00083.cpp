// CHK00083: routine on goods of other parties (function code, operation, the
// movement's fields, the invoice number as text and line, a result code digits
// 5).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00083.hpp"

namespace erp::pgms {
namespace {

class CHK00083
    : public Writer<Tail::company_unit,
                    1, 1, 1, 5, 10, 2, 16, 55, 4, 1, 11, 11, 8, 8, 8, 12, 12, 10, 2, 10, 3, 11, 12,
                    5> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(CHK00083, routines::CHK00083);

}  // namespace
}  // namespace erp::pgms
