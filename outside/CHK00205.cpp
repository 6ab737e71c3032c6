// CHK00205 activity of a booking: (1) code text 1 ("1"); (2) activity text
// 3; out: (3) description text 80, (4) status text 1, (5) order use text 1
// ("S" an order is required, "N" none allowed), (6) item use text 1, (7)
// short text 17, (8) costed text 1; (9) RESULT-CODE; (10) company; (11)
// unit; (12) database type; (13), (14) the handles. Reads the activity of
// the company and unit (GRLAATIV); 55 "Código ou Tabela de Atividade não
// cadastrada" when there is none. Another code does nothing.
#include "outside/production_reads.hpp"
#include "routines/CHK/CHK00205.hpp"

namespace erp::outside {
namespace {

class CHK00205 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 3, 80, 1, 1, 1, 17, 1, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        if (a[0].data[0] != '1') return 0;
        Text<80> description;
        Text<1> status, order, item, costed;
        Text<17> text;
        db::SqlBuilder sql;
        sql << "SELECT AATIV_DESCRICAO, AATIV_STATUS, AATIV_OP, AATIV_ITEM, AATIV_ABREVIADA, AATIV_CONTAB FROM "
               "GRLAATIV WHERE AATIV_EMPRESA = ";
        sql.text(a[9].str()) << " AND AATIV_UNIDADE = ";
        sql.text(a[10].str()) << " AND AATIV_CODIGO = ";
        sql.text(a[1].str());
        if (blank(a[1])) return set_result(a[8], 55), 0;
        if (read_into(context(a[11], a[12], a[13]), sql,
                      {db::text(description), db::text(status), db::text(order), db::text(item), db::text(text),
                       db::text(costed)},
                      a[8], 55)) {
            put(a[2], description.view());
            put(a[3], status.view());
            put(a[4], order.view());
            put(a[5], item.view());
            put(a[6], text.view());
            put(a[7], costed.view());
        }
        return 0;
    }
};

}  // namespace
ERP_REGISTER_PROGRAM(CHK00205, routines::CHK00205);
}  // namespace erp::outside
