// CHK00108 login text: (1) HEADING-TEXT text 80, out; (2) company text
// text 20, out: 1 the company code letter, 2-6 the five-digit company number,
// 7-8 the two-character company code, 9-16 the unit, 17-20 blank;
// (3) RESULT-CODE digits 5; (4) database type; (5), (6) the handles.
// Reads the installation's one row of GRLAINST. Without a row both texts
// come back blank with "00000": an installation that has not named its
// company yet still lets its administrator log in. A database failure has
// been reported and leaves the outputs alone.
#include "outside/routine.hpp"
#include "routines/CHK/CHK00108.hpp"

namespace erp::outside {

class CHK00108 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<80, 20, 5, 15, 4, 4>::list(); }
    int run(Args args) override {
        char heading[80], letter[1], number[5], company[2], unit[8];
        const Read r = read_row(context(args[3], args[4], args[5]),
                                "SELECT AINST_TITULO, AINST_TIPO, AINST_CODIGO, AINST_EMPRESA, AINST_UNIDADE "
                                "FROM GRLAINST",
                                {db::text(heading), db::text(letter), db::text(number), db::text(company),
                                 db::text(unit)});
        if (r == Read::Failed) return 1;
        if (r == Read::None) {
            put(args[0], "");
            put(args[1], "");
        } else {
            put(args[0], std::string_view(heading, sizeof heading));
            std::string text;
            text.append(letter, 1).append(number, 5).append(company, 2).append(unit, 8);
            put(args[1], text);
        }
        set_result(args[2], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00108, routines::CHK00108);

}  // namespace erp::outside
