// CBXP0020 freight-terms list: (1) list operation text 1; (2) freight terms
// text 2; (3) their text, text 20 (out); (4) their freight class, digits 1
// (out); (5) entry count digits 3 (out); (6) list, 99 rows of 3 (out);
// (7) RESULT-CODE; (8) database type; (9), (10) the handles. The freight
// terms come from their register (GRLACFRE); the operations are those of
// every list filler (register_list.hpp). Unknown terms ("C") or an empty
// register: message 260 "Código ou Tabela de Condição de Entrega não
// cadastrada".
#include "messages/0200.hpp"
#include "outside/register_list.hpp"
#include "routines/CBX/CBXP0020.hpp"

namespace erp::outside {

namespace cbxp0020_local {
namespace {
constexpr std::size_t kDetails[] = {20, 1};  // text, freight class
constexpr std::size_t kRows = 99;
}  // namespace

class CBXP0020 : public RegisterList {
public:
    CBXP0020() : RegisterList(kDetails, kRows, messages::kDeliveryTermsNotFound) {}
    std::span<const std::size_t> parameters() const override {
        return Params<1, 2, 20, 1, 3, kRows * 3, 5, 15, 4, 4>::list();
    }

private:
    void list_statement(db::SqlBuilder& sql) const override {
        sql << "SELECT ACFRE_CODIGO,ACFRE_DESCRICAO,ACFRE_CLASSE FROM GRLACFRE ORDER BY ACFRE_CODIGO";
    }
    void entry_statement(db::SqlBuilder& sql, const ArgView& code) const override {
        sql << "SELECT ACFRE_DESCRICAO,ACFRE_CLASSE FROM GRLACFRE WHERE ACFRE_CODIGO = ";
        sql.text(code.str());
    }
};
ERP_REGISTER_PROGRAM(CBXP0020, routines::CBXP0020);

}  // namespace cbxp0020_local
}  // namespace erp::outside
