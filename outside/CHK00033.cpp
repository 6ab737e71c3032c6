// CHK00033 production order of a booking: (1) code text 1 ("4" an open
// order, "6" any order); (2) order digits 10; out: (3) item text 16, (4)
// order kind text 1, (5) item revision text 2, (6) application text 15,
// (7) text 50, (8) text 10 (left), (9) lot text 15, (10), (11) digits 8 and
// (12) digits 10 (left), (13) start date digits 8 DDMMYYYY, (14) digits 10
// (left), (15) issue date, (16) closing date (zeros while open), (17)
// digits 2 (left), (18) quantity to manufacture digits 8.3, (19) quantity
// manufactured digits 8.3, (20) text 2 (left), (21) item description text
// 55, (22) text 4 and (23) text 1 (left); (24) RESULT-CODE; (25) company;
// (26) unit; (27) database type; (28), (29) the handles. Reads the order of
// the company and unit (CPRAOPSF) with its item's description (ENGAITCD);
// 195 "Ordem de Produção não cadastrada" when there is none, and for code
// "4" 231 "Ordem de Produção já Encerrada" when it is closed (its fields
// are still given); an order number that is not digits is not registered. Another code does nothing.
#include "outside/numeric_text.hpp"
#include "outside/production_reads.hpp"
#include "routines/CHK/CHK00033.hpp"

namespace erp::outside {
namespace {

class CHK00033 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 16, 1, 2, 15, 50, 10, 15, 8, 8, 10, 8, 10, 8, 8, 2, 11, 11, 2, 55, 4, 1, 5, 2, 8, 15, 4,
                      4>::list();
    }
    int run(Args a) override {
        const char code = a[0].data[0];
        if (code != '4' && code != '6') return 0;
        if (!all_digits(a[1])) return set_result(a[23], 195), 0;
        Text<16> item;
        Text<1> kind;
        Text<2> revision;
        Text<15> application, lot;
        Text<8> start, issue, closing;
        Text<20> to_make, made;
        Text<55> description;
        db::SqlBuilder sql;
        sql << "SELECT AOPSF_COD_ITEM, AOPSF_TIPO_OP, AOPSF_REVISAO, AOPSF_APLICACAO, AOPSF_LOTE, AOPSF_DATA_INI, "
               "AOPSF_DATA_EMISSAO, AOPSF_DATA_TER, AOPSF_QTD_FABRICAR, AOPSF_QTD_FABRICAD, AITCD_DESCRICAO FROM "
               "CPRAOPSF LEFT OUTER JOIN ENGAITCD ON AITCD_COD_ITEM = AOPSF_COD_ITEM WHERE AOPSF_EMPRESA = ";
        sql.text(a[24].str()) << " AND AOPSF_UNIDADE = ";
        sql.text(a[25].str()) << " AND AOPSF_NUM_OP = ";
        sql.digits(a[1].str());
        if (!read_into(context(a[26], a[27], a[28]), sql,
                       {db::text(item), db::text(kind), db::text(revision), db::text(application), db::text(lot),
                        db::text(start), db::text(issue), db::text(closing), db::text(to_make), db::text(made),
                        db::text(description)},
                       a[23], 195))
            return 0;
        put(a[2], item.view());
        put(a[3], kind.view());
        put(a[4], revision.view());
        put(a[5], application.view());
        put(a[8], lot.view());
        put_dmy(a[12], start.view());
        put_dmy(a[14], issue.view());
        put_dmy(a[15], closing.view());
        numeric_text_to_display(to_make.view(), a[17].bytes(), 8, 3);
        numeric_text_to_display(made.view(), a[18].bytes(), 8, 3);
        put(a[20], description.view());
        if (code == '4' && a[15].str() != "00000000") set_result(a[23], 231);
        return 0;
    }
};

}  // namespace
ERP_REGISTER_PROGRAM(CHK00033, routines::CHK00033);
}  // namespace erp::outside
