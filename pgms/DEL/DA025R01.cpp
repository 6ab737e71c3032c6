// DA025R01: deletes import additions of an invoice from VNDANFAI, by mode:
// "1" all of the invoice, "2" of one line, "3" of one guide of a line, "4"
// one addition. Modes "1" to "3" do not read the addition number and
// sequence, which callers may leave blank.
#include "pgms/common/invoice_columns.hpp"
#include "routines/DEL/DA025R01.hpp"

namespace erp::pgms {
namespace {

// mode, invoice type, number, line, guide, addition number, addition sequence.
class DA025R01 : public Writer<Tail::company_unit, 1, 1, 10, 2, 15, 3, 5> {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::size_t mode = mode_of(p(1), "1234");
        if (mode == unknown_mode) return;
        const std::size_t key_columns[] = {4, 5, 6, 8};
        const auto key = addition_key(f, p(2), p(3), p(4), p(5), p(6), p(7));
        f.remove("VNDANFAI", Columns(key).first(key_columns[mode]));
    }
};
ERP_REGISTER_PROGRAM(DA025R01, routines::DA025R01);

}  // namespace
}  // namespace erp::pgms
