// DA027C08: update writer of the invoice header after one of its lines was
// deleted (invoice type, number).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA027C08.hpp"

namespace erp::pgms {
namespace {

class DA027C08 : public Writer<Tail::company_unit, 1, 10> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA027C08, routines::DA027C08);

}  // namespace
}  // namespace erp::pgms
