// DA058C01: update writer of delivery-order instalments (delivery-order keys,
// invoice type, number, line).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA058C01.hpp"

namespace erp::pgms {
namespace {

class DA058C01 : public Writer<Tail::company_unit, 10, 2, 10, 1, 10, 2> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA058C01, routines::DA058C01);

}  // namespace
}  // namespace erp::pgms
