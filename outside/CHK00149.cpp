// CHK00149 purchase-order header, function "1". It serves two argument
// lists, told apart by their number:
// - the receiving-note screen's (30 arguments): (1) function code; (2)
//   order type text 1; (3) order number digits 10; (4) digits 2; (5) the
//   order's partner type text 1 (out); (6) partner code digits 5 (out);
//   (7)-(10) text 2 each; (11) text 3; (12) text 1; (13) digits 5; (14) text
//   2; (15) digits 8; (16), (17) digits 2; (18) the partner's company tax id
//   digits 15 (out); (19) its person tax id digits 15 (out); (20) its tax-id
//   kind text 1 (out); (21), (22) text 20; (23) text 1; (24) application
//   text 15; (25) RESULT-CODE; then company, unit, database type and the two
//   handles;
// - the receiving-interface manager's (31 arguments): as above but for one
//   more text 2 among (7)-(11), so that (12) is the text 3, (13) text 1,
//   (14) digits 5, (15) text 2, (16) digits 8, (17), (18) digits 2; (19) the
//   partner's company tax id digits 15, (20) its person tax id digits 11,
//   (21) its tax-id kind text 1 (out); (22), (23) text 20; (24) the read
//   option text 1; (25) the order's application text 15 (out, blank: the
//   order line gives it); (26) RESULT-CODE; then company, unit, database
//   type and the two handles.
// Function "1" reads the order in SUPAOCCD and its supplier in SUPAEMPR:
// "00000" with the partner's fields, or message 369 "Ordem de Compra não
// Cadastrada" with the outputs untouched. Another function code changes
// nothing.
#include "outside/argument_shapes.hpp"
#include "outside/routine.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace {

constexpr int kMsgNoOrder = 369;

using ScreenList =
    Params<1, 1, 10, 2, 1, 5, 2, 2, 2, 2, 3, 1, 5, 2, 8, 2, 2, 15, 15, 1, 20, 20, 1, 15, 5, 2, 8, 15, 4, 4>;
using ManagerList =
    Params<1, 1, 10, 2, 1, 5, 2, 2, 2, 2, 2, 3, 1, 5, 2, 8, 2, 2, 15, 11, 1, 20, 20, 1, 15, 5, 2, 8, 15, 4, 4>;

class CHK00149 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1>::list(); }
    bool whole_arguments() const override { return true; }
    int run(Args whole) override {
        // The manager's list has one argument more before the partner's tax
        // ids: from there on its positions are one further on.
        const std::size_t m = whole.size() >= ManagerList::list().size() ? 1 : 0;
        const auto cut = fit("CHK00149", whole, m ? ManagerList::list() : ScreenList::list());
        const Args args(cut);
        if (args[0].data[0] != '1') return 0;
        const auto ctx = context(args[27 + m], args[28 + m], args[29 + m]);
        char type[1], code[5];
        db::SqlBuilder sql;
        sql << "SELECT AOCCD_TIPO_FORN,AOCCD_FORN FROM SUPAOCCD WHERE AOCCD_EMPRESA = ";
        sql.text(args[25 + m].str()) << " AND AOCCD_UNIDADE = ";
        sql.text(args[26 + m].str()) << " AND AOCCD_TIPO_OC = ";
        sql.text(args[1].str()) << " AND AOCCD_OC = ";
        sql.text(args[2].str());
        if (read_row(ctx, sql.str(), {db::text(type), db::text(code)}) != Read::Row) {
            set_result(args[24 + m], kMsgNoOrder);
            return 0;
        }
        put(args[4], {type, 1});
        put(args[5], {code, 5});
        char cgc[15], cpf[11], kind[1];
        db::SqlBuilder partner;
        partner << "SELECT AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF FROM SUPAEMPR WHERE AEMPR_TIPO = ";
        partner.text(std::string_view(type, 1)) << " AND AEMPR_CODIGO = ";
        partner.text(std::string_view(code, 5));
        if (read_row(ctx, partner.str(), {db::digits(cgc), db::digits(cpf), db::text(kind)}) == Read::Row) {
            put(args[17 + m], {cgc, sizeof cgc});
            put(args[18 + m], (m ? "" : "0000") + std::string(cpf, sizeof cpf));
            put(args[19 + m], {kind, 1});
        } else {
            std::fill_n(args[17 + m].data, args[17 + m].size, '0');
            std::fill_n(args[18 + m].data, args[18 + m].size, '0');
            put(args[19 + m], "");
        }
        if (m) put(args[24], "");
        set_result(args[24 + m], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00149, "PGMS\\CHK\\CHK00149.DLL");

}  // namespace
}  // namespace erp::outside
