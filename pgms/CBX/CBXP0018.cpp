// CBXP0018 references of an item (ENGAITRF) for the purchase-order lines:
// operation, the item (text 16), the reference (text 2), the entry count
// (digits 2), the list (20 rows of 3), RESULT-CODE, then company, unit,
// database type and the two handles. "R" reads the item's references again;
// an item without references answers "00000" with an empty list.
#include "pgms/CBX/table_filler.hpp"
#include "runtime/call/program.hpp"

namespace erp::pgms {
namespace {

class CBXP0018 : public TableFiller {
public:
    CBXP0018() : TableFiller(FillerShape{2, {}, 20, 20, 0, 1}) {}
    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 2, 2, 60, 5, 2, 8, 15, 4, 4>::list();
    }

private:
    void statement(db::SqlBuilder& sql, Args args) const override {
        sql << "SELECT AITRF_REFERENCIA FROM ENGAITRF WHERE AITRF_COD_ITEM = ";
        sql.text(args[1].str()) << " ORDER BY AITRF_REFERENCIA";
    }
};
ERP_REGISTER_PROGRAM(CBXP0018, "PGMS\\CBX\\CBXP0018.DLL");

}  // namespace
}  // namespace erp::pgms
