#include "runtime/db/transaction.hpp"

#include <cstdio>
#include <exception>
#include <map>
#include <mutex>
#include <stdexcept>

#include "runtime/db/odbc.hpp"
#include "runtime/db/runner.hpp"

namespace erp::db {
namespace {

int set_autocommit(SQLHDBC dbc, bool on) {
    if (!dbc) return SQL_INVALID_HANDLE;
    return SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT,
                             reinterpret_cast<SQLPOINTER>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF),
                             SQL_IS_UINTEGER);
}

int end_transaction(SQLHDBC dbc, bool commit) {
    return dbc ? SQLEndTran(SQL_HANDLE_DBC, dbc, commit ? SQL_COMMIT : SQL_ROLLBACK)
               : SQL_INVALID_HANDLE;
}

// One connection call of a transaction. A code other than 0 is reported
// with statement handle 0; true when the call went through (a warning
// included).
bool connection_step(const DbContext& ctx, int rc) {
    if (rc != SQL_SUCCESS) report(0, ctx);
    return SQL_SUCCEEDED(rc);
}

std::mutex unanswered_lock;
std::map<Id, std::uint64_t>& unanswered() {
    static std::map<Id, std::uint64_t> counts;
    return counts;
}

}  // namespace

std::uint64_t unanswered_commits(Id conn) {
    const std::lock_guard guard(unanswered_lock);
    const auto found = unanswered().find(conn);
    return found == unanswered().end() ? 0 : found->second;
}

Transaction::~Transaction() {
    if (!open_) return;
    try {
        rollback();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "erro ao desfazer transação: %s\n", e.what());
    }
}

bool Transaction::begin(const DbContext& ctx) {
    if (open_) throw std::logic_error("transaction begun twice");
    TxInfo t = tx_info(ctx.conn);
    if (t.state == TxState::Broken) {
        // Reported when it broke; a save on it only fails.
        mark_failed(ctx.conn);
        return false;
    }
    if (t.depth == 0) {
        SQLHDBC dbc = find_handle(ctx.conn, HandleKind::Conn);
        clear_failed(ctx.conn);
        // Without a transaction each writer would commit on its own: nothing
        // begins.
        if (!connection_step(ctx, set_autocommit(dbc, false))) return false;
        t.state = TxState::Active;
    }
    ++t.depth;
    set_tx_info(ctx.conn, t);
    env_ = ctx.env;
    conn_ = ctx.conn;
    open_ = true;
    return true;
}

bool Transaction::commit() { return end(true); }

void Transaction::rollback() { end(false); }

bool Transaction::end(bool commit_wanted) {
    if (!open_) return false;
    open_ = false;
    TxInfo t = tx_info(conn_);
    SQLHDBC dbc = find_handle(conn_, HandleKind::Conn);
    if (!dbc || t.depth == 0) return false;  // the connection was closed meanwhile
    if (!commit_wanted && t.state == TxState::Active) t.state = TxState::RollbackOnly;
    if (--t.depth > 0 || t.state == TxState::Broken) {
        // A joined part leaves the outcome to the outermost end; a broken
        // connection is not asked anything more.
        set_tx_info(conn_, t);
        return t.state == TxState::Active;
    }

    const DbContext ctx{{}, env_, conn_};
    auto broken = [&] { set_tx_info(conn_, {TxState::Broken, 0}); };
    bool committed = false;
    if (t.state == TxState::Active) {
        if (!connection_step(ctx, end_transaction(dbc, true))) {
            // Whatever the driver kept of the transaction is not committed
            // by us; its state is unknown from here on.
            {
                const std::lock_guard guard(unanswered_lock);
                ++unanswered()[conn_];
            }
            end_transaction(dbc, false);
            broken();
            return false;
        }
        committed = true;
    } else if (!connection_step(ctx, end_transaction(dbc, false))) {
        broken();
        return false;
    }
    if (!connection_step(ctx, set_autocommit(dbc, true))) {
        broken();
        return committed;
    }
    set_tx_info(conn_, {TxState::Idle, 0});
    return committed;
}

bool run_save(const DbContext& ctx, const std::function<int()>& body) {
    Transaction tx;
    if (!tx.begin(ctx)) return false;
    int code;
    try {
        code = body();
    } catch (...) {
        tx.rollback();
        throw;
    }
    if (code != 0) {
        tx.rollback();
        return false;
    }
    return tx.commit();
}

}  // namespace erp::db
