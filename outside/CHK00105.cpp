// CHK00105: the totals of the tax assessment books. Function "1": (1)
// function code text 1; (2) tax text 1 ("C" own ICMS); (3) first day and
// (4) last day digits 8, yyyymmdd; out (5) the count digits 3 and (6) the
// list, 99 entries of 76 characters: 1-36 the code's description, 37-48
// the total digits 10.2, 49-72 zeros, 73-76 the entry code; then the
// company, unit, database type and the two handles. No result code.
// The totals are LVFALIVT's, one per entry code (the sum of its rows whose
// period lies inside the days), in code order; the list blank and the
// count "000" when there are none or the read failed (reported by the
// statement runner). Another function code changes nothing.
#include <algorithm>
#include <cstring>

#include "outside/routine.hpp"
#include "pgms/common/writer.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00105.hpp"
#include "runtime/db/statement.hpp"

namespace erp::pgms {
namespace {

constexpr std::size_t kEntries = 99, kWidth = sizeof(BookCodeTotal);

class CHK00105 : public Writer<Tail::company_unit, 1, 1, 8, 8, 3, kEntries * kWidth> {
    void write(const ParamList& p, WriterFrame& f) override {
        if (!is(p(1), "1")) return;
        const ArgView &count = p(5), &list = p(6);
        text_store(count.bytes(), "000");
        std::memset(list.data, ' ', list.size);
        db::SqlBuilder select;
        try {
            select << "SELECT ALIVT_CODIGO,MAX(ALIVT_DESCRICAO),SUM(ALIVT_VALOR) FROM LVFALIVT WHERE ALIVT_EMPRESA = ";
            select.text(f.company().bytes()) << " AND ALIVT_UNIDADE = ";
            select.text(f.unit().bytes()) << " AND ALIVT_IMPOSTO = ";
            select.text(p(2).bytes()) << " AND ALIVT_DATA_INI >= ";
            select.digits(p(3).bytes()) << " AND ALIVT_DATA_FIN <= ";
            select.digits(p(4).bytes()) << " GROUP BY ALIVT_CODIGO ORDER BY ALIVT_CODIGO";
        } catch (const db::SqlValueError&) {
            return;
        }
        Text<4> code;
        Text<36> description;
        Text<24> total;
        std::size_t n = 0;
        db::for_each_row(f.context(), select, {db::text(code), db::text(description), db::text(total)}, [&] {
            BookCodeTotal& entry = field_at<BookCodeTotal>(list.bytes(), n * kWidth);
            entry.description = description;
            const std::string_view t = outside::trimmed(total.view());
            entry.amounts[0].set(t.empty() ? Decimal() : Decimal::parse(t));
            entry.amounts[1].clear();
            entry.amounts[2].clear();
            entry.code = code;
            description.clear();
            total.clear();
            return ++n < kEntries;
        });
        char digits[4];
        std::snprintf(digits, sizeof digits, "%03zu", n);
        text_store(count.bytes(), digits);
    }
};
ERP_REGISTER_PROGRAM(CHK00105, routines::CHK00105);

}  // namespace
}  // namespace erp::pgms
