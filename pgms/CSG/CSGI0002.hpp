// CSGI0002, the synthetic disbursement forecast: the records of the run and
// its statement. The run itself is in CSGI0002.cpp.
#pragma once

#include <cstddef>

#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::csg {

inline constexpr std::size_t kDisbursementEvents = 199;
inline constexpr std::size_t kTermInstallments = 6;

// DISBURSEMENT-PARAMETER-RECORD: the one record of CSTLDESE, 135 bytes.
// Dates are day, month, year; a flag "1" applies its range.
struct DisbursementParameters {
    Text<80> heading;           // 0: heading line 1
    Text<1> application_range;  // 80
    Text<15> first_application; // 81
    Text<15> last_application;  // 96
    Text<1> due_range;          // 111
    Text<8> first_due;          // 112: DDMMYYYY
    Text<8> last_due;           // 120: DDMMYYYY
    Text<5> currency;           // 128: the report currency
    Text<2> icms_state;         // 133: destination state of the ICMS rate

    bool by_application() const { return application_range.view() == "1"; }
    bool by_due_date() const { return due_range.view() == "1"; }
};
static_assert(sizeof(DisbursementParameters) == 135);
static_assert(offsetof(DisbursementParameters, application_range) == 80 &&
              offsetof(DisbursementParameters, first_application) == 81 &&
              offsetof(DisbursementParameters, last_application) == 96 &&
              offsetof(DisbursementParameters, due_range) == 111 &&
              offsetof(DisbursementParameters, first_due) == 112 &&
              offsetof(DisbursementParameters, last_due) == 120 &&
              offsetof(DisbursementParameters, currency) == 128 &&
              offsetof(DisbursementParameters, icms_state) == 133);

// DISBURSEMENT-EVENT-TABLE: 199 event codes, then their 199 names (4,378
// bytes), as CHK00247 fills it; the count is a field of its own.
struct DisbursementEvents {
    Text<2> code[kDisbursementEvents];
    Text<20> name[kDisbursementEvents];
};
static_assert(sizeof(DisbursementEvents) == 4378);
static_assert(offsetof(DisbursementEvents, name) == 398);

// DISBURSEMENT-WORK-RECORD of CSTWDES2: one per due year, 36,256 bytes, the
// year (YYYY) its key. A default record is the cleared one.
struct DisbursementWorkRecord {
    Text<4> year;                                    // 0
    Num<10, 3> cell[12][kDisbursementEvents];        // 4: month m, event e at 4 + (m-1) x 2587 + (e-1) x 13
    Num<10, 2> month_total[12];                      // 31048
    Num<10, 2> month_ipi[12];                        // 31192
    Num<10, 2> month_icms[12];                       // 31336
    Num<10, 2> year_event_total[kDisbursementEvents];  // 31480
    Num<10, 2> half_event_total[kDisbursementEvents];  // 33868: months 1-6

    static constexpr std::size_t kKeySize = 4;
    // Month m (1-12), event e (1-199).
    Num<10, 3>& amount(std::size_t m, std::size_t e) { return cell[m - 1][e - 1]; }
};
static_assert(sizeof(DisbursementWorkRecord) == 36256);
static_assert(offsetof(DisbursementWorkRecord, cell) == 4 &&
              offsetof(DisbursementWorkRecord, cell[1]) == 4 + 2587 &&
              offsetof(DisbursementWorkRecord, cell[0][1]) == 4 + 13 &&
              offsetof(DisbursementWorkRecord, month_total) == 31048 &&
              offsetof(DisbursementWorkRecord, month_ipi) == 31192 &&
              offsetof(DisbursementWorkRecord, month_icms) == 31336 &&
              offsetof(DisbursementWorkRecord, year_event_total) == 31480 &&
              offsetof(DisbursementWorkRecord, half_event_total) == 33868);

// The statement of the open parcels of the company and unit (the
// application range when its flag is "1"), through the typed builder.
db::SqlBuilder disbursement_statement(const DisbursementParameters& p, db::FieldBytes company, db::FieldBytes unit);

}  // namespace erp::csg
