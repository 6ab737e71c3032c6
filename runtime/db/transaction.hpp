// The connection's transaction.
//
// A connection has one transaction state, kept with its handle (TxState in
// handles.hpp). A Transaction object is one part of that transaction:
//
//   - begin() on an idle connection turns autocommit off and starts it; on a
//     connection whose transaction is already open it joins it (a save
//     inside a save, or a save inside a transaction kept across events);
//   - any database error reported on the connection while it is open (and
//     any failure a writer marks) makes the whole transaction rollback-only;
//   - commit() of a joined part ends only that part; the outermost end
//     commits when nothing failed since the outermost begin, else rolls
//     back, and turns autocommit on again;
//   - a failed commit, rollback or autocommit switch is reported once
//     through the database-error routine and leaves the connection broken:
//     no later statement or transaction runs on it (each is refused without
//     a further report), and autocommit is never switched on over a
//     transaction whose fate is unknown. Only a new connection, or
//     restore() of a lost one (connection.hpp), clears it.
//
// A program may keep a Transaction among its members, begin it in one event
// and end it in a later one; an object destroyed while open rolls back.
#pragma once

#include <cstdint>
#include <functional>

#include "runtime/db/handles.hpp"
#include "runtime/db/context.hpp"

namespace erp::db {

// How many commits on the connection were asked and never answered (the
// connection failed on the commit itself, so whether the work stands is
// unknown). A screen that meets a lost connection compares it before and
// after an action: unchanged, nothing of the action was committed and it
// may run again once the connection is back.
std::uint64_t unanswered_commits(Id conn);

class Transaction {
public:
    Transaction() = default;
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Begins the connection's transaction or joins the open one. False, and
    // the object stays closed, when the connection is broken (nothing more
    // is reported) or autocommit cannot be turned off (reported). Beginning
    // an object that is already open is std::logic_error.
    bool begin(const DbContext& ctx);

    // Ends this part, asking for a commit. True when its work stands: the
    // outermost end committed, or (a joined part) nothing has failed so far
    // and the outermost end decides. False when the object is not open.
    bool commit();

    // Ends this part and makes the whole transaction roll back.
    void rollback();

    bool open() const { return open_; }

private:
    bool end(bool commit_wanted);

    Id env_ = 0;
    Id conn_ = 0;
    bool open_ = false;
};

}  // namespace erp::db
