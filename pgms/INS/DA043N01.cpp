// DA043N01: copy writer of a further child table of an invoice (invoice type,
// number, new number).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/INS/DA043N01.hpp"

namespace erp::pgms {
namespace {

class DA043N01 : public Writer<Tail::company_unit, 1, 10, 10> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA043N01, routines::DA043N01);

}  // namespace
}  // namespace erp::pgms
