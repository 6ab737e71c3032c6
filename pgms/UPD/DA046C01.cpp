// DA046C01: update writer of one lot returned on a receiving-note line
// against a sales-invoice line (ADMANRLD): the arguments of DA046N02; the
// row of the note line, invoice line and lot takes the item and quantity.
#include "pgms/common/writer.hpp"
#include "routines/UPD/DA046C01.hpp"

namespace erp::pgms {
namespace {

class DA046C01 : public Writer<Tail::company_unit, 10, 3, 1, 10, 2, 16, 15, 11> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column set[] = {{"ANRLD_COD_ITEM", text(p(6))}, {"ANRLD_QTD_DEV", decimal(p(8), 3)}};
        const Column where[] = {{"ANRLD_EMPRESA", text(f.company())}, {"ANRLD_UNIDADE", text(f.unit())},
                                {"ANRLD_NRM", digits(p(1))},          {"ANRLD_LINHA_NRM", digits(p(2))},
                                {"ANRLD_TIPO_NOTA", text(p(3))},      {"ANRLD_NUM_NOTA", digits(p(4))},
                                {"ANRLD_LINHA_NOTA", digits(p(5))},   {"ANRLD_LOTE", text(p(7))}};
        f.update("ADMANRLD", set, where);
    }
};
ERP_REGISTER_PROGRAM(DA046C01, routines::DA046C01);

}  // namespace
}  // namespace erp::pgms
