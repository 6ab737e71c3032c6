// DA078N01: insert writer of the tax-situation codes of a fiscal
// classification and fiscal code (GRLATCST); parameters in
// tax_situation_columns.hpp.
#include "pgms/common/tax_situation_columns.hpp"
#include "routines/INS/DA078N01.hpp"

namespace erp::pgms {
namespace {

class DA078N01 : public Writer<Tail::company_unit, 15, 4, 7, 5, 2, 2, 2, 2, 3, 3, 8, 2, 9, 10, 1, 3> {
    void write(const ParamList& p, WriterFrame& f) override { f.insert("GRLATCST", tax_situation_columns(f, p)); }
};
ERP_REGISTER_PROGRAM(DA078N01, routines::DA078N01);

}  // namespace
}  // namespace erp::pgms
