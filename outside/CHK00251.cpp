// CHK00251 sub-centre: (1) code text 1 ("S" a sub-centre newly typed, "1"
// the one stored; both read it); (2) sub-centre text 15; out: (3) text 80
// (left), (4) abbreviation text 20; (5) text 1 and (6) text 2 (left); (7)
// RESULT-CODE; (8) company; (9) unit; (10) database type; (11), (12) the
// handles. Reads the sub-centre of the company and unit (CPRASUBC); 76
// "Código ou Tabela de Subcentro de Trabalho não cadastrada" when there is
// none. Another code does nothing.
#include "outside/production_reads.hpp"
#include "routines/CHK/CHK00251.hpp"

namespace erp::outside {
namespace {

class CHK00251 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 15, 80, 20, 1, 2, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        if (a[0].data[0] != 'S' && a[0].data[0] != '1') return 0;
        Text<20> abbreviation;
        db::SqlBuilder sql;
        sql << "SELECT ASUBC_ABREVIADA FROM CPRASUBC WHERE ASUBC_EMPRESA = ";
        sql.text(a[7].str()) << " AND ASUBC_UNIDADE = ";
        sql.text(a[8].str()) << " AND ASUBC_SUBCENTRO = ";
        sql.text(a[1].str());
        if (blank(a[1])) return set_result(a[6], 76), 0;
        if (read_into(context(a[9], a[10], a[11]), sql, {db::text(abbreviation)}, a[6], 76))
            put(a[3], abbreviation.view());
        return 0;
    }
};

}  // namespace
ERP_REGISTER_PROGRAM(CHK00251, routines::CHK00251);
}  // namespace erp::outside
