// CHK00201 site header lines of the purchase-order form: (1) area text 800
// out, ten lines of 80 (the form prints the first four); (2) RESULT-CODE;
// then company, unit, database type and the two handles. The lines are the
// unit's rows of SUPAOCCB in line order; the area is blanked first. No row:
// 3 "Registro não cadastrado" and a blank area.
#include "messages/record_not_found.hpp"
#include "outside/text_lines.hpp"
#include "routines/CHK/CHK00201.hpp"

namespace erp::outside {
namespace {

class CHK00201 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<800, 5, 2, 8, 15, 4, 4>::list(); }
    int run(Args a) override {
        std::fill_n(a[0].data, a[0].size, ' ');
        db::SqlBuilder sql;
        sql << "SELECT AOCCB_TEXTO FROM SUPAOCCB WHERE AOCCB_EMPRESA = ";
        sql.text(a[2].str()) << " AND AOCCB_UNIDADE = ";
        sql.text(a[3].str()) << " ORDER BY AOCCB_LINHA";
        char count[2];
        const std::size_t n =
            read_text_lines(context(a[4], a[5], a[6]), sql, a[0], 80, ArgView{count, sizeof count});
        set_result(a[1], n > 0 ? 0 : messages::kRecordNotFound);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00201, routines::CHK00201);

}  // namespace
}  // namespace erp::outside
