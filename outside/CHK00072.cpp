// CHK00072 price of an item in a price list, function "1": (1) function
// code; (2) item code text 16; (3) price list text 5; (4), (5) dates digits
// 8 each, day, month, year; (6) currency text 5 (out); (7) price digits
// 10.2 (out); (8) RESULT-CODE; then company, unit, database type and the two
// handles.
// Function "1" takes the list's price of the item of the company and unit
// (VNDATBPR) in force on the date in (4): the row of the latest date not
// after it. "00000" with the list's currency and the price; message 3
// "Registro não cadastrado" when the list has no price for the item on that
// date, 1599 "Falha na Leitura do Registro selecionado" when the database
// refused the read or the date or price is not valid; the outputs are left
// as they came but on "00000". Another function code changes nothing.
#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "pgms/common/row_values.hpp"
#include "routines/CHK/CHK00072.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace chk00072_local {
namespace {

class CHK00072 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 5, 8, 8, 5, 12, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        if (a[0].data[0] != '1') return 0;
        char currency[5];
        NumberText price;
        db::SqlBuilder sql;
        try {
            sql << "SELECT ATBPR_MOEDA,ATBPR_PRECO FROM VNDATBPR WHERE ATBPR_EMPRESA = ";
            sql.text(a[8].str()) << " AND ATBPR_UNIDADE = ";
            sql.text(a[9].str()) << " AND ATBPR_TABELA = ";
            sql.text(a[2].str()) << " AND ATBPR_COD_ITEM = ";
            sql.text(a[1].str()) << " AND ATBPR_DATA <= ";
            sql.date_dmy(a[3].str()) << " ORDER BY ATBPR_DATA DESC";
        } catch (const db::SqlValueError&) {
            set_result(a[7], messages::kReadFailed);
            return 0;
        }
        const Read r = read_row(context(a[10], a[11], a[12]), sql.str(), {db::text(currency), db::text(price.text)});
        if (r != Read::Row) {
            set_result(a[7], r == Read::Failed ? messages::kReadFailed : messages::kRecordNotFound);
            return 0;
        }
        char digits[12];
        if (!store_number(price, ArgView{digits, sizeof digits}, 10, 2)) {
            set_result(a[7], messages::kReadFailed);
            return 0;
        }
        put(a[5], {currency, sizeof currency});
        put(a[6], {digits, sizeof digits});
        set_result(a[7], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00072, routines::CHK00072);

}  // namespace
}  // namespace chk00072_local
}  // namespace erp::outside
