// CHK00242 payment condition: (1) function code text 1; (2) payment condition
// text 2; (3) text 80; (4) short description text 20, out; (5) text 36;
// (6), (7) digits 3; (8) text 1; (9) digits 3; (10) text 1; (11) digits 10.2;
// (12) financial percentage digits 2.2, out; (13) digits 2.2; (14)
// RESULT-CODE; (15) company; (16) unit; (17) database type; (18), (19) the
// handles. Functions "1" (the invoice header screen's, for the description)
// and "2" (the invoice generator's, for the percentage) read the condition
// of the company and unit in GRLACPAG: "00000" with its description and
// percentage, or message 3 "Registro não cadastrado" with the outputs
// untouched. Another function code leaves everything as it was.
#include "messages/record_not_found.hpp"
#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00242.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00242 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 2, 80, 20, 36, 3, 3, 1, 3, 1, 12, 4, 4, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        if (args[0].data[0] != '1' && args[0].data[0] != '2') return 0;
        char text[20], percentage[18];
        db::SqlBuilder sql;
        sql << "SELECT ACPAG_DESC_ABREV,ACPAG_PERC_FIN FROM GRLACPAG WHERE ACPAG_EMPRESA = ";
        sql.text(args[14].str()) << " AND ACPAG_UNIDADE = ";
        sql.text(args[15].str()) << " AND ACPAG_PRAZO_PAG = ";
        sql.text(args[1].str());
        if (read_row(context(args[16], args[17], args[18]), sql.str(),
                     {db::text(text), db::text(percentage)}) != Read::Row) {
            set_result(args[13], messages::kRecordNotFound);
            return 0;
        }
        put(args[3], {text, sizeof text});
        numeric_text_to_display({percentage, sizeof percentage}, args[11].bytes(), 2, 2);
        set_result(args[13], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00242, routines::CHK00242);

}  // namespace erp::outside
