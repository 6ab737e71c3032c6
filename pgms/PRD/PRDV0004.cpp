// PRDV0004 qualification revision-date reader, for the screen PRDP0004:
//
//   "QUALIFICACAO"  the machine's qualification of the company and unit in
//                   CPRAMAQL: screen mode "A" with its revision date day,
//                   month, year, or "I" with "00000000" when the machine
//                   does not hold it; then the machine locked ("GRLAMAQN")
//                   for the caller, the lock's refusal being the answer.
//
// Any other operation code only sets RESULT-CODE to "00000".
#include "pgms/PRD/PRDV0004.hpp"

#include "routines/PRD/PRDV0004.hpp"

namespace erp::prd {

using namespace erp::lkp;

namespace prdv0004_local {
namespace {

enum : std::size_t { kMachine = 2, kQualification, kRevisionDate, kUser, kCaller, kMode };

}  // namespace

db::SqlBuilder revision_date_statement(std::string_view company, std::string_view unit, std::string_view machine,
                                       std::string_view qualification) {
    auto sql = Reading::statement();
    sql << "SELECT AMAQL_DATA_REV FROM CPRAMAQL WHERE AMAQL_EMPRESA = ";
    sql.text(company) << " AND AMAQL_UNIDADE = ";
    sql.text(unit) << " AND AMAQL_RECURSO = ";
    sql.text(machine) << " AND AMAQL_QUALIFICACAO = ";
    sql.text(qualification);
    return sql;
}

namespace {

class PRDV0004 : public NoteReader<PRDV0004, 18, 15, 2, 8, 15, 8, 1, 5> {
public:
    static constexpr NoteTail tail = kPrdv0004Tail;

    void revision_date(NoteReading& r) {
        Row row{text(8)};
        put_text(r.record_mode(), "I");
        put_text(r.p(kRevisionDate), "00000000");
        if (read_one_checked(r, revision_date_statement(r.company().str(), r.unit().str(), r.p(kMachine).str(),
                                                        r.p(kQualification).str()),
                             row) == Found::row) {
            put_text(r.record_mode(), "A");
            put_date(r.p(kRevisionDate), row(1));
        }
        if (r.ok()) lock_record(r, "GRLAMAQN", r.p(kMachine).str());
    }

    static constexpr NoteOperation<PRDV0004> operations[] = {{"QUALIFICACAO", &PRDV0004::revision_date}};
};

ERP_REGISTER_PROGRAM(PRDV0004, routines::PRDV0004);

}  // namespace
}  // namespace prdv0004_local
}  // namespace erp::prd
