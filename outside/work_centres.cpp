// The work centres of this installation:
//
//   CHK00145  work centre: (1) code text 1 ("1"); (2) work centre text 15;
//             out: (3) text 80 (left), (4) description text 20; (5)
//             RESULT-CODE; the routine tail. Reads the work centre of the
//             company and unit (CPRACTRB); 186 "Código ou Tabela de Centro de Trabalho não
//             Cadastrada" when there is none. Another code does nothing.
// The writers of a work centre's resources are DA004N01 (pgms/INS) and
// DA004R01 (pgms/DEL).
#include "messages/0100.hpp"
#include "outside/production_reads.hpp"
#include "routines/CHK/CHK00145.hpp"

namespace erp::outside {
namespace {

class CHK00145 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 15, 80, 20, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        if (a[0].data[0] != '1') return 0;
        if (blank(a[1])) return set_result(a[4], messages::kWorkCentreNotFound), 0;
        Text<20> description;
        db::SqlBuilder sql;
        sql << "SELECT ACTRB_DESCRICAO FROM CPRACTRB WHERE ACTRB_EMPRESA = ";
        sql.text(a[5].str()) << " AND ACTRB_UNIDADE = ";
        sql.text(a[6].str()) << " AND ACTRB_CENTRO_TRAB = ";
        sql.text(a[1].str());
        if (read_into(context(a[7], a[8], a[9]), sql, {db::text(description)}, a[4], messages::kWorkCentreNotFound))
            put(a[3], description.view());
        return 0;
    }
};

}  // namespace
ERP_REGISTER_PROGRAM(CHK00145, routines::CHK00145);
}  // namespace erp::outside

