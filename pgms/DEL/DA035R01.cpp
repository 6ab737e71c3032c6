// DA035R01: delete writer of other parties' goods movements (mode, flag, party
// type and code, invoice number, line, two keys).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA035R01.hpp"

namespace erp::pgms {
namespace {

class DA035R01 : public Writer<Tail::company_unit, 1, 1, 1, 5, 10, 2, 10, 3> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA035R01, routines::DA035R01);

}  // namespace
}  // namespace erp::pgms
