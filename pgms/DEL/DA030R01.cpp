// DA030R01: deletes import declarations of an invoice from VNDANFDI by mode
// ("1" all of the invoice, "2" of one line, "3" one guide of a line), then
// their additions through DA025R01 with the same mode.
#include "pgms/common/invoice_columns.hpp"
#include "routines/DEL/DA025R01.hpp"
#include "routines/DEL/DA030R01.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {
namespace {

// mode, invoice type, number, line, guide number.
class DA030R01 : public Writer<Tail::company_unit, 1, 1, 10, 2, 15> {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::size_t mode = mode_of(p(1), "123");
        if (mode == unknown_mode) return;
        const std::size_t key_columns[] = {4, 5, 6};
        const auto key = declaration_key(f, p(2), p(3), p(4), p(5));
        f.remove("VNDANFDI", Columns(key).first(key_columns[mode]));

        // The modes passed on never read the addition number and sequence.
        Text<3> no_addition;
        Text<5> no_sequence;
        f.call_writer(routines::DA025R01, p(1), p(2), p(3), p(4), p(5), no_addition,
                      no_sequence);
    }
};
ERP_REGISTER_PROGRAM(DA030R01, routines::DA030R01);

}  // namespace
}  // namespace erp::pgms
