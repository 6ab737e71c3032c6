// What the purchasing register screens (PURP0006, PURP0002, PURP0001)
// share: the head of the two blocks that have the same one, the key pieces
// of their lookup windows, the record a save may write for, the item reads
// of their item steps, and the records of the writers of PURP0001 and
// PURP0002.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "messages/record_not_found.hpp"
#include "pgms/PUR/purchase_order_writers.hpp"
#include "pgms/common/item_fiscal_call.hpp"
#include "pgms/frame/lookups.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/CHK/CHK00002.hpp"
#include "routines/CHK/CHK00003.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pur {

// The head after HELP-TEXT of PURP0002 and PURP0001 (130-177).
struct RegisterHead {
    Text<10> screen_bytes;  // 130
    Text<1> mode;           // 140 " ", "A" read, "I" new, "E" delete asked, "F" end
    Text<1> letter;         // 141
    Text<18> event;         // 142
    Num<5> screen_number;   // 160
    Num<5> result;          // 165
    Text<1> list_op;        // 170 LIST-OP
    Text<1> screen_byte;    // 171
    Text<1> opt_code_1;     // 172 OPT-CODE-1
    Text<1> opt_code_2;     // 173 OPT-CODE-2
    Num<4> unused;          // 174
};
static_assert(sizeof(RegisterHead) == 178 - 130);

// A piece of the data block at a byte of the COMMON-AREA counted from 0
// (216 is START-KEY-AREA's first).
constexpr frame::KeyPiece area_piece(std::size_t offset, std::size_t width, std::size_t area_byte) {
    return {offset, width, area_byte - 215};
}

// The record a save may write for: the one the screen's reader returned
// with "00000" ("A" stored, "I" new) for the key still on screen; else the
// refusal of the last read, or 3 "Registro não cadastrado".
class HeldRecord {
public:

    void hold(char mode, std::string key) {
        mode_ = mode;
        key_ = std::move(key);
    }
    bool holds(char mode, const std::string& key) const { return mode_ == mode && key_ == key; }
    void refuse(int message) {
        forget();
        refusal_ = message;
    }
    void forget() {
        mode_ = ' ';
        key_.clear();
        refusal_ = messages::kRecordNotFound;
    }
    int refusal() const { return refusal_; }

private:
    char mode_ = ' ';
    std::string key_;
    int refusal_ = messages::kRecordNotFound;
};

inline constexpr std::string_view kItemRead = routines::CHK00002;
inline constexpr std::string_view kItemData = routines::CHK00003;

// `routine(path, fields...)` calls an outside routine with the screen's
// routine tail.
// CHK00002 "1": the item's description, stock unit and class code.
template <class Routine>
void read_item(Routine&& routine, Text<16>& item, Text<55>& description, Text<4>& unit, Text<2>& class_code,
               Num<5>& result) {
    Text<1> one("1"), t1a, t1b;
    Text<2> revision;
    Num<8> d8;
    Text<15> t15;
    Num<11> quantity;
    routine(kItemRead, one, item, description, unit, class_code, revision, t1a, t1b, d8, t15, quantity, result);
}
// CHK00003 "1": the item's check code.
template <class Routine>
void read_item_check(Routine&& routine, Text<16>& item, Text<1>& check_code, Num<5>& result) {
    Text<1> one("1"), t1;
    routine(kItemData, one, item, check_code, t1, result);
}
// CHK00025 "3": the item's IPI rate, zeroed first; its refusal never
// reaches the screen.
inline void read_item_rate(Text<16>& item, Num<2, 2>& rate, Num<5>& result, const pgms::SessionTail& tail) {
    Text<1> three("3");
    pgms::ItemFiscalAnswers answers;
    pgms::ItemFiscalCall c = answers.call(three, item, result, tail);
    rate.clear();
    c.ipi_rate = rate;
    pgms::call_item_fiscal(c);
    text_store(result.bytes(), "00000");
}

// DA005N01 (a new one) and DA005C01 (a changed one): the purchase data of
// an item of a CF document, PURP0001's save.
struct CfItemWrite {
    FieldArg<Num<10>> cf_number;
    FieldArg<Text<16>> item;
    FieldArg<Text<2>> cf_code;
    FieldArg<Text<1>> cf_flag;
    FieldArg<Text<4>> purchase_unit;
    FieldArg<OrderFactor> factor;
    FieldArg<Text<5>> currency;
    FieldArg<OrderPrice> unit_value;
    FieldArg<SNum<10, 2>> additional_1;
    FieldArg<SNum<10, 2>> additional_2;
    FieldArg<Num<2, 2>> item_rate;
    FieldArg<Text<2>> reference;
    FieldArg<Num<3>> lead_time;
    FieldArg<Num<3>> cf_extra_number;
    FieldArg<Text<15>> user;
};

// DA054N01 (a new one) and DA054C01 (a changed one): the customs guide of
// an import order's instalment, PURP0002's save.
struct GuideWrite {
    FieldArg<Text<1>> order_type;
    FieldArg<Num<10>> order_number;
    FieldArg<Num<2>> line;
    FieldArg<Num<2>> instalment;
    FieldArg<Text<15>> guide;
    FieldArg<Num<8>> due_date;  // day, month, year
    FieldArg<Num<8>> remittance_date;
    FieldArg<Num<8>> loss_date;
    FieldArg<Num<8>> shipment_date;
    FieldArg<Text<10>> guide_code;
    FieldArg<OrderPrice> guide_value;
    FieldArg<Text<10>> broker;
    FieldArg<Text<20>> shipment_place;
    FieldArg<Text<20>> storage_place;
    FieldArg<Text<272>> expenses;  // the 16 percentage and value pairs
};

// The writer at `path` (the insert or the update) with the record and the
// tail; the call's return code.
inline int call_register_writer(std::string_view path, const CfItemWrite& c, const SessionTail& tail) {
    return call_with_tail(path,
                          {c.cf_number.view(), c.item.view(), c.cf_code.view(), c.cf_flag.view(),
                           c.purchase_unit.view(), c.factor.view(), c.currency.view(), c.unit_value.view(),
                           c.additional_1.view(), c.additional_2.view(), c.item_rate.view(), c.reference.view(),
                           c.lead_time.view(), c.cf_extra_number.view(), c.user.view()},
                          tail);
}
inline int call_register_writer(std::string_view path, const GuideWrite& c, const SessionTail& tail) {
    return call_with_tail(path,
                          {c.order_type.view(), c.order_number.view(), c.line.view(), c.instalment.view(),
                           c.guide.view(), c.due_date.view(), c.remittance_date.view(), c.loss_date.view(),
                           c.shipment_date.view(), c.guide_code.view(), c.guide_value.view(), c.broker.view(),
                           c.shipment_place.view(), c.storage_place.view(), c.expenses.view()},
                          tail);
}

}  // namespace erp::pur
