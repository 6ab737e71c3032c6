// A call of CHK00067, the receiving-note line routine, as the screens make
// it: its 40 arguments are the function code, the note number, 33 work
// fields (blank), RESULT-CODE and the routine tail of `tail`.
#pragma once

#include <string>
#include <string_view>

#include "tests/outside/routine_call.hpp"
#include "tests/outside/tail.hpp"

namespace erp::testing {

class LineRoutine {
public:
    explicit LineRoutine(Tail& t, char function, std::string_view note = "0000000042")
        : call_(t, "CHK00067", {1, 10, 1, 5, 15, 11, 1, 8, 8, 5, 3, 1, 1, 10, 2, 2, 16, 55, 1, 4,
                                11, 11, 8, 4, 4, 4, 2, 2, 2, 15, 11, 1, 10, 15, 5}) {
        call_.set(1, std::string_view(&function, 1)).set(2, note).set(35, "99999");
    }
    int call() { return call_.call(); }
    const std::string& result() const { return call_[35]; }

private:
    routine_call::Call call_;
};

}  // namespace erp::testing
