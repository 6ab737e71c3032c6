// The stock postings of the stock screens' posting routines (CHK00219,
// CHK00037, CHK00226): a quantity out of one position of ADMAESTQ, into
// another, and the rows of ADMATRNS that record them. They run inside the
// caller's transaction and never commit; a failing statement answers 01599
// and the caller's save rolls back.
#pragma once

#include <span>

#include "pgms/common/routine_kit.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside::stock {

using routine_kit::Read;
using routine_kit::read_row;
using routine_kit::trimmed;

// One side of a movement: the stock position (item, location, lot, project)
// and the document that moves it.
struct Side {
    const ArgView& item;
    const ArgView& location;
    const ArgView& lot;
    const ArgView& project;
    const ArgView& document;
    const ArgView& number;
    const ArgView& application;
    bool same_position(const Side& o) const {
        return item.str() == o.item.str() && location.str() == o.location.str() && lot.str() == o.lot.str() &&
               project.str() == o.project.str();
    }
};

// Where a posting is: company, unit, the day (YYYYMMDD), the time (digits
// 10) and the user who posts.
struct Posting {
    db::StatementRunner& w;
    const ArgView& company;
    const ArgView& unit;
    const Text<8>& day;
    const ArgView& time;
    const ArgView& user;
};

// YYYYMMDD of a DDMMYYYY date.
Text<8> day_of(std::string_view dmy);

// A quantity argument (signed digits 8.3) as a value; false when it is not
// a number.
bool quantity_of(const ArgView& digits, Decimal& qty);

// The quantity out of a position (removed when it comes to zero): 0,
// 00953 without the position, 00975 when it holds less, 01599.
int take_out(const Posting& p, const Side& s, const Decimal& qty);
// The quantity into a position (made when new, dated the posting's day):
// 0 or 01599.
int bring_in(const Posting& p, const Side& s, const Decimal& qty);
// The quantity a position holds now: Row, None (no such position) or
// Failed (reported already).
Read held(const Posting& p, const Side& s, Decimal& qty);
// One row of ADMATRNS with the sign and the quantity (negative for "-"),
// numbered in ATRNS_SEQUENCIA with the next free number of its company,
// unit, item, date and time, so that rows of one second never collide, and
// the transaction's observation when there is one: 0 or 01599.
int record(const Posting& p, const Side& s, char sign, const Decimal& qty, const ArgView* observation = nullptr);
// A transfer: the quantity out of the exit position into the entry one,
// with an exit row and an entry row: 0 or the first code above.
int transfer(const Posting& p, const Side& exit, const Side& entry, const Decimal& qty);

}  // namespace erp::outside::stock
