// DA029N01: copies the export data of an invoice (VNDANFDE)
// to a new number of the same type, each row as the source holds it.
#include "pgms/INS/invoice_copy.hpp"
#include "routines/INS/DA029N01.hpp"

namespace erp::pgms {
namespace da029n01_local {
namespace {

constexpr std::array<db::Literal, 7> kColumns = {{
    "ANFDE_EMPRESA", "ANFDE_UNIDADE", "ANFDE_TIPO_NOTA", "ANFDE_NUM_NOTA", "ANFDE_UF_SAIDA",
    "ANFDE_LOCAL_EMB", "ANFDE_LOCAL_ARM"}};

// invoice type, number, new number.
class DA029N01 : public Writer<Tail::company_unit, 1, 10, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        constexpr InvoiceKey key = {{"ANFDE_EMPRESA", "ANFDE_UNIDADE", "ANFDE_TIPO_NOTA", "ANFDE_NUM_NOTA"}};
        copy_invoice_rows(f, "VNDANFDE", kColumns, key, p(1), p(2), p(1), p(3));
    }
};
ERP_REGISTER_PROGRAM(DA029N01, routines::DA029N01);

}  // namespace
}  // namespace da029n01_local
}  // namespace erp::pgms
