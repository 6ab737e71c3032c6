// The machine qualification lists that the reader PRDV0005 fills and the
// screen PRDP0005 shows and moves rows between: rows of 83 characters (code,
// description, mark "X" on every row that holds a qualification), 100 rows
// of qualifications the machine lacks and 99 of those it holds.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/shared/session_areas.hpp"
#include "routines/PRD/PRDV0004.hpp"
#include "routines/PRD/PRDV0005.hpp"
#include "runtime/fields/field.hpp"

namespace erp::prd {

struct QualificationRow {
    Text<2> code;
    Text<80> description;
    Text<1> mark;  // "X": the row holds a qualification

    bool in_use() const { return mark.view() == "X"; }
};
static_assert(sizeof(QualificationRow) == 83);

template <std::size_t N>
struct QualificationList : RecordBytes<QualificationList<N>> {
    static constexpr std::size_t kRows = N;
    QualificationRow rows[N];
};
using AvailableQualifications = QualificationList<100>;
using HeldQualifications = QualificationList<99>;
static_assert(sizeof(AvailableQualifications) == 8300);
static_assert(sizeof(HeldQualifications) == 8217);

inline constexpr std::string_view kPrdv0005Path = routines::PRDV0005;
inline constexpr std::string_view kPrdv0004Path = routines::PRDV0004;

}  // namespace erp::prd
