// DA047R01: delete writer of rows the suite keeps per receiving note
// (mode, note number, a text).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"

namespace erp::pgms {
namespace {

class DA047R01 : public Writer<Tail::company_unit, 1, 10, 100> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA047R01, "PGMS\\DEL\\DA047R01.DLL");

}  // namespace
}  // namespace erp::pgms
