// The reads the screens that make purchase orders (PURP0008 by hand,
// PURP0009 from price collections, PURP0010 from requisitions) make alike
// for an order's defaults: the company's receiving settings with the switches the screen
// shows, the place and freight lists, and a carrier's short name and status.
// Each read answers into the screen's RESULT-CODE, as the routine does.
#pragma once

#include <cstddef>

#include "pgms/PUR/order_settings.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CBX/CBXP0016.hpp"
#include "routines/CBX/CBXP0017.hpp"
#include "routines/CHK/CHK00028.hpp"
#include "routines/CHK/CHK00045.hpp"
#include "routines/CHK/CHK00121.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pur {

// What every read passes behind its own fields: the screen's RESULT-CODE,
// the caller's session record and the environment and connection handles.
struct OrderReadTail {
    Num<5>& result;
    SessionRecord& session;
    ArgView env, conn;
};

// CHK00121 "1": the company's receiving settings, then the switches the
// screen shows. False when the routine refused.
template <std::size_t N>
bool read_company_settings(ReceivingSettings& settings, Text<1> (&values)[N], OrderReadTail t) {
    Text<1> one("1");
    call(routines::CHK00121, one, settings, t.result, t.session.company, t.session.unit, t.session.database_type,
         t.env, t.conn);
    if (!succeeded(t.result)) return false;
    take_company_switches(settings, values);
    return true;
}

// CBXP0016: a place code and its text against the block's place list (its
// LIST-OP says what the routine does: fill the list, describe, check).
template <class Block>
void place_list_read(Block& b, Text<2>& code, Text<20>& text, OrderReadTail t) {
    call(routines::CBXP0016, b.list_op, code, text, b.place_count, b.place_list, t.result, t.session.database_type,
         t.env, t.conn);
}

// CBXP0017: the freight terms and their text against the block's freight
// list.
template <class Block>
void freight_list_read(Block& b, Text<3>& code, Text<20>& text, OrderReadTail t) {
    call(routines::CBXP0017, b.list_op, code, text, b.freight_count, b.freight_list, t.result,
         t.session.database_type, t.env, t.conn);
}

// CHK00028 "C" "T": a carrier's short name and status. False when the
// carrier is not registered.
inline bool carrier_read(Num<5>& code, Text<20>& short_name, Text<2>& status, OrderReadTail t) {
    Text<1> c("C"), type("T");
    Num<15> cgc;
    Num<11> cpf;
    Text<1> x1;
    Text<55> name;
    Text<15> x15;
    Text<2> x2a, x2b;
    call(routines::CHK00028, c, type, code, cgc, cpf, x1, name, short_name, x15, status, x2a, x2b, t.result,
         t.session.database_type, t.env, t.conn);
    return succeeded(t.result);
}

// CHK00045 "1": whether a partner's status allows it, into `answer`.
inline void partner_status_check(Text<1>& answer, Text<2>& status, OrderReadTail t) {
    Text<1> one("1");
    call(routines::CHK00045, one, answer, status, t.result, t.session.database_type, t.env, t.conn);
}

// A carrier's short name, then whether its status allows it, into
// `answer`; a zero carrier is not read.
inline void carrier_with_status(Num<5>& code, Text<20>& short_name, Text<1>& answer, OrderReadTail t) {
    if (code.value().is_zero()) return;
    Text<2> status;
    if (carrier_read(code, short_name, status, t)) partner_status_check(answer, status, t);
}

// The texts beside a new order's defaults: each place's and the freight
// terms' text, the carrier's short name.
struct OrderDefaultsTexts {
    Text<20>& delivery;
    Text<20>& billing;
    Text<20>& collection;
    Text<20>& freight;
    Text<20>& carrier;
};

// The texts of the defaults as they stand: each list asked to describe
// ("D") its code, then the carrier read with its status into
// `carrier_answer`, each while the read before it answered "00000"; a zero
// carrier is not read.
template <class Block>
void describe_defaults(Block& b, const OrderDefaultsFields& codes, const OrderDefaultsTexts& texts,
                       Text<1>& carrier_answer, OrderReadTail t) {
    const auto ok = [&] { return succeeded(t.result); };
    b.list_op.set("D");
    if (ok()) place_list_read(b, codes.delivery, texts.delivery, t);
    if (ok()) place_list_read(b, codes.billing, texts.billing, t);
    if (ok()) place_list_read(b, codes.collection, texts.collection, t);
    if (ok()) freight_list_read(b, codes.freight, texts.freight, t);
    if (ok()) carrier_with_status(codes.carrier, texts.carrier, carrier_answer, t);
}

}  // namespace erp::pur
