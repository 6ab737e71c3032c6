// PRDV0003 work-centre resources reader, for the screen PRDP0003, on
// "SUBCENTRO": the list emptied, the work centre locked
// ("CPRACCTR" and the work centre) for the caller, the lock's refusal being
// the answer (list empty, mode as it was); then mode "A" and the resources
// of the work centre and sub-centre of CPRACCTR that GRLAMAQN registers, in
// resource order, at most 199, each with its yield factor (its digits above
// the hundreds and below the hundredths dropped) and the mark "X".
#include "pgms/PRD/PRDV0003.hpp"

#include <algorithm>

#include "routines/PRD/PRDV0003.hpp"

namespace erp::prd {

using namespace erp::lkp;

namespace {

enum : std::size_t { kWorkCentre = 2, kSubcentre, kList, kCount, kMode };

}  // namespace

db::SqlBuilder work_centre_resources_statement(std::string_view company, std::string_view unit,
                                               std::string_view work_centre, std::string_view subcentre) {
    auto sql = Reading::statement();
    sql << "SELECT ACCTR_MAQUINA,DESC_RECURSO,ABREV_RECURSO,STATUS_RECURSO,ACCTR_FATOR_APROV FROM CPRACCTR,GRLAMAQN "
           "WHERE ACCTR_EMPRESA = ";
    sql.text(company) << " AND ACCTR_UNIDADE = ";
    sql.text(unit) << " AND ACCTR_CENTRO_TRAB = ";
    sql.text(work_centre) << " AND ACCTR_SUB_CENTRO = ";
    sql.text(subcentre) << " AND EMPRESA = ACCTR_EMPRESA AND UNIDADE = ACCTR_UNIDADE AND RECURSO = ACCTR_MAQUINA "
                           "ORDER BY 1";
    return sql;
}

namespace {

class PRDV0003 : public NoteReader<PRDV0003, 18, 15, 15, 24278, 3, 1, 15, 8, 5> {
public:
    static constexpr NoteTail tail = kPrdv0003Tail;

    void resources(NoteReading& r) {
        auto& list = field_at<ResourceList>(r.p(kList).bytes());
        std::fill(std::begin(list.rows), std::end(list.rows), ResourceRow{});
        put_text(r.p(kCount), "000");
        lock_record(r, "CPRACCTR", r.p(kWorkCentre).str());
        if (!r.ok()) return;
        put_text(r.p(kMode), "A");
        std::size_t filled = 0;
        Row row{text(15), text(80), text(20), text(1), text(kConverterInput)};
        read_each_checked(r, work_centre_resources_statement(r.company().str(), r.unit().str(),
                                                             r.p(kWorkCentre).str(), r.p(kSubcentre).str()),
                          row, [&] {
                              ResourceRow& out = list.rows[filled];
                              out.code.set(row(1));
                              out.abbreviation.set(row(3));
                              out.description.set(row(2));
                              out.kind.set(row(4));
                              put_number(out.yield.bytes(), 2, r.number(row(5)));
                              out.mark.set("X");
                              ++filled;
                              return filled < ResourceList::kRows;
                          });
        put_number(r.p(kCount).bytes(), 0, Decimal(static_cast<long long>(filled)));
    }

    static constexpr NoteOperation<PRDV0003> operations[] = {{"SUBCENTRO", &PRDV0003::resources}};
};

ERP_REGISTER_PROGRAM(PRDV0003, routines::PRDV0003);

}  // namespace
}  // namespace erp::prd
