// DA074R01: delete writer of stock movements by their origin
// document (mode, item, a code, a number, origin type, origin number, line,
// complement); its list ends with the database type and the handles.
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA074R01.hpp"

namespace erp::pgms {
namespace {

class DA074R01 : public Writer<Tail::database_only, 1, 16, 2, 6, 3, 10, 3, 2> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA074R01, routines::DA074R01);

}  // namespace
}  // namespace erp::pgms
