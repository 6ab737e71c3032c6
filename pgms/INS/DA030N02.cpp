// DA030N02: copies the import declarations of an invoice's lines (VNDANFDI)
// to a new number of the same type, each row as the source holds it.
#include "pgms/INS/invoice_copy.hpp"
#include "routines/INS/DA030N02.hpp"

namespace erp::pgms {
namespace da030n02_local {
namespace {

constexpr std::array<db::Literal, 18> kColumns = {{
    "ANFDI_EMPRESA", "ANFDI_UNIDADE", "ANFDI_TIPO_NOTA", "ANFDI_NUM_NOTA", "ANFDI_LINHA_NOTA",
    "ANFDI_NUM_GUIA", "ANFDI_TIPO_GUIA", "ANFDI_DATA_GUIA", "ANFDI_DATA_DESEMB",
    "ANFDI_LOCAL_DESEMB", "ANFDI_UF_DESEMB", "ANFDI_VIA_TRANSP", "ANFDI_VALOR_AFRMM",
    "ANFDI_TIPO_IMPO", "ANFDI_CNPJ_TERC", "ANFDI_UF_TERC", "ANFDI_TIPO_EXP", "ANFDI_COD_EXP"}};

// invoice type, number, new number.
class DA030N02 : public Writer<Tail::company_unit, 1, 10, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        constexpr InvoiceKey key = {{"ANFDI_EMPRESA", "ANFDI_UNIDADE", "ANFDI_TIPO_NOTA", "ANFDI_NUM_NOTA"}};
        copy_invoice_rows(f, "VNDANFDI", kColumns, key, p(1), p(2), p(1), p(3));
    }
};
ERP_REGISTER_PROGRAM(DA030N02, routines::DA030N02);

}  // namespace
}  // namespace da030n02_local
}  // namespace erp::pgms
