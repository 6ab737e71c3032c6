// CHK00198 letter text: (1) code text 1 ("1": the price-collection letter);
// (2) text 4000 out, 50 lines of 80; (3) line count digits 4 out;
// (4) RESULT-CODE; then company, unit, database type and the two handles.
// Reads the company's letter text of that code from SUPACART in line
// order, blank after its last line; "00000" when it has lines, else
// message 3 "Registro não cadastrado" with a blank text and a count of 0.
#include "messages/record_not_found.hpp"
#include "outside/text_lines.hpp"
#include "routines/CHK/CHK00198.hpp"

namespace erp::outside {
namespace {

class CHK00198 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 4000, 4, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        put(a[1], "");  // the letter text is taken whole: blank past its last line
        db::SqlBuilder sql;
        sql << "SELECT ACART_TEXTO FROM SUPACART WHERE ACART_EMPRESA = ";
        sql.text(a[4].str()) << " AND ACART_CODIGO = ";
        sql.text(a[0].str()) << " ORDER BY ACART_LINHA";
        const std::size_t n = read_text_lines(context(a[6], a[7], a[8]), sql, a[1], 80, a[2]);
        set_result(a[3], n > 0 ? 0 : messages::kRecordNotFound);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00198, routines::CHK00198);

}  // namespace
}  // namespace erp::outside
