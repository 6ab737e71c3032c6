// CHK00238: routine on other parties' goods documents (function code, invoice
// type, number, line, the other party's document with its quantities and
// amounts); no result code.
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00238.hpp"

namespace erp::pgms {
namespace {

class CHK00238 : public Writer<Tail::company_unit, 1, 1, 10, 2, 1, 1, 5, 10, 2, 11, 11, 12, 12> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(CHK00238, routines::CHK00238);

}  // namespace
}  // namespace erp::pgms
