// DA048R01: deletes one receiving note (mode "1"; any other mode does
// nothing): its header row in ADMANRMC, then, in a fixed order, the invoice
// headers' link to the note and the rows that hang on the note or that other
// documents keep about it: observations, references (those the note holds
// and those other notes hold to it), stock movements, other parties' goods,
// quality records and the rest kept by writers of the wider suite.
//
// Every further writer is called whatever the outcome of the delete and of
// the calls before it. The writer returns its first failure and marks the
// connection with it: the receiving-note screen commits whatever it returns,
// and must not commit a half-deleted note.
#include "pgms/common/writer.hpp"
#include "routines/DEL/DA035R01.hpp"
#include "routines/DEL/DA039R01.hpp"
#include "routines/DEL/DA044R01.hpp"
#include "routines/DEL/DA045R01.hpp"
#include "routines/DEL/DA047R01.hpp"
#include "routines/DEL/DA048R01.hpp"
#include "routines/DEL/DA050R01.hpp"
#include "routines/DEL/DA052R01.hpp"
#include "routines/DEL/DA065R01.hpp"
#include "routines/DEL/DA074R01.hpp"
#include "routines/UPD/DA027C06.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {
namespace {

// mode, note number, then the note's supplier type, supplier code and
// supplier invoice number, which only the movement delete DA035R01 receives.
class DA048R01 : public Writer<Tail::company_unit, 1, 10, 1, 5, 10> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "1")) return;
        f.cascade();
        const ArgView& note = p(2);
        const Column key[] = {{"ANRMC_EMPRESA", text(f.company())},
                              {"ANRMC_UNIDADE", text(f.unit())},
                              {"ANRMC_NUM_NRM", digits(note)}};
        f.remove("ADMANRMC", key);

        // The constant arguments of the further writers, fresh at every call.
        Text<1> mode, blank1;
        Text<100> blank100;
        Text<11> blank11;
        Text<16> blank16;
        Text<2> blank2;
        Num<10> zero10;
        Num<8> zero8;
        Num<6> zero6;
        Num<3> zero3;
        Num<2> zero2;
        Text<3> line_key("000"), origin("NRM");
        Text<1> note_reference("N"), incoming("E");

        // Each further writer gets its mode in a field of this writer, set
        // just before the call.
        const auto with = [&mode](const char* letter) -> Text<1>& {
            mode.set(letter);
            return mode;
        };
        f.call_writer(routines::DA027C06, note);
        f.call_writer(routines::DA047R01, with("1"), note, blank100);
        f.call_writer(routines::DA044R01, with("1"), note, zero8);
        f.call_writer(routines::DA050R01, with("1"), note, line_key, zero2);
        f.call_writer(routines::DA039R01, with("2"), blank1, zero10, note_reference, note);
        f.call_writer(routines::DA045R01, with("1"), note, blank11, blank1);
        // The references the note holds, then those other notes hold to it.
        f.call_writer(routines::DA052R01, with("1"), note, note_reference, note);
        f.call_writer(routines::DA052R01, with("3"), note, note_reference, note);
        f.call_writer(routines::DA074R01, Tail::database_only, with("3"), blank16, blank2, zero6, origin,
                      note, zero3, zero2);
        f.call_writer(routines::DA035R01, with("1"), incoming, p(3), p(4), p(5), zero2, note, zero3);
        f.call_writer(routines::DA065R01, with("2"), zero10, note, zero3);
    }
};
ERP_REGISTER_PROGRAM(DA048R01, routines::DA048R01);

}  // namespace
}  // namespace erp::pgms
