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
// Cadastrada" with the outputs untouched.
// Functions "3" and "4" (the orders-from-requisitions screen, with the
// manager's list: (2) order type, (3) number, (4) revision, (16) order date
// day, month, year, (17) the order's line count with the new line, (18) the
// new line's number, all out; (5), (6) the supplier, (7) the buyer, (25) the
// requisition's application, in) find the supplier's newest open order of
// that buyer (no closing date) that has room for another line; "4" only
// among orders whose lines are all of that application. None: message 3
// "Registro não cadastrado" with the outputs untouched.
// Another function code changes nothing.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "messages/0300.hpp"
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "pgms/common/argument_shapes.hpp"
#include "routines/CHK/CHK00149.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace chk00149_local {
namespace {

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
        if (m && (args[0].data[0] == '3' || args[0].data[0] == '4')) return open_order(args);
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
            set_result(args[24 + m], messages::kPurchaseOrderNotFound);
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

private:
    static int open_order(Args args);
};

// The manager's list, functions "3" and "4": the supplier's newest open
// order and its next line.
int CHK00149::open_order(Args args) {
    const auto ctx = context(args[28], args[29], args[30]);
    db::SqlBuilder sql;
    sql << "SELECT AOCCD_TIPO_OC,AOCCD_OC,AOCCD_REVISAO,AOCCD_DATA_EMISSAO FROM SUPAOCCD WHERE AOCCD_EMPRESA = ";
    sql.text(args[26].str()) << " AND AOCCD_UNIDADE = ";
    sql.text(args[27].str()) << " AND AOCCD_TIPO_FORN = ";
    sql.text(args[4].str()) << " AND AOCCD_FORN = ";
    sql.text(args[5].str()) << " AND AOCCD_COMPRADOR = ";
    sql.text(args[6].str())
        << " AND (AOCCD_DATA_FECHA IS NULL OR AOCCD_DATA_FECHA = '00000000' OR AOCCD_DATA_FECHA = ' ')"
           " AND NOT EXISTS (SELECT 1 FROM SUPAOCIT WHERE AOCIT_EMPRESA = AOCCD_EMPRESA AND AOCIT_UNIDADE = "
           "AOCCD_UNIDADE AND AOCIT_TIPO_OC = AOCCD_TIPO_OC AND AOCIT_OC = AOCCD_OC AND (AOCIT_LINHA_OC = '99'";
    if (args[0].data[0] == '4') {
        sql << " OR AOCIT_APLICACAO <> ";
        sql.text(args[24].str());
    }
    sql << ")) ORDER BY AOCCD_DATA_EMISSAO DESC, AOCCD_OC DESC";
    char type[1], number[10], revision[2], date[8];
    if (read_row(ctx, sql, {db::text(type), db::digits(number), db::digits(revision), db::digits(date)}) !=
        Read::Row) {
        set_result(args[25], messages::kRecordNotFound);
        return 0;
    }
    char last[18] = {}, count[18] = {};
    db::SqlBuilder lines;
    lines << "SELECT MAX(AOCIT_LINHA_OC),COUNT(*) FROM SUPAOCIT WHERE AOCIT_EMPRESA = ";
    lines.text(args[26].str()) << " AND AOCIT_UNIDADE = ";
    lines.text(args[27].str()) << " AND AOCIT_TIPO_OC = ";
    lines.text(std::string_view(type, 1)) << " AND AOCIT_OC = ";
    lines.text(std::string_view(number, 10));
    if (read_row(ctx, lines, {db::text(last), db::text(count)}) == Read::Failed) {
        set_result(args[25], messages::kRecordNotFound);
        return 0;
    }
    const auto whole = [](const char (&t)[18]) {
        return std::strtol(std::string(trimmed(std::string_view(t, sizeof t))).c_str(), nullptr, 10);
    };
    put(args[1], {type, 1});
    put(args[2], {number, 10});
    for (std::size_t i = 0; i < 2; ++i)
        args[3].data[i] = revision[i] >= '0' && revision[i] <= '9' ? revision[i] : '0';
    put(args[15], std::string(date + 6, 2) + std::string(date + 4, 2) + std::string(date, 4));
    char two[4];
    std::snprintf(two, sizeof two, "%02ld", std::clamp(whole(count) + 1, 0L, 99L));
    put(args[16], two);
    std::snprintf(two, sizeof two, "%02ld", std::clamp(whole(last) + 1, 0L, 99L));
    put(args[17], two);
    set_result(args[25], 0);
    return 0;
}

ERP_REGISTER_PROGRAM(CHK00149, routines::CHK00149);

}  // namespace
}  // namespace chk00149_local
}  // namespace erp::outside
