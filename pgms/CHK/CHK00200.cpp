// CHK00200 value of an item quantity in local currency. Valuation kind "C":
// the unit value of the item's last purchase (CHK00156 "1") at the exchange
// rate of its currency on its date (CHK00042), times the quantity. Any other
// kind: the item's total cost over the quantity it refers to (CHK00088 "2"),
// or, when that gives no usable cost, the first values of the cost table of
// CHK00012 "6" over its signed quantity; times the quantity.
//
// RESULT-CODE is "00000" and the value zero at the start of every call. An
// item never bought, a currency without a rate and a zero cost quantity give
// the value zero. Each value is computed with one rounding (to 2 decimals,
// halves away from zero) on the final result.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "pgms/LKP/reader_frame.hpp"
#include "pgms/common/cost_table_call.hpp"
#include "pgms/common/purchase_history_call.hpp"
#include "routines/CHK/CHK00042.hpp"
#include "routines/CHK/CHK00088.hpp"
#include "routines/CHK/CHK00200.hpp"
#include "runtime/fields/date.hpp"

namespace erp::chk {

using namespace erp::lkp;

namespace chk00200_local {
namespace {

// Parameters, counted from 1.
enum : std::size_t { kItem = 2, kQuantity, kValue };

constexpr std::string_view kExchangeRate = routines::CHK00042;
constexpr std::string_view kItemCost = routines::CHK00088;

constexpr std::size_t kCostRows = 8, kCostValueWidth = 12;

class CHK00200 : public Routine<CHK00200, 16, 11, 12> {
private:
    // The routine tail, lent to every routine called.
    static void append_tail(Reading& r, std::vector<ArgView>& args) {
        for (const ArgView* a : {&r.result(), &r.company(), &r.unit(), &r.database_type(),
                                 &r.env_handle(), &r.conn_handle()})
            args.push_back(*a);
    }

    static void store_value(Reading& r, const Decimal& value) {
        put_checked(r.p(kValue).bytes(), 2, value.rounded(2).abs());
    }

    void last_purchase(Reading& r) {
        put_number(r.p(kValue).bytes(), 2, Decimal(0));
        // CHK00156 "1": the item's last purchase, read by name.
        Text<1> function("1");
        pgms::PurchaseHistoryAnswers history;
        r.rc = pgms::call_purchase_history(
            history.call(function, field_at<Text<16>>(r.p(kItem).bytes()), pgms::as<Num<5>>(r.result()),
                         {r.company(), r.unit(), r.database_type(), r.env_handle(), r.conn_handle()}));
        if (!r.ok()) {  // never bought
            r.set_result(0);
            return;
        }
        char currency_field[5], rate_field[9];
        std::memcpy(currency_field, history.currency.data(), 5);
        std::string ymd = dmy_to_ymd(history.date.view());
        std::memset(rate_field, '0', sizeof rate_field);
        ArgView type = r.database_type();
        ArgView env = r.env_handle();
        ArgView conn = r.conn_handle();
        r.call(kExchangeRate, currency_field, ymd, rate_field, type, env, conn);
        const Decimal rate = value_of(rate_field, 4);
        store_value(r, rate * value_of(history.price.bytes(), 2) * value_of(r.p(kQuantity).bytes(), 3));
    }

    void cost(Reading& r) {
        put_number(r.p(kValue).bytes(), 2, Decimal(0));
        const Decimal quantity = value_of(r.p(kQuantity).bytes(), 3);

        char function[1] = {'2'}, kind[3] = {' ', ' ', ' '};
        std::string table(kCostRows * 3 * kCostValueWidth, '0');
        char cost_quantity[11], t1[12], t2[12], t3[12];
        std::memset(cost_quantity, '0', sizeof cost_quantity);
        for (char* t : {t1, t2, t3}) std::memset(t, '0', 12);
        std::vector<ArgView> args{{function, 1}, r.p(kItem), {kind, 3},
                                  {table.data(), table.size()}, {cost_quantity, 11}, {t1, 12},
                                  {t2, 12}, {t3, 12}};
        append_tail(r, args);
        r.rc = Registry::instance().call(kItemCost, Args(args.data(), args.size()));
        const Decimal total = value_of(t1, 2);
        const Decimal per = value_of(cost_quantity, 3);
        if (!total.is_zero() && !per.is_zero())
            return store_value(r, divide(total * quantity, per, 2, Rounding::half_away_from_zero));

        // The second cost routine: its table of signed values, its signed
        // quantity; its result code is not ours.
        Text<1> second("6");
        pgms::CostTableAnswers second_costs;
        std::memset(second_costs.date.data(), '9', 8);
        std::memcpy(second_costs.number_9.data(), "0099999999", 10);
        std::memset(second_costs.costs.data(), '0', second_costs.costs.size());
        pgms::CostTableCall c = second_costs.call(second, pgms::as<Text<16>>(r.p(kItem)), pgms::as<Num<5>>(r.result()),
                                           {r.company(), r.unit(), r.database_type(), r.env_handle(), r.conn_handle()});
        c.quantity_11 = pgms::as<Num<8, 3>>(ArgView{cost_quantity, sizeof cost_quantity});
        r.rc = pgms::call_cost_table(c);
        r.set_result(0);

        Decimal first_values;
        for (std::size_t row = 0; row < kCostRows; ++row)
            first_values += value_of(second_costs.costs.bytes().subspan(
                                         row * 3 * kCostValueWidth, kCostValueWidth),
                                     2, true)
                                .abs();
        const Decimal divisor = value_of(second_costs.cost_quantity.bytes(), 3, true);
        if (divisor.is_zero()) return;  // no quantity: the value stays zero
        store_value(r, divide(first_values * quantity, divisor, 2, Rounding::half_away_from_zero));
    }

public:
    static constexpr Function<CHK00200> functions[] = {{'C', &CHK00200::last_purchase}};
    static constexpr Function<CHK00200>::Step otherwise = &CHK00200::cost;
};

ERP_REGISTER_PROGRAM(CHK00200, routines::CHK00200);

}  // namespace
}  // namespace chk00200_local
}  // namespace erp::chk
