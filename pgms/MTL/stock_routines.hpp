// The outside item, location, document and quantity checks that the
// transfer screens (MTLP0013, MTLP0012) and the reversal of stock
// transactions (MTLP0001) call as their fields are entered, with the work
// fields those routines fill; and what the saves keep of each check that
// answered "00000". A layer on the stock-screen frame.
#pragma once

#include <string>
#include <string_view>

#include "messages/0500.hpp"
#include "pgms/MTL/MTLP0013.hpp"
#include "pgms/MTL/stock_frame.hpp"
#include "pgms/MTL/stock_post_calls.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/common/item_stock_call.hpp"
#include "routines/CHK/CHK00030.hpp"
#include "routines/CHK/CHK00058.hpp"
#include "routines/CHK/CHK00085.hpp"
#include "routines/CHK/CHK00101.hpp"
#include "routines/CHK/CHK00134.hpp"
#include "routines/CHK/CHK00192.hpp"
#include "routines/CHK/CHK00209.hpp"
#include "routines/CHK/CHK00211.hpp"
#include "routines/CHK/CHK00214.hpp"

namespace erp::mtl {

inline constexpr std::string_view kQuantityOut = routines::CHK00030;
inline constexpr std::string_view kCapacity = routines::CHK00058;
inline constexpr std::string_view kPositionStock = routines::CHK00085;
inline constexpr std::string_view kDocumentNumber = routines::CHK00101;
inline constexpr std::string_view kAvailable = routines::CHK00134;
inline constexpr std::string_view kLocationAccess = routines::CHK00192;
inline constexpr std::string_view kLocationRead = routines::CHK00209;
inline constexpr std::string_view kItemInLocation = routines::CHK00211;
inline constexpr std::string_view kLotDates = routines::CHK00214;

// What a check answered "00000" for: the values it saw.
struct Checked {
    bool done = false;
    std::string values;
    void pass(std::string v) { done = true, values = std::move(v); }
    bool holds(const std::string& v) const { return done && values == v; }
};

template <std::size_t N>
void blank_flags(Text<1> (&flags)[N]) {
    for (Text<1>& f : flags) f.clear();
}

// The selected row of a list of `capacity` rows when it names a filled one
// (1 to ROW-COUNT); 0 otherwise.
inline std::size_t filled_row(const Num<3>& selected, const Num<3>& count, std::size_t capacity) {
    const long long n = selected.value().to_int64();
    const long long rows = count.value().to_int64();
    return n >= 1 && n <= rows && rows <= static_cast<long long>(capacity) ? static_cast<std::size_t>(n) : 0;
}

// Row n (1 to ROW-COUNT) taken out of a position list of 100 rows: the rows
// after it move up (within rows 1-99), the last filled row is blanked and
// ROW-COUNT goes down by one; with GRID-STATE "1" a selection past the new
// end moves to the new last row. `picked`, the row a form was filled from,
// follows its row (0 when it was n itself).
template <class Row>
void remove_row(Row* rows, std::size_t n, Num<3>& count, Num<3>& selected, const Text<1>& grid_state,
                std::size_t& picked) {
    const std::size_t filled = static_cast<std::size_t>(count.value().to_int64());
    for (std::size_t i = n; i < filled && i < kPositionRows; ++i) rows[i - 1] = rows[i];
    rows[filled - 1] = Row{};
    count.set(Decimal(static_cast<std::int64_t>(filled - 1)));
    if (picked == n)
        picked = 0;
    else if (picked > n)
        --picked;
    const long long now = static_cast<long long>(filled - 1);
    if (static_cast<long long>(n) > now && now != 0 && grid_state == "1") selected.set(Decimal(now));
}

template <class Self>
class StockEntryScreen : public StockScreen<Self> {
protected:
    using StockScreen<Self>::StockScreen;
    using StockScreen<Self>::routine;
    using StockScreen<Self>::ok;

    // CHK00002 "1" into the description, unit and attribute given.
    void read_item(Text<16>& item, Text<55>& description, Text<4>& unit, Text<2>& attr_2) {
        if (!ok()) return;
        Text<1> one("1");
        routine(kItemRead, one, item, description, unit, attr_2, item_x16_, item_ref_10_, item_y16_, item_x40_,
                item_q_[0], item_q_[1], item_q_[2], this->result());
    }
    // CHK00003 "1": the item's flag.
    void check_item(Text<16>& item, Text<1>& flag) {
        if (!ok()) return;
        Text<1> one("1");
        routine(kItemCheck, one, item, flag, item_x15_, item_x2_, item_x1_, item_x3_, item_codes_[0], item_codes_[1],
                item_codes_[2], this->result());
    }
    // CHK00134: the item's available stock.
    void available(Text<16>& item, Num<8, 3>& qty) {
        if (ok()) routine(kAvailable, item, qty, this->result());
    }
    // CHK00209 "1": the location's texts, flags and controls.
    void read_location(Text<10>& location, Text<20>& text_1, Text<20>& text_2, LocationAttrs& attrs) {
        if (!ok()) return;
        Text<1> one("1");
        routine(kLocationRead, one, location, text_1, text_2, loc_flag_, consumption_block_, location_use_,
                attrs.control_1, attrs.control_2, attrs.number_1, attrs.control_3, attrs.number_2, attrs.limits[0],
                attrs.limits[1], attrs.limits[2], location_state_, this->result());
    }
    // CHK00192 "1" (stock leaves) or "2" (stock enters): the user's access.
    void location_access(char code, Text<10>& location) {
        if (!ok()) return;
        Text<1> fc(std::string_view(&code, 1));
        Text<8> unused;
        routine(kLocationAccess, fc, location, unused, this->area_->user_id, this->result());
    }
    // CHK00211 "I": the item may enter the location.
    void item_in_location(Text<10>& location, Text<16>& item) {
        if (!ok()) return;
        Text<1> i("I");
        routine(kItemInLocation, i, location, item, item_ref_10_, this->result());
    }
    // CHK00101 with a document of one side: its check date and number.
    void document_number(char code, Text<16>& item, Text<5>& doc, Text<10>& number, Text<10>& location,
                         Text<15>& lot) {
        if (!ok()) return;
        Text<1> fc(std::string_view(&code, 1));
        routine(kDocumentNumber, fc, item, doc, number, location, lot, doc_n10_, doc_x1_, doc_x3a_, doc_x3b_,
                check_date_, check_number_, this->result());
    }
    // The application, refused when its second flag "N" allows no stock
    // movement.
    void check_application(Text<15>& code) {
        if (!ok()) return;
        this->read_application(code);
        if (ok() && this->application_.refuses_stock_movement())
            this->set_result(messages::kApplicationRefusesStockMovement);
    }
    // What closes a posting from this screen: the listing it belongs to,
    // this program and its user, then the RESULT-CODE and the session.
    PostingCloser posting_closer(Num<10>& listing_number) {
        return {.listing_number = listing_number, .program = this->program_id_, .user_id = this->area_->user_id,
                .result = this->result(), .tail = this->routine_tail()};
    }
    // CHK00016 "2": the item's stock data, its default location among them.
    void read_item_stock_data(Text<16>& item) {
        if (!ok()) return;
        Text<1> two("2");
        pgms::call_item_stock(stock_data_.call(two, item, this->result(), this->routine_tail()));
    }
    // CHK00085 with a position: its limit date and quantity.
    void position_stock(char code, Text<16>& item, Text<10>& location, Text<15>& lot, Num<8>& limit_date,
                        Num<8, 3>& qty) {
        if (!ok()) return;
        Text<1> fc(std::string_view(&code, 1));
        Text<1> switch4 = this->unit99_.origin_user_check;
        routine(kPositionStock, fc, item_ref_10_, item, location, lot, limit_date, qty, blank_, switch4,
                this->area_->user_id, this->result());
    }
    // CHK00030 with a quantity leaving a position.
    void quantity_out(char code, Text<16>& item, Text<10>& location, Text<15>& lot, Text<50>& project,
                      Text<15>& application, SNum<8, 3>& qty, Num<8, 3>& held) {
        if (!ok()) return;
        Text<1> fc(std::string_view(&code, 1));
        Text<1> switch4 = this->unit99_.origin_user_check;
        routine(kQuantityOut, fc, item, location, lot, project, application, check_date_, check_number_, qty, held,
                blank_, switch4, this->area_->user_id, this->result());
    }
    // CHK00058 on a location that takes stock.
    void capacity(char code, Text<16>& item, Text<10>& location, Text<15>& lot, SNum<8, 3>& qty,
                  LocationAttrs& a) {
        if (!ok()) return;
        Text<1> fc(std::string_view(&code, 1));
        routine(kCapacity, fc, item, location, lot, qty, a.control_1, a.control_2, a.number_1, a.control_3,
                a.number_2, a.limits[0], a.limits[1], a.limits[2], this->result());
    }
    static bool has_limit(const LocationAttrs& a) {
        return !a.limits[0].value().is_zero() || !a.limits[1].value().is_zero() || !a.limits[2].value().is_zero();
    }
    // The server's date: "00518" before the closing date, else DDMMYYYY
    // into CHECK-DATE and the date and time fields given.
    bool today(Num<8>& date, Num<10>& time) {
        if (!ok()) return false;
        Text<21> now;
        routine(kDateTime, now);
        const std::string_view d = now.view();
        if (this->before_closing(pgms::stamp_ymd(d))) {
            this->set_result(messages::kSystemDateBeforeClosing);
            return false;
        }
        text_store(check_date_.bytes(), pgms::ymd_as_dmy(d));
        date = check_date_;
        text_store(time.bytes(), pgms::stamp_time_and_fractions(d));
        return true;
    }
    // The routine's message, remembered as what stopped the form.
    void form_check_end() {
        if (!ok()) stopped_by_ = static_cast<int>(this->result().value().to_int64());
    }


    // Work fields kept between events.
    Text<1> blank_;
    Text<16> item_x16_, item_y16_;
    Text<10> item_ref_10_;  // the commodity code of the last item read
    Text<40> item_x40_;
    Num<8, 3> item_q_[3];
    Text<15> item_x15_;
    Text<2> item_x2_;
    Text<1> item_x1_;
    Text<3> item_x3_;
    Text<2> item_codes_[3];
    Num<10> doc_n10_;
    Text<1> doc_x1_;
    Text<3> doc_x3a_, doc_x3b_;
    Num<8> check_date_;
    Num<10> check_number_;
    Text<1> loc_flag_, consumption_block_, location_use_, location_state_;
    // What the location read last says of it.
    bool location_blocked_for_consumption() const { return consumption_block_.view() == "S"; }
    bool shipping_location() const { return location_use_.view() == "E"; }
    bool production_location() const { return location_use_.view() == "P"; }
    bool location_deactivated() const { return location_state_.view() == "D"; }
    // CHK00016's outputs.
    pgms::ItemStockAnswers stock_data_;
    // "S": the location CHK00016 gave is the item's default.
    bool gives_default_location() const { return stock_data_.default_location_flag.view() == "S"; }
    SNum<8, 3> test_qty_;
    int stopped_by_ = 0;  // the last message a form check gave

    void reset_entry() {
        item_ref_10_.clear();
        check_date_.clear();
        check_number_.clear();
        test_qty_.clear();
        stock_data_ = pgms::ItemStockAnswers{};
        stopped_by_ = 0;
    }
};

}  // namespace erp::mtl
