// DA068R01: deletes the rows of one inventory date that the filters select
// (mode "1"; any other mode does nothing): those of LVFARICD through
// DA067R01, those of LVFARITE through DA069R01, then the header of the date
// in LVFARIHD when neither table keeps a row of that date.
//
// Every step runs whatever the outcome of the steps before it. The writer
// returns its first failure and marks the connection with it, since its
// callers commit whatever it returns.
#include "pgms/common/inventory_book.hpp"
#include "routines/DEL/DA067R01.hpp"
#include "routines/DEL/DA068R01.hpp"
#include "routines/DEL/DA069R01.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {
namespace {

class DA068R01 : public InventoryWriter<> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "1")) return;
        f.cascade();
        Text<1> mode("1");
        pass_on(f, routines::DA067R01, mode, p);
        mode.set("1");
        pass_on(f, routines::DA069R01, mode, p);
        f.statement([&](db::SqlBuilder& sql) {
            const Column key[] = {{"ARIHD_EMPRESA", text(f.company())},
                                  {"ARIHD_UNIDADE", text(f.unit())},
                                  {"ARIHD_DATA_INV", date_dmy(p(17))}};
            delete_text(sql, "LVFARIHD", key);
            sql << " AND NOT EXISTS(SELECT * FROM LVFARICD WHERE ARICD_EMPRESA = ARIHD_EMPRESA AND ARICD_UNIDADE "
                   "= ARIHD_UNIDADE AND ARICD_DATA_INV = ARIHD_DATA_INV) AND NOT EXISTS(SELECT * FROM LVFARITE "
                   "WHERE ARITE_EMPRESA = ARIHD_EMPRESA AND ARITE_UNIDADE = ARIHD_UNIDADE AND ARITE_DATA_INV = "
                   "ARIHD_DATA_INV)";
        });
    }

    // A further delete with a mode of this writer's own and items 2 to 17 as
    // received.
    static void pass_on(WriterFrame& f, std::string_view path, Text<1>& mode, const ParamList& p) {
        f.call_writer(path, mode, p(2), p(3), p(4), p(5), p(6), p(7), p(8), p(9), p(10), p(11), p(12), p(13),
                      p(14), p(15), p(16), p(17));
    }
};
ERP_REGISTER_PROGRAM(DA068R01, routines::DA068R01);

}  // namespace
}  // namespace erp::pgms
