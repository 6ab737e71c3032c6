// DA054C01: changes one import document (guide) of a purchase-order
// instalment in SUPAOCDI: every column but the key.
#include "pgms/common/import_documents.hpp"
#include "routines/UPD/DA054C01.hpp"

namespace erp::pgms {
namespace {

// The parameters of the insert DA054N01: the key, then the values.
class DA054C01 : public Writer<Tail::company_unit, 1, 10, 2, 2, 15, 8, 8, 8, 8, 10, 12, 10, 20, 20,
                               kExpenses * kExpenseEntry> {
    void write(const ParamList& p, WriterFrame& f) override {
        f.update("SUPAOCDI", import_document_values(p), import_document_key(f, p(1), p(2), p(3), p(4), p(5)));
    }
};
ERP_REGISTER_PROGRAM(DA054C01, routines::DA054C01);

}  // namespace
}  // namespace erp::pgms
