// DA025N02: copies the additions of an invoice's import declarations (VNDANFAI)
// to a new number of the same type, each row as the source holds it.
#include "pgms/INS/invoice_copy.hpp"
#include "routines/INS/DA025N02.hpp"

namespace erp::pgms {
namespace {

constexpr std::array<db::Literal, 12> kColumns = {{
    "ANFAI_EMPRESA", "ANFAI_UNIDADE", "ANFAI_TIPO_NOTA", "ANFAI_NUM_NOTA", "ANFAI_LINHA_NOTA",
    "ANFAI_NUM_GUIA", "ANFAI_NRO_ADICAO", "ANFAI_SEQ_ADICAO", "ANFAI_TIPO_FABR", "ANFAI_COD_FABR",
    "ANFAI_DRAWBACK", "ANFAI_VALOR_DESC"}};

// invoice type, number, new number.
class DA025N02 : public Writer<Tail::company_unit, 1, 10, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        constexpr InvoiceKey key = {{"ANFAI_EMPRESA", "ANFAI_UNIDADE", "ANFAI_TIPO_NOTA", "ANFAI_NUM_NOTA"}};
        copy_invoice_rows(f, "VNDANFAI", kColumns, key, p(1), p(2), p(1), p(3));
    }
};
ERP_REGISTER_PROGRAM(DA025N02, routines::DA025N02);

}  // namespace
}  // namespace erp::pgms
