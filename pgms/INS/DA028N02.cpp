// DA028N02: insert writer of the import-content record of an invoice line
// (invoice type, number, line, product, revision, fiscal classification,
// import-content value digits 10.2, three codes).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/INS/DA028N02.hpp"

namespace erp::pgms {
namespace {

class DA028N02 : public Writer<Tail::company_unit, 1, 10, 2, 16, 2, 15, 12, 1, 3, 15> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA028N02, routines::DA028N02);

}  // namespace
}  // namespace erp::pgms
