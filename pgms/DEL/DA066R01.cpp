// DA066R01 interface-row remover: (1) operation text 1; (2) date digits 8
// (day, month, year); (3) time digits 10; (4) sequence digits 3; (5)
// company text 2; (6) unit text 8; (7) database type; (8), (9) the handles.
// The caller holds the transaction.
// Operations "1" to "6" remove the rows of one imported invoice (company,
// unit, key date and time) from one table each: "1" its lines (UTLWRELN),
// "2" their lots (UTLWRELT), "3" its instalments (UTLWREDP), "4" its
// referenced keys (UTLWRERF), "5" the manager's messages about it
// (UTLWRELG), "6" its header (UTLWRENF); called "1" to "6" in turn they
// leave no row of the invoice. The sequence is not read: the interface
// keeps one invoice per date and time.
// Operation "7" removes, from all six tables, the rows of the company and
// unit whose key date is on or before the date given; time and sequence
// are not read.
// Returns 0, or 1 when the database refused a statement (reported) or the
// date or time is not all digits. Another operation does nothing and
// returns 0.
#include <string_view>

#include "pgms/common/routine_kit.hpp"
#include "routines/DEL/DA066R01.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/digits.hpp"

namespace erp::pgms {
namespace da066r01_local {
namespace {

// One interface table: its name and the prefix of its key columns.
struct InterfaceTable {
    db::Literal remove;  // "DELETE FROM ... WHERE xx_EMPRESA = "
    db::Literal unit;    // " AND xx_UNIDADE = "
    db::Literal date;    // " AND xx_DATA"
    db::Literal time;    // " AND xx_HORA = "
};

// In the order of the operations "1" to "6". The header last, so that no
// line, lot or instalment outlives it.
constexpr InterfaceTable kTables[] = {
    {"DELETE FROM UTLWRELN WHERE WRELN_EMPRESA = ", " AND WRELN_UNIDADE = ", " AND WRELN_DATA",
     " AND WRELN_HORA = "},
    {"DELETE FROM UTLWRELT WHERE WRELT_EMPRESA = ", " AND WRELT_UNIDADE = ", " AND WRELT_DATA",
     " AND WRELT_HORA = "},
    {"DELETE FROM UTLWREDP WHERE WREDP_EMPRESA = ", " AND WREDP_UNIDADE = ", " AND WREDP_DATA",
     " AND WREDP_HORA = "},
    {"DELETE FROM UTLWRERF WHERE WRERF_EMPRESA = ", " AND WRERF_UNIDADE = ", " AND WRERF_DATA",
     " AND WRERF_HORA = "},
    {"DELETE FROM UTLWRELG WHERE WRELG_EMPRESA = ", " AND WRELG_UNIDADE = ", " AND WRELG_DATA",
     " AND WRELG_HORA = "},
    {"DELETE FROM UTLWRENF WHERE WRENF_EMPRESA = ", " AND WRENF_UNIDADE = ", " AND WRENF_DATA",
     " AND WRENF_HORA = "},
};

class DA066R01 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 8, 10, 3, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        const char op = args[0].data[0];
        if (op < '1' || op > '7') return 0;
        if (!all_digits(args[1].str())) return 1;
        db::StatementRunner runner(routine_kit::context(args[6], args[7], args[8]));
        if (op != '7') {
            if (!all_digits(args[2].str())) return 1;
            return remove(runner, args, kTables[op - '1'], true) ? 1 : 0;
        }
        for (const InterfaceTable& t : kTables)
            if (remove(runner, args, t, false)) return 1;
        return 0;
    }

private:
    // The rows of one table: of the invoice (its date and time), or of the
    // company and unit up to the date. True when the database refused the
    // statement.
    static bool remove(db::StatementRunner& runner, Args args, const InterfaceTable& t, bool one_invoice) {
        db::SqlBuilder sql;
        sql << t.remove;
        sql.text(args[4].str()) << t.unit;
        sql.text(args[5].str()) << t.date << (one_invoice ? db::Literal(" = ") : db::Literal(" <= "));
        sql.date_dmy(args[1].bytes());
        if (one_invoice) {
            sql << t.time;
            sql.digits(args[2].str());
        }
        runner.run(sql);
        return runner.failed();
    }
};
ERP_REGISTER_PROGRAM(DA066R01, routines::DA066R01);

}  // namespace
}  // namespace da066r01_local
}  // namespace erp::pgms
