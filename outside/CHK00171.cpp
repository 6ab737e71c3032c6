// CHK00171 tax situations of an item class under a fiscal operation code,
// function "1": (1) function code; (2) the item's tax class text 15;
// (3) fiscal operation code text 4; (4) digits 3.4; (5) digits 3.2;
// (6)-(8) PIS, COFINS and IPI situations text 2 each (out); (9) ICMS
// situation text 2 (out); (10) Simples Nacional situation digits 3 (out);
// (11) digits 3; (12) text 8; (13) digits 2; (14) substitution rate digits
// 2.7 (out); (15) substitution margin digits 3.7 (out); (16), (17) the code
// of the observation text, text 1 and text 3 (out); (18) RESULT-CODE; then
// company, unit, database type and the two handles.
// Function "1" reads GRLATRIB: "00000" with its data (the outputs it does
// not keep blank or zero), or message 3 "Registro não cadastrado" with the
// outputs untouched. Function "2" (the electronic invoice's item) reads
// GRLABENF for the class and fiscal code: the benefit code (12), the IPI
// framework code (11), the relief reason (13), the deferral percentage (4)
// and the tax-total percentage (5), "00000"; the situations stay as passed;
// without a row, message 3 and nothing changed. Another function code
// changes nothing.
#include "messages/record_not_found.hpp"
#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00171.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00171 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 15, 4, 7, 5, 2, 2, 2, 2, 3, 3, 8, 2, 9, 10, 1, 3, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        if (args[0].data[0] == '2') return item_benefit(args);
        if (args[0].data[0] != '1') return 0;
        char pis[2], cofins[2], ipi[2], icms[2], csosn[3], rate[18], margin[18], group[1], code[3];
        db::SqlBuilder sql;
        sql << "SELECT ATRIB_CST_PIS,ATRIB_CST_COFINS,ATRIB_CST_IPI,ATRIB_CST_ICMS,ATRIB_CSOSN,"
               "ATRIB_PERC_SUBST,ATRIB_MVA,ATRIB_OBS_GRUPO,ATRIB_OBS_CODIGO FROM GRLATRIB WHERE "
               "ATRIB_EMPRESA = ";
        sql.text(args[18].str()) << " AND ATRIB_UNIDADE = ";
        sql.text(args[19].str()) << " AND ATRIB_CLASSE = ";
        sql.text(args[1].str()) << " AND ATRIB_COD_FISCAL = ";
        sql.text(args[2].str());
        if (read_row(context(args[20], args[21], args[22]), sql,
                     {db::text(pis), db::text(cofins), db::text(ipi), db::text(icms), db::text(csosn),
                      db::text(rate), db::text(margin), db::text(group), db::text(code)}) != Read::Row) {
            set_result(args[17], messages::kRecordNotFound);
            return 0;
        }
        for (std::size_t n : {3, 4, 10, 12}) std::fill_n(args[n].data, args[n].size, '0');
        put(args[11], "");
        put(args[5], {pis, 2});
        put(args[6], {cofins, 2});
        put(args[7], {ipi, 2});
        put(args[8], {icms, 2});
        put(args[9], {csosn, 3});
        numeric_text_to_display({rate, sizeof rate}, args[13].bytes(), 2, 7);
        numeric_text_to_display({margin, sizeof margin}, args[14].bytes(), 3, 7);
        put(args[15], {group, 1});
        put(args[16], {code, 3});
        set_result(args[17], 0);
        return 0;
    }

private:
    static int item_benefit(Args args) {
        char benefit[8], framework[3], reason[2], deferral[18], total[18];
        db::SqlBuilder sql;
        sql << "SELECT ABENF_COD_BENEF,ABENF_COD_ENQ,ABENF_MOT_DESON,ABENF_PERC_DIF,ABENF_PERC_TRIB FROM GRLABENF "
               "WHERE ABENF_EMPRESA = ";
        sql.text(args[18].str()) << " AND ABENF_UNIDADE = ";
        sql.text(args[19].str()) << " AND ABENF_CLASSE = ";
        sql.text(args[1].str()) << " AND ABENF_COD_FISCAL = ";
        sql.text(args[2].str());
        if (read_row(context(args[20], args[21], args[22]), sql,
                     {db::text(benefit), db::digits(framework), db::digits(reason), db::text(deferral),
                      db::text(total)}) != Read::Row) {
            set_result(args[17], messages::kRecordNotFound);
            return 0;
        }
        put(args[11], {benefit, 8});
        put(args[10], {framework, 3});
        put(args[12], {reason, 2});
        numeric_text_to_display({deferral, sizeof deferral}, args[3].bytes(), 3, 4);
        numeric_text_to_display({total, sizeof total}, args[4].bytes(), 3, 2);
        set_result(args[17], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00171, routines::CHK00171);

}  // namespace erp::outside
