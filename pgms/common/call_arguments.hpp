// What the calls of the records built as a list share: the session tail put
// after a record's own arguments, and the call of a routine with the list.
#pragma once

#include <string_view>
#include <vector>

#include "pgms/common/session_tail.hpp"
#include "runtime/call/program.hpp"

namespace erp::pgms {

inline void append_tail(std::vector<ArgView>& a, const SessionTail& t) {
    for (const ArgView v : {t.company, t.unit, t.database_type, t.env, t.conn}) a.push_back(v);
}

inline void append_tail(std::vector<ArgView>& a, const DatabaseTail& t) {
    for (const ArgView v : {t.database_type, t.env, t.conn}) a.push_back(v);
}

// The routine at `path` with the arguments of `a`; the call's return code.
inline int call_list(std::string_view path, std::vector<ArgView>& a) {
    return Registry::instance().call(path, Args(a.data(), a.size()));
}

// The routine at `path` with `a`, then the session tail.
inline int call_with_tail(std::string_view path, std::vector<ArgView>& a, const SessionTail& t) {
    append_tail(a, t);
    return call_list(path, a);
}

}  // namespace erp::pgms
