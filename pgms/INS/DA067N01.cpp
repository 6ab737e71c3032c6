// DA067N01: insert writer of an inventory-book own-item row (LVFARICD): (1)
// item text 16; (2) inventory date (DDMMYYYY); (3)-(14) the stock quantity
// and its three currency values, the quantity and values of receipts in
// transit, the quantity and values of work in process (quantities 9(8)V9(3),
// values 9(10)V9(2)); then company, unit, database type and the two handles.
#include "pgms/common/inventory_book_columns.hpp"
#include "routines/INS/DA067N01.hpp"

namespace erp::pgms {
namespace {

class DA067N01 : public Writer<Tail::company_unit, 16, 8, 11, 12, 12, 12, 11, 12, 12, 12, 11, 12, 12, 12> {
    void write(const ParamList& p, WriterFrame& f) override {
        f.insert("LVFARICD", join(own_row_key(p, f, 1, 2), own_row_amount_columns(p, 3)));
    }
};
ERP_REGISTER_PROGRAM(DA067N01, routines::DA067N01);

}  // namespace
}  // namespace erp::pgms
