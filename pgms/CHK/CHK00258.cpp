// CHK00258 resource-in-use check: function code (digits 3), machine code
// (text 15), RESULT-CODE (out), company, unit, database type, handles.
// Each function code looks for the machine in one table that names
// machines; found, RESULT-CODE becomes that table's message, else it stays
// "00000". The codes without a table ("002", "003", "005", "012") and any
// code outside "001" to "016" read nothing. A read the database refused is
// reported by the runner and leaves "00000". The machine register asks the
// codes in turn before it deletes a machine.
#include <cstdio>

#include "routines/CHK/CHK00258.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"

namespace erp::chk {
namespace {

// One code's query: the column read, the table, the company and unit
// columns (empty: the table is searched for the machine alone), the
// machine column and the message of a machine found.
struct InUse {
    const char* code;
    db::Literal column;
    db::Literal table;
    db::Literal company;
    db::Literal unit;
    int message;
};

constexpr InUse kInUse[] = {
    {"001", "AMAQL_RECURSO", "CPRAMAQL", "AMAQL_EMPRESA", "AMAQL_UNIDADE", 2137},
    {"004", "ACCTR_MAQUINA", "CPRACCTR", "ACCTR_EMPRESA", "ACCTR_UNIDADE", 1092},
    {"006", "AOPMA_RECURSO", "CPRAOPMA", "AOPMA_EMPRESA", "AOPMA_UNIDADE", 1093},
    {"007", "ASUCA_RECURSO", "CPRASUCA", "ASUCA_EMPRESA", "ASUCA_UNIDADE", 1091},
    {"008", "AFOMA_RECURSO", "ENGAFOMA", "", "", 1093},
    {"009", "AAPOD_MAQUINA", "CPRAAPOD", "", "", 1089},
    {"010", "AAPON_MAQUINA", "CPRAAPON", "", "", 1089},
    {"011", "ACTCT_MAQUINA", "CPRACTCT", "ACTCT_EMPRESA", "ACTCT_UNIDADE", 1095},
    {"013", "ACTLO_MAQUINA", "CPRACTLO", "ACTLO_EMPRESA", "ACTLO_UNIDADE", 1090},
    {"014", "ACTPI_MAQUINA", "CPRACTPI", "ACTPI_EMPRESA", "ACTPI_UNIDADE", 1096},
    {"015", "ACTPP_MAQUINA", "CPRACTPP", "ACTPP_EMPRESA", "ACTPP_UNIDADE", 1096},
    {"016", "RECURSO", "CPRAGTRE", "EMPRESA", "UNIDADE", 1296},
};

class CHK00258 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<3, 15, 5, 2, 8, 15, 4, 4>::list(); }

    int run(Args args) override {
        text_store(args[2].bytes(), "00000");
        const std::string_view code = args[0].str().substr(0, 3);
        const auto ctx = db::DbContext::from_fields(args[5].str(), args[6], args[7]);
        for (const InUse& q : kInUse) {
            if (code != q.code) continue;
            db::SqlBuilder sql;
            sql << "SELECT " << q.column << " FROM " << q.table << " WHERE ";
            if (!q.company.text().empty()) {
                sql << q.company << " = ";
                sql.text(args[3].bytes()) << " AND " << q.unit << " = ";
                sql.text(args[4].bytes()) << " AND ";
            }
            sql << q.column << " = ";
            sql.text(args[1].bytes());
            Text<15> found;
            if (db::read_one(ctx, sql, {db::text(found)})) {
                char digits[6];
                std::snprintf(digits, sizeof digits, "%05d", q.message);
                text_store(args[2].bytes(), digits);
            }
            break;
        }
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00258, routines::CHK00258);

}  // namespace
}  // namespace erp::chk
