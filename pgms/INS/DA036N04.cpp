// DA036N04: insert writer of an invoice line's observations copied from its
// sales order (invoice type, number, line, order, order line).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/INS/DA036N04.hpp"

namespace erp::pgms {
namespace {

class DA036N04 : public Writer<Tail::company_unit, 1, 10, 2, 10, 2> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA036N04, routines::DA036N04);

}  // namespace
}  // namespace erp::pgms
