// CHK00017 export data of an invoice (VNDANFDE): the state of shipment, the
// place of embarkation and the place of dispatch. Code "1" reads; an invoice
// without export data gives RESULT-CODE 00003 and leaves the three fields
// as they were. RESULT-CODE is written only then: the caller sets it first.
#include "messages/record_not_found.hpp"
#include "pgms/LKP/reader_frame.hpp"
#include "routines/CHK/CHK00017.hpp"

namespace erp::chk {

using namespace erp::lkp;

namespace {

// Parameters, counted from 1.
enum : std::size_t { kType = 2, kNumber, kState, kEmbarkation, kDispatch };

class CHK00017 : public Routine<CHK00017, 1, 10, 2, 60, 60> {
public:
    static constexpr ResultAtEntry result_at_entry = ResultAtEntry::as_passed;

private:
    void read(Reading& r) {
        // An invoice number holding letters is no stored invoice: no row.
        const auto sql = statement_for([&] {
            auto s = Reading::statement();
            s << "SELECT ANFDE_UF_SAIDA,ANFDE_LOCAL_EMB,ANFDE_LOCAL_ARM FROM VNDANFDE "
                 "WHERE ANFDE_EMPRESA = ";
            s.text(r.company().str()) << " AND ANFDE_UNIDADE = ";
            s.text(r.unit().str()) << " AND ANFDE_TIPO_NOTA = ";
            s.text(r.p(kType).str()) << " AND ANFDE_NUM_NOTA = ";
            digits_key(s, r.p(kNumber).str());
            return s;
        });
        Row row{text(2, kState), text(60, kEmbarkation), text(60, kDispatch)};
        if (!sql || !r.read_one(*sql, row)) return r.set_result(messages::kRecordNotFound);
        r.deliver(row);
    }

public:
    static constexpr Function<CHK00017> functions[] = {{'1', &CHK00017::read}};
};

ERP_REGISTER_PROGRAM(CHK00017, routines::CHK00017);

}  // namespace
}  // namespace erp::chk
