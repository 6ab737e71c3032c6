// CHK00122 sales-order line, function "1" (the invoice lines screen's and
// the electronic-invoice generators'): (1) function code; (2) order number
// digits 10; (3) order line text 2; (4) item code text 16 (out); (5)
// revision text 2 (out); (6) digits 5 (out, zero); (7) the customer's order
// reference text 50 (out): the customer's order number, "|" and the
// customer's order item (VNDAPEIC), blank when the line has none;
// (8) application text 15 (out); (9) RESULT-CODE; then company, unit,
// database type and the two handles.
// Function "1" reads the line of the company and unit in VNDAPEIT: "00000"
// with its item, revision, reference and application, message 497 "Linha do Pedido
// não Cadastrada" when there is none, 1599 "Falha na Leitura do Registro
// selecionado" when the database refused the read; the outputs are
// untouched but on "00000". Another function code changes nothing.
#include <string>

#include "messages/0400.hpp"
#include "messages/read_failed.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00122.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace chk00122_local {
namespace {

class CHK00122 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 2, 16, 2, 5, 50, 15, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args a) override {
        if (a[0].data[0] != '1') return 0;
        char item[16], revision[2], application[15], order[15], order_item[6];
        db::SqlBuilder sql;
        sql << "SELECT APEIT_COD_ITEM,APEIT_REV_ITEM,APEIT_APLICACAO,APEIC_PED_CLIENTE,APEIC_ITEM_CLIENTE "
               "FROM VNDAPEIT LEFT JOIN VNDAPEIC ON APEIC_EMPRESA = APEIT_EMPRESA AND APEIC_UNIDADE = APEIT_UNIDADE "
               "AND APEIC_PEDIDO = APEIT_PEDIDO AND APEIC_LINHA = APEIT_LINHA WHERE APEIT_EMPRESA = ";
        sql.text(a[9].str()) << " AND APEIT_UNIDADE = ";
        sql.text(a[10].str()) << " AND APEIT_PEDIDO = ";
        sql.text(a[1].str()) << " AND APEIT_LINHA = ";
        sql.text(a[2].str());
        const Read r = read_row(context(a[11], a[12], a[13]), sql,
                                {db::text(item), db::text(revision), db::text(application), db::text(order),
                                 db::text(order_item)});
        if (r != Read::Row) {
            set_result(a[8], r == Read::Failed ? messages::kReadFailed : messages::kSalesOrderLineNotFound);
            return 0;
        }
        put(a[3], {item, sizeof item});
        put(a[4], {revision, sizeof revision});
        std::fill_n(a[5].data, a[5].size, '0');
        const std::string_view customer_order = trimmed(std::string_view(order, sizeof order));
        const std::string_view customer_item = trimmed(std::string_view(order_item, sizeof order_item));
        put(a[6], customer_order.empty() && customer_item.empty()
                      ? std::string{}
                      : std::string(customer_order) + "|" + std::string(customer_item));
        put(a[7], {application, sizeof application});
        set_result(a[8], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00122, routines::CHK00122);

}  // namespace
}  // namespace chk00122_local
}  // namespace erp::outside
