// DA027C07: update writer of an invoice header after a linked entry invoice
// was built (invoice type, number).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"

namespace erp::pgms {
namespace {

class DA027C07 : public Writer<Tail::company_unit, 1, 10> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA027C07, "PGMS\\UPD\\DA027C07.DLL");

}  // namespace
}  // namespace erp::pgms
