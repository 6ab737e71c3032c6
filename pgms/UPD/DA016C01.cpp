// DA016C01: update writer of an item's accounting accounts under one fiscal
// code (VNDAITCE): the same parameters as the insert writer DA016N01; the
// row of the company, unit, item and fiscal code takes the ten accounts and
// the date.
#include "pgms/common/item_fiscal_accounts.hpp"
#include "routines/UPD/DA016C01.hpp"

namespace erp::pgms {
namespace {

class DA016C01 : public Writer<Tail::company_unit, 16, 4, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 8> {
    void write(const ParamList& p, WriterFrame& f) override {
        const auto cols = item_fiscal_account_columns(f, p);
        f.update("VNDAITCE", Columns(cols).subspan(4), Columns(cols).first(4));
    }
};
ERP_REGISTER_PROGRAM(DA016C01, routines::DA016C01);

}  // namespace
}  // namespace erp::pgms
