// CHK00218: the entries of one book code of the tax assessment books.
// Function "1": (1) function code text 1; (2) tax text 1; (3) the period's
// last day digits 8, yyyymmdd; (4) book code digits 3; out (5) the list,
// 99 entries of 67 characters: the description text 55 and the amount,
// signed digits 10.2 with its sign in the last digit; (6) the count digits
// 2; then the company, unit, database type and the two handles. No result
// code.
// The entries are LVFALIVA's rows of the tax, last day and book code, in
// sequence order, at most 99; the list blank and the count "00" when there
// are none or the read failed (reported by the statement runner). Another
// function code changes nothing.
#include <cstring>

#include "outside/routine.hpp"
#include "pgms/common/writer.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00218.hpp"
#include "runtime/db/statement.hpp"

namespace erp::pgms {
namespace chk00218_local {
namespace {

constexpr std::size_t kEntries = 99, kWidth = sizeof(BookAdjustment);

class CHK00218 : public Writer<Tail::company_unit, 1, 1, 8, 3, kEntries * kWidth, 2> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "1")) return;
        const ArgView &list = p(5), &count = p(6);
        text_store(count.bytes(), "00");
        std::memset(list.data, ' ', list.size);
        db::SqlBuilder select;
        try {
            select << "SELECT ALIVA_DESCRICAO,ALIVA_VALOR FROM LVFALIVA WHERE ALIVA_EMPRESA = ";
            select.text(f.company().bytes()) << " AND ALIVA_UNIDADE = ";
            select.text(f.unit().bytes()) << " AND ALIVA_IMPOSTO = ";
            select.text(p(2).bytes()) << " AND ALIVA_DATA_FIN = ";
            select.digits(p(3).bytes()) << " AND ALIVA_LIVRO = ";
            select.digits(p(4).bytes()) << " ORDER BY ALIVA_SEQUENCIA";
        } catch (const db::SqlValueError&) {
            return;
        }
        Text<55> description;
        Text<24> value;
        std::size_t n = 0;
        db::for_each_row(f.context(), select, {db::text(description), db::text(value)}, [&] {
            BookAdjustment& entry = field_at<BookAdjustment>(list.bytes(), n * kWidth);
            entry.description = description;
            const std::string_view v = outside::trimmed(value.view());
            entry.amount.set(v.empty() ? Decimal() : Decimal::parse(v));
            description.clear();
            value.clear();
            return ++n < kEntries;
        });
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02zu", n);
        text_store(count.bytes(), digits);
    }
};
ERP_REGISTER_PROGRAM(CHK00218, routines::CHK00218);

}  // namespace
}  // namespace chk00218_local
}  // namespace erp::pgms
