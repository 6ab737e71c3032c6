// CBXP0021 transport-mode list: (1) list operation text 1; (2) transport
// mode text 2; (3) its text, text 20 (out); (4) entry count digits 3 (out);
// (5) list, 99 rows of 3 (out); (6) RESULT-CODE; (7) database type; (8),
// (9) the handles. The modes come from their register (GRLACTRN); the
// operations are those of every list filler (register_list.hpp). An unknown
// mode ("C") or an empty register: message 3 "Registro não cadastrado".
#include "messages/record_not_found.hpp"
#include "outside/register_list.hpp"
#include "routines/CBX/CBXP0021.hpp"

namespace erp::outside {

namespace cbxp0021_local {
namespace {
constexpr std::size_t kDetails[] = {20};
constexpr std::size_t kRows = 99;
}  // namespace

class CBXP0021 : public RegisterList {
public:
    CBXP0021() : RegisterList(kDetails, kRows, messages::kRecordNotFound) {}
    std::span<const std::size_t> parameters() const override {
        return Params<1, 2, 20, 3, kRows * 3, 5, 15, 4, 4>::list();
    }

private:
    void list_statement(db::SqlBuilder& sql) const override {
        sql << "SELECT ACTRN_CODIGO,ACTRN_ABREVIADA FROM GRLACTRN ORDER BY ACTRN_CODIGO";
    }
    void entry_statement(db::SqlBuilder& sql, const ArgView& code) const override {
        sql << "SELECT ACTRN_ABREVIADA FROM GRLACTRN WHERE ACTRN_CODIGO = ";
        sql.text(code.str());
    }
};
ERP_REGISTER_PROGRAM(CBXP0021, routines::CBXP0021);

}  // namespace cbxp0021_local
}  // namespace erp::outside
