// DA027C03: records on an invoice header what the electronic-invoice run
// gave it: the control number (ANFCD_CONTROLE), the issue date
// (ANFCD_DATA_EMISSAO, given day first) and the emission mark
// (ANFCD_TPEMI_NFE: "N" normal, "C" contingency), and the lot of the text
// layout's file (ANFCD_LOTE_NFE) when the lot given is not zero.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA027C03.hpp"

namespace erp::pgms {
namespace {

// invoice type, invoice number, lot digits 10 (zero: the lot stays), spare
// flag text 1 (not read), emission mark text 1, control number digits 10,
// issue date digits 8.
class DA027C03 : public Writer<Tail::company_unit, 1, 10, 10, 1, 1, 10, 8> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column set[] = {{"ANFCD_CONTROLE", digits(p(6))},
                              {"ANFCD_DATA_EMISSAO", date_dmy(p(7))},
                              {"ANFCD_TPEMI_NFE", text(p(5))},
                              {"ANFCD_LOTE_NFE", digits(p(3))}};
        const bool with_lot = p(3).str().find_first_not_of('0') != std::string_view::npos;
        const Column key[] = {{"ANFCD_EMPRESA", text(f.company())},
                              {"ANFCD_UNIDADE", text(f.unit())},
                              {"ANFCD_TIPO_NOTA", text(p(1))},
                              {"ANFCD_NUM_NOTA", digits(p(2))}};
        f.update("VNDANFCD", std::span<const Column>(set, with_lot ? 4 : 3), key);
    }
};
ERP_REGISTER_PROGRAM(DA027C03, routines::DA027C03);

}  // namespace
}  // namespace erp::pgms
