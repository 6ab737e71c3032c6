// STDR0029: message text of a message number.
// (1) message number, 5 digits, in; (2) text, 62, out.
#include "pgms/STDR/text_routine.hpp"
#include "routines/STDR/STDR0029.hpp"

namespace {
using STDR0029 = erp::TextRoutine<5, erp::message_text>;
}
ERP_REGISTER_PROGRAM(STDR0029, erp::routines::STDR0029);
