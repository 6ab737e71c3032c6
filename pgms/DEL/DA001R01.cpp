// DA001R01: deletes allocations of a production order from ADMAALOC by mode
// ("1" one allocation, "2" every allocation of the order, "3" those of one
// list line of origin "P", except complement "00", that have no matching
// CSTACALO row), then calls the outside writer DA059R01 with the same mode
// and key.
//
// DA059R01 runs whatever the outcome of the delete; the writer returns its
// first failure and marks the connection with it, since its caller commits
// whatever it returns.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA001R01.hpp"
#include "routines/DEL/DA059R01.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {
namespace {

// mode, production-order number, list, list line, complement, and two items
// that the writer accepts and does not read (text 16, digits 8.3).
class DA001R01 : public Writer<Tail::company_unit, 1, 10, 1, 3, 2, 16, 11> {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::size_t mode = mode_of(p(1), "123");
        if (mode == unknown_mode) return;
        f.cascade();
        const Column key[] = {{"AALOC_EMPRESA", text(f.company())}, {"AALOC_UNIDADE", text(f.unit())},
                              {"AALOC_NUM_OP", digits(p(2))},       {"AALOC_LISTA", text(p(3))},
                              {"AALOC_LINHA", digits(p(4))},        {"AALOC_COMPL", digits(p(5))}};
        switch (mode) {
            case 0: f.remove("ADMAALOC", key); break;
            case 1: f.remove("ADMAALOC", Columns(key).first(3)); break;
            default:
                f.statement([&](db::SqlBuilder& sql) {
                    delete_text(sql, "ADMAALOC", Columns(key).first(5));
                    sql << " AND AALOC_COMPL <> '00' AND AALOC_ORIGEM='P' AND NOT EXISTS (SELECT * FROM CSTACALO "
                           "WHERE ACALO_EMPRESA = AALOC_EMPRESA AND ACALO_UNIDADE = AALOC_UNIDADE AND ACALO_NUM_OP "
                           "= AALOC_NUM_OP AND ACALO_LISTA = AALOC_LISTA AND ACALO_LINHA = AALOC_LINHA AND "
                           "ACALO_COMPLEMENTO = AALOC_COMPL)";
                });
                break;
        }
        Num<2> no_complement;
        f.call_writer(routines::DA059R01, p(1), p(2), p(3), p(4), p(5), no_complement);
    }
};
ERP_REGISTER_PROGRAM(DA001R01, routines::DA001R01);

}  // namespace
}  // namespace erp::pgms
