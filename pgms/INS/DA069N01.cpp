// DA069N01: insert writer of an inventory-book other-party row (LVFARITE):
// (1) item text 16; (2) party kind text 1; (3) party code digits 5; (4)
// inventory date (DDMMYYYY); (5) quantity held for other parties and (6)
// with other parties, 9(8)V9(3); (7), (8) their values, 9(10)V9(2); then
// company, unit, database type and the two handles.
#include "pgms/common/writer.hpp"
#include "routines/INS/DA069N01.hpp"

namespace erp::pgms {
namespace {

class DA069N01 : public Writer<Tail::company_unit, 16, 1, 5, 8, 11, 11, 12, 12> {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::array<Column, 10> cols = {{{"ARITE_EMPRESA", text(f.company())},
                                              {"ARITE_UNIDADE", text(f.unit())},
                                              {"ARITE_DATA_INV", date_dmy(p(4))},
                                              {"ARITE_COD_ITEM", text(p(1))},
                                              {"ARITE_TIPO_EMP", text(p(2))},
                                              {"ARITE_COD_EMP", digits(p(3))},
                                              {"ARITE_QTD_DE", decimal(p(5), 3)},
                                              {"ARITE_QTD_EM", decimal(p(6), 3)},
                                              {"ARITE_VALOR_DE", decimal(p(7), 2)},
                                              {"ARITE_VALOR_EM", decimal(p(8), 2)}}};
        f.insert("LVFARITE", cols);
    }
};
ERP_REGISTER_PROGRAM(DA069N01, routines::DA069N01);

}  // namespace
}  // namespace erp::pgms
