// LKPW0001 item stock transactions window: the data block of its screen
// "PGMS\LKP\LKPW0001".
#pragma once

#include <cstddef>

#include "pgms/LKP/window_frame.hpp"
#include "routines/LKP/LKPW0001.hpp"

namespace erp::lkp {

// One of the three cost currencies of the company and unit.
struct CostCurrency {
    Text<5> code;
    Text<1> flag;  // stays blank
};

// SCREEN-DATA-BLOCK of LKPW0001, 5513 characters.
struct StockTransactionsWindow : RecordBytes<StockTransactionsWindow> {
    WideListWindowHead head;        //    0
    Text<12> screen_fields;         //  173 the screen's own
    Text<1> call_mode;              //  185 copy of the caller's START-MODE
    Num<9> position;                //  186 position counter
    Num<9> group_size;              //  195
    Num<9> loaded;                  //  204 loaded-row count
    Num<2> current_row;             //  213 row (1 to 22) selected in the rows
    Num<8> date;                    //  215 transactions from this date on, day-month-year
    Text<15> application;           //  223 filters; blank: all
    Text<10> location;              //  238
    Text<15> lot;                   //  248
    Text<5> cost_currency;          //  263 the currency chosen on the screen
    Text<16> item;                  //  268 from the caller's key area
    Text<55> description;           //  284 the rest filled by the reader
    Text<4> unit;                   //  339
    Text<1> origin;                 //  343
    Text<2> document_status;        //  344
    SNum<8, 3> opening_quantity;    //  346 stock before the date
    SNum<10, 2> opening_value;      //  357 its value in the chosen currency
    CostCurrency currencies[3];     //  369 from the cost-currency record
    Text<5126> rows;                //  387 22 rows of 233

    // A date of zeros: transactions of every date.
    bool date_given() const { return date.view() != "00000000"; }
};
static_assert(sizeof(StockTransactionsWindow) == 5513);
static_assert(offsetof(StockTransactionsWindow, call_mode) == 185);
static_assert(offsetof(StockTransactionsWindow, position) == 186);
static_assert(offsetof(StockTransactionsWindow, item) == 268);
static_assert(offsetof(StockTransactionsWindow, currencies) == 369);
static_assert(offsetof(StockTransactionsWindow, rows) == 387);

inline constexpr std::string_view kStockTransactionsScreenset = "PGMS\\LKP\\LKPW0001";
inline constexpr std::string_view kStockTransactionsPath = routines::LKPW0001;

}  // namespace erp::lkp
