// SCHI0002, the planning event run: the dates and the overlap of the MRP
// events under one root event, scheduled backwards from the root's due date.
// Prints nothing. Its records and statements, shown here for its tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/db/sql.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sch {

// PLNLGNOL, the run's one parameter record (401 bytes), written by the MRP
// screen that submits the run.
struct OverlapParameterRecord {
    Text<80> heading;         // company heading text (not used)
    Text<1> progress_switch;  // "S": progress through STDR0027
    Text<1> progress_mode;    // "1": start text only; above "1": every event too
    Text<2> flag_record;      // digits: record number of the completion flag in PLNWGNEC
    Text<256> control_path;   // path of the MRP control file PLNWGNEC
    Text<42> mrp_run;         // the MRP run's identification, passed on to STDR0027
    Text<10> root_event;      // digits: the root event; zeros: no event
    Text<1> overlap_switch;   // "S": compute the minimum overlap
    Text<8> due_date;         // the root's due date, day, month, year

    bool shows_progress() const { return progress_switch.view() == "S"; }
    bool start_text_only() const { return progress_mode.view() == "1"; }
    bool computes_overlap() const { return overlap_switch.view() == "S"; }
};
static_assert(sizeof(OverlapParameterRecord) == 401);
static_assert(offsetof(OverlapParameterRecord, flag_record) == 82);
static_assert(offsetof(OverlapParameterRecord, control_path) == 84);
static_assert(offsetof(OverlapParameterRecord, mrp_run) == 340);
static_assert(offsetof(OverlapParameterRecord, root_event) == 382);
static_assert(offsetof(OverlapParameterRecord, overlap_switch) == 392);
static_assert(offsetof(OverlapParameterRecord, due_date) == 393);

// The 200-character record handed to STDR0027.
struct ProgressRecord {
    Text<42> mrp_run;
    Text<10> event;  // zeros in the start call
    Text<3> count;   // blank in the start call, "001" per event
    Text<40> text;
    Text<105> rest;
};
static_assert(sizeof(ProgressRecord) == 200);
static_assert(offsetof(ProgressRecord, text) == 55);

// One fetched event: the column texts as bound, and the numbers after
// their conversion. Day numbers and event numbers arrive as zero-padded
// digits and are read directly.
struct EventRow {
    Num<10> event;
    Text<16> item;
    Text<2> revision;
    Num<8> start_day;
    Text<1> origin;
    Text<5> lead_time_text;
    Text<5> minimum_days_text;
    Num<8> end_day;
    Num<8> parent_start_day;
    Num<8> limit_day;
    Text<13> quantity_needed_text;
    Text<13> gross_quantity_text;
    Text<20> structure_quantity_text;
    Text<20> minimum_quantity_text;
    Text<7> minimum_percentage_text;
    Num<10> parent;    // zeros: the root of the tree
    Num<10> children;  // zeros: the event has no children
    Text<1> replan;    // "N": keep the stored days
    Text<5> delivery_text;
    Text<5> cycle_text;
    Text<13> batch_text;
    Text<1> lead_time_per_batch;  // "S": the lead time is that of one economic batch

    Num<4> lead_time;
    Num<4> minimum_days;
    Num<8, 3> quantity_needed;
    Num<8, 3> gross_quantity;
    Num<8, 10> structure_quantity;
    Num<8, 10> minimum_quantity;
    Num<3, 2> minimum_percentage;
    Num<4> delivery;
    Num<4> cycle;
    Num<8, 3> economic_batch;

    // Digits to zeros, texts to blanks.
    void clear();
    // The stored days are kept; the lead time is that of one economic batch.
    bool keeps_days() const { return replan.view() == "N"; }
    bool lead_time_by_batch() const { return lead_time_per_batch.view() == "S"; }
};

// One depth of the walk: the event processed there and the smallest
// overlap its children have offered so far (38 digits).
struct LevelEntry {
    Num<10> event;
    Num<8> start_day;
    Num<8> end_day;
    Num<8> overlap_day;  // zero: none yet
    Num<4> overlap_days;
};
static_assert(sizeof(LevelEntry) == 38);

inline constexpr std::size_t kMaxLevels = 30;

// The two event statements: the root by its number, or the children of a
// parent in assembly order. ANSI joins for "SQLSERVER", "SYBASESRV" and
// "SYBASEANY", the "(+)" form for any other database type. The event number
// must be digits (db::SqlValueError otherwise).
enum class EventQuery { root, children };
db::SqlBuilder event_statement(EventQuery which, db::FieldBytes database_type, db::FieldBytes company,
                               db::FieldBytes unit, db::FieldBytes event);

// The lead time of one economic batch scaled to the quantity needed:
// (delivery + cycle) x quantity / batch, any remainder a further day, at
// least one day. `batch` is not zero.
std::int64_t lead_time_from_batch(std::int64_t delivery, std::int64_t cycle, const Decimal& quantity_needed,
                                  const Decimal& batch);

// The days of an event's lead time that its parent must wait for before it
// may start (0: from the event's start); none when the quantity to divide
// by is zero: the event then offers no overlap.
struct OverlapInputs {
    std::int64_t lead_time = 0;
    Decimal minimum_percentage;
    Decimal minimum_quantity;
    Decimal quantity_needed;
    Decimal work_quantity;
};
std::optional<std::int64_t> minimum_overlap_days(const OverlapInputs& in);

}  // namespace erp::sch
