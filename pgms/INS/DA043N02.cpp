// DA043N02: copy writer of a further child table of an invoice under a new
// type (invoice type, number, new type, new number).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/INS/DA043N02.hpp"

namespace erp::pgms {
namespace {

class DA043N02 : public Writer<Tail::company_unit, 1, 10, 1, 10> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA043N02, routines::DA043N02);

}  // namespace
}  // namespace erp::pgms
