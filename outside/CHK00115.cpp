// CHK00115 purchase-order line, function "4": (1) function code; (2) order
// type text 1; (3) order number digits 10; (4) order line digits 2; (5) item
// code text 16 (out); (6) digits 10; (7) revision text 2 (out); (8)
// application text 15 (out); (9) purchase unit text 4 (out); (10)
// purchase-to-stock factor digits 15, 7 decimals (out); (11) currency text 5
// (out); (12) unit price digits 12, 2 decimals (out); (13), (14) the two
// adjustments, signed digits 12, 2 decimals (out); (15) IPI rate digits 4,
// 2 decimals (out); (16) digits 8; (17) text 2; (18), (19) digits 2; (20)
// the application's status text 1 (out); (21) item description text 55
// (out); (22) USER-ID; (23) program id text 8; (24) RESULT-CODE; then
// company, unit, database type and the two handles.
// Functions "4" and "2" (the import-data screen PURP0002) read the order
// line in SUPAOCIT (its unit value and the two adjustments cut to 2 decimals, IPI rate zero, revision "00"), the
// application's status in GRLAAPLC and the item's description in ENGAITCD:
// "00000", or message 437 "Linha da Ordem de Compra não Cadastrada" with the
// outputs untouched. Another function code changes nothing.
#include "messages/0400.hpp"
#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00115.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {
namespace {

// A signed amount from its database text, cut to 2 decimals.
void signed_amount(std::string_view text, const ArgView& out) {
    SNum<10, 2> v;
    const std::string_view t = trimmed(text);
    v.set(t.empty() ? Decimal() : Decimal::parse(t));
    std::memcpy(out.data, v.data(), std::min(out.size, v.size()));
}

class CHK00115 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 10, 2, 16, 10, 2, 15, 4, 15, 5, 12, 12, 12, 4, 8, 2, 2, 2, 1, 55, 15, 8, 5, 2, 8, 15, 4,
                      4>::list();
    }
    int run(Args args) override {
        if (args[0].data[0] != '4' && args[0].data[0] != '2') return 0;
        const auto ctx = context(args[26], args[27], args[28]);
        char item[16], application[15], unit[4], factor[18], currency[5], price[18], adj1[18], adj2[18];
        db::SqlBuilder sql;
        sql << "SELECT AOCIT_ITEM,AOCIT_APLICACAO,AOCIT_UM_COMPRA,AOCIT_FCNV_EST_CMP,AOCIT_MOEDA,AOCIT_VALOR_UNI,"
               "AOCIT_VALOR_1,AOCIT_VALOR_2 FROM SUPAOCIT WHERE AOCIT_EMPRESA = ";
        sql.text(args[24].str()) << " AND AOCIT_UNIDADE = ";
        sql.text(args[25].str()) << " AND AOCIT_TIPO_OC = ";
        sql.text(args[1].str()) << " AND AOCIT_OC = ";
        sql.text(args[2].str()) << " AND AOCIT_LINHA_OC = ";
        sql.text(args[3].str());
        if (read_row(ctx, sql.str(),
                     {db::text(item), db::text(application), db::text(unit), db::text(factor), db::text(currency),
                      db::text(price), db::text(adj1), db::text(adj2)}) != Read::Row) {
            set_result(args[23], messages::kOrderLineNotFound);
            return 0;
        }
        put(args[4], {item, sizeof item});
        put(args[6], "00");
        put(args[7], {application, sizeof application});
        put(args[8], {unit, sizeof unit});
        numeric_text_to_display({factor, sizeof factor}, args[9].bytes(), 8, 7);
        put(args[10], {currency, sizeof currency});
        numeric_text_to_display({price, sizeof price}, args[11].bytes(), 10, 2);
        signed_amount({adj1, sizeof adj1}, args[12]);
        signed_amount({adj2, sizeof adj2}, args[13]);
        std::fill_n(args[14].data, args[14].size, '0');
        char status[1] = {' '}, description[55];
        db::SqlBuilder apl;
        apl << "SELECT AAPLC_STATUS FROM GRLAAPLC WHERE AAPLC_CODIGO = ";
        apl.text(std::string_view(application, sizeof application));
        if (read_row(ctx, apl.str(), {db::text(status)}) != Read::Row) status[0] = ' ';
        put(args[19], {status, 1});
        db::SqlBuilder it;
        it << "SELECT AITCD_DESCRICAO FROM ENGAITCD WHERE AITCD_COD_ITEM = ";
        it.text(std::string_view(item, sizeof item));
        if (read_row(ctx, it.str(), {db::text(description)}) == Read::Row)
            put(args[20], {description, sizeof description});
        else
            put(args[20], "");
        set_result(args[23], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00115, routines::CHK00115);

}  // namespace
}  // namespace erp::outside
