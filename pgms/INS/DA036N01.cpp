// DA036N01: copies the observations of an invoice (VNDANFOB), every line key and line
// to a new number of the same type, each row as the source holds it.
#include "pgms/INS/invoice_copy.hpp"
#include "routines/INS/DA036N01.hpp"

namespace erp::pgms {
namespace da036n01_local {
namespace {

constexpr std::array<db::Literal, 7> kColumns = {{
    "ANFOB_EMPRESA", "ANFOB_UNIDADE", "ANFOB_TIPO_NOTA", "ANFOB_NUM_NOTA", "ANFOB_LINHA_NOTA",
    "ANFOB_LINHA_OBS", "ANFOB_DESCRICAO"}};

// invoice type, number, new number.
class DA036N01 : public Writer<Tail::company_unit, 1, 10, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        constexpr InvoiceKey key = {{"ANFOB_EMPRESA", "ANFOB_UNIDADE", "ANFOB_TIPO_NOTA", "ANFOB_NUM_NOTA"}};
        copy_invoice_rows(f, "VNDANFOB", kColumns, key, p(1), p(2), p(1), p(3));
    }
};
ERP_REGISTER_PROGRAM(DA036N01, routines::DA036N01);

}  // namespace
}  // namespace da036n01_local
}  // namespace erp::pgms
