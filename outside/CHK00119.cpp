// CHK00119: purchasing routine called before an instalment is deleted
// (function code, order type, order number, order line, instalment).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"

namespace erp::pgms {
namespace {

class CHK00119 : public Writer<Tail::company_unit, 1, 1, 10, 2, 2> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(CHK00119, "PGMS\\CHK\\CHK00119.DLL");

}  // namespace
}  // namespace erp::pgms
