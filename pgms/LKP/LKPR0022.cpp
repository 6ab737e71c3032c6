// LKPR0022 receiving-interface records, the cursor reader of LKPW0022:
// this installation keeps no receiving interface, so every selection is
// empty (cursor_frame.hpp, EmptyCursorReader). Parameters: operation, rows
// area (22 rows of 120), position counter, loaded-row count, group size,
// RESULT-CODE and the readers' tail.
#include "pgms/LKP/cursor_frame.hpp"
#include "routines/LKP/LKPR0022.hpp"

namespace erp::lkp {

class LKPR0022 : public EmptyCursorReader<18, 2640, 9, 9, 9> {};

ERP_REGISTER_PROGRAM(LKPR0022, routines::LKPR0022);

}  // namespace erp::lkp
