#include "runtime/db/statement_cache.hpp"

#include <list>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "runtime/db/odbc.hpp"

namespace erp::db {
namespace {

struct Entry {
    std::string key;
    Id stmt = 0;
    bool lent = false;
};

// One connection's statements, the most recently used first.
struct ConnCache {
    std::list<Entry> entries;
    std::unordered_map<std::string_view, std::list<Entry>::iterator> by_key;  // views into entries
};

struct Caches {
    std::mutex mutex;
    std::unordered_map<Id, ConnCache> by_conn;
};

Caches& caches() {
    static Caches c;
    return c;
}

void free_statement(Id stmt) {
    SQLHSTMT h = find_handle(stmt, HandleKind::Stmt);
    remove_handle(stmt);
    if (h) SQLFreeHandle(SQL_HANDLE_STMT, h);
}

}  // namespace

std::size_t cached_statements(Id conn) {
    Caches& c = caches();
    std::lock_guard lock(c.mutex);
    auto it = c.by_conn.find(conn);
    return it == c.by_conn.end() ? 0 : it->second.entries.size();
}

void free_statement_cache(Id conn) {
    std::vector<Id> stmts;
    {
        Caches& c = caches();
        std::lock_guard lock(c.mutex);
        auto it = c.by_conn.find(conn);
        if (it == c.by_conn.end()) return;
        for (const Entry& e : it->second.entries) stmts.push_back(e.stmt);
        c.by_conn.erase(it);
    }
    for (Id s : stmts) free_statement(s);
}

Id borrow_statement(Id conn, std::string_view key) {
    Caches& c = caches();
    std::lock_guard lock(c.mutex);
    auto it = c.by_conn.find(conn);
    if (it == c.by_conn.end()) return 0;
    ConnCache& cc = it->second;
    auto found = cc.by_key.find(key);
    if (found == cc.by_key.end() || found->second->lent) return 0;
    cc.entries.splice(cc.entries.begin(), cc.entries, found->second);
    found->second->lent = true;
    return found->second->stmt;
}

bool keep_statement(Id conn, std::string key, Id stmt) {
    Id evicted = 0;
    {
        Caches& c = caches();
        std::lock_guard lock(c.mutex);
        ConnCache& cc = c.by_conn[conn];
        if (cc.by_key.count(key)) return false;
        if (cc.entries.size() >= kStatementCacheSize) {
            // The least recently used statement nobody holds makes room.
            auto victim = cc.entries.end();
            for (auto e = cc.entries.end(); e != cc.entries.begin();) {
                --e;
                if (!e->lent) {
                    victim = e;
                    break;
                }
            }
            if (victim == cc.entries.end()) return false;
            evicted = victim->stmt;
            cc.by_key.erase(victim->key);
            cc.entries.erase(victim);
        }
        cc.entries.push_front(Entry{std::move(key), stmt, true});
        cc.by_key.emplace(cc.entries.front().key, cc.entries.begin());
    }
    if (evicted) free_statement(evicted);
    return true;
}

bool give_back_statement(Id conn, Id stmt) {
    Caches& c = caches();
    std::lock_guard lock(c.mutex);
    auto it = c.by_conn.find(conn);
    if (it == c.by_conn.end()) return false;
    ConnCache& cc = it->second;
    for (auto e = cc.entries.begin(); e != cc.entries.end(); ++e) {
        if (e->stmt != stmt) continue;
        SQLHSTMT h = find_handle(stmt, HandleKind::Stmt);
        // Ready for its next use: no open cursor, no bindings into buffers
        // that are gone. A statement that will not close is not kept.
        const bool ready = h && SQL_SUCCEEDED(SQLFreeStmt(h, SQL_CLOSE)) &&
                           SQL_SUCCEEDED(SQLFreeStmt(h, SQL_UNBIND)) &&
                           SQL_SUCCEEDED(SQLFreeStmt(h, SQL_RESET_PARAMS));
        if (ready) {
            e->lent = false;
        } else {
            cc.by_key.erase(e->key);
            cc.entries.erase(e);
            free_statement(stmt);
        }
        return true;
    }
    return false;
}

}  // namespace erp::db
