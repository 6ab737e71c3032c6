// DA052R01: deletes receiving-note references from ADMANRRF by mode: "1"
// every reference the note holds (then the outside writer DA051R01 removes
// what it keeps for them), "2" one reference of the note, "3" every note's
// reference to one document (type and number), whatever note holds it.
//
// In mode "1" DA051R01 runs whatever the outcome of the delete; the writer
// returns its first failure and marks the connection with it, since its
// callers commit whatever it returns.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA051R01.hpp"
#include "routines/DEL/DA052R01.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {
namespace {

// mode, note number, reference type ("N" a receiving note, else an invoice
// type), reference number.
class DA052R01 : public Writer<Tail::company_unit, 1, 10, 1, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::size_t mode = mode_of(p(1), "123");
        if (mode == unknown_mode) return;
        const Column company_unit[] = {{"ANRRF_EMPRESA", text(f.company())}, {"ANRRF_UNIDADE", text(f.unit())}};
        const Column note[] = {{"ANRRF_NUM_NRM", digits(p(2))}};
        const Column reference[] = {{"ANRRF_TIPO_NREF", text(p(3))}, {"ANRRF_NUM_NREF", digits(p(4))}};
        f.statement([&](db::SqlBuilder& sql) {
            sql << "DELETE FROM ADMANRRF WHERE ";
            put_assignments(sql, company_unit, " AND ");
            if (mode != 2) {
                sql << " AND ";
                put_assignments(sql, note, " AND ");
            }
            if (mode != 0) {
                sql << " AND ";
                put_assignments(sql, reference, " AND ");
            }
        });
        if (mode != 0) return;

        f.cascade();
        p(1).data[0] = '1';
        Num<3> no_line;
        Num<2> no_item;
        Text<15> no_text;
        f.call_writer(routines::DA051R01, p(1), p(2), no_line, p(3), p(4), no_item, no_text);
    }
};
ERP_REGISTER_PROGRAM(DA052R01, routines::DA052R01);

}  // namespace
}  // namespace erp::pgms
