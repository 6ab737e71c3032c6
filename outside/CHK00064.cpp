// CHK00064 customer commercial data: (1) function code text 1; (2) customer
// type text 1; (3) customer code digits 5; (4)-(25) outputs; (26)
// RESULT-CODE; then company, unit, database type and the two handles.
// Function "4" (the invoice header screen's) fills, from the customer's
// commercial row of the company and unit (VNDAEMCM) and its billing limits
// (VNDAEMFD): (6) discount percent digits 2.2, (7) minimum invoice amount
// digits 10.2, (10) credit-check amount digits 10.2, (11) payment terms
// text 2, (12) freight terms text 2, (16) carrier digits 5, (18) credit
// situation text 1, (21) standard-text flag text 1, (22) standard-text code
// text 3, (24) category text 2, and answers "00000"; the other outputs are
// left as they came. A customer without a commercial row answers message 3
// "Registro não cadastrado" with the outputs untouched; a database failure
// 1599 "Falha na Leitura do Registro selecionado".
// Function "2" (the invoice lines screen's, and the receiving-note screen's
// with a supplier) fills the same outputs from the same row and besides
// them (5) the commission percent digits 2.2 and (14) the price list text 5
// (24 is then the customer's default sale type, the category); a partner
// without a commercial row answers "00000" and changes nothing, a database
// failure 1599. Every other function code answers "00000" and changes
// nothing.
#include <array>

#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00064.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00064 : public Program {
public:
    // The least widths of every caller; function "4" checks its own.
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 5, 2, 8, 15, 4,
                      4>::list();
    }
    bool whole_arguments() const override { return true; }

    int run(Args args) override {
        const ArgView& result = args[25];
        const char function = args[0].data[0];
        if (function != '4' && function != '2') {
            set_result(result, 0);
            return 0;
        }
        const bool lines_screen = function == '2';
        constexpr std::array<std::pair<std::size_t, std::size_t>, 13> kWidths = {
            {{5, 4}, {6, 12}, {9, 12}, {10, 2}, {11, 2}, {15, 5}, {17, 1}, {20, 1}, {21, 3}, {23, 2}, {2, 5},
             {4, 4}, {13, 5}}};
        bool fits = args[2].str().substr(0, 5).find_first_not_of("0123456789") == std::string_view::npos;
        for (const auto& [at, width] : kWidths) fits = fits && args[at].size >= width;
        if (!fits) {
            set_result(result, lines_screen ? 0 : messages::kRecordNotFound);
            return 0;
        }
        Text<24> percent, minimum, credit, commission;
        Text<5> price_list;
        Text<2> payment, freight, category;
        Num<5> carrier;
        Text<1> situation, text_flag;
        Text<3> text_code;
        db::SqlBuilder sql;
        sql << "SELECT AEMCM_PERC_DESC, AEMFD_MIN_FAT, AEMFD_LIM_CREDITO, AEMCM_COND_PGTO, AEMCM_FRETE, "
               "AEMCM_TRANSP, AEMCM_SIT_CRED, AEMCM_TEXTO_FLAG, AEMCM_TEXTO, AEMCM_CATEGORIA, AEMCM_PERC_COMI, "
               "AEMCM_TABELA_PRECO FROM VNDAEMCM "
               "LEFT OUTER JOIN VNDAEMFD ON AEMFD_EMPRESA = AEMCM_EMPRESA AND AEMFD_UNIDADE = AEMCM_UNIDADE "
               "AND AEMFD_TIPO = AEMCM_TIPO AND AEMFD_CODIGO = AEMCM_CODIGO WHERE AEMCM_EMPRESA = ";
        sql.text(args[26].str()) << " AND AEMCM_UNIDADE = ";
        sql.text(args[27].str()) << " AND AEMCM_TIPO = ";
        sql.text(args[1].str().substr(0, 1)) << " AND AEMCM_CODIGO = ";
        sql.digits(args[2].str().substr(0, 5));
        const Read r = read_row(context(args[28], args[29], args[30]), sql.str(),
                                {db::text(percent), db::text(minimum), db::text(credit), db::text(payment),
                                 db::text(freight), db::digits(carrier), db::text(situation), db::text(text_flag),
                                 db::text(text_code), db::text(category), db::text(commission),
                                 db::text(price_list)});
        if (r != Read::Row) {
            set_result(result, r == Read::Failed ? messages::kReadFailed
                               : lines_screen    ? 0
                                                 : messages::kRecordNotFound);
            return 0;
        }
        if (lines_screen) {
            numeric_text_to_display(commission.trimmed(), args[4].bytes().first(4), 2, 2);
            put(args[13], price_list.view());
        }
        numeric_text_to_display(percent.trimmed(), args[5].bytes().first(4), 2, 2);
        numeric_text_to_display(minimum.trimmed(), args[6].bytes().first(12), 10, 2);
        numeric_text_to_display(credit.trimmed(), args[9].bytes().first(12), 10, 2);
        put(args[10], payment.view());
        put(args[11], freight.view());
        text_store(args[15].bytes().first(5), carrier.view());
        put(args[17], situation.view());
        put(args[20], text_flag.view());
        put(args[21], text_code.view());
        put(args[23], category.view());
        set_result(result, 0);
        return 0;
    }

private:
};
ERP_REGISTER_PROGRAM(CHK00064, routines::CHK00064);

}  // namespace erp::outside
