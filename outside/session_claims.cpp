#include "outside/session_claims.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "outside/routine.hpp"
#include "runtime/db/connection.hpp"
#include "runtime/db/odbc.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {

namespace {

struct Claims {
    std::string database_type;
    std::optional<NotedRow> row;
    std::vector<NotedLock> locks;
    bool overflow = false;  // a lock could not be noted: the session cannot be taken again whole
};

struct Notes {
    std::mutex mutex;
    std::map<db::Id, Claims> by_conn;
};

Notes& notes() {
    static Notes n;
    return n;
}

// The connection's notes, made when missing. Notes of connections that
// have closed go first, so the map holds only open connections. Call with
// the mutex held.
Claims& claims_of(Notes& n, const db::DbContext& ctx) {
    std::erase_if(n.by_conn, [&](const auto& entry) {
        return entry.first != ctx.conn && !db::find_handle(entry.first, db::HandleKind::Conn);
    });
    Claims& c = n.by_conn[ctx.conn];
    c.database_type = std::string(ctx.database_type);
    return c;
}

bool same(std::string_view a, std::string_view b) { return trimmed(a) == trimmed(b); }

// The hook every restored connection runs.
[[maybe_unused]] const bool registered = [] {
    db::add_restore_hook(take_claims_again);
    return true;
}();

}  // namespace

void note_session_row(const db::DbContext& ctx, NotedRow row) {
    std::lock_guard lock(notes().mutex);
    claims_of(notes(), ctx).row = std::move(row);
}

void forget_session_row(db::Id conn, std::string_view user) {
    std::lock_guard lock(notes().mutex);
    auto it = notes().by_conn.find(conn);
    if (it == notes().by_conn.end() || !it->second.row || !same(it->second.row->user, user)) return;
    it->second.row.reset();
    // The claim of the user's single session goes with the row.
    std::erase_if(it->second.locks, [&](const NotedLock& l) { return same(l.table, "GRLACOMA") && same(l.key, user); });
}

void note_lock(const db::DbContext& ctx, NotedLock lock) {
    std::lock_guard guard(notes().mutex);
    Claims& c = claims_of(notes(), ctx);
    for (NotedLock& l : c.locks) {
        if (same(l.table, lock.table) && same(l.key, lock.key)) {
            l = std::move(lock);
            return;
        }
    }
    if (c.locks.size() >= kMaxNotedLocks) {
        c.overflow = true;
        return;
    }
    c.locks.push_back(std::move(lock));
}

void forget_locks(db::Id conn, std::string_view user, const std::string_view* program,
                  const std::string_view* table, const std::string_view* key) {
    std::lock_guard guard(notes().mutex);
    auto it = notes().by_conn.find(conn);
    if (it == notes().by_conn.end()) return;
    std::erase_if(it->second.locks, [&](const NotedLock& l) {
        return same(l.user, user) && (!program || same(l.program, *program)) && (!table || same(l.table, *table)) &&
               (!key || same(l.key, *key));
    });
}

void forget_claims(db::Id conn) {
    std::lock_guard guard(notes().mutex);
    notes().by_conn.erase(conn);
}

std::size_t noted_locks(db::Id conn) {
    std::lock_guard guard(notes().mutex);
    auto it = notes().by_conn.find(conn);
    return it == notes().by_conn.end() ? 0 : it->second.locks.size();
}

bool take_claims_again(db::Id env, db::Id conn) {
    Claims c;
    {
        std::lock_guard guard(notes().mutex);
        auto it = notes().by_conn.find(conn);
        if (it == notes().by_conn.end()) return true;  // the connection held nothing
        c = it->second;
    }
    const db::DbContext ctx{c.database_type, env, conn};
    const std::string session = session_tag(conn);
    const bool taken = !c.overflow && db::run_save(ctx, [&] {
        db::StatementRunner runner(ctx);
        db::SqlBuilder sql;
        if (c.row) {
            sql << "INSERT INTO GRLACOMA (ACOMA_SESSAO, ACOMA_MATRICULA, ACOMA_EMPRESA, ACOMA_UNIDADE, "
                   "ACOMA_TIPO_BANCO, ACOMA_DATA_HORA) VALUES (";
            sql.text(session) << ", ";
            sql.text(c.row->user) << ", ";
            sql.text(c.row->company) << ", ";
            sql.text(c.row->unit) << ", ";
            sql.text(c.row->database_type) << ", ";
            sql.digits(c.row->stamp) << ") ON CONFLICT DO NOTHING";
            runner.run(sql.str());
            if (runner.failed()) return 1;
        }
        for (const NotedLock& l : c.locks) {
            sql.clear();
            sql << "INSERT INTO GRLABLOQ (ABLOQ_TABELA, ABLOQ_CHAVE, ABLOQ_MATRICULA, ABLOQ_PROGRAMA, "
                   "ABLOQ_SESSAO) VALUES (";
            sql.text(l.table) << ", ";
            sql.text(l.key) << ", ";
            sql.text(l.user) << ", ";
            sql.text(l.program) << ", ";
            sql.text(session) << ") ON CONFLICT DO NOTHING";
            runner.run(sql.str());
            if (runner.failed()) return 1;
            char holder[40];
            sql.clear();
            sql << "SELECT ABLOQ_SESSAO FROM GRLABLOQ WHERE ABLOQ_TABELA = ";
            sql.text(l.table) << " AND ABLOQ_CHAVE = ";
            sql.text(l.key);
            // Held by another session meanwhile: this session cannot go on.
            if (read_row(ctx, sql.str(), {db::text(holder)}) != Read::Row ||
                trimmed(std::string_view(holder, sizeof holder)) != session)
                return 1;
        }
        return 0;
    });
    if (taken) return true;
    // Nothing of this session stays behind: the caller ends it.
    if (!db::connection_lost(conn)) forget_session(ctx, session);
    forget_claims(conn);
    return false;
}

}  // namespace erp::outside
