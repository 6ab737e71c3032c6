// DA054R01: deletes import documents of a purchase order from SUPAOCDI, by
// mode: "1" all of the order, "2" of one order line, "3" of one instalment,
// "4" one guide of an instalment.
#include "pgms/common/import_documents.hpp"
#include "routines/DEL/DA054R01.hpp"

namespace erp::pgms {
namespace {

// mode, order type, order number, order line, instalment, guide number.
class DA054R01 : public Writer<Tail::company_unit, 1, 1, 10, 2, 2, 15> {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::size_t mode = mode_of(p(1), "1234");
        if (mode == unknown_mode) return;
        const std::size_t key_columns[] = {4, 5, 6, 7};
        const auto key = import_document_key(f, p(2), p(3), p(4), p(5), p(6));
        f.remove("SUPAOCDI", Columns(key).first(key_columns[mode]));
    }
};
ERP_REGISTER_PROGRAM(DA054R01, routines::DA054R01);

}  // namespace
}  // namespace erp::pgms
