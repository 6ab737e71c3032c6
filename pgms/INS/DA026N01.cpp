// DA026N01: inserts the attachment row of an invoice's file (VNDANFAN), by
// which other programs find the file: its path and a description.
#include "pgms/common/writer.hpp"
#include "routines/INS/DA026N01.hpp"

namespace erp::pgms {
namespace {

// invoice type text 1, invoice number digits 10, path text 100, description
// text 55.
class DA026N01 : public Writer<Tail::company_unit, 1, 10, 100, 55> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column row[] = {{"ANFAN_EMPRESA", text(f.company())}, {"ANFAN_UNIDADE", text(f.unit())},
                              {"ANFAN_TIPO_NOTA", text(p(1))},     {"ANFAN_NUM_NOTA", digits(p(2))},
                              {"ANFAN_ARQUIVO", text(p(3))},       {"ANFAN_DESCRICAO", text(p(4))}};
        f.insert("VNDANFAN", row);
    }
};
ERP_REGISTER_PROGRAM(DA026N01, routines::DA026N01);

}  // namespace
}  // namespace erp::pgms
