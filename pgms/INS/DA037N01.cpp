// DA037N01: copy writer of a further child table of a packing list (packing-
// list number, new packing-list number).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/INS/DA037N01.hpp"

namespace erp::pgms {
namespace {

class DA037N01 : public Writer<Tail::company_unit, 10, 10> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA037N01, routines::DA037N01);

}  // namespace
}  // namespace erp::pgms
