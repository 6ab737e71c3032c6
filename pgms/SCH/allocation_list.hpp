// The allocations of a production order as the allocation screen SCHP0001
// shows them and its reader SCHV0001 fills them: 500 rows of 239
// characters; an empty row has a blank list.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/shared/session_areas.hpp"
#include "routines/SCH/SCHV0001.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sch {

struct AllocationRow {
    Text<1> list;           //   0
    Num<3> line;            //   1
    Num<2> complement;      //   4 "00" the base allocation of the list line
    Text<16> component;     //   6
    Text<55> description;   //  22
    Text<1> item_class;     //  77
    Text<4> unit;           //  78
    Text<15> item_text;     //  82
    Text<2> revision;       //  97
    Text<50> note;          //  99 process note
    Num<5> process;         // 149 process number
    Num<3> sequence;        // 154 process sequence
    Num<2> spare_1;         // 157
    Text<1> origin;         // 159 "P" programmed, "M" manual, "E" loss
    Num<5> pieces;          // 160
    Num<8, 3> length;       // 165
    Num<8, 3> width;        // 176
    Num<8, 9> used;         // 187 quantity used per structure
    Num<8, 3> allocated;    // 204
    Num<8, 3> served;       // 215
    Num<8, 3> balance;      // 226
    Num<2> spare_2;         // 237

    // The empty row: blank texts, zero numbers.
    bool empty() const { return list == " "; }
    // The base allocation of its list line; a row with no complement at all.
    bool is_base() const { return complement.view() == "00"; }
    bool without_complement() const { return complement.view() == "  "; }
    bool scheduled() const { return origin.view() == "P"; }
};
static_assert(sizeof(AllocationRow) == 239);

struct AllocationList : RecordBytes<AllocationList> {
    static constexpr std::size_t kRows = 500;
    AllocationRow rows[kRows];
};
static_assert(sizeof(AllocationList) == 119500);

inline constexpr std::string_view kSchv0001Path = routines::SCHV0001;

}  // namespace erp::sch
