// CHK00151 requisition text: (1) requisition number digits 10; (2) lines
// out, up to 99 of 55 characters; (3) line count digits 2 out; then
// company, unit, database type and the two handles. Reads the requisition's
// text lines (SUPARCOB) in order; none (or a number not of digits) gives a
// count of 0.
#include "outside/text_lines.hpp"
#include "routines/CHK/CHK00151.hpp"

namespace erp::outside {
namespace {

class CHK00151 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<10, 99 * 55, 2, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        std::copy_n("00", 2, a[2].data);
        if (a[0].str().find_first_not_of("0123456789") != std::string_view::npos) return 0;
        db::SqlBuilder sql;
        sql << "SELECT ARCOB_TEXTO FROM SUPARCOB WHERE ARCOB_EMPRESA = ";
        sql.text(a[3].str()) << " AND ARCOB_UNIDADE = ";
        sql.text(a[4].str()) << " AND ARCOB_RC = ";
        sql.digits(a[0].str()) << " ORDER BY ARCOB_SEQ";
        read_text_lines(context(a[5], a[6], a[7]), sql, a[1], 55, a[2]);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00151, routines::CHK00151);

}  // namespace
}  // namespace erp::outside
