// The claim of an invoice by an issuing run (issue_claim.hpp).
#include "pgms/common/issue_claim.hpp"

#include "runtime/db/handles.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {
namespace issue_claim_detail {
namespace {

void where_invoice(db::SqlBuilder& sql, std::string_view company, std::string_view unit, std::string_view type,
                   std::string_view number) {
    sql << " WHERE ANFCD_EMPRESA = ";
    sql.text(company) << " AND ANFCD_UNIDADE = ";
    sql.text(unit) << " AND ANFCD_TIPO_NOTA = ";
    sql.text(type) << " AND ANFCD_NUM_NOTA = ";
    sql.digits(number);
}

bool read_state(const db::DbContext& ctx, std::string_view company, std::string_view unit, std::string_view type,
                std::string_view number, InvoiceIssueState& state) {
    Text<10> control, lot;
    Text<44> key;
    Text<6> time;
    db::SqlBuilder sql;
    sql << "SELECT ANFCD_CONTROLE,ANFCD_LOTE_NFE,ANFCD_CHAVE_NFE,ANFCD_HORA_EMISSAO FROM VNDANFCD";
    where_invoice(sql, company, unit, type, number);
    if (!db::read_one(ctx, sql, {db::text(control), db::text(lot), db::text(key), db::text(time)})) return false;
    state = {control.str(), lot.str(), key.str(), time.str()};
    return true;
}

}  // namespace
}  // namespace issue_claim_detail

bool read_issue_state(const db::DbContext& ctx, std::string_view company, std::string_view unit,
                      std::string_view type, std::string_view number, InvoiceIssueState& state) {
    return issue_claim_detail::read_state(ctx, company, unit, type, number, state);
}

Claim claim_invoice(const db::DbContext& ctx, std::string_view company, std::string_view unit,
                   std::string_view type, std::string_view number, const InvoiceIssueState& read) {
    db::SqlBuilder lock;
    lock << "UPDATE VNDANFCD SET ANFCD_CONTROLE = ANFCD_CONTROLE";
    issue_claim_detail::where_invoice(lock, company, unit, type, number);
    const std::uint64_t failures = db::failure_count(ctx.conn);
    db::StatementRunner w(ctx);
    w.run(lock);
    InvoiceIssueState now;
    const bool found = !w.failed() && issue_claim_detail::read_state(ctx, company, unit, type, number, now);
    if (db::failure_count(ctx.conn) != failures) return Claim::failed;
    return found && now == read ? Claim::ours : Claim::taken;
}

namespace {

// One column of the invoice's header set to `value` ("UPDATE VNDANFCD SET
// <column> = " in `set`).
bool set_header_column(const db::DbContext& ctx, db::Literal set, std::string_view value, std::string_view company,
                       std::string_view unit, std::string_view type, std::string_view number) {
    db::SqlBuilder sql;
    sql << set;
    sql.text(value);
    issue_claim_detail::where_invoice(sql, company, unit, type, number);
    db::StatementRunner w(ctx);
    w.run(sql);
    return !w.failed();
}

}  // namespace

bool store_access_key(const db::DbContext& ctx, std::string_view company, std::string_view unit,
                      std::string_view type, std::string_view number, std::string_view key) {
    return set_header_column(ctx, "UPDATE VNDANFCD SET ANFCD_CHAVE_NFE = ", key, company, unit, type, number);
}

bool store_issue_time(const db::DbContext& ctx, std::string_view company, std::string_view unit,
                      std::string_view type, std::string_view number, std::string_view time) {
    return set_header_column(ctx, "UPDATE VNDANFCD SET ANFCD_HORA_EMISSAO = ", time, company, unit, type, number);
}

}  // namespace erp::pgms
