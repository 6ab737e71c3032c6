// CHK00215: order link of an output invoice line (invoice type text 1,
// invoice number digits 10, line digits 2, the line's order-link number
// digits 10 and sequence digits 2, out); no result code.
// This installation keeps no order links: the stand-in takes its arguments
// and leaves the two outputs as the caller set them (the invoice lines
// reader sets them to zeros before the call).
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00215.hpp"

namespace erp::pgms {
namespace {

class CHK00215 : public Writer<Tail::company_unit, 1, 10, 2, 10, 2> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(CHK00215, routines::CHK00215);

}  // namespace
}  // namespace erp::pgms
