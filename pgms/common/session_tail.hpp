// What a routine called through its record takes after its own arguments.
#pragma once

#include "runtime/call/program.hpp"

namespace erp::pgms {

// What a routine takes after its RESULT-CODE: the session's company and
// unit, its database type and the two handles.
struct SessionTail {
    ArgView company, unit, database_type, env, conn;
};

// The short tail: what a routine that needs no company or unit takes after
// its RESULT-CODE, the database type and the two handles.
struct DatabaseTail {
    ArgView database_type, env, conn;
};

}  // namespace erp::pgms
