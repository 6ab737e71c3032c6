// LKPR0016 resource check: whether a resource (machine register) exists for
// the session's company and unit, with its short name.
#include "messages/0100.hpp"
#include "pgms/LKP/reader_frame.hpp"
#include "routines/LKP/LKPR0016.hpp"

namespace erp::lkp {

class LKPR0016 : public Reader<LKPR0016, 18, 15, 20> {
public:
    void check(Reading& r) {
        auto sql = Reading::statement();
        sql << "SELECT ABREV_RECURSO FROM GRLAMAQN WHERE EMPRESA = ";
        sql.text(r.company().str()) << " AND UNIDADE = ";
        sql.text(r.unit().str()) << " AND RECURSO = ";
        sql.text(r.p(2).str());

        Row row{text(20, 3)};
        if (!r.read_one(sql, row)) return r.set_result(messages::kResourceNotFound);
        r.deliver(row);
    }

    static constexpr Operation<LKPR0016> operations[] = {{"RECURSO", &LKPR0016::check}};
};

ERP_REGISTER_PROGRAM(LKPR0016, routines::LKPR0016);

}  // namespace erp::lkp
