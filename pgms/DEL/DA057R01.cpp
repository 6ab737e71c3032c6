// DA057R01: deletes the instalments of a purchase order from SUPAOCPC, by
// mode ("1" all of the order, "2" of one order line, "3" one instalment),
// and clears what hangs on them: their import documents (DA054R01) and the
// rows that other programs of the suite keep about them.
//
// Every call runs whatever the outcome of the steps before it. The writer
// returns its first failure, of its delete or of any program it called, and
// marks the connection with it: its caller commits whatever it returns.
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00119.hpp"
#include "routines/CHK/CHK00169.hpp"
#include "routines/DEL/DA006R01.hpp"
#include "routines/DEL/DA012R01.hpp"
#include "routines/DEL/DA054R01.hpp"
#include "routines/DEL/DA057R01.hpp"
#include "routines/UPD/DA056C02.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {
namespace {

// mode, order type, order number, order line, instalment, the order line's
// counter of instalments, then the instalment's data that the purchasing
// routine CHK00169 receives: first date (day, month, year), text 2, text 1,
// digits 5, text 8, text 10, text 15, digits 8.3, second date (day, month,
// year), digits 10.2, digits 8.7, text 5, text 5.
class DA057R01 : public Writer<Tail::company_unit, 1, 1, 10, 2, 2, 2, 8, 2, 1, 5, 8, 10, 15, 11, 8, 12, 15, 5, 5> {
    void write(const ParamList& p, WriterFrame& f) override {
        const std::size_t mode = mode_of(p(1), "123");
        if (mode == unknown_mode) return;
        f.cascade();
        const bool one_instalment = mode == 2;  // mode "3"
        const ArgView &type = p(2), &order = p(3), &line = p(4), &instalment = p(5);

        if (one_instalment) {
            Text<1> function("3");
            f.call_writer(routines::CHK00119, function, type, order, line, instalment);
            Num<10> no_number;
            Text<2> code("RC");
            f.call_writer(routines::DA012R01, p(1), no_number, code, type, order, line, instalment);
        }

        const Column key[] = {{"AOCPC_EMPRESA", text(f.company())}, {"AOCPC_UNIDADE", text(f.unit())},
                              {"AOCPC_TIPO_OC", text(type)},        {"AOCPC_OC", digits(order)},
                              {"AOCPC_LINHA_OC", digits(line)},     {"AOCPC_PARCELA", digits(instalment)}};
        f.remove("SUPAOCPC", Columns(key).first(4 + mode));

        Text<15> no_guide;
        f.call_writer(routines::DA054R01, p(1), type, order, line, instalment, no_guide);
        if (one_instalment) f.call_writer(routines::DA056C02, type, order, line, p(6));
        Num<10> no_number;
        Text<16> no_text;
        f.call_writer(routines::DA006R01, p(1), no_number, no_text, type, order, line, instalment);
        if (one_instalment) instalment_data(p, f);
    }

    // CHK00169: the instalment's data, its two dates as year, month, day,
    // two zero fields and the flag "X".
    static void instalment_data(const ParamList& p, WriterFrame& f) {
        Text<8> first(dmy_to_ymd(p(7).str())), second(dmy_to_ymd(p(15).str()));
        Num<8> zero_date;
        Num<8, 3> zero_quantity;
        Text<1> flag("X");
        f.call_writer(routines::CHK00169, first, p(8), p(9), p(10), p(11), p(12), p(13), second, p(16),
                      p(17), p(18), zero_date, p(14), zero_quantity, p(19), flag);
    }
};
ERP_REGISTER_PROGRAM(DA057R01, routines::DA057R01);

}  // namespace
}  // namespace erp::pgms
