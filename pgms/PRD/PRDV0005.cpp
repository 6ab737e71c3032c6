// PRDV0005 machine qualification reader, for the screen PRDP0005:
//
//   "QUALIFICACAO"  the qualifications of GRLAQUAL the machine does not
//                   hold (narrowed by the description filter; at most 100,
//                   in code order) and those it holds in CPRAMAQL for the
//                   company and unit (at most 99, in code order), each row
//                   marked "X"; 1359 "Não existem Requisitos para
//                   Qualificação" when both lists are empty; else the
//                   machine locked ("GRLAMAQN") for the caller, the lock's
//                   refusal being the answer.
//
// The filter compares with LIKE when it holds "%" or "_" (its trailing
// blanks cut only when it holds "%"), else with " =  " over its 80
// characters; it goes into the statement as a quoted text, so a quote in it
// stays data. Any other operation code only sets RESULT-CODE to "00000".
#include "pgms/PRD/PRDV0005.hpp"

#include <cstring>
#include <iterator>

#include "messages/1300.hpp"
#include "routines/PRD/PRDV0005.hpp"

namespace erp::prd {

using namespace erp::lkp;

namespace {

enum : std::size_t { kMachine = 2, kFilter, kAvailableCount, kAvailable, kHeldCount, kHeld };

// Code and description into a row of the list, marked "X".
void fill_list(Reading& r, const db::SqlBuilder& sql, std::size_t count, std::size_t list, std::size_t rows) {
    constexpr std::size_t kRow = sizeof(QualificationRow);
    ArgView out = r.p(list);
    std::memset(out.data, ' ', out.size);
    std::size_t filled = 0;
    Row row{text(2), text(80)};
    read_each_checked(r, sql, row, [&] {
        QualificationRow& q = field_at<QualificationRow>(out.bytes(), filled * kRow);
        q.code.set(row(1));
        q.description.set(row(2));
        q.mark.set("X");
        ++filled;
        return filled < rows;
    });
    put_number(r.p(count).bytes(), 0, Decimal(static_cast<long long>(filled)));
}

}  // namespace

void qualification_filter(db::SqlBuilder& sql, std::string_view filter) {
    if (filter.find_first_not_of(' ') == std::string_view::npos) return;
    const bool percent = filter.find('%') != std::string_view::npos;
    const bool like = percent || filter.find('_') != std::string_view::npos;
    // Both sides compared without trailing blanks: a CHAR column keeps them
    // on one back end and not on the other (a row written unpadded on
    // SQLite), and a pattern must not ask for them.
    const std::string_view text = filter.substr(0, filter.find_last_not_of(' ') + 1);
    if (like)
        sql << "RTRIM(AQUAL_DESCRICAO) LIKE ";
    else
        sql << "RTRIM(AQUAL_DESCRICAO) = ";
    sql.text(text) << " AND ";
}

db::SqlBuilder available_qualifications_statement(std::string_view company, std::string_view unit,
                                                  std::string_view machine, std::string_view filter) {
    auto sql = Reading::statement();
    sql << "SELECT AQUAL_CODIGO,AQUAL_DESCRICAO FROM GRLAQUAL WHERE ";
    qualification_filter(sql, filter);
    sql << "NOT EXISTS (SELECT * FROM CPRAMAQL WHERE AMAQL_EMPRESA = ";
    sql.text(company) << " AND AMAQL_UNIDADE = ";
    sql.text(unit) << " AND AMAQL_RECURSO = ";
    sql.text(machine) << " AND AMAQL_QUALIFICACAO = AQUAL_CODIGO) ORDER BY AQUAL_CODIGO";
    return sql;
}

db::SqlBuilder held_qualifications_statement(std::string_view company, std::string_view unit,
                                             std::string_view machine) {
    auto sql = Reading::statement();
    sql << "SELECT AMAQL_QUALIFICACAO,AQUAL_DESCRICAO FROM CPRAMAQL,GRLAQUAL WHERE AMAQL_EMPRESA = ";
    sql.text(company) << " AND AMAQL_UNIDADE = ";
    sql.text(unit) << " AND AMAQL_RECURSO = ";
    sql.text(machine) << " AND AQUAL_CODIGO = AMAQL_QUALIFICACAO ORDER BY AMAQL_QUALIFICACAO";
    return sql;
}

namespace {

// A machine with neither an available nor a held qualification.
bool no_qualifications(NoteReading& r) {
    return r.p(kAvailableCount).str() == "000" && r.p(kHeldCount).str() == "00";
}

class PRDV0005 : public NoteReader<PRDV0005, 18, 15, 80, 3, 8300, 2, 8217, 15, 8, 5> {
public:
    static constexpr NoteTail tail = kPrdv0005Tail;

    void qualifications(NoteReading& r) {
        const std::string_view company = r.company().str(), unit = r.unit().str(), machine = r.p(kMachine).str();
        fill_list(r, available_qualifications_statement(company, unit, machine, r.p(kFilter).str()), kAvailableCount,
                  kAvailable, AvailableQualifications::kRows);
        fill_list(r, held_qualifications_statement(company, unit, machine), kHeldCount, kHeld,
                  HeldQualifications::kRows);
        if (!r.ok()) return;
        if (no_qualifications(r))
            return r.set_result(messages::kNoQualificationRequirements);
        lock_record(r, "GRLAMAQN", machine);
    }

    static constexpr NoteOperation<PRDV0005> operations[] = {{"QUALIFICACAO", &PRDV0005::qualifications}};
};

ERP_REGISTER_PROGRAM(PRDV0005, routines::PRDV0005);

}  // namespace
}  // namespace erp::prd
