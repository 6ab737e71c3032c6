// CHK00181 ICMS rate of an operation: (1) function code text 1; (2) tax
// regime text 1; (3) text 1; (4) origin state text 2; (5) destination state
// text 2; (6) origin of the goods text 1; (7) text 1; (8) digits 2.2;
// (9) ICMS rate digits 2.2, out; (10) RESULT-CODE; (11) company; (12) unit;
// (13) database type; (14), (15) the handles.
// Function "1" reads the rate of the pair of states in GRLAICUF: "00000"
// with the rate cut to two decimals, or message 3 "Registro não cadastrado"
// with a zero rate (no rate is known). Between two states, goods of
// foreign origin (origin 1 and 2, imported, and 3 and 8, made here with
// more than 40 % imported content) bear the 4 % interstate rate whatever
// the pair's rate (Senate Resolution 13/2012); an import or an export
// (state "EX") is not between states. Another function code
// leaves everything as it was.
#include "messages/record_not_found.hpp"
#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00181.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00181 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 1, 2, 2, 1, 1, 4, 4, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        if (args[0].data[0] != '1') return 0;
        const char origin = args[5].data[0];
        // Two states of the country: a foreign party ("EX") is no operation
        // between states (an import bears the internal rate).
        const auto state = [](const ArgView& a) { return a.data[0] != ' ' && !foreign_state(a.str()); };
        const bool interstate = state(args[3]) && state(args[4]) && args[3].str() != args[4].str();
        if (interstate && imported_content(origin)) {
            put(args[8], "0400");
            set_result(args[9], 0);
            return 0;
        }
        char rate[18];
        db::SqlBuilder sql;
        sql << "SELECT AICUF_ALIQUOTA FROM GRLAICUF WHERE AICUF_ORIGEM = ";
        sql.text(args[3].str()) << " AND AICUF_DESTINO = ";
        sql.text(args[4].str());
        if (read_row(context(args[12], args[13], args[14]), sql.str(), {db::text(rate)}) != Read::Row) {
            put(args[8], "0000");
            set_result(args[9], messages::kRecordNotFound);
            return 0;
        }
        numeric_text_to_display({rate, sizeof rate}, args[8].bytes(), 2, 2);
        set_result(args[9], 0);
        return 0;
    }

private:
    // "EX": a party abroad.
    static bool foreign_state(std::string_view state) { return state == "EX"; }
    // Goods of origin 1 or 2 (imported) or 3 or 8 (made here with more than
    // 40 % imported content).
    static bool imported_content(char origin) {
        return origin == '1' || origin == '2' || origin == '3' || origin == '8';
    }
};
ERP_REGISTER_PROGRAM(CHK00181, routines::CHK00181);

}  // namespace erp::outside
