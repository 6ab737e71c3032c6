// DA069R01: deletes the item rows of one inventory date from LVFARITE
// (mode "1"; any other mode does nothing): all of them, or those of the
// items that the active filters select.
#include "pgms/common/inventory_book.hpp"
#include "routines/DEL/DA069R01.hpp"

namespace erp::pgms {
namespace {

class DA069R01 : public InventoryWriter<> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "1")) return;
        f.statement([&](db::SqlBuilder& sql) { inventory_delete_text(sql, kInventoryItems, p, f); });
    }
};
ERP_REGISTER_PROGRAM(DA069R01, routines::DA069R01);

}  // namespace
}  // namespace erp::pgms
