// DA067R01: delete writer of the inventory book's LVFARICD rows of one
// inventory date (mode "1"; any other mode does nothing), with the filters
// of the inventory-book screens: it removes the rows of the items that the
// item-row delete DA069R01 selects, by the same selection on
// ARICD_COD_ITEM, so that the header delete that follows sees the date
// empty when both deletes took everything.
#include "pgms/common/inventory_book.hpp"
#include "routines/DEL/DA067R01.hpp"

namespace erp::pgms {
namespace {

constexpr InventoryRows kBookRows{"LVFARICD", "ARICD_EMPRESA", "ARICD_UNIDADE", "ARICD_DATA_INV", "ARICD_COD_ITEM"};

class DA067R01 : public InventoryWriter<> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "1")) return;
        f.statement([&](db::SqlBuilder& sql) { inventory_delete_text(sql, kBookRows, p, f); });
    }
};
ERP_REGISTER_PROGRAM(DA067R01, routines::DA067R01);

}  // namespace
}  // namespace erp::pgms
