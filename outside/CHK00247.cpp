// CHK00247 disbursement events: (1) the event area, 199 codes of 2 then
// 199 names of 20 (out); (2) the event count, digits 3 (out); (3)
// RESULT-CODE; (4) database type; (5), (6) the handles.
// The events of CSTAEVDE in sequence order, at most 199, fill the area as
// the forecast prints them, and the answer is "00000"; a read the database
// refused (reported already) answers 00003 "Registro não cadastrado" with
// the count as it was.
#include <string>

#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00247.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {

class CHK00247 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<4378, 3, 5, 15, 4, 4>::list(); }

    int run(Args a) override {
        constexpr std::size_t kEvents = 199;
        db::Query query(context(a[3], a[4], a[5]));
        query.exec("SELECT AEVDE_CODIGO, AEVDE_NOME FROM CSTAEVDE ORDER BY AEVDE_SEQUENCIA");
        Text<2> code;
        Text<20> name;
        query.bind(db::text(code));
        query.bind(db::text(name));
        std::size_t n = 0;
        while (n < kEvents && query.fetch()) {
            std::copy_n(code.view().data(), 2, a[0].data + 2 * n);
            std::copy_n(name.view().data(), 20, a[0].data + 2 * kEvents + 20 * n);
            ++n;
        }
        const bool failed = query.failed();
        query.close();
        if (failed) {
            set_result(a[2], messages::kRecordNotFound);
            return 0;
        }
        char count[4];
        std::snprintf(count, sizeof count, "%03zu", n);
        put(a[1], count);
        set_result(a[2], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00247, routines::CHK00247);

}  // namespace erp::outside
