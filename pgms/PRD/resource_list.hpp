// The resources of a work centre and sub-centre that the reader PRDV0003
// fills and the screen PRDP0003 shows, adds to and removes from: 199 rows of
// 122 characters, "X" on every row that stands for a row of CPRACCTR.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/shared/session_areas.hpp"
#include "routines/PRD/PRDV0003.hpp"
#include "runtime/fields/field.hpp"

namespace erp::prd {

struct ResourceRow {
    Text<15> code;
    Text<20> abbreviation;
    Text<80> description;
    Text<1> kind;     // "H" labour, "M" machine
    Num<3, 2> yield;  // yield factor
    Text<1> mark;     // "X": a row of the database

    bool in_use() const { return mark.view() == "X"; }
};
static_assert(sizeof(ResourceRow) == 122);

struct ResourceList : RecordBytes<ResourceList> {
    static constexpr std::size_t kRows = 199;
    ResourceRow rows[kRows];
};
static_assert(sizeof(ResourceList) == 24278);

inline constexpr std::string_view kPrdv0003Path = routines::PRDV0003;

}  // namespace erp::prd
