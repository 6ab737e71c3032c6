// One call of an outside routine in a test: its own arguments as blank (or
// given) fields of their widths, then the routine tail: company, unit,
// database type and handles (Full), the last three only (DatabaseOnly) or
// nothing (None).
#pragma once

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/call/program.hpp"
#include "tests/outside/tail.hpp"

namespace erp::testing::routine_call {

enum class Ends { Full, DatabaseOnly, None };

class Call {
public:
    Call(Tail& t, std::string_view id, std::initializer_list<std::size_t> widths, Ends ends = Ends::Full)
        : tail_(t), path_("PGMS\\CHK\\" + std::string(id) + ".DLL"), ends_(ends) {
        for (std::size_t w : widths) fields_.emplace_back(w, ' ');
    }
    // Argument n, counted from 1 as the routines' comments count.
    Call& set(std::size_t n, std::string_view v) {
        std::string& f = fields_.at(n - 1);
        f.assign(f.size(), ' ');
        f.replace(0, std::min(v.size(), f.size()), v.substr(0, f.size()));
        return *this;
    }
    // Every field from n on filled with c (to see what a routine clears).
    Call& fill_from(std::size_t n, char c) {
        for (std::size_t i = n - 1; i < fields_.size(); ++i) fields_[i].assign(fields_[i].size(), c);
        return *this;
    }
    const std::string& operator[](std::size_t n) const { return fields_.at(n - 1); }
    int call() {
        std::vector<ArgView> v;
        for (std::string& f : fields_) v.push_back({f.data(), f.size()});
        if (ends_ == Ends::Full) {
            v.push_back({tail_.company, 2});
            v.push_back({tail_.unit, 8});
        }
        if (ends_ != Ends::None) {
            v.push_back({tail_.type, 15});
            v.push_back({tail_.env, 4});
            v.push_back({tail_.conn, 4});
        }
        return Registry::instance().call(path_, Args(v.data(), v.size()));
    }

private:
    Tail& tail_;
    std::string path_;
    Ends ends_;
    std::deque<std::string> fields_;
};

}  // namespace erp::testing::routine_call
