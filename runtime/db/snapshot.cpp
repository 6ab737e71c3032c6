#include "runtime/db/snapshot.hpp"

#include <cstdio>
#include <exception>

#include "runtime/db/odbc.hpp"

namespace erp::db {

ReadSnapshot::~ReadSnapshot() {
    if (!open_) return;
    try {
        end();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "erro ao encerrar a leitura: %s\n", e.what());
    }
}

bool ReadSnapshot::begin(const DbContext& ctx) {
    if (open_) return false;
    const TxInfo t = tx_info(ctx.conn);
    if (t.state != TxState::Idle || t.depth != 0) return false;
    SQLHDBC dbc = find_handle(ctx.conn, HandleKind::Conn);
    if (!dbc) return false;
    const int rc = SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF),
                                     SQL_IS_UINTEGER);
    if (rc != SQL_SUCCESS) {
        report(0, ctx);
        if (!SQL_SUCCEEDED(rc)) return false;
    }
    // Open from here on: a save inside joins this transaction and commits
    // nothing of its own.
    set_tx_info(ctx.conn, {TxState::Active, 1});
    ctx_ = DbContext{{}, ctx.env, ctx.conn};
    open_ = true;
    StatementRunner w(ctx);
    switch (dbms(ctx.conn)) {
        case Dbms::PostgreSQL:
            w.run("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY");
            // The snapshot is taken at the first query, not at SET.
            if (!w.failed()) w.run("SELECT 1");
            break;
        case Dbms::SQLite:
            // The first read of a transaction fixes what it sees.
            w.run("SELECT COUNT(*) FROM sqlite_master");
            break;
        case Dbms::Other:
            break;
    }
    if (w.failed()) {
        end();
        return false;
    }
    return true;
}

bool ReadSnapshot::end() {
    if (!open_) return false;
    open_ = false;
    SQLHDBC dbc = find_handle(ctx_.conn, HandleKind::Conn);
    if (!dbc) return false;
    if (tx_info(ctx_.conn).state == TxState::Broken) return false;
    if (SQLEndTran(SQL_HANDLE_DBC, dbc, SQL_ROLLBACK) != SQL_SUCCESS) {
        report(0, ctx_);
        set_tx_info(ctx_.conn, {TxState::Broken, 0});
        return false;
    }
    if (SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON),
                          SQL_IS_UINTEGER) != SQL_SUCCESS) {
        report(0, ctx_);
        set_tx_info(ctx_.conn, {TxState::Broken, 0});
        return false;
    }
    set_tx_info(ctx_.conn, {TxState::Idle, 0});
    return true;
}

}  // namespace erp::db
