// CHK00259 resource of a booking: (1) code text 1 ("1"); (2) resource text
// 15; out: (3) description text 80, (4) abbreviation text 20, (5) status
// text 1; (6) RESULT-CODE; (7) company; (8) unit; (9) database type; (10),
// (11) the handles. "1" reads the machine of the company and unit
// (GRLAMAQN); 159 "Recurso não cadastrado em tabela" when there is none.
// Another code does nothing.
#include "outside/production_reads.hpp"
#include "routines/CHK/CHK00259.hpp"

namespace erp::outside {
namespace {

class CHK00259 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 15, 80, 20, 1, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        if (a[0].data[0] != '1') return 0;
        Text<80> description;
        Text<20> abbreviation;
        Text<1> status;
        db::SqlBuilder sql;
        sql << "SELECT DESC_RECURSO, ABREV_RECURSO, STATUS_RECURSO FROM GRLAMAQN WHERE EMPRESA = ";
        sql.text(a[6].str()) << " AND UNIDADE = ";
        sql.text(a[7].str()) << " AND RECURSO = ";
        sql.text(a[1].str());
        if (blank(a[1])) return set_result(a[5], 159), 0;
        if (read_into(context(a[8], a[9], a[10]), sql,
                      {db::text(description), db::text(abbreviation), db::text(status)}, a[5], 159)) {
            put(a[2], description.view());
            put(a[3], abbreviation.view());
            put(a[4], status.view());
        }
        return 0;
    }
};

}  // namespace
ERP_REGISTER_PROGRAM(CHK00259, routines::CHK00259);
}  // namespace erp::outside
