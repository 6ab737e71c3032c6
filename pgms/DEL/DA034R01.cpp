// DA034R01: deletes one invoice line from VNDANFLN (mode "1"; any other mode
// does nothing), then removes or reverses what depends on it: the invoice
// header, the rows kept per invoice line (observations, import declarations,
// import content and two more kinds) and, for an outgoing invoice, the other
// parties' goods and the sales-order instalment the line came from.
//
// Parameter 1 is also the mode argument of every child writer: the child's
// mode is moved into it just before each call, so that afterwards the
// caller's field holds the last mode used ("1", or "5" for an outgoing
// invoice).
#include <array>
#include <tuple>

#include "pgms/common/invoice_columns.hpp"
#include "pgms/common/other_party_goods_call.hpp"
#include "routines/CHK/CHK00083.hpp"
#include "routines/DEL/DA028R01.hpp"
#include "routines/DEL/DA030R01.hpp"
#include "routines/DEL/DA034R01.hpp"
#include "routines/DEL/DA035R01.hpp"
#include "routines/DEL/DA036R01.hpp"
#include "routines/DEL/DA042R01.hpp"
#include "routines/DEL/DA075R01.hpp"
#include "routines/UPD/DA027C08.hpp"
#include "routines/UPD/DA063C01.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {
namespace {

// mode, invoice type, number, line, order number, order line, order
// delivery, the two movement keys of DA035R01, the two order flags, a further
// number of the line, quantity and text passed to DA063C01.
class DA034R01 : public Writer<Tail::company_unit, 1, 1, 10, 2, 10, 2, 3, 1, 5, 1, 1, 10, 11, 15> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "1")) return;
        const ArgView &mode = p(1), &type = p(2), &number = p(3), &line = p(4);
        const auto child_mode = [&](char m) { mode.data[0] = m; };

        f.remove("VNDANFLN", invoice_line_key(f, type, number, line));

        f.call_writer(routines::DA027C08, type, number);
        Num<10> zero10;
        Num<3> zero3;
        child_mode('2');
        f.call_writer(routines::DA075R01, mode, zero10, zero3, type, number, line);
        Text<2> line_key(line.str());
        Num<2> counter, removed;
        child_mode('3');
        f.call_writer(routines::DA036R01, mode, type, number, line_key, counter, removed);
        child_mode('1');
        f.call_writer(routines::DA042R01, mode, type, number, line);
        Text<15> no_guide;
        child_mode('2');
        f.call_writer(routines::DA030R01, mode, type, number, line, no_guide);
        child_mode('1');
        f.call_writer(routines::DA028R01, mode, type, number, line);

        if (!is(type, "S")) return;
        goods_of_other_parties(p, f);
        child_mode('5');
        Text<1> outgoing("S");
        f.call_writer(routines::DA035R01, mode, outgoing, p(8), p(9), number, line, zero10,
                      zero3);

        if (is_zero(p(5)) || !(is(p(10), "S") || is(p(11), "S"))) return;
        Text<1> first_flag(p(10).str()), second_flag(p(11).str());
        if (!is_zero(p(12))) {
            if (!is(p(11), "S")) return;
            first_flag.set("N");
        }
        // The order update takes a function code of its own, not the mode:
        // the caller's field keeps "5" from the movement delete.
        Text<1> function("1"), spare("0");
        Num<8, 3> zero_quantity1, zero_quantity2;
        f.call_writer(routines::DA063C01, function, p(5), p(6), p(7), zero_quantity1,
                      zero_quantity2, p(13), first_flag, second_flag, spare, p(14));
    }

    // CHK00083 function "6", operation "E": the invoice line's goods of
    // other parties; every other argument is blank or zero.
    static void goods_of_other_parties(const ParamList& p, WriterFrame& f) {
        Text<1> function("6"), operation("E");
        Num<5> result;
        OtherPartyGoodsFields fields;
        fields.text_18.set(p(3).str());
        OtherPartyGoodsCall call = fields.call(function, operation, result);
        call.number_19 = as<Num<2>>(p(4));
        std::array<ArgView, 24> args = call.arguments();
        std::apply([&f](auto&... a) { f.call_routine(routines::CHK00083, Tail::company_unit, a...); }, args);
    }
};
ERP_REGISTER_PROGRAM(DA034R01, routines::DA034R01);

}  // namespace
}  // namespace erp::pgms
