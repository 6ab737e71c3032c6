// DA051R01: delete writer of rows the suite keeps per receiving-note
// reference (mode, note number, line, reference type, reference number, an
// item, a text).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"

namespace erp::pgms {
namespace {

class DA051R01 : public Writer<Tail::company_unit, 1, 10, 3, 1, 10, 2, 15> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA051R01, "PGMS\\DEL\\DA051R01.DLL");

}  // namespace
}  // namespace erp::pgms
