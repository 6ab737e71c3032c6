#include <array>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include "runtime/db/odbc.hpp"
#include "runtime/db/statement_cache.hpp"

namespace erp::db {
namespace {

// Low bits of an id: the slot; high bits: the slot's generation.
constexpr unsigned kSlotBits = 12;
static_assert((std::size_t{1} << kSlotBits) == kMaxHandles);
constexpr Id kSlotMask = (Id{1} << kSlotBits) - 1;

struct Slot {
    HandleKind kind = HandleKind::None;
    Id generation = 0;
    SQLHANDLE handle = nullptr;
    Id parent = 0;
    bool failed = false;
    std::uint64_t failures = 0;
    TxInfo tx;  // connections only
    std::uint64_t tx_starts = 0;  // connections only: times a transaction began
    bool lost = false;            // connections only: the server connection was lost
    std::uint32_t incarnation = 0;  // connections only: times lost or opened again under this id
    Dbms dbms = Dbms::Other;
};

struct Table {
    std::mutex mutex;
    std::array<Slot, kMaxHandles> slots{};  // slot 0 is never used: id 0 is "none"
    std::size_t next = 1;                   // where the search for a free slot starts
};

Table& table() {
    static Table t;
    return t;
}

// The slot that a live id names, or nullptr. Call with the mutex held.
Slot* live(Table& t, Id id) {
    const Id index = id & kSlotMask;
    if (index == 0) return nullptr;
    Slot& s = t.slots[index];
    if (s.kind == HandleKind::None || s.generation != (id >> kSlotBits)) return nullptr;
    return &s;
}

}  // namespace

Id load_id(std::span<const char> field) {
    if (field.size() < sizeof(Id)) throw std::length_error("handle field shorter than 4 bytes");
    Id id;
    std::memcpy(&id, field.data(), sizeof id);
    return id;
}

void store_id(std::span<char> field, Id id) {
    if (field.size() < sizeof(Id)) throw std::length_error("handle field shorter than 4 bytes");
    std::memcpy(field.data(), &id, sizeof id);
}

Id add_handle(HandleKind kind, SQLHANDLE handle, Id parent) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    for (std::size_t n = 1; n < kMaxHandles; ++n) {
        std::size_t index = (t.next + n - 1) % (kMaxHandles - 1) + 1;
        Slot& s = t.slots[index];
        if (s.kind != HandleKind::None) continue;
        // Generations run 1 .. 2^20-1 so that an id is never 0.
        s.generation = s.generation % ((Id{1} << (32 - kSlotBits)) - 1) + 1;
        s.kind = kind;
        s.handle = handle;
        s.parent = parent;
        s.failed = false;
        s.failures = 0;
        s.tx = {};
        s.tx_starts = 0;
        s.lost = false;
        s.incarnation = 0;
        s.dbms = Dbms::Other;
        t.next = index % (kMaxHandles - 1) + 1;
        return (s.generation << kSlotBits) | static_cast<Id>(index);
    }
    return 0;
}

SQLHANDLE find_handle(Id id, HandleKind kind) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    Slot* s = live(t, id);
    return s && s->kind == kind ? s->handle : nullptr;
}

void remove_handle(Id id) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    if (Slot* s = live(t, id)) {
        s->kind = HandleKind::None;
        s->handle = nullptr;
    }
}

void remove_children(Id parent) {
    if (parent == 0) return;
    Table& t = table();
    std::lock_guard lock(t.mutex);
    for (Slot& s : t.slots) {
        if (s.kind != HandleKind::None && s.parent == parent) {
            s.kind = HandleKind::None;
            s.handle = nullptr;
        }
    }
}

void mark_failed(Id conn) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    if (Slot* s = live(t, conn); s && s->kind == HandleKind::Conn) {
        s->failed = true;
        ++s->failures;
        if (s->tx.state == TxState::Active) s->tx.state = TxState::RollbackOnly;
    }
}

bool has_failed(Id conn) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    Slot* s = live(t, conn);
    return s && s->kind == HandleKind::Conn && s->failed;
}

std::uint64_t failure_count(Id conn) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    Slot* s = live(t, conn);
    return s && s->kind == HandleKind::Conn ? s->failures : 0;
}

void clear_failed(Id conn) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    if (Slot* s = live(t, conn)) s->failed = false;
}

TxState tx_state(Id conn) { return tx_info(conn).state; }

TxInfo tx_info(Id conn) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    Slot* s = live(t, conn);
    return s && s->kind == HandleKind::Conn ? s->tx : TxInfo{};
}

void set_tx_info(Id conn, TxInfo info) {
    {
        Table& t = table();
        std::lock_guard lock(t.mutex);
        if (Slot* s = live(t, conn); s && s->kind == HandleKind::Conn) {
            if (s->tx.state == TxState::Idle && info.state != TxState::Idle) ++s->tx_starts;
            s->tx = info;
        }
    }
    // Nothing more runs on a broken connection: its prepared statements go.
    if (info.state == TxState::Broken) free_statement_cache(conn);
}

std::uint64_t transaction_starts(Id conn) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    Slot* s = live(t, conn);
    return s && s->kind == HandleKind::Conn ? s->tx_starts : 0;
}

void break_connection(Id conn) {
    {
        Table& t = table();
        std::lock_guard lock(t.mutex);
        if (Slot* s = live(t, conn); s && s->kind == HandleKind::Conn) s->tx.state = TxState::Broken;
    }
    free_statement_cache(conn);
}

void lose_connection(Id conn) {
    {
        Table& t = table();
        std::lock_guard lock(t.mutex);
        if (Slot* s = live(t, conn); s && s->kind == HandleKind::Conn) {
            s->tx.state = TxState::Broken;
            if (!s->lost) ++s->incarnation;
            s->lost = true;
        }
    }
    free_statement_cache(conn);
}

bool connection_lost(Id conn) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    Slot* s = live(t, conn);
    return s && s->kind == HandleKind::Conn && s->lost;
}

std::uint32_t connection_incarnation(Id conn) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    Slot* s = live(t, conn);
    return s && s->kind == HandleKind::Conn ? s->incarnation : 0;
}

SQLHANDLE replace_connection(Id conn, SQLHANDLE dbc, TxInfo tx) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    Slot* s = live(t, conn);
    if (!s || s->kind != HandleKind::Conn) return nullptr;
    SQLHANDLE old = s->handle;
    s->handle = dbc;
    s->tx = tx;
    s->lost = false;
    s->failed = false;
    ++s->incarnation;
    for (Slot& child : t.slots)
        if (child.kind == HandleKind::Stmt && child.parent == conn) child.handle = nullptr;
    return old;
}

Id connection_env(Id conn) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    Slot* s = live(t, conn);
    return s && s->kind == HandleKind::Conn ? s->parent : 0;
}

bool orphaned(Id stmt) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    Slot* s = live(t, stmt);
    return s && s->kind == HandleKind::Stmt && s->handle == nullptr;
}

void set_dbms(Id conn, Dbms dbms) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    if (Slot* s = live(t, conn); s && s->kind == HandleKind::Conn) s->dbms = dbms;
}

Dbms dbms(Id conn) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    Slot* s = live(t, conn);
    return s && s->kind == HandleKind::Conn ? s->dbms : Dbms::Other;
}

bool is_live(Id id, HandleKind kind) { return find_handle(id, kind) != nullptr; }

std::size_t live_handles(HandleKind kind) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    std::size_t n = 0;
    for (const Slot& s : t.slots) n += s.kind == kind;
    return n;
}

}  // namespace erp::db
