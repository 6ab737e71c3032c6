// MTLV0001 stock transactions of the reversal screen MTLP0001: (1) event
// name text 18; (2) item code text 16; (3) date limit DDMMYYYY; (4) row
// count digits 3 (out); (5) the transactions, 100 rows of 426 (out:
// document 5, document number 10, location 10, lot 15, quantity signed
// digits 8.3, sign 1, application 15, two flags 1, project code 50, date
// DDMMYYYY, time digits 10, 24 cost groups of signed digits 10.2, one
// unused byte); (6) USER-ID; (7) program id; (8) RESULT-CODE; then company,
// unit, database type and the two handles.
//
// A date limit that is not eight digits answers 00018 "Data Inválida" with
// no rows. The reader first takes the item's stock lock ("ADMAESTQ" + item) for the
// user and program; held by someone else it answers 00574 "Código de Item
// Sendo Utilizado por outro usuário" with no rows. The rows are the item's
// transactions of ADMATRNS in the company and unit dated on or after the
// date limit, newest first. The cost groups are the columns
// ATRNS_VALOR_{MAP,MOD,CIF,BEN,CEP,CEI,CGQ,DBD}, each with its three
// currencies 01 to 03 in turn; a NULL column is zero. At most 100 rows: a
// 101st answers 00597 "Limite Máximo de ocorrências excedido" with the first
// 100 in place. A database failure answers 01599 with the rows read before
// it.
#include <cstring>
#include <string>

#include "messages/0000.hpp"
#include "messages/0500.hpp"
#include "pgms/MTL/stock_rows.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/common/routine_kit.hpp"
#include "pgms/common/row_values.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/MTL/MTLV0001.hpp"
#include "runtime/db/handles.hpp"

namespace erp::outside {

using routine_kit::context;
using routine_kit::set_result;
namespace mtlv0001_local {
namespace {

constexpr std::size_t kRows = 100;
constexpr std::size_t kRowWidth = 426;
constexpr std::size_t kGroups = 24;
static_assert(sizeof(mtl::TransactionRow) == kRowWidth && sizeof(mtl::TransactionFields::cost_groups) == kGroups * 12);

class MTLV0001 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<18, 16, 8, 3, kRows * kRowWidth, 15, 8, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        std::memcpy(a[3].data, "000", 3);
        if (a[2].str().find_first_not_of("0123456789") != std::string_view::npos)
            return set_result(a[7], messages::kInvalidDate), 0;
        Text<1> op("1"), mode("M");
        Text<8> table("ADMAESTQ");
        Text<80> key(a[1].str());
        call(routines::CHK00250, op, mode, a[5], a[6], table, key, a[7], a[8], a[9], a[10], a[11], a[12]);
        if (!succeeded(a[7].str())) return set_result(a[7], messages::kItemInUse), 0;

        const auto ctx = context(a[10], a[11], a[12]);
        db::SqlBuilder sql;
        sql << "SELECT ATRNS_DOCUMENTO,ATRNS_NUM_DOCUM,ATRNS_LOCALIZACAO,ATRNS_LOTE,ATRNS_QTD_ESTOQUE,ATRNS_SINAL,"
               "ATRNS_APLICACAO,ATRNS_PROJETO,ATRNS_DATA,ATRNS_HORA"
               ",ATRNS_VALOR_MAP_01,ATRNS_VALOR_MAP_02,ATRNS_VALOR_MAP_03"
               ",ATRNS_VALOR_MOD_01,ATRNS_VALOR_MOD_02,ATRNS_VALOR_MOD_03"
               ",ATRNS_VALOR_CIF_01,ATRNS_VALOR_CIF_02,ATRNS_VALOR_CIF_03"
               ",ATRNS_VALOR_BEN_01,ATRNS_VALOR_BEN_02,ATRNS_VALOR_BEN_03"
               ",ATRNS_VALOR_CEP_01,ATRNS_VALOR_CEP_02,ATRNS_VALOR_CEP_03"
               ",ATRNS_VALOR_CEI_01,ATRNS_VALOR_CEI_02,ATRNS_VALOR_CEI_03"
               ",ATRNS_VALOR_CGQ_01,ATRNS_VALOR_CGQ_02,ATRNS_VALOR_CGQ_03"
               ",ATRNS_VALOR_DBD_01,ATRNS_VALOR_DBD_02,ATRNS_VALOR_DBD_03";
        sql << " FROM ADMATRNS WHERE ATRNS_EMPRESA = ";
        sql.text(a[8].bytes()) << " AND ATRNS_UNIDADE = ";
        sql.text(a[9].bytes()) << " AND ATRNS_COD_ITEM = ";
        sql.text(a[1].bytes()) << " AND ATRNS_DATA >= ";
        sql.date_dmy(a[2].bytes());
        sql << " ORDER BY ATRNS_DATA DESC,ATRNS_HORA DESC,ATRNS_SEQUENCIA DESC";
        char document[5], number[10], location[10], lot[15], sign[1], application[15], project[50], date[8],
            time[10];
        NumberText quantity, c[kGroups];
        const int code = fill_list(
            ctx, sql,
            {db::text(document), db::text(number), db::text(location), db::text(lot), db::text(quantity.text),
             db::text(sign), db::text(application), db::text(project), db::text(date), db::text(time),
             db::text(c[0].text), db::text(c[1].text), db::text(c[2].text), db::text(c[3].text), db::text(c[4].text),
             db::text(c[5].text), db::text(c[6].text), db::text(c[7].text), db::text(c[8].text), db::text(c[9].text),
             db::text(c[10].text), db::text(c[11].text), db::text(c[12].text), db::text(c[13].text),
             db::text(c[14].text), db::text(c[15].text), db::text(c[16].text), db::text(c[17].text),
             db::text(c[18].text), db::text(c[19].text), db::text(c[20].text), db::text(c[21].text),
             db::text(c[22].text), db::text(c[23].text)},
            a[4], kRows, kRowWidth, a[3], [&](char* row) {
                mtl::TransactionFields& r = field_at<mtl::TransactionFields>({row, kRowWidth});
                r.document.set({document, sizeof document});
                r.number.set({number, sizeof number});
                r.location.set({location, sizeof location});
                r.lot.set({lot, sizeof lot});
                if (!numeric_text_to_display(quantity.view(), r.quantity.bytes(), 8, 3)) r.quantity.clear();
                r.sign.set({sign, sizeof sign});
                r.application.set({application, sizeof application});
                r.project.set({project, sizeof project});
                store_dmy(date, arg(r.date));
                if (std::string_view(time, 10).find_first_not_of("0123456789") == std::string_view::npos)
                    text_store(r.time.bytes(), {time, sizeof time});
                else
                    r.time.clear();
                for (std::size_t g = 0; g < kGroups; ++g) {
                    char* group = r.cost_groups.data() + g * 12;
                    if (!numeric_text_to_display(c[g].view(), {group, 12}, 10, 2)) std::memset(group, '0', 12);
                }
            });
        set_result(a[7], code);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(MTLV0001, routines::MTLV0001);

}  // namespace
}  // namespace mtlv0001_local
}  // namespace erp::outside
