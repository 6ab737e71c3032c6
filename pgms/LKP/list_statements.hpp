// The statements of the list readers, built from a call's parameters
// exactly as the readers build them, for the tests and reviews that compare
// them with their expected texts.
#pragma once

#include "pgms/LKP/reader_frame.hpp"

namespace erp::lkp::statements {

// LKPR0001: the opening balance before the start date and the list.
db::SqlBuilder lkpr0001_opening(Reading& r);
db::SqlBuilder lkpr0001_list(Reading& r);
// LKPR0005 (a cursor call): the count and the list of one search.
db::SqlBuilder lkpr0005_count(Reading& r);
db::SqlBuilder lkpr0005_list(Reading& r);
// LKPR0006: the allocations with their status, application, date and order
// pieces.
db::SqlBuilder lkpr0006_list(Reading& r);
// LKPR0015: the position query of the call's source selector.
db::SqlBuilder lkpr0015_position(Reading& r);
// LKPR0017, LKPR0018: the lists with their filters.
db::SqlBuilder lkpr0017_list(Reading& r);
db::SqlBuilder lkpr0018_list(Reading& r);

}  // namespace erp::lkp::statements
