// CHK00019 the item kind of an item class: (1) function code text 1 ("1" or
// "2"); (2) item flag text 1 (not read); (3) item class text 1; out: (4)
// item kind text 1 ("C" bought, "F" made); (5) RESULT-CODE; (6) database
// type; (7), (8) the handles. The kind of the class comes from GRLATPIT;
// a class without a row there leaves the kind as it came. It always
// answers "00000", as the receiving and invoice screens that pass their
// note's flags rely on.
#include "outside/routine.hpp"
#include "routines/CHK/CHK00019.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {
namespace {

class CHK00019 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 1, 1, 1, 5, 15, 4, 4>::list(); }
    int run(Args a) override {
        set_result(a[4], 0);
        if (a[0].data[0] != '1' && a[0].data[0] != '2') return 0;
        char kind[1] = {' '};
        db::SqlBuilder sql;
        sql << "SELECT ATPIT_TIPO FROM GRLATPIT WHERE ATPIT_CLASSE = ";
        sql.text(a[2].str());
        if (read_row(context(a[5], a[6], a[7]), sql, {db::text(kind)}) == Read::Row) put(a[3], {kind, 1});
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00019, routines::CHK00019);

}  // namespace
}  // namespace erp::outside
