// CHK00165 settings of a fiscal operation code, function "1": (1) function
// code; (2) the code text 4; (3) description text 55 (out); (4) the nature
// of operation the code belongs to text 8 (out);
// (5) group text 4 (out); (6) the corresponding code text 4 (out): an exit
// code's entry code and an entry code's exit code, the same last three
// digits (5/6/7 to 1/2/3 and back), blank for another first digit;
// (7)-(8) text 4 each; (9)-(56) the 48 rule flags,
// text 1 each (out); (57)-(61) the shares of the IPI, ICMS, PIS, COFINS and
// substitution bases, digits 3.7 each (out); (62) text 8; (63) RESULT-CODE;
// then company, unit, database type and the two handles.
// Functions "1" and "2" (the item accounts screen's) read alike the code
// of the company and unit in GRLACFRG, with its nature of operation
// (GRLACFNT; blank when none): "00000"
// with its settings (the outputs it does not keep blank), or message 3
// "Registro não cadastrado" with the outputs untouched. Another function
// code changes nothing.
#include <string>
#include <string_view>

#include "messages/record_not_found.hpp"
#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00165.hpp"
#include "runtime/db/sql.hpp"

#include <vector>

namespace erp::outside {

class CHK00165 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        static const std::vector<std::size_t> widths = [] {
            std::vector<std::size_t> w{1, 4, 55, 8, 4, 4, 4, 4};
            w.insert(w.end(), 48, 1);
            w.insert(w.end(), 5, 10);
            w.insert(w.end(), {8, 5, 2, 8, 15, 4, 4});
            return w;
        }();
        return widths;
    }

    int run(Args args) override {
        if (args[0].data[0] != '1' && args[0].data[0] != '2') return 0;
        char description[55], nature[8], group[4], flags[48], shares[5][18];
        db::SqlBuilder sql;
        sql << "SELECT ACFRG_DESCRICAO,ACFNT_NATUREZA,ACFRG_GRUPO,ACFRG_REGRAS,ACFRG_PERC_IPI,ACFRG_PERC_ICMS,"
               "ACFRG_PERC_PIS,ACFRG_PERC_COFINS,ACFRG_PERC_SUBST FROM GRLACFRG LEFT OUTER JOIN GRLACFNT ON "
               "ACFNT_EMPRESA = ACFRG_EMPRESA AND ACFNT_UNIDADE = ACFRG_UNIDADE AND ACFNT_CODIGO = ACFRG_CODIGO "
               "WHERE ACFRG_EMPRESA = ";
        sql.text(args[63].str()) << " AND ACFRG_UNIDADE = ";
        sql.text(args[64].str()) << " AND ACFRG_CODIGO = ";
        sql.text(args[1].str());
        if (read_row(context(args[65], args[66], args[67]), sql.str(),
                     {db::text(description), db::text(nature), db::text(group), db::text(flags), db::text(shares[0]),
                      db::text(shares[1]), db::text(shares[2]), db::text(shares[3]),
                      db::text(shares[4])}) != Read::Row) {
            set_result(args[62], messages::kRecordNotFound);
            return 0;
        }
        put(args[2], {description, sizeof description});
        put(args[3], {nature, sizeof nature});
        put(args[4], {group, sizeof group});
        for (std::size_t n : {6, 7, 61}) put(args[n], "");
        std::string corresponding(args[1].str());
        static constexpr std::string_view kFrom = "123567", kTo = "567123";
        const std::size_t at = corresponding.empty() ? std::string_view::npos : kFrom.find(corresponding[0]);
        if (at == std::string_view::npos) corresponding.clear();
        else corresponding[0] = kTo[at];
        put(args[5], corresponding);
        for (std::size_t i = 0; i < 48; ++i) put(args[8 + i], {flags + i, 1});
        for (std::size_t i = 0; i < 5; ++i)
            numeric_text_to_display({shares[i], sizeof shares[i]}, args[56 + i].bytes(), 3, 7);
        set_result(args[62], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00165, routines::CHK00165);

}  // namespace erp::outside
