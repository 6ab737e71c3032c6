// DA054N01: inserts one import document (guide) of a purchase-order
// instalment into SUPAOCDI, with its dates, guide code and value, broker,
// places of shipment and storage and its sixteen expense values.
#include "pgms/common/import_documents.hpp"
#include "routines/INS/DA054N01.hpp"

namespace erp::pgms {
namespace {

// order type, order number, order line, instalment, guide number, due,
// dispatch, PERD and shipment dates (day, month, year), guide code, guide
// value, customs broker, place of shipment, place of storage, expense table.
class DA054N01 : public Writer<Tail::company_unit, 1, 10, 2, 2, 15, 8, 8, 8, 8, 10, 12, 10, 20, 20,
                               kExpenses * kExpenseEntry> {
    void write(const ParamList& p, WriterFrame& f) override {
        f.insert("SUPAOCDI",
                 join(import_document_key(f, p(1), p(2), p(3), p(4), p(5)), import_document_values(p)));
    }
};
ERP_REGISTER_PROGRAM(DA054N01, routines::DA054N01);

}  // namespace
}  // namespace erp::pgms
