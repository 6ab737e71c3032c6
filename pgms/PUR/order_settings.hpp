// The user settings (USER-SETTINGS-RECORD, 80 characters) of the two screens
// that make purchase orders: PURP0009 from price collections and PURP0010
// from requisitions. Both keep the defaults of a new order (delivery,
// billing and collection places, freight terms, carrier) as one group of 14
// characters, at a place of their own in the record; the rest of the record
// is each screen's own. A screen reads and writes its record through these
// types, never by position.
#pragma once

#include <cstddef>
#include <iterator>

#include "pgms/shared/parameter_records.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pur {

// The code of a combo list's first entry (a list a CBXP routine fills, its
// entries starting with their codes) into a field of the code's width: the
// choice a screen shows when nothing was chosen or kept.
template <class F, class L>
void take_first_entry(F& field, const L& list) {
    field.set(slice(list, 0, F::size()));
}

// A switch of the company's receiving settings (CHK00121's record, a
// position from 1) into a one-character field of a screen.
inline void take_switch(Text<1>& field, const ReceivingSettings& s, std::size_t position) {
    field.set(slice(s.view(), position - 1, 1));
}

// The switches of the company's receiving settings that the order-making
// screens show, in the order of their COMPANY-VALUES: PURP0009 shows the
// first seven, PURP0010 all fourteen.
inline constexpr std::size_t kCompanySwitchPositions[] = {2, 221, 222, 224, 225, 226, 227,
                                                          1, 228, 229, 230, 231, 232, 238};
template <std::size_t N>
void take_company_switches(const ReceivingSettings& s, Text<1> (&values)[N]) {
    static_assert(N <= std::size(kCompanySwitchPositions));
    for (std::size_t i = 0; i < N; ++i) take_switch(values[i], s, kCompanySwitchPositions[i]);
}

// The defaults of a new order as the settings keep them.
struct OrderDefaultsSetting {
    Text<2> delivery;    // delivery place
    Text<2> billing;     // billing place
    Text<2> collection;  // collection place
    Text<3> freight;     // freight terms
    Text<5> carrier;     // carrier code: digits, anything else is none
};
static_assert(sizeof(OrderDefaultsSetting) == 14);
static_assert(offsetof(OrderDefaultsSetting, freight) == 6);
static_assert(offsetof(OrderDefaultsSetting, carrier) == 9);

// The fields of a screen's block that show the defaults.
struct OrderDefaultsFields {
    Text<2>& delivery;
    Text<2>& billing;
    Text<2>& collection;
    Text<3>& freight;
    Num<5>& carrier;

    // The places and freight as kept.
    void take_places(const OrderDefaultsSetting& s) const {
        delivery = s.delivery;
        billing = s.billing;
        collection = s.collection;
        freight = s.freight;
    }
    // Everything as kept; a carrier that is not digits is none.
    void take(const OrderDefaultsSetting& s) const {
        take_places(s);
        text_store(carrier.bytes(), s.carrier.view());
        if (!carrier.is_numeric()) carrier.clear();
    }
    // The fields into the settings, as they stand.
    void keep(OrderDefaultsSetting& s) const {
        s.delivery = delivery;
        s.billing = billing;
        s.collection = collection;
        s.freight = freight;
        text_store(s.carrier.bytes(), carrier.view());
    }
};

// PURP0009's record: the order type, then the defaults.
struct Purp0009Settings {
    Text<1> order_type;             //  1
    OrderDefaultsSetting defaults;  //  2-15
    Text<65> kept;                  // 16-80, written back as read
};
static_assert(sizeof(Purp0009Settings) == 80);
static_assert(offsetof(Purp0009Settings, defaults) == 1);

// PURP0010's record: the buyer, the print option, the screen's switches,
// the quotation limit date, the defaults and the order limit date.
struct Purp0010Settings {
    Text<2> buyer;                  //  1-2
    Text<2> print_option;           //  3-4
    Text<1> kept_5;                 //  5, written back as read
    Text<1> screen_option;          //  6
    Text<1> list_generated;         //  7
    Text<1> add_to_open_order;      //  8
    Text<2> kept_9;                 //  9-10, written back as read
    Text<1> use_quotation;          // 11
    Text<1> force_places[4];        // 12-15: the three places and freight
    Text<1> force_carrier;          // 16
    Text<1> force_type;             // 17
    Text<1> default_order_type;     // 18
    Text<8> quotation_limit;        // 19-26: a date, digits
    OrderDefaultsSetting defaults;  // 27-40
    Text<8> order_limit;            // 41-48: a date, digits
    Text<32> kept_49;               // 49-80, written back as read
};
static_assert(sizeof(Purp0010Settings) == 80);
static_assert(offsetof(Purp0010Settings, use_quotation) == 10);
static_assert(offsetof(Purp0010Settings, force_carrier) == 15);
static_assert(offsetof(Purp0010Settings, quotation_limit) == 18);
static_assert(offsetof(Purp0010Settings, defaults) == 26);
static_assert(offsetof(Purp0010Settings, order_limit) == 40);

}  // namespace erp::pur
