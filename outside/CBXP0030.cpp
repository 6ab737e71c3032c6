// CBXP0030 ICMS taxation-code list: (1) list operation text 1; (2) taxation
// code text 2; (3) its description text 80 (out); (4) its short text, text
// 20 (out); (5) entry count digits 2 (out); (6) list, 50 rows of 3 (out);
// (7) RESULT-CODE; (8) database type; (9), (10) the handles. The codes come
// from their register (GRLATICM); the operations are those of every list
// filler (register_list.hpp). An unknown code ("C") or an empty register:
// message 1029 "Código ou Tabela de Tributação de ICMS não Cadastrado".
#include "messages/1000.hpp"
#include "outside/register_list.hpp"
#include "routines/CBX/CBXP0030.hpp"

namespace erp::outside {

namespace cbxp0030_local {
namespace {
constexpr std::size_t kDetails[] = {80, 20};  // description, short text
constexpr std::size_t kRows = 50;
}  // namespace

class CBXP0030 : public RegisterList {
public:
    CBXP0030() : RegisterList(kDetails, kRows, messages::kIcmsTaxationNotFound) {}
    std::span<const std::size_t> parameters() const override {
        return Params<1, 2, 80, 20, 2, kRows * 3, 5, 15, 4, 4>::list();
    }

private:
    void list_statement(db::SqlBuilder& sql) const override {
        sql << "SELECT ATICM_CODIGO,ATICM_DESCRICAO,ATICM_ABREVIADA FROM GRLATICM ORDER BY ATICM_CODIGO";
    }
    void entry_statement(db::SqlBuilder& sql, const ArgView& code) const override {
        sql << "SELECT ATICM_DESCRICAO,ATICM_ABREVIADA FROM GRLATICM WHERE ATICM_CODIGO = ";
        sql.text(code.str());
    }
};
ERP_REGISTER_PROGRAM(CBXP0030, routines::CBXP0030);

}  // namespace cbxp0030_local
}  // namespace erp::outside
