// STDR0023: help text of a help number, for the status line.
// (1) help number, 4 digits, in; (2) text, 62, out.
#include "pgms/STDR/text_routine.hpp"
#include "routines/STDR/STDR0023.hpp"

namespace {
using STDR0023 = erp::TextRoutine<4, erp::help_text>;
}
ERP_REGISTER_PROGRAM(STDR0023, erp::routines::STDR0023);
