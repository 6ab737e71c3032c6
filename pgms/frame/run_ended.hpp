// The end of a client run that no program in between may catch.
#pragma once

#include <stdexcept>

namespace erp {

// Thrown by the launcher (STDR0038) when the session check fails: the
// session is over (its connection row was removed and the connection
// closed) and the client run must end. The executable's main catches it
// and ends; no program in between regains control.
class RunEnded : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace erp
