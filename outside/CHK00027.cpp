// CHK00027: document numbers of a series ("NFF", "NFE", "NRM" ...), kept per
// company and unit in GRLANUMS inside the caller's transaction. Function "2"
// hands out the next number (1 for a series without numbers yet) and stores
// it as the series' last one; function "1" gives the last number handed out
// (zero when none). The result code is "00000"; "00102" when no number can
// be given (an unknown function, a series at its last number, a failed
// statement), with the number left at zero.
//
// Function "2" locks the series' row, reads it and stores the next number
// in one transaction: the caller's when one is open (the number stands or
// falls with the document that uses it), else one of its own, committed
// before the number is handed out. So two sessions never get one number.
#include "messages/0100.hpp"
#include "outside/routine.hpp"
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00027.hpp"
#include "runtime/db/transaction.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {
namespace {

// function code, series (text 3), number (digits 10, out), result code
// (digits 5, out).
class CHK00027 : public Writer<Tail::company_unit, 1, 3, 10, 5> {
    void write(const ParamList& p, WriterFrame& f) override {
        const ArgView &series = p(2), &number = p(3), &result = p(4);
        text_store(number.bytes(), "0000000000");
        outside::set_result(result, messages::kInvalidSequenceNumber);
        const bool next = is(p(1), "2");
        if (!next && !is(p(1), "1")) return;
        if (!next) {
            last_number(series, number, result, f);
            return;
        }
        db::Transaction tx;
        if (!tx.begin(f.context())) return;
        Num<10> drawn;
        if (!draw(series, drawn, f)) {
            tx.rollback();
            return;
        }
        if (!tx.commit()) return;
        text_store(number.bytes(), drawn.view());
        outside::set_result(result, 0);
    }

    // Function "1": the series' last number (zero when it has none).
    static void last_number(const ArgView& series, const ArgView& number, const ArgView& result, WriterFrame& f) {
        Num<10> last;
        if (read_last(series, last, f) == outside::Read::Failed || f.failed() || !last.is_numeric()) return;
        text_store(number.bytes(), last.view());
        outside::set_result(result, 0);
    }

    static outside::Read read_last(const ArgView& series, Num<10>& last, WriterFrame& f) {
        const Column key[] = {{"ANUMS_EMPRESA", text(f.company())},
                              {"ANUMS_UNIDADE", text(f.unit())},
                              {"ANUMS_SERIE", text(series)}};
        db::SqlBuilder select;
        try {
            select << "SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ";
            put_assignments(select, key, " AND ");
        } catch (const db::SqlValueError&) {
            return outside::Read::Failed;
        }
        return outside::read_row(f.context(), select.str(), {db::digits(last)});
    }

    // Function "2" inside the open transaction: the row's write lock first,
    // then the last number, then the next one stored. A series without its
    // row gets one at zero first, which a session creating it at the same
    // moment leaves alone (the database's own conflict rule), so both then
    // wait on the one row's lock.
    static bool draw(const ArgView& series, Num<10>& drawn, WriterFrame& f) {
        const Column key[] = {{"ANUMS_EMPRESA", text(f.company())},
                              {"ANUMS_UNIDADE", text(f.unit())},
                              {"ANUMS_SERIE", text(series)}};
        const Column same[] = {{"ANUMS_ULT_NUM", constant("ANUMS_ULT_NUM")}};
        f.update("GRLANUMS", same, key);
        Num<10> last;
        outside::Read read = read_last(series, last, f);
        if (read == outside::Read::None && !f.failed()) {
            const std::array<Column, 1> zero{{{"ANUMS_ULT_NUM", digits(std::string_view("0000000000"))}}};
            const std::array<Column, 3> key_columns{{key[0], key[1], key[2]}};
            f.statement([&](db::SqlBuilder& s) {
                insert_text(s, "GRLANUMS", join(key_columns, zero));
                s << " ON CONFLICT DO NOTHING";
            });
            f.update("GRLANUMS", same, key);
            read = read_last(series, last, f);
        }
        if (read != outside::Read::Row || f.failed() || !last.is_numeric()) return false;
        if (last.view() == "9999999999") return false;
        drawn.set(last.value() + Decimal(1));
        const Column set[] = {{"ANUMS_ULT_NUM", digits(drawn.view())}};
        f.update("GRLANUMS", set, key);
        return !f.failed();
    }
};
ERP_REGISTER_PROGRAM(CHK00027, routines::CHK00027);

}  // namespace
}  // namespace erp::pgms
