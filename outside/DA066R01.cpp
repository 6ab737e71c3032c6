// DA066R01 interface-row remover: (1) operation text 1; (2) date digits 8;
// (3) time digits 10; (4) line digits 3; (5) company text 2; (6) unit text
// 8; (7) database type; (8), (9) the handles.
// Operation "7" removes, from the receiving interface tables (UTLWRENF,
// UTLWRELN, UTLWRELT, UTLWREDP, UTLWRERF) and from the manager's message
// log (UTLWRELG), the rows of the company and unit whose key
// date (WRENF_DATA, year, month, day) is on or before the date given (day,
// month, year); time and line are not read. The caller holds the
// transaction. Returns 0, or 1 when the database refused a statement
// (reported) or the date is not eight digits. Another operation does
// nothing and returns 0.
#include "outside/routine.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

class DA066R01 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 8, 10, 3, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        if (args[0].data[0] != '7') return 0;
        if (args[1].str().find_first_not_of("0123456789") != std::string_view::npos) return 1;
        db::StatementRunner runner(context(args[6], args[7], args[8]));
        // The header last, so no line, lot or instalment outlives it.
        return remove(runner, args, "DELETE FROM UTLWRELN WHERE WRELN_EMPRESA = ", " AND WRELN_UNIDADE = ",
                      " AND WRELN_DATA <= ") ||
               remove(runner, args, "DELETE FROM UTLWRELT WHERE WRELT_EMPRESA = ", " AND WRELT_UNIDADE = ",
                      " AND WRELT_DATA <= ") ||
               remove(runner, args, "DELETE FROM UTLWREDP WHERE WREDP_EMPRESA = ", " AND WREDP_UNIDADE = ",
                      " AND WREDP_DATA <= ") ||
               remove(runner, args, "DELETE FROM UTLWRERF WHERE WRERF_EMPRESA = ", " AND WRERF_UNIDADE = ",
                      " AND WRERF_DATA <= ") ||
               remove(runner, args, "DELETE FROM UTLWRELG WHERE WRELG_EMPRESA = ", " AND WRELG_UNIDADE = ",
                      " AND WRELG_DATA <= ") ||
               remove(runner, args, "DELETE FROM UTLWRENF WHERE WRENF_EMPRESA = ", " AND WRENF_UNIDADE = ",
                      " AND WRENF_DATA <= ")
                   ? 1
                   : 0;
    }

private:
    // One table's rows of the company and unit up to the date. True when
    // the database refused the statement.
    static bool remove(db::StatementRunner& runner, Args args, db::Literal head, db::Literal unit,
                       db::Literal date) {
        db::SqlBuilder sql;
        sql << head;
        sql.text(args[4].str()) << unit;
        sql.text(args[5].str()) << date;
        sql.date_dmy(args[1].bytes());
        runner.run(sql);
        return runner.failed();
    }
};
ERP_REGISTER_PROGRAM(DA066R01, "PGMS\\DEL\\DA066R01.DLL");

}  // namespace erp::outside
