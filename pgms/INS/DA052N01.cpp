// DA052N01: inserts one reference of a receiving note into ADMANRRF,
// stamped with the database server's date. It does not look for an
// existing row: a second insert of the same reference is run as given.
#include "pgms/common/writer.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "routines/INS/DA052N01.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {
namespace {

// note number, reference type ("N" a receiving note, else an invoice type),
// reference number.
class DA052N01 : public Writer<Tail::company_unit, 10, 1, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        ServerStamp now;
        f.call_routine(routines::STDR0033, Tail::company_unit, now);
        const Column cols[] = {{"ANRRF_EMPRESA", text(f.company())},
                               {"ANRRF_UNIDADE", text(f.unit())},
                               {"ANRRF_NUM_NRM", digits(p(1))},
                               {"ANRRF_TIPO_NREF", text(p(2))},
                               {"ANRRF_NUM_NREF", digits(p(3))},
                               {"ANRRF_DATA_ULT_ALT", date_ymd(now.date.view())}};
        // This insert separates its values by a comma alone.
        f.insert("ADMANRRF", cols, ",");
    }
};
ERP_REGISTER_PROGRAM(DA052N01, routines::DA052N01);

}  // namespace
}  // namespace erp::pgms
