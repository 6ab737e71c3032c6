// DA047N01: insert writer of one attachment (ADMANRAN) of a receiving note:
// (1) note number digits 10; (2) file path text 100; (3) description text
// 55; then company, unit, database type and the two handles. The path is
// kept as the caller holds it.
#include "pgms/common/writer.hpp"
#include "routines/INS/DA047N01.hpp"

namespace erp::pgms {
namespace {

class DA047N01 : public Writer<Tail::company_unit, 10, 100, 55> {
    void write(const ParamList& p, WriterFrame& f) override {
        const Column cols[] = {{"ANRAN_EMPRESA", text(f.company())},
                               {"ANRAN_UNIDADE", text(f.unit())},
                               {"ANRAN_NUM_NRM", digits(p(1))},
                               {"ANRAN_ARQUIVO", text(p(2))},
                               {"ANRAN_DESCRICAO", text(p(3))}};
        f.insert("ADMANRAN", cols);
    }
};
ERP_REGISTER_PROGRAM(DA047N01, routines::DA047N01);

}  // namespace
}  // namespace erp::pgms
