// DA048C02: update writer of a receiving-note header with its item count
// (note, count digits 3, a flag).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA048C02.hpp"

namespace erp::pgms {
namespace {

class DA048C02 : public Writer<Tail::company_unit, 10, 3, 1> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA048C02, routines::DA048C02);

}  // namespace
}  // namespace erp::pgms
