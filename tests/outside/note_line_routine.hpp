// A call of CHK00067, the receiving-note line routine, as the screens make
// it: its 40 arguments are the function code, the note number, 33 work
// fields (blank), RESULT-CODE and the routine tail of `tail`.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/call/program.hpp"
#include "tests/outside/tail.hpp"

namespace erp::testing {

struct LineRoutine {
    explicit LineRoutine(Tail& t, char function, std::string_view note = "0000000042") : tail(t) {
        static constexpr std::size_t kWork[] = {1, 5, 15, 11, 1, 8, 8, 5, 3, 1, 1, 10, 2, 2, 16, 55, 1,
                                                4, 11, 11, 8, 4, 4, 4, 2, 2, 2, 15, 11, 1, 10, 15};
        bufs.emplace_back(1, function);
        bufs.emplace_back(note);
        for (std::size_t w : kWork) bufs.emplace_back(w, ' ');
        bufs.emplace_back("99999");
    }
    int call() {
        std::vector<ArgView> v;
        for (std::string& b : bufs) v.push_back({b.data(), b.size()});
        for (auto [p, n] : {std::pair<char*, std::size_t>{tail.company, 2}, {tail.unit, 8}, {tail.type, 15},
                            {tail.env, 4}, {tail.conn, 4}})
            v.push_back({p, n});
        return Registry::instance().call("PGMS\\CHK\\CHK00067.DLL", Args(v.data(), v.size()));
    }
    const std::string& result() const { return bufs.back(); }
    Tail& tail;
    std::deque<std::string> bufs;
};

}  // namespace erp::testing
