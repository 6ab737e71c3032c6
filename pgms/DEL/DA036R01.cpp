// DA036R01: deletes invoice observations from VNDANFOB by mode: "1" all of
// the invoice, "2" one line key and, for an invoice line, takes the number of
// removed lines off the caller's header counter and hands it to DA027C02,
// "3" one line key without touching the counter.
#include "pgms/common/invoice_columns.hpp"
#include "pgms/common/observations.hpp"
#include "routines/DEL/DA036R01.hpp"

namespace erp::pgms {
namespace {

// mode, invoice type, number, line key, header counter (in and out), number
// of lines removed.
class DA036R01 : public Writer<Tail::company_unit, 1, 1, 10, 2, 2, 2> {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::size_t mode = mode_of(p(1), "123");
        if (mode == unknown_mode) return;
        const auto key = observation_key(f, p(2), p(3), p(4));
        f.remove("VNDANFOB", Columns(key).first(mode == 0 ? 4 : 5));
        if (mode == 1 && !is(p(4), "00") && !is(p(4), "ZZ"))
            update_header_counter(f, p(2), p(3), p(5), p(6), -1);
    }
};
ERP_REGISTER_PROGRAM(DA036R01, routines::DA036R01);

}  // namespace
}  // namespace erp::pgms
