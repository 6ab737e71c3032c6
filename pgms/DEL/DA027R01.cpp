// DA027R01: deletes an invoice by operation "1": (1) operation text 1;
// (2) invoice type text 1; (3) invoice number digits 10; then company, unit,
// database type and the two handles. Every row kept under the invoice's key
// goes with its header, the rows that hang on its lines first (import
// additions and declarations, lot and packing rows), then its observations,
// references, export details and lines, and last the header itself, so that
// no line outlives its header. Another operation does nothing.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA027R01.hpp"

namespace erp::pgms {
namespace {

// company, unit, invoice type and number of one table.
struct InvoiceKeyColumns {
    db::Literal table, company, unit, type, number;
};

constexpr InvoiceKeyColumns kTables[] = {
    {"VNDANFAI", "ANFAI_EMPRESA", "ANFAI_UNIDADE", "ANFAI_TIPO_NOTA", "ANFAI_NUM_NOTA"},
    {"VNDANFDI", "ANFDI_EMPRESA", "ANFDI_UNIDADE", "ANFDI_TIPO_NOTA", "ANFDI_NUM_NOTA"},
    {"VNDANFRL", "ANFRL_EMPRESA", "ANFRL_UNIDADE", "ANFRL_TIPO_NOTA", "ANFRL_NUM_NOTA"},
    {"VNDANFTR", "ANFTR_EMPRESA", "ANFTR_UNIDADE", "ANFTR_TIPO_NOTA", "ANFTR_NUM_NOTA"},
    {"VNDANFOB", "ANFOB_EMPRESA", "ANFOB_UNIDADE", "ANFOB_TIPO_NOTA", "ANFOB_NUM_NOTA"},
    {"VNDANFRF", "ANFRF_EMPRESA", "ANFRF_UNIDADE", "ANFRF_TIPO_NOTA", "ANFRF_NUM_NOTA"},
    {"VNDANFDE", "ANFDE_EMPRESA", "ANFDE_UNIDADE", "ANFDE_TIPO_NOTA", "ANFDE_NUM_NOTA"},
    {"VNDANFLN", "ANFLN_EMPRESA", "ANFLN_UNIDADE", "ANFLN_TIPO_NOTA", "ANFLN_NUM_NOTA"},
    {"VNDANFCD", "ANFCD_EMPRESA", "ANFCD_UNIDADE", "ANFCD_TIPO_NOTA", "ANFCD_NUM_NOTA"},
};

class DA027R01 : public Writer<Tail::company_unit, 1, 1, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "1")) return;
        for (const InvoiceKeyColumns& t : kTables) {
            const Column key[] = {{t.company, text(f.company())},
                                  {t.unit, text(f.unit())},
                                  {t.type, text(p(2))},
                                  {t.number, digits(p(3))}};
            f.remove(t.table, key);
        }
    }
};
ERP_REGISTER_PROGRAM(DA027R01, routines::DA027R01);

}  // namespace
}  // namespace erp::pgms
