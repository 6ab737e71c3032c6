// DA075N01: insert writer of a record kept per invoice line (invoice type,
// number, line, two keys, quantity digits 8.3).
// This system relies on nothing it does beyond taking these arguments, so
// the stand-in takes them and changes nothing.
#include "pgms/common/writer.hpp"
#include "routines/INS/DA075N01.hpp"

namespace erp::pgms {
namespace {

class DA075N01 : public Writer<Tail::company_unit, 1, 10, 2, 10, 3, 11> {
    void write(const ParamList&, WriterFrame&) override {}
};
ERP_REGISTER_PROGRAM(DA075N01, routines::DA075N01);

}  // namespace
}  // namespace erp::pgms
