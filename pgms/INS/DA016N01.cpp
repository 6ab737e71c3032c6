// DA016N01: insert writer of an item's accounting accounts under one fiscal
// code (VNDAITCE): item code (text 16), fiscal code (text 4), the ten
// accounts (text 11 each, in the order of the table's columns), the date of
// the change (digits 8, day, month, year).
#include "pgms/common/item_fiscal_accounts.hpp"
#include "routines/INS/DA016N01.hpp"

namespace erp::pgms {
namespace {

class DA016N01 : public Writer<Tail::company_unit, 16, 4, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 8> {
    void write(const ParamList& p, WriterFrame& f) override {
        const auto cols = item_fiscal_account_columns(f, p);
        f.insert("VNDAITCE", cols);
    }
};
ERP_REGISTER_PROGRAM(DA016N01, routines::DA016N01);

}  // namespace
}  // namespace erp::pgms
