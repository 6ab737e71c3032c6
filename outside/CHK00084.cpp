// CHK00084 state rate: (1) function code text 1; (2) origin state text 2;
// (3) destination state text 2; (4) item origin text 1; (5), (6) digits 2.7;
// (7) text 45; (8) rate text, text 15, out; (9) rate digits 2.7, out;
// (10), (11) digits 2.7; (12) text 1; (13) RESULT-CODE; (14) company;
// (15) unit; (16) database type; (17), (18) the handles.
// Function "5" reads the pair of states in GRLAICUF: "00000" with the text
// and the rate, or message 3 "Registro não cadastrado" with both outputs
// untouched. Function "4" (the state of argument 2 to the state of argument
// 3, both the destination state) gives the internal rate of that pair of
// GRLAICUF in (5) and the state's FCP rate of GRLAFCUF in (6), zero when the
// state has none, with the state's ways of taxing in GRLAFCUF: the first
// character of (7) "S" when its ST margins are original ones (adjusted on a
// sale from another state), else "N"; (12) "2" when its rate difference is
// worked out on two bases, else "1". "00000", or message 3 with the outputs
// untouched when GRLAICUF has no such pair. Another function code leaves everything as it
// was.
#include "messages/record_not_found.hpp"
#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00084.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00084 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 2, 2, 1, 9, 9, 45, 15, 9, 9, 9, 1, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        if (args[0].data[0] == '4') return internal_rate(args);
        if (args[0].data[0] != '5') return 0;
        char text[15], rate[18];
        db::SqlBuilder sql;
        sql << "SELECT AICUF_TEXTO,AICUF_ALIQUOTA FROM GRLAICUF WHERE AICUF_ORIGEM = ";
        sql.text(args[1].str()) << " AND AICUF_DESTINO = ";
        sql.text(args[2].str());
        if (read_row(context(args[15], args[16], args[17]), sql, {db::text(text), db::text(rate)}) !=
            Read::Row) {
            set_result(args[12], messages::kRecordNotFound);
            return 0;
        }
        put(args[7], {text, sizeof text});
        numeric_text_to_display({rate, sizeof rate}, args[8].bytes(), 2, 7);
        set_result(args[12], 0);
        return 0;
    }

private:
    static int internal_rate(Args args) {
        const auto ctx = context(args[15], args[16], args[17]);
        char rate[18];
        db::SqlBuilder sql;
        sql << "SELECT AICUF_ALIQUOTA FROM GRLAICUF WHERE AICUF_ORIGEM = ";
        sql.text(args[1].str()) << " AND AICUF_DESTINO = ";
        sql.text(args[2].str());
        if (read_row(ctx, sql, {db::text(rate)}) != Read::Row) {
            set_result(args[12], messages::kRecordNotFound);
            return 0;
        }
        char fcp[18], original[1], bases[1];
        db::SqlBuilder fcp_sql;
        fcp_sql << "SELECT AFCUF_PERC_FCP,AFCUF_MVA_ORIGINAL,AFCUF_BASE_DIF FROM GRLAFCUF WHERE AFCUF_ESTADO = ";
        fcp_sql.text(args[2].str());
        if (read_row(ctx, fcp_sql, {db::text(fcp), db::text(original), db::text(bases)}) != Read::Row) {
            fcp[0] = '\0';
            original[0] = bases[0] = ' ';
        }
        numeric_text_to_display({rate, sizeof rate}, args[4].bytes(), 2, 7);
        numeric_text_to_display({fcp, sizeof fcp}, args[5].bytes(), 2, 7);
        put(args[6], original_margins(original[0]) ? "S" : "N");
        put(args[11], two_bases(bases[0]) ? "2" : "1");
        set_result(args[12], 0);
        return 0;
    }

private:
    // AFCUF_MVA_ORIGINAL "S": the state's ST margins are original ones.
    static bool original_margins(char flag) { return flag == 'S'; }
    // AFCUF_BASE_DIF "2": the rate difference is worked out on two bases.
    static bool two_bases(char flag) { return flag == '2'; }
};
ERP_REGISTER_PROGRAM(CHK00084, routines::CHK00084);

}  // namespace erp::outside
