// DA040N01: copies the line quantities of a packing list (the VNDANFRL rows
// carrying its number) under a new packing-list number, as lines of the
// given invoice; line, sequence, item and quantity as the source holds them.
#include "pgms/INS/invoice_copy.hpp"
#include "routines/INS/DA040N01.hpp"

namespace erp::pgms {
namespace da040n01_local {
namespace {

constexpr std::array<db::Literal, 10> kColumns = {
    {"ANFRL_EMPRESA", "ANFRL_UNIDADE", "ANFRL_TIPO_NOTA", "ANFRL_NUM_NOTA", "ANFRL_LINHA_NOTA",
     "ANFRL_SEQUENCIA", "ANFRL_COD_ITEM", "ANFRL_USA_ESTOQUE", "ANFRL_QTD_ROMANEIO",
     "ANFRL_NUM_ROMANEIO"}};

// packing-list number, new packing-list number, invoice type, invoice
// number.
class DA040N01 : public Writer<Tail::company_unit, 10, 10, 1, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column changed[] = {{"ANFRL_NUM_ROMANEIO", digits(p(2))},
                                  {"ANFRL_TIPO_NOTA", text(p(3))},
                                  {"ANFRL_NUM_NOTA", digits(p(4))}};
        const Column where[] = {{"ANFRL_EMPRESA", text(f.company())},
                                {"ANFRL_UNIDADE", text(f.unit())},
                                {"ANFRL_NUM_ROMANEIO", digits(p(1))}};
        copy_rows(f, "VNDANFRL", kColumns, changed, where);
    }
};
ERP_REGISTER_PROGRAM(DA040N01, routines::DA040N01);

}  // namespace
}  // namespace da040n01_local
}  // namespace erp::pgms
