// CHK00061 delivery of a sales-order line, function "3" (the invoice lines
// screen's): (1) function code; (2) order number digits 10; (3) order line
// text 2; (4) delivery text 3; (5) digits 1 (not used); (6) delivery date
// digits 8, day first (out); (7) expected date digits 8, day first (out);
// (8) delivery address code text 2 (out); (9) billing address code text 2
// (out); (10) sale type text 2 (out); (11) ordered quantity digits 8.3
// (out); (12) reserved quantity digits 8.3 (out); (13) delivered quantity
// digits 8.3 (out); (14) quantity invoiced by value digits 8.3 (out); (15)
// currency text 5 (out); (16) unit price digits 10.2 (out); (17) unit
// discount digits 10.2 (out); (18) commission digits 2.2 (out); (19)
// discount percent digits 2.2 (out); (20) status text 1 (out); (21) text 9
// (out, blank); (22), (23) amounts digits 10.2 (out, zero); (24) the
// invoice's currency text 5 (not used); (25) RESULT-CODE; then company,
// unit, database type and the two handles.
// Function "3" reads the delivery of the company and unit in VNDAPEPC:
// "00000" with its data (a
// quantity or address the row leaves empty is zero or blank), message 498 "Entrega do Pedido não
// Cadastrada" when there is none, 1599 "Falha na Leitura do Registro
// selecionado" when the database refused the read or a number is not one;
// the outputs are untouched but on "00000". Another function code changes
// nothing.
#include <array>
#include <string>

#include "messages/0400.hpp"
#include "messages/read_failed.hpp"
#include "outside/routine.hpp"
#include "pgms/common/row_values.hpp"
#include "routines/CHK/CHK00061.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace chk00061_local {
namespace {

class CHK00061 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 2, 3, 1, 8, 8, 2, 2, 2, 11, 11, 11, 11, 5, 12, 12, 4, 4, 1, 9, 12, 12, 5, 5, 2, 8, 15,
                      4, 4>::list();
    }

    int run(Args a) override {
        if (a[0].data[0] != '3') return 0;
        const ArgView& result = a[24];
        char contracted[8], expected[8], delivery_address[2], billing_address[2], sale_type[2], currency[5],
            status[1];
        // ordered, reserved, delivered, invoiced by value, price, discount,
        // commission, discount percent.
        std::array<NumberText, 8> n;
        db::SqlBuilder sql;
        sql << "SELECT APEPC_DATA_CONTR,APEPC_DATA_PREV,APEPC_END_ENTR,APEPC_END_COBR,APEPC_DESTINO,"
               "APEPC_QTD_PEDIDA,APEPC_QTD_RESERV,APEPC_QTD_ENTREGUE,APEPC_QTD_FAT_VLR,APEPC_MOEDA,"
               "APEPC_VALOR_ENC,APEPC_VLR_DESCONTO,APEPC_PERC_COMI,APEPC_PERC_DESCONT,APEPC_STATUS FROM VNDAPEPC "
               "WHERE APEPC_EMPRESA = ";
        sql.text(a[25].str()) << " AND APEPC_UNIDADE = ";
        sql.text(a[26].str()) << " AND APEPC_PEDIDO = ";
        sql.text(a[1].str()) << " AND APEPC_LINHA = ";
        sql.text(a[2].str()) << " AND APEPC_PARCELA = ";
        sql.text(a[3].str());
        const Read r = read_row(context(a[27], a[28], a[29]), sql.str(),
                                {db::text(contracted), db::text(expected), db::text(delivery_address),
                                 db::text(billing_address), db::text(sale_type), db::text(n[0].text),
                                 db::text(n[1].text), db::text(n[2].text), db::text(n[3].text), db::text(currency),
                                 db::text(n[4].text), db::text(n[5].text), db::text(n[6].text),
                                 db::text(n[7].text), db::text(status)});
        if (r != Read::Row) {
            set_result(result, r == Read::Failed ? messages::kReadFailed : messages::kSalesOrderDeliveryNotFound);
            return 0;
        }
        // The numbers into copies first: one that is not a number leaves
        // every output as it was.
        constexpr std::size_t kInt[8] = {8, 8, 8, 8, 10, 10, 2, 2};
        constexpr std::size_t kDec[8] = {3, 3, 3, 3, 2, 2, 2, 2};
        std::array<std::string, 8> digits;
        for (std::size_t i = 0; i < n.size(); ++i) {
            digits[i].assign(kInt[i] + kDec[i], '0');
            if (!store_number(n[i], ArgView{digits[i].data(), digits[i].size()}, kInt[i], kDec[i])) {
                set_result(result, messages::kReadFailed);
                return 0;
            }
        }
        store_dmy(contracted, a[5]);
        store_dmy(expected, a[6]);
        put(a[7], {delivery_address, 2});
        put(a[8], {billing_address, 2});
        put(a[9], {sale_type, 2});
        constexpr std::size_t kOut[8] = {10, 11, 12, 13, 15, 16, 17, 18};
        for (std::size_t i = 0; i < n.size(); ++i) put(a[kOut[i]], digits[i]);
        put(a[14], {currency, 5});
        put(a[19], {status, 1});
        put(a[20], "");
        for (std::size_t i : {21, 22}) std::fill_n(a[i].data, a[i].size, '0');
        set_result(result, 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00061, routines::CHK00061);

}  // namespace
}  // namespace chk00061_local
}  // namespace erp::outside
