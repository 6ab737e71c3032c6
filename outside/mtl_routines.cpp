// Routines of the wider suite that the receiving-note screen MTLP0006 (and
// the invoice screens and the stock screens) call and whose answers they only need to be "00000": each takes its arguments
// (the widths below, the routine tail included), writes "00000" into its
// RESULT-CODE and changes nothing else, but for a fixed answer where one is
// given. The record readers leave their records as they came.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "outside/routine.hpp"
#include "routines/CHK/CHK00005.hpp"
#include "routines/CHK/CHK00018.hpp"
#include "routines/CHK/CHK00030.hpp"
#include "routines/CHK/CHK00035.hpp"
#include "routines/CHK/CHK00036.hpp"
#include "routines/CHK/CHK00040.hpp"
#include "routines/CHK/CHK00044.hpp"
#include "routines/CHK/CHK00046.hpp"
#include "routines/CHK/CHK00058.hpp"
#include "routines/CHK/CHK00059.hpp"
#include "routines/CHK/CHK00076.hpp"
#include "routines/CHK/CHK00077.hpp"
#include "routines/CHK/CHK00086.hpp"
#include "routines/CHK/CHK00095.hpp"
#include "routines/CHK/CHK00100.hpp"
#include "routines/CHK/CHK00101.hpp"
#include "routines/CHK/CHK00116.hpp"
#include "routines/CHK/CHK00123.hpp"
#include "routines/CHK/CHK00133.hpp"
#include "routines/CHK/CHK00190.hpp"
#include "routines/CHK/CHK00192.hpp"
#include "routines/CHK/CHK00193.hpp"
#include "routines/CHK/CHK00202.hpp"
#include "routines/CHK/CHK00211.hpp"
#include "routines/CHK/CHK00214.hpp"
#include "routines/CHK/CHK00229.hpp"
#include "routines/CHK/CHK00236.hpp"
#include "routines/CHK/CHK00248.hpp"

namespace erp::outside {
namespace {

class Accepting : public Program {
public:
    Accepting(std::vector<std::size_t> widths, std::size_t result_at, int answer_at, const char* answer)
        : widths_(std::move(widths)), result_at_(result_at), answer_at_(answer_at), answer_(answer) {}
    std::span<const std::size_t> parameters() const override { return widths_; }
    int run(Args args) override {
        if (answer_at_ >= 0) put(args[static_cast<std::size_t>(answer_at_)], answer_);
        set_result(args[result_at_], 0);
        return 0;
    }

private:
    std::vector<std::size_t> widths_;
    std::size_t result_at_;
    int answer_at_;
    const char* answer_;
};

class LotDates : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 16, 15, 1, 8, 8, 8, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        for (std::size_t i : {5, 6, 7}) std::fill_n(args[i].data, args[i].size, '0');
        return 0;
    }
};

struct Entry {
    const char* path;
    std::vector<std::size_t> widths;  // every parameter, the tail included
    std::size_t result_at;            // from 0
    int answer_at = -1;               // a fixed answer: its parameter, from 0
    const char* answer = "";
};

// The tail of company, unit, database type and handles; of database type
// and handles.
#define TAIL 2, 8, 15, 4, 4
#define SHORT_TAIL 15, 4, 4

const bool registered = [] {
    const std::vector<Entry> entries = {
        // record readers: code "1", the record, RESULT-CODE
        // a new note's number, the inspection and line checks
        {routines::CHK00202, {1, 3, 10, 5, TAIL}, 3},
        // the purchase-order screen: the purchasing parameters record, the
        // delete check of an order, the checks of a supplier changed on a
        // stored order (its receipts; its quotations and history)
        {routines::CHK00095, {1, 33, 5, TAIL}, 2},
        {routines::CHK00046, {1, 1, 10, 2, 2, 5, TAIL}, 5},
        {routines::CHK00077, {1, 10, 16, 1, 10, 2, 2, 5, TAIL}, 7},
        {routines::CHK00190, {1, 1, 5, 3, 16, 1, 10, 5, TAIL}, 7},
        // the purchase-order lines and deliveries: the order's supplier for
        // a requisition, a calendar check of a delivery date
        {routines::CHK00116, {1, 10, 1, 5, 10, 5, TAIL}, 5},
        {routines::CHK00044, {1, 8, 4, 3, 3, 3, 8, 3, 1, 1, 72, 5, TAIL}, 11},
        {routines::CHK00193, {1, 10, 3, 10, 8, 10, 11, 12, 3, 12, 12, 12, 3, 12, 12, 12, 3, 12, 12, 12, 5, TAIL}, 20},
        // the duplicate invoice
        {routines::CHK00248, {1, 1, 5, 3, 3, 10, 5, 10, 5, TAIL}, 8},
        // other documents of the supplier (11 work fields, the key, four
        // amounts, five flags)
        {routines::CHK00123, {1, 1, 5, 3, 3, 10, 10, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 44, 12, 12, 12, 12, 1, 1, 1, 1, 1, 5, TAIL}, 28},
        // the inspection report of a note line
        {routines::CHK00036, {1, 10, 10, 3, 2, 8, 15, 8, 11, 11, 11, 11, 16, 55, 1, 4, 15, 11, 11, 11, 8, 10, 5, TAIL}, 22},
        // the item's type and flags against the note's flags
        {routines::CHK00018, {1, 1, 2, 5, SHORT_TAIL}, 3},
        // the return check of a line
        {routines::CHK00229, {1, 10, 1, 5, 3, 16, 12, 12, 12, 11, 5, TAIL}, 10},
        // the invoice header screen's check of an existing invoice (its
        // customer or its operation type changed) and of a nature of
        // operation with a customer category and an operation type
        {routines::CHK00076, {1, 1, 10, 2, 1, 5, 2, 5, TAIL}, 7},
        {routines::CHK00236, {1, 8, 2, 3, 5, TAIL}, 4},
        // the source key of an output invoice line without a sales order
        // (function, key number, key code, invoice type and number, line,
        // quantity): the key fields stay as the invoice lines reader set them
        {routines::CHK00005, {1, 10, 3, 1, 10, 2, 11, 5, TAIL}, 7},
        // the invoice lines screen: whether a line may be deleted (a counter
        // digits 3 from 1 to 5 in place of the function code, invoice type
        // and number, line); its sales-unit check is CHK00022.cpp and its
        // revision check CHK00011.cpp
        {routines::CHK00133, {3, 1, 10, 2, 5, TAIL}, 4},
        // the receipt line's second and third currency values at its
        // quotation date (the inventory book): date, cost, the two values,
        // the two currency codes; the values stay as stored on the line
        {routines::CHK00100, {8, 12, 12, 12, 5, 5, 5, SHORT_TAIL}, 6},
        // the stock screens: a quantity leaving a position (item, location,
        // lot, project, application, date, number, quantity, position
        // quantity, two flags, user), the stock-screen bracket (item, its
        // texts, each side's document, number, location, lot, project and
        // quantity, date, number, listing number), a location's capacity
        // (item, location, lot, quantity, the location's controls and three
        // limits), a lot, a stock document and its number, the user's access
        // to a location, an item allowed in a location
        {routines::CHK00030, {1, 16, 10, 15, 50, 15, 8, 10, 11, 11, 1, 1, 15, 5, TAIL}, 13},
        {routines::CHK00035, {1, 16, 55, 1, 4, 5, 10, 10, 15, 50, 11, 5, 10, 10, 15, 50, 11, 8, 10, 10, 5, TAIL}, 20},
        {routines::CHK00058, {1, 16, 10, 15, 11, 1, 1, 5, 1, 5, 11, 11, 11, 5, TAIL}, 13},
        {routines::CHK00086, {1, 16, 15, 1, 5, TAIL}, 4},
        {routines::CHK00101, {1, 16, 5, 10, 10, 15, 10, 1, 3, 3, 8, 10, 5, TAIL}, 12},
        {routines::CHK00192, {1, 10, 8, 15, 5, TAIL}, 4},
        {routines::CHK00211, {1, 10, 16, 10, 5, TAIL}, 4},
        // the allocation screen: whether a zero allocated quantity ("7") or
        // a delete ("8") is allowed (order, list, line, complement,
        // component, four work fields); the production-order operations
        // screen: whether an operation may be deleted (order, operation)
        {routines::CHK00040, {1, 10, 1, 3, 2, 16, 15, 8, 10, 11, 288, 5, TAIL}, 11},
        {routines::CHK00059, {10, 5, 5, SHORT_TAIL}, 2},
    };
    for (const Entry& e : entries)
        Registry::instance().add(e.path, [e] {
            return std::make_unique<Accepting>(e.widths, e.result_at, e.answer_at, e.answer);
        });
    // CHK00214, the dates of a lot (function, lot-control flag, item, lot,
    // lot flag, the limit date and two dates out, then company, unit,
    // database type and the handles; no RESULT-CODE): the three dates zero.
    Registry::instance().add(routines::CHK00214, [] { return std::make_unique<LotDates>(); });
    return true;
}();

#undef TAIL
#undef SHORT_TAIL

}  // namespace
}  // namespace erp::outside
