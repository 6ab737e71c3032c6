// DA028N01: copy writer of a further child table of an invoice (invoice type,
// number, new number).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/INS/DA028N01.hpp"

namespace erp::pgms {
namespace {

class DA028N01 : public Writer<Tail::company_unit, 1, 10, 10> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA028N01, routines::DA028N01);

}  // namespace
}  // namespace erp::pgms
