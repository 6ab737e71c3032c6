// CBXP0002: list filler of the qualification codes (GRLAQUAL, no company or
// unit), for the routing and production-order operation screens: the codes
// in code order, and for a chosen code its abbreviation. At most 90 codes
// are loaded although the list has room for 99. Empty table: message 141
// "Código ou Tabela de Qualificação Inexistente".
#include "pgms/CBX/table_filler.hpp"
#include "routines/CBX/CBXP0002.hpp"

namespace erp::pgms {
namespace cbxp0002_local {
namespace {

constexpr std::size_t kDetails[] = {20};  // abbreviation
constexpr FillerShape kShape{2, kDetails, 99, 99, 141};

// operation, code, abbreviation, count, list (99 rows of 3), RESULT-CODE,
// database type, the two handles.
class CBXP0002 : public TableFiller {
public:
    CBXP0002() : TableFiller(kShape) {}
    std::span<const std::size_t> parameters() const override {
        return Params<1, 2, 20, 2, 99 * 3, 5, 15, 4, 4>::list();
    }

private:
    void statement(db::SqlBuilder& sql, Args) const override {
        sql << "SELECT AQUAL_CODIGO,AQUAL_ABREVIADA FROM GRLAQUAL ORDER BY AQUAL_CODIGO";
    }
};
ERP_REGISTER_PROGRAM(CBXP0002, routines::CBXP0002);

}  // namespace
}  // namespace cbxp0002_local
}  // namespace erp::pgms
