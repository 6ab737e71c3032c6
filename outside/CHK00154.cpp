// CHK00154 purchase-order text: (1) function code text 1 ("1"); (2) order
// type text 1; (3) order number digits 10; (4) order line digits 2 ("00" the
// order's own text); (5) line count digits 3 out; (6) lines out, up to 999
// of 55 characters; then company, unit, database type and the two handles.
// Reads the text lines of the order or order line (SUPAOCOB) in order; none
// (or another code, or a number not of digits) gives a count of 0.
#include "outside/text_lines.hpp"
#include "routines/CHK/CHK00154.hpp"

namespace erp::outside {
namespace {

class CHK00154 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 10, 2, 3, 999 * 55, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        std::copy_n("000", 3, a[4].data);
        const auto digits = [](std::string_view v) { return v.find_first_not_of("0123456789") == std::string_view::npos; };
        if (a[0].data[0] != '1' || !digits(a[2].str()) || !digits(a[3].str())) return 0;
        db::SqlBuilder sql;
        sql << "SELECT AOCOB_TEXTO FROM SUPAOCOB WHERE AOCOB_EMPRESA = ";
        sql.text(a[6].str()) << " AND AOCOB_UNIDADE = ";
        sql.text(a[7].str()) << " AND AOCOB_TIPO_OC = ";
        sql.text(a[1].str()) << " AND AOCOB_OC = ";
        sql.digits(a[2].str()) << " AND AOCOB_LINHA_OC = ";
        sql.digits(a[3].str()) << " ORDER BY AOCOB_SEQ";
        read_text_lines(context(a[8], a[9], a[10]), sql, a[5], 55, a[4]);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00154, routines::CHK00154);

}  // namespace
}  // namespace erp::outside
