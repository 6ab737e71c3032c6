// CHK00130 resource qualification check for an operation: code (text 1),
// work group (text 10), resource (text 15), order (digits 10) and operation
// (digits 5), not used, qualification code (text 2), date (digits 8, day,
// month, year), RESULT-CODE (out), company, unit, database type, handles.
// A resource is qualified on a date when it holds the qualification with a
// revision date on that date or later ("99999999": no limit).
// "1": the resource must be qualified, else 2138; "2": every resource of
// the work group must be, else 2139; 00018 for a date that is not digits.
// Another code checks nothing. A read
// the database refused is reported by the runner and refuses nothing.
#include <cstdio>

#include "messages/0000.hpp"
#include "messages/2100.hpp"
#include "routines/CHK/CHK00130.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"

namespace erp::chk {
namespace chk00130_local {
namespace {

enum : std::size_t { kCode, kGroup, kResource, kOrder, kOperation, kQualification, kDate, kResult, kCompany, kUnit,
                     kDatabaseType, kEnv, kConn };

class CHK00130 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 15, 10, 5, 2, 8, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        text_store(args[kResult].bytes(), "00000");
        const char code = args[kCode].data[0];
        if (code != '1' && code != '2') return 0;
        // A date that is not digits runs no statement.
        try {
            check(args, code);
        } catch (const db::SqlValueError&) {
            put_result(args[kResult], messages::kInvalidDate);
        }
        return 0;
    }

private:
    static void check(Args args, char code) {
        const auto ctx = db::DbContext::from_fields(args[kDatabaseType].str(), args[kEnv], args[kConn]);
        db::SqlBuilder sql;
        Text<15> found;
        if (code == '1') {
            sql << "SELECT AMAQL_QUALIFICACAO FROM CPRAMAQL WHERE AMAQL_EMPRESA = ";
            sql.text(args[kCompany].bytes()) << " AND AMAQL_UNIDADE = ";
            sql.text(args[kUnit].bytes()) << " AND AMAQL_RECURSO = ";
            sql.text(args[kResource].bytes()) << " AND AMAQL_QUALIFICACAO = ";
            sql.text(args[kQualification].bytes()) << " AND AMAQL_DATA_REV >= ";
            sql.date_dmy(args[kDate].bytes());
            if (!db::read_one(ctx, sql, {db::text(found)})) put_result(args[kResult], messages::kResourceNotQualified);
            return;
        }
        sql << "SELECT RECURSO FROM CPRAGTRE WHERE EMPRESA = ";
        sql.text(args[kCompany].bytes()) << " AND UNIDADE = ";
        sql.text(args[kUnit].bytes()) << " AND GRUPO_TRABALHO = ";
        sql.text(args[kGroup].bytes())
            << " AND NOT EXISTS (SELECT AMAQL_RECURSO FROM CPRAMAQL WHERE AMAQL_EMPRESA = EMPRESA AND"
               " AMAQL_UNIDADE = UNIDADE AND AMAQL_RECURSO = RECURSO AND AMAQL_QUALIFICACAO = ";
        sql.text(args[kQualification].bytes()) << " AND AMAQL_DATA_REV >= ";
        sql.date_dmy(args[kDate].bytes()) << ")";
        if (db::read_one(ctx, sql, {db::text(found)})) put_result(args[kResult], messages::kSomeResourceNotQualified);
    }

    static void put_result(const ArgView& a, int message) {
        char digits[6];
        std::snprintf(digits, sizeof digits, "%05d", message);
        text_store(a.bytes(), digits);
    }
};
ERP_REGISTER_PROGRAM(CHK00130, routines::CHK00130);

}  // namespace
}  // namespace chk00130_local
}  // namespace erp::chk
