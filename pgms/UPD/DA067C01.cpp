// DA067C01: update writer of an inventory-book own-item row (LVFARICD): the
// arguments of DA067N01 and (15) an update flag text 1 (blank: all twelve
// amounts are written); then company, unit, database type and the two
// handles. A row that is not there is a failure: the caller's write of
// that item is not stored.
#include "pgms/common/inventory_book_columns.hpp"
#include "routines/UPD/DA067C01.hpp"

namespace erp::pgms {
namespace {

class DA067C01 : public Writer<Tail::company_unit, 16, 8, 11, 12, 12, 12, 11, 12, 12, 12, 11, 12, 12, 12, 1> {
    void write(const ParamList& p, WriterFrame& f) override {
        f.update("LVFARICD", own_row_amount_columns(p, 3), own_row_key(p, f, 1, 2));
    }
};
ERP_REGISTER_PROGRAM(DA067C01, routines::DA067C01);

}  // namespace
}  // namespace erp::pgms
