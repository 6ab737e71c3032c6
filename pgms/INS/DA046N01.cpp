// DA046N01: insert writer of the returns-by-lot rows of a receiving-note item
// (note, note line, invoice type, number, invoice line).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/INS/DA046N01.hpp"

namespace erp::pgms {
namespace {

class DA046N01 : public Writer<Tail::company_unit, 10, 3, 1, 10, 2> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA046N01, routines::DA046N01);

}  // namespace
}  // namespace erp::pgms
