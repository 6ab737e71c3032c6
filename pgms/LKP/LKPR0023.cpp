// LKPR0023 lines of one receiving-interface record, the cursor reader of
// LKPW0023: this installation keeps no receiving interface, so
// "INICIALIZA" accepts every record and every selection is empty
// (cursor_frame.hpp, EmptyCursorReader). Parameters: operation, record
// date, record time, rows area (22 rows of 143), position counter,
// loaded-row count, group size, RESULT-CODE and the readers' tail.
#include "pgms/LKP/cursor_frame.hpp"
#include "routines/LKP/LKPR0023.hpp"

namespace erp::lkp {

class LKPR0023 : public EmptyCursorReader<18, 8, 10, 3146, 9, 9, 9> {};

ERP_REGISTER_PROGRAM(LKPR0023, routines::LKPR0023);

}  // namespace erp::lkp
