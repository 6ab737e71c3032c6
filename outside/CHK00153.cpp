// CHK00153 item description lines: (1) item text 16; (2) description
// revision text 2; (3) line count digits 3 out; (4) lines out, up to 999 of
// 55 characters; then company, unit, database type and the two handles.
// Reads the item's description lines of that revision (ENGAIDES) in order;
// none gives a count of 0.
#include "outside/text_lines.hpp"
#include "routines/CHK/CHK00153.hpp"

namespace erp::outside {
namespace {

class CHK00153 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<16, 2, 3, 999 * 55, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        db::SqlBuilder sql;
        sql << "SELECT AIDES_TEXTO FROM ENGAIDES WHERE AIDES_COD_ITEM = ";
        sql.text(a[0].str()) << " AND AIDES_REV_DESC = ";
        sql.text(a[1].str()) << " ORDER BY AIDES_SEQ";
        read_text_lines(context(a[6], a[7], a[8]), sql, a[3], 55, a[2]);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00153, routines::CHK00153);

}  // namespace
}  // namespace erp::outside
