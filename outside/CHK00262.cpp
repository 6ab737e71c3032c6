// CHK00262 work group of a booking: (1) work group text 10; out: (2)
// description text 80, (3) abbreviation text 20; (4) RESULT-CODE; (5)
// company; (6) unit; (7) database type; (8), (9) the handles. Reads the
// group of the company and unit (GRLAGTRA); 3 "Registro não cadastrado"
// when there is none.
#include "messages/record_not_found.hpp"
#include "outside/production_reads.hpp"
#include "routines/CHK/CHK00262.hpp"

namespace erp::outside {
namespace {

class CHK00262 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<10, 80, 20, 5, 2, 8, 15, 4, 4>::list(); }
    int run(Args a) override {
        Text<80> description;
        Text<20> abbreviation;
        db::SqlBuilder sql;
        sql << "SELECT DESC_GRUPO, ABREV_GRUPO FROM GRLAGTRA WHERE EMPRESA = ";
        sql.text(a[4].str()) << " AND UNIDADE = ";
        sql.text(a[5].str()) << " AND GRUPO_TRABALHO = ";
        sql.text(a[0].str());
        if (blank(a[0])) return set_result(a[3], messages::kRecordNotFound), 0;
        if (read_into(context(a[6], a[7], a[8]), sql, {db::text(description), db::text(abbreviation)}, a[3],
                      messages::kRecordNotFound)) {
            put(a[1], description.view());
            put(a[2], abbreviation.view());
        }
        return 0;
    }
};

}  // namespace
ERP_REGISTER_PROGRAM(CHK00262, routines::CHK00262);
}  // namespace erp::outside
