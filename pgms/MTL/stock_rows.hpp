// The rows of the stock lists the readers fill and the stock screens show:
// an item's transactions (MTLV0001), its positions (MTLV0004), a project's
// positions (MTLV0012) and a location's positions (MTLV0013).
#pragma once

#include <cstddef>

#include "runtime/fields/field.hpp"

namespace erp::mtl {

// What a transaction row and the chosen transaction share (425 bytes).
struct TransactionFields {
    Text<5> document;
    Text<10> number;
    Text<10> location;
    Text<15> lot;
    SNum<8, 3> quantity;  // as read: an exit may be negative
    Text<1> sign;         // "+" entry, otherwise exit
    Text<15> application;
    Text<1> flag_t1;
    Text<1> flag_t2;      // "S": the consumption check of the quantity applies
    Text<50> project;
    Num<8> date;
    Num<10> time;
    Text<288> cost_groups;  // 24 groups of 12 digits

    bool entry() const { return sign.view() == "+"; }
    bool exit() const { return sign.view() == "-"; }
    bool consumption_checked() const { return flag_t2.view() == "S"; }
};
static_assert(sizeof(TransactionFields) == 425);

// One transaction of the list (426 bytes).
struct TransactionRow {
    TransactionFields f;
    Text<1> unused;
};
static_assert(sizeof(TransactionRow) == 426);
static_assert(offsetof(TransactionFields, quantity) == 40 && offsetof(TransactionFields, sign) == 51 &&
              offsetof(TransactionFields, application) == 52 && offsetof(TransactionFields, project) == 69 &&
              offsetof(TransactionFields, date) == 119 && offsetof(TransactionFields, time) == 127 &&
              offsetof(TransactionFields, cost_groups) == 137);

// One stock position of the item (131 bytes).
struct AdjustmentRow {
    Text<10> location;
    Text<15> lot;
    Text<50> project;
    Num<8> limit_date;  // DDMMYYYY
    Num<8, 3> quantity;
    Text<1> consumption_block;
    Text<1> location_use;
    Num<8, 3> limits[3];
    Text<1> location_status;
    Text<1> in_use;  // "X" a filled row

    bool filled() const { return in_use.view() == "X"; }
};
static_assert(sizeof(AdjustmentRow) == 131);
static_assert(offsetof(AdjustmentRow, quantity) == 83);
static_assert(offsetof(AdjustmentRow, limits) == 96);
static_assert(offsetof(AdjustmentRow, in_use) == 130);
static_assert(offsetof(AdjustmentRow, project) == 25 && offsetof(AdjustmentRow, limit_date) == 75 &&
              offsetof(AdjustmentRow, consumption_block) == 94 && offsetof(AdjustmentRow, location_status) == 129);

// One stock position of the list (127 bytes).
struct ProjectPositionRow {
    Text<10> location;
    Text<20> location_text_1;
    Text<20> location_text_2;
    Text<15> lot;
    Text<50> project;
    Num<8, 3> quantity;
    Text<1> flag;
};
static_assert(sizeof(ProjectPositionRow) == 127);
static_assert(offsetof(ProjectPositionRow, lot) == 50 && offsetof(ProjectPositionRow, project) == 65 &&
              offsetof(ProjectPositionRow, quantity) == 115);

// One stock position of the list (173 bytes).
struct PositionRow {
    Text<10> location;
    Text<20> location_text_1;
    Text<20> location_text_2;
    Text<16> item;
    Text<55> item_description;
    Text<4> unit;
    Text<1> item_flag;
    Text<10> dest_location;  // proposed destination
    Text<2> attr_2;
    Text<15> lot;
    Num<8> date;
    Num<8, 3> quantity;
    Text<1> flag;
};
static_assert(sizeof(PositionRow) == 173);
static_assert(offsetof(PositionRow, item) == 50 && offsetof(PositionRow, item_description) == 66 &&
              offsetof(PositionRow, unit) == 121 && offsetof(PositionRow, attr_2) == 136 &&
              offsetof(PositionRow, lot) == 138 && offsetof(PositionRow, date) == 153 &&
              offsetof(PositionRow, quantity) == 161);

}  // namespace erp::mtl
