// CHK00025 fiscal data of an item, function "4": (1) function code; (2) item
// code text 16; (3) tax class text 15 (out); (4) description text 40 (out);
// (5)-(7) IPI, PIS and COFINS rates, digits 2.2 each (out); (8) text 4;
// (9) base-reduction code text 1 (out); (10) substitution flag text 1
// (out); (11) text 2; (12) text 1; (13) fiscal classification text 15
// (out); (14) digits 7; (15) text 3; (16) digits 2; (17) digits 4;
// (18) assessment flag text 1 (out); (19) RESULT-CODE; then company, unit,
// database type and the two handles.
// Function "4" reads the item in ENGAITFI: "00000" with its data (the
// outputs it does not keep blank or zero), or message 3 "Registro não
// cadastrado" with the outputs untouched. Function "3" (the receiving-note
// screen's item read: IPI rate and substitution flag; the classification
// checks: the item's registered classification) answers as "4" but leaves
// (3) as the caller gave it, the classification the caller compares with
// the item's (13). Function "1" (the classification check, and the invoice lines
// screen's item taxes) fills the outputs but the tax class (3) from the
// item's row as "4" does, when the item has one: the classification (13)
// becomes the item's registered one, and stays as the caller gave it only
// for an item without one; it answers "00000" when (13) then holds a
// classification, else message 3.
// Function "1" with a blank item code (2) and a blank (13) checks the
// classification (3) alone: "00000" with its description from the classification register
// GRLACLFI, else message 3.
// Another function code changes nothing.
#include "messages/record_not_found.hpp"
#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00025.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00025 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 15, 40, 4, 4, 4, 4, 1, 1, 2, 1, 15, 7, 3, 2, 4, 1, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        const char function = args[0].data[0];
        if (function != '4' && function != '3' && function != '1') return 0;
        if (function == '1' && blank(args[1]) && blank(args[12]) && !blank(args[2])) return classification(args);
        char tax_class[15], description[40], ipi[18], pis[18], cofins[18], reduction[1], subst[1],
            classification[15], assessment[1];
        db::SqlBuilder sql;
        sql << "SELECT AITFI_CLASSE,AITFI_DESCRICAO,AITFI_PERC_IPI,AITFI_PERC_PIS,AITFI_PERC_COFINS,"
               "AITFI_RED_BASE,AITFI_SUBST,AITFI_NBMSH,AITFI_APURACAO FROM ENGAITFI WHERE AITFI_COD_ITEM = ";
        sql.text(args[1].str());
        if (read_row(context(args[21], args[22], args[23]), sql.str(),
                     {db::text(tax_class), db::text(description), db::text(ipi), db::text(pis),
                      db::text(cofins), db::text(reduction), db::text(subst), db::text(classification),
                      db::text(assessment)}) != Read::Row) {
            set_result(args[18], function == '1' && !blank(args[12]) ? 0 : messages::kRecordNotFound);
            return 0;
        }
        if (function == '4') put(args[2], {tax_class, sizeof tax_class});
        put(args[3], {description, sizeof description});
        numeric_text_to_display({ipi, sizeof ipi}, args[4].bytes(), 2, 2);
        numeric_text_to_display({pis, sizeof pis}, args[5].bytes(), 2, 2);
        numeric_text_to_display({cofins, sizeof cofins}, args[6].bytes(), 2, 2);
        put(args[7], "");
        put(args[8], {reduction, 1});
        put(args[9], {subst, 1});
        put(args[10], "");
        put(args[11], "");
        // Function "1" keeps the caller's classification only for an item
        // that has none registered.
        const bool registered = trimmed(std::string_view(classification, sizeof classification)).size() > 0;
        if (function != '1' || registered) put(args[12], {classification, sizeof classification});
        for (std::size_t n : {13, 15, 16}) std::fill_n(args[n].data, args[n].size, '0');
        put(args[14], "");
        put(args[17], {assessment, 1});
        set_result(args[18], function == '1' && blank(args[12]) ? messages::kRecordNotFound : 0);
        return 0;
    }

private:
    // Function "1" without an item (the tax-situation codes' classification
    // check): the classification (3) in the register GRLACLFI of the company
    // and unit, "00000" with its description (4), else message 3 with the
    // outputs untouched.
    static int classification(Args args) {
        char description[40];
        db::SqlBuilder sql;
        sql << "SELECT ACLFI_DESC_CLASS_F FROM GRLACLFI WHERE ACLFI_EMPRESA = ";
        sql.text(args[19].str()) << " AND ACLFI_UNIDADE = ";
        sql.text(args[20].str()) << " AND ACLFI_CLASS_FISCAL = ";
        sql.text(args[2].str());
        if (read_row(context(args[21], args[22], args[23]), sql, {db::text(description)}) != Read::Row) {
            set_result(args[18], messages::kRecordNotFound);
            return 0;
        }
        put(args[3], {description, sizeof description});
        set_result(args[18], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00025, routines::CHK00025);

}  // namespace erp::outside
