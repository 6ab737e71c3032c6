// CHK00228 item quality requirements: (1) item text 16; (2) line count
// digits 3 out; (3) lines out, up to 999 of 58 characters; then database
// type and the two handles. Reads the item's requirement lines (ENGAIQUA)
// in order; none gives a count of 0.
#include "outside/text_lines.hpp"
#include "routines/CHK/CHK00228.hpp"

namespace erp::outside {
namespace {

class CHK00228 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<16, 3, 999 * 58, 15, 4, 4>::list(); }
    int run(Args a) override {
        db::SqlBuilder sql;
        sql << "SELECT AIQUA_TEXTO FROM ENGAIQUA WHERE AIQUA_COD_ITEM = ";
        sql.text(a[0].str()) << " ORDER BY AIQUA_SEQ";
        read_text_lines(context(a[3], a[4], a[5]), sql, a[2], 58, a[1]);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00228, routines::CHK00228);

}  // namespace
}  // namespace erp::outside
