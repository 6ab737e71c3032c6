// CHK00070: time booking of a work group: the arguments of DA002N01 with
// the work group (text 10) in the first place. It records one booking, and
// its hours row, for each resource of the group (CPRAGTRE) with the group
// beside it; a group without resources records nothing. The routine tail
// follows; the first failed statement is its result.
#include <string>
#include <vector>

#include "pgms/common/booking_columns.hpp"
#include "routines/CHK/CHK00070.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/db/statement.hpp"

namespace erp::pgms {
namespace {

class CHK00070 : public Writer<Tail::company_unit, 10, 8, 10, 10, 5, 8, 8, 10, 15, 15, 3, 11, 12, 12, 12, 1, 1, 1> {
    void write(const ParamList& p, WriterFrame& f) override {
        db::SqlBuilder sql;
        sql << "SELECT RECURSO FROM CPRAGTRE WHERE EMPRESA = ";
        sql.text(f.company().str()) << " AND UNIDADE = ";
        sql.text(f.unit().str()) << " AND GRUPO_TRABALHO = ";
        sql.text(p(1).str()) << " ORDER BY RECURSO";
        char resource[15];
        std::vector<std::string> resources;
        db::for_each_row(f.context(), sql, {db::text(resource)}, [&] {
            resources.emplace_back(resource, sizeof resource);
            return true;
        });
        if (db::has_failed(f.context().conn)) {
            f.fail(kRefused);
            return;
        }
        const BookingValues v{p(2), p(3), p(4), p(5), p(6), p(7), p(8), p(9), p(10), p(11), p(12), p(16), p(17)};
        for (const std::string& r : resources) insert_booking(f, r, p(1).str(), v);
    }
};
ERP_REGISTER_PROGRAM(CHK00070, routines::CHK00070);

}  // namespace
}  // namespace erp::pgms
