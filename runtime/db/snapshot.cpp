#include "runtime/db/snapshot.hpp"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <mutex>
#include <vector>

#include "runtime/db/odbc.hpp"
#include "runtime/db/runner.hpp"

namespace erp::db {

namespace {

// The connections a read snapshot is open on.
struct OpenSnapshots {
    std::mutex mutex;
    std::vector<Id> conns;
};
OpenSnapshots& open_snapshots() {
    static OpenSnapshots s;
    return s;
}
void note_snapshot(Id conn, bool open) {
    OpenSnapshots& s = open_snapshots();
    std::lock_guard lock(s.mutex);
    std::erase(s.conns, conn);
    if (open) s.conns.push_back(conn);
}

}  // namespace

bool read_snapshot_open(Id conn) {
    OpenSnapshots& s = open_snapshots();
    std::lock_guard lock(s.mutex);
    return std::find(s.conns.begin(), s.conns.end(), conn) != s.conns.end();
}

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
    const bool sqlite = dbms(ctx.conn) == Dbms::SQLite;
    if (sqlite) {
        // On SQLite the driver is left in autocommit and the transaction is
        // the database's own, begun by a statement: inside a transaction the
        // driver began, it reads every statement whole before handing over
        // its first row, so a long read (a month's invoice lines) would be
        // held in memory whole; here a read may still be stepped through row
        // by row.
        StatementRunner w(ctx);
        w.run("BEGIN");
        if (w.failed()) return false;
    } else {
        const int rc = SQLSetConnectAttr(dbc, SQL_ATTR_AUTOCOMMIT,
                                         reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), SQL_IS_UINTEGER);
        if (rc != SQL_SUCCESS) {
            report(0, ctx);
            if (!SQL_SUCCEEDED(rc)) return false;
        }
    }
    // Open from here on: a save inside joins this transaction and commits
    // nothing of its own.
    set_tx_info(ctx.conn, {TxState::Active, 1});
    ctx_ = DbContext{{}, ctx.env, ctx.conn};
    open_ = true;
    note_snapshot(ctx.conn, true);
    StatementRunner w(ctx);
    if (sqlite) {
        // The first read of a transaction fixes what it sees.
        w.run("SELECT COUNT(*) FROM sqlite_master");
    } else if (dbms(ctx.conn) == Dbms::PostgreSQL) {
        w.run("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY");
        // The snapshot is taken at the first query, not at SET.
        if (!w.failed()) w.run("SELECT 1");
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
    note_snapshot(ctx_.conn, false);
    SQLHDBC dbc = find_handle(ctx_.conn, HandleKind::Conn);
    if (!dbc) return false;
    if (tx_info(ctx_.conn).state == TxState::Broken) return false;
    if (dbms(ctx_.conn) == Dbms::SQLite) {
        StatementRunner w(ctx_);
        w.run("ROLLBACK");
        set_tx_info(ctx_.conn, {w.failed() ? TxState::Broken : TxState::Idle, 0});
        return !w.failed();
    }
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
