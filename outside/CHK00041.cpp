// CHK00041 operation of a production order: (1) code text 1 ("3"); (2)
// order digits 10; (3) operation digits 5; (4) text 15 (left); out: (5) the
// qualification the operation asks of a resource, text 2; (6)-(10) digits
// 6.2, 6.2, 8.3, 3 (left); (10) operation description text 20; (11), (12)
// the order's second quantity twice, (13) digits 8.7, (14) digits 6.2,
// (15) digits 8, (16) digits 10 (left); (17) USER-ID text 15; (18)
// RESULT-CODE; (19) company; (20) unit; (21) database type; (22), (23) the
// handles. Reads the operation of the order of the company and unit
// (CPRAOPOP); 198 "Operação não cadastrada nesta Ordem de Produção" when
// there is none (or order or operation is not digits). Another code does
// nothing.
#include "outside/production_reads.hpp"
#include "routines/CHK/CHK00041.hpp"

namespace erp::outside {
namespace {

class CHK00041 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 5, 15, 2, 8, 8, 11, 3, 20, 11, 11, 15, 8, 8, 10, 15, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        if (a[0].data[0] != '3') return 0;
        if (!all_digits(a[1]) || !all_digits(a[2])) return set_result(a[17], 198), 0;
        Text<2> qualification;
        Text<20> description;
        db::SqlBuilder sql;
        sql << "SELECT AOPOP_QUALIFICACAO, AOPOP_DESCRICAO FROM CPRAOPOP WHERE AOPOP_EMPRESA = ";
        sql.text(a[18].str()) << " AND AOPOP_UNIDADE = ";
        sql.text(a[19].str()) << " AND AOPOP_NUM_OP = ";
        sql.digits(a[1].str()) << " AND AOPOP_OPERACAO = ";
        sql.digits(a[2].str());
        if (read_into(context(a[20], a[21], a[22]), sql, {db::text(qualification), db::text(description)}, a[17],
                      198)) {
            put(a[4], qualification.view());
            put(a[9], description.view());
        }
        return 0;
    }
};

}  // namespace
ERP_REGISTER_PROGRAM(CHK00041, routines::CHK00041);
}  // namespace erp::outside
