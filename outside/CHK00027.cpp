// CHK00027: document numbers of a series ("NFF", "NFE", "NRM" ...), kept per
// company and unit in GRLANUMS inside the caller's transaction. Function "2"
// hands out the next number (1 for a series without numbers yet) and stores
// it as the series' last one; function "1" gives the last number handed out
// (zero when none). The result code is "00000"; "00102" when no number can
// be given (an unknown function, a series at its last number, a failed
// statement), with the number left at zero.
#include "outside/routine.hpp"
#include "pgms/common/writer.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {
namespace {

constexpr int kNoNumber = 102;  // "Número Sequencial inválido"

// function code, series (text 3), number (digits 10, out), result code
// (digits 5, out).
class CHK00027 : public Writer<Tail::company_unit, 1, 3, 10, 5> {
    void write(const ParamList& p, WriterFrame& f) override {
        const ArgView &series = p(2), &number = p(3), &result = p(4);
        text_store(number.bytes(), "0000000000");
        outside::set_result(result, kNoNumber);
        const bool next = is(p(1), "2");
        if (!next && !is(p(1), "1")) return;

        const Column key[] = {{"ANUMS_EMPRESA", text(f.company())},
                              {"ANUMS_UNIDADE", text(f.unit())},
                              {"ANUMS_SERIE", text(series)}};
        if (next) {
            // Takes the row's write lock before reading, so that two
            // sessions never draw the same number.
            const Column same[] = {{"ANUMS_ULT_NUM", constant("ANUMS_ULT_NUM")}};
            f.update("GRLANUMS", same, key);
        }
        Num<10> last;
        db::SqlBuilder select;
        try {
            select << "SELECT ANUMS_ULT_NUM FROM GRLANUMS WHERE ";
            put_assignments(select, key, " AND ");
        } catch (const db::SqlValueError&) {
            return;
        }
        const outside::Read read = outside::read_row(f.context(), select.str(), {db::digits(last)});
        if (read == outside::Read::Failed || f.failed() || !last.is_numeric()) return;
        if (!next) {
            text_store(number.bytes(), last.view());
            outside::set_result(result, 0);
            return;
        }
        if (last.view() == "9999999999") return;
        Num<10> drawn(last.value() + Decimal(1));
        if (read == outside::Read::None) {
            const std::array<Column, 1> value{{{"ANUMS_ULT_NUM", digits(drawn.view())}}};
            const std::array<Column, 3> key_columns{{key[0], key[1], key[2]}};
            f.insert("GRLANUMS", join(key_columns, value));
        } else {
            const Column set[] = {{"ANUMS_ULT_NUM", digits(drawn.view())}};
            f.update("GRLANUMS", set, key);
        }
        if (f.failed()) return;
        text_store(number.bytes(), drawn.view());
        outside::set_result(result, 0);
    }
};
ERP_REGISTER_PROGRAM(CHK00027, "PGMS\\CHK\\CHK00027.DLL");

}  // namespace
}  // namespace erp::pgms
