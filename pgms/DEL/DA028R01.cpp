// DA028R01: delete writer of the import-content record of an invoice line
// (mode, invoice type, number, line).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA028R01.hpp"

namespace erp::pgms {
namespace {

class DA028R01 : public Writer<Tail::company_unit, 1, 1, 10, 2> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA028R01, routines::DA028R01);

}  // namespace
}  // namespace erp::pgms
