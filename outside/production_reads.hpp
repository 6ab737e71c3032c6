// What the production read routines (CHK00259, CHK00262, CHK00251,
// CHK00205, CHK00033, CHK00041, CHK00109) share: a record of the company
// and unit read by key into the caller's fields, "00000" when found, the
// routine's message when not, 1599 when the database refused the read; the
// key check and the record lock (pgms/common/routine_kit.hpp).
#pragma once

#include "outside/routine.hpp"
#include "pgms/common/routine_kit.hpp"

namespace erp::outside {

using routine_kit::all_digits;
using routine_kit::hold_lock;
using routine_kit::put_dmy;
using routine_kit::read_into;

}  // namespace erp::outside
