// CHK00078 delivery instalment of an order line, functions "1" (the
// receiving-note screen) and "4" (the receiving-interface manager): (1)
// function code; (2) order type text 1; (3) order number digits 10; (4)
// digits 2; (5) text 2; (6) text 20; (7) order line digits 2; (8) unit text
// 4; (9) text 4; (10) digits 15, 7 decimals; (11) instalment digits 2;
// (12), (13) digits 8; (14) contract date digits 8, DDMMYYYY (out);
// (15)-(17) quantities ordered, received and accepted, digits 11, 3
// decimals (out); (18) digits 11, 3 decimals; (19) RESULT-CODE; then
// company, unit, database type and the two handles.
// Either reads the instalment in SUPAOCPC: "00000" with its contract date
// and quantities, or message 242 "Entrega da Ordem de Compra Inválida" with
// the outputs untouched. Function "4" also gives the registration and the
// expected delivery dates (DDMMYYYY) in (12) and (13), and the open
// quantity, ordered less received, in (18). Another function code changes
// nothing.
#include "messages/0200.hpp"
#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "pgms/common/date_text.hpp"
#include "routines/CHK/CHK00078.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {
namespace {

class CHK00078 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 10, 2, 2, 20, 2, 4, 4, 15, 2, 8, 8, 8, 11, 11, 11, 11, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        const char function = args[0].data[0];
        if (function != '1' && function != '4') return 0;
        char date[8], ordered[18], received[18], accepted[18], registered[8], expected[8];
        db::SqlBuilder sql;
        sql << "SELECT AOCPC_DATA_CONT,AOCPC_QNT_ENC,AOCPC_QNT_REC,AOCPC_QNT_ACEITA,AOCPC_DATA_CAD,AOCPC_DATA_PREV "
               "FROM SUPAOCPC WHERE AOCPC_EMPRESA = ";
        sql.text(args[19].str()) << " AND AOCPC_UNIDADE = ";
        sql.text(args[20].str()) << " AND AOCPC_TIPO_OC = ";
        sql.text(args[1].str()) << " AND AOCPC_OC = ";
        sql.text(args[2].str()) << " AND AOCPC_LINHA_OC = ";
        sql.text(args[6].str()) << " AND AOCPC_PARCELA = ";
        sql.text(args[10].str());
        if (read_row(context(args[21], args[22], args[23]), sql.str(),
                     {db::text(date), db::text(ordered), db::text(received), db::text(accepted),
                      db::text(registered), db::text(expected)}) != Read::Row) {
            set_result(args[18], messages::kInvalidOrderDelivery);
            return 0;
        }
        auto dmy = [](const char* ymd) {
            const std::string_view d(ymd, 8);
            return pgms::ymd_as_dmy(d);
        };
        put(args[13], dmy(date));
        numeric_text_to_display({ordered, sizeof ordered}, args[14].bytes(), 8, 3);
        numeric_text_to_display({received, sizeof received}, args[15].bytes(), 8, 3);
        numeric_text_to_display({accepted, sizeof accepted}, args[16].bytes(), 8, 3);
        if (function == '4') {
            put(args[11], dmy(registered));
            put(args[12], dmy(expected));
            display_store(args[17].bytes(), 3, false,
                          display_value(args[14].bytes(), 3, false) - display_value(args[15].bytes(), 3, false));
        }
        set_result(args[18], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00078, routines::CHK00078);

}  // namespace
}  // namespace erp::outside
