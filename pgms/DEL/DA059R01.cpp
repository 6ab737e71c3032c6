// DA059R01: delete writer of the process-data texts of the allocations of a
// production order (ADMADPRC): mode text 1, order digits 10, list text 1,
// list line digits 3, complement digits 2, a second complement digits 2
// (not read), then company, unit, database type and the handles. Mode "1"
// deletes the text of one allocation, "2" those of every allocation of the
// order, "3" those of the list line whose allocation no longer exists (the
// complements DA001R01 "3" deleted). Another mode does nothing.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA059R01.hpp"

namespace erp::pgms {
namespace {

class DA059R01 : public Writer<Tail::company_unit, 1, 10, 1, 3, 2, 2> {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::size_t mode = mode_of(p(1), "123");
        if (mode == unknown_mode) return;
        const Column key[] = {{"ADPRC_EMPRESA", text(f.company())}, {"ADPRC_UNIDADE", text(f.unit())},
                              {"ADPRC_NUM_OP", digits(p(2))},       {"ADPRC_LISTA", text(p(3))},
                              {"ADPRC_LINHA", digits(p(4))},        {"ADPRC_COMPL", digits(p(5))}};
        switch (mode) {
            case 0: f.remove("ADMADPRC", key); break;
            case 1: f.remove("ADMADPRC", Columns(key).first(3)); break;
            default:
                f.statement([&](db::SqlBuilder& sql) {
                    delete_text(sql, "ADMADPRC", Columns(key).first(5));
                    sql << " AND ADPRC_COMPL <> '00' AND NOT EXISTS (SELECT * FROM ADMAALOC WHERE AALOC_EMPRESA = "
                           "ADPRC_EMPRESA AND AALOC_UNIDADE = ADPRC_UNIDADE AND AALOC_NUM_OP = ADPRC_NUM_OP AND "
                           "AALOC_LISTA = ADPRC_LISTA AND AALOC_LINHA = ADPRC_LINHA AND AALOC_COMPL = ADPRC_COMPL)";
                });
                break;
        }
    }
};
ERP_REGISTER_PROGRAM(DA059R01, routines::DA059R01);

}  // namespace
}  // namespace erp::pgms
