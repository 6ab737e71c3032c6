// DA027C07: update writer of an invoice header (invoice type, number), after
// the generator stored its lines or a linked entry invoice was built. The
// header's totals and counters this system reads are written by the header
// insert and the line writers, so the stand-in takes its arguments and
// changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA027C07.hpp"

namespace erp::pgms {
namespace {

class DA027C07 : public Writer<Tail::company_unit, 1, 10> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA027C07, routines::DA027C07);

}  // namespace
}  // namespace erp::pgms
