// DA044N02: insert writer of a receiving-note row for a referenced invoice
// (invoice type, number, note number, a text 5).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/INS/DA044N02.hpp"

namespace erp::pgms {
namespace {

class DA044N02 : public Writer<Tail::company_unit, 1, 10, 10, 5> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA044N02, routines::DA044N02);

}  // namespace
}  // namespace erp::pgms
