// DA020N01: insert writer of a user's amounts row (GRLAUSVL) of the company
// and unit: USER-ID (text 15), code (digits 1), first and second amount
// (digits 10.2), indicator (text 1).
#include "pgms/common/user_amounts_columns.hpp"
#include "routines/INS/DA020N01.hpp"

namespace erp::pgms {
namespace {

class DA020N01 : public Writer<Tail::company_unit, 15, 1, 12, 12, 1> {
    void write(const ParamList& p, WriterFrame& f) override { f.insert("GRLAUSVL", user_amounts_columns(f, p)); }
};
ERP_REGISTER_PROGRAM(DA020N01, routines::DA020N01);

}  // namespace
}  // namespace erp::pgms
