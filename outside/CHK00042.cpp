// CHK00042 exchange rate: (1) currency text 5; (2) date digits 8, year,
// month, day; (3) rate digits 5.4, out: national currency per unit of the
// currency; (4) database type; (5), (6) the handles. The national currency
// ("00000") is always 1.0000; another currency takes the rate of GRLATXCB in
// force at the date (the latest on or before it), or zero when none is known.
#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00042.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class CHK00042 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<5, 8, 9, 15, 4, 4>::list(); }

    int run(Args args) override {
        const ArgView& rate = args[2];
        if (args[0].str() == "00000") {
            put(rate, "000010000");
            return 0;
        }
        put(rate, "000000000");
        if (args[1].str().find_first_not_of("0123456789") != std::string_view::npos) return 0;
        char text[18];
        db::SqlBuilder sql;
        sql << "SELECT ATXCB_TAXA FROM GRLATXCB WHERE ATXCB_MOEDA = ";
        sql.text(args[0].str()) << " AND ATXCB_DATA <= ";
        sql.date_ymd(args[1].str()) << " ORDER BY ATXCB_DATA DESC";
        if (read_row(context(args[3], args[4], args[5]), sql.str(), {db::text(text)}) == Read::Row)
            numeric_text_to_display({text, sizeof text}, rate.bytes(), 5, 4);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00042, routines::CHK00042);

}  // namespace erp::outside
