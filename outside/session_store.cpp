#include "outside/session_store.hpp"

#include <set>
#include <stdexcept>

#include "outside/routine.hpp"
#include "pgms/common/password_hash.hpp"

namespace erp::outside {

namespace {
struct Store {
    std::optional<SessionData> data;
    std::string password_hash;  // libsodium's encoded hash, never the password
    std::set<db::Id> single_session;  // connections whose login admits one session
};
Store& store() {
    static Store s;
    return s;
}
}  // namespace

void set_session(SessionData data) {
    store().data = std::move(data);
    store().password_hash.clear();
}

std::optional<SessionData> session() { return store().data; }

void clear_session() {
    store().data.reset();
    store().password_hash.clear();
    store().single_session.clear();
}

void admit_single_session(db::Id conn) { store().single_session.insert(conn); }

bool single_session_admitted(db::Id conn) { return store().single_session.count(conn) != 0; }

void set_session_password(std::string_view latin1) {
    if (!store().data) return;
    const std::string_view pw = trimmed(latin1);
    // A blank password is never hashed: the session keeps what it had.
    if (pw.empty()) return;
    std::string hash = password_hash::make(pw);
    if (hash.empty()) throw std::runtime_error("sem memória para o hash da senha");
    store().password_hash = std::move(hash);
}

bool session_password_matches(std::string_view latin1) {
    if (store().password_hash.empty()) return false;
    const std::string_view pw = trimmed(latin1);
    if (pw.empty()) return false;
    return password_hash::matches(pw, store().password_hash);
}

}  // namespace erp::outside
