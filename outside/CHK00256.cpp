// CHK00256 sales-order header, function "3" (the invoice lines screen's):
// (1) function code; (2) order number digits 10; (3) customer type text 1
// (out); (4) customer code digits 5 (out); (5) price list text 5 (out);
// (6) transport type text 1 (out); (7) carrier digits 5 (out); (8) second
// carrier digits 5 (out); (9) payment condition text 2 (out); (10) assembly
// condition text 2 (out); (11) delivery condition text 2 (out); (12)
// transport way text 2 (out); (13) sale type text 2 (out); (14) order date
// digits 8, day first (out); (15) registration date digits 8, day first
// (out); (16) order discount digits 2.2 (out); (17) AFM text 15 (out); (18)
// number of items digits 5 (out); (19) market text 10 (out); (20) order
// kind text 10 (out); (21) fine flag text 1 (out); (22) representative text
// 5 (out); (23) text 20 (out, blank); (24) RESULT-CODE; then company, unit,
// database type and the two handles.
// Function "3" reads the order of the company and unit in VNDAPECD:
// "00000" with its data, message 373 "Pedido não cadastrado" when there is
// none, 1599 "Falha na Leitura do Registro selecionado" when the database
// refused the read or the discount is not a number; the outputs are
// untouched but on "00000". Another function code changes nothing.
#include <array>
#include <string>

#include "messages/0300.hpp"
#include "messages/read_failed.hpp"
#include "outside/routine.hpp"
#include "pgms/common/row_values.hpp"
#include "routines/CHK/CHK00256.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace chk00256_local {
namespace {

class CHK00256 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 1, 5, 5, 1, 5, 5, 2, 2, 2, 2, 2, 8, 8, 4, 15, 5, 10, 10, 1, 5, 20, 5, 2, 8, 15, 4,
                      4>::list();
    }

    int run(Args a) override {
        if (a[0].data[0] != '3') return 0;
        const ArgView& result = a[23];
        // Every output is read into a copy first, so a failed read or a value
        // that does not fit leaves the caller's fields as they were.
        std::array<std::string, 23> out;
        for (std::size_t i = 2; i < 23; ++i) out[i].assign(a[i].data, a[i].size);
        auto field = [&](std::size_t i) { return std::span<char>(out[i].data(), out[i].size()); };
        char order_date[8], registered[8];
        NumberText discount;
        db::SqlBuilder sql;
        sql << "SELECT APECD_TIPO_CLI,APECD_CLIENTE,APECD_TABELA_PRECO,APECD_TIPO_TRANS,APECD_TRANSP,"
               "APECD_REDESPACHO,APECD_COND_PGTO,APECD_COND_MONT,APECD_COND_ENTR,APECD_COND_TRNS,"
               "APECD_DESTINO,APECD_DATA_EMISSAO,APECD_DATA_CADAST,APECD_DESCONTO,APECD_AFM,APECD_NRO_ITENS,"
               "APECD_MERCADO,APECD_TIPO,APECD_MULTA,APECD_REPRE FROM VNDAPECD WHERE APECD_EMPRESA = ";
        sql.text(a[24].str()) << " AND APECD_UNIDADE = ";
        sql.text(a[25].str()) << " AND APECD_PEDIDO = ";
        sql.text(a[1].str());
        const Read r = read_row(
            context(a[26], a[27], a[28]), sql.str(),
            {{field(2), db::Kind::Text},   {field(3), db::Kind::Digits},  {field(4), db::Kind::Text},
             {field(5), db::Kind::Text},   {field(6), db::Kind::Digits},  {field(7), db::Kind::Digits},
             {field(8), db::Kind::Text},   {field(9), db::Kind::Text},    {field(10), db::Kind::Text},
             {field(11), db::Kind::Text},  {field(12), db::Kind::Text},   db::text(order_date),
             db::text(registered),         db::text(discount.text),       {field(16), db::Kind::Text},
             {field(17), db::Kind::Digits}, {field(18), db::Kind::Text},  {field(19), db::Kind::Text},
             {field(20), db::Kind::Text},  {field(21), db::Kind::Text}});
        if (r != Read::Row) {
            set_result(result, r == Read::Failed ? messages::kReadFailed : messages::kSalesOrderNotFound);
            return 0;
        }
        const ArgView discount_out{out[15].data(), out[15].size()};
        if (!store_number(discount, discount_out, 2, 2)) {
            set_result(result, messages::kReadFailed);
            return 0;
        }
        store_dmy(order_date, ArgView{out[13].data(), 8});
        store_dmy(registered, ArgView{out[14].data(), 8});
        std::fill(out[22].begin(), out[22].end(), ' ');
        for (std::size_t i = 2; i < 23; ++i) std::copy(out[i].begin(), out[i].end(), a[i].data);
        set_result(result, 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00256, routines::CHK00256);

}  // namespace
}  // namespace chk00256_local
}  // namespace erp::outside
