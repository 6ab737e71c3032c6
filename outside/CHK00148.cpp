// CHK00148 qualification of the register: (1) code text 1 ("1"); (2)
// qualification text 2; out: (3) description text 80, (4) abbreviation
// text 20; (5) RESULT-CODE; (6) company; (7) unit; (8) database type; (9),
// (10) the handles. "1" reads the qualification of GRLAQUAL (kept for every
// company and unit); 141 "Código ou Tabela de Qualificação Inexistente"
// when there is none. Another code does nothing.
#include "messages/0100.hpp"
#include "outside/production_reads.hpp"
#include "routines/CHK/CHK00148.hpp"

namespace erp::outside {
namespace {

class CHK00148 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 2, 80, 20, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        if (a[0].data[0] != '1') return 0;
        if (blank(a[1])) return set_result(a[4], messages::kQualificationNotFound), 0;
        Text<80> description;
        Text<20> abbreviation;
        db::SqlBuilder sql;
        sql << "SELECT AQUAL_DESCRICAO, AQUAL_ABREVIADA FROM GRLAQUAL WHERE AQUAL_CODIGO = ";
        sql.text(a[1].str());
        if (read_into(context(a[7], a[8], a[9]), sql, {db::text(description), db::text(abbreviation)}, a[4],
                      messages::kQualificationNotFound)) {
            put(a[2], description.view());
            put(a[3], abbreviation.view());
        }
        return 0;
    }
};

}  // namespace
ERP_REGISTER_PROGRAM(CHK00148, routines::CHK00148);
}  // namespace erp::outside
