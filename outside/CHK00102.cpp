// CHK00102: standard texts. Function "3" gives the lines of the text of a
// kind and code (GRLATXPD), in line order, at most 99 lines of 55
// characters, and their count; a text that does not exist gives no lines.
// The result code is "00000"; "00845" when the texts cannot be read or the
// function is unknown.
#include "messages/0800.hpp"
#include "outside/routine.hpp"
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00102.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/field.hpp"

namespace erp::pgms {
namespace {

constexpr std::size_t kLines = 99, kLineWidth = 55;

// function code, text kind (text 1), text code (text 3), line count (digits
// 2, out), lines (99 x 55, out), result code (digits 5, out); then the
// database type and the two handles.
class CHK00102 : public Writer<Tail::database_only, 1, 1, 3, 2, kLines * kLineWidth, 5> {
    void write(const ParamList& p, WriterFrame& f) override {
        const ArgView &count = p(4), &lines = p(5), &result = p(6);
        text_store(count.bytes(), "00");
        text_store(lines.bytes(), "");
        outside::set_result(result, messages::kSequenceNotFound);
        if (!is(p(1), "3")) return;

        db::SqlBuilder select;
        try {
            select << "SELECT ATXPD_TEXTO FROM GRLATXPD WHERE ATXPD_TIPO = ";
            select.text(p(2).str()) << " AND ATXPD_CODIGO = ";
            select.text(p(3).str()) << " ORDER BY ATXPD_LINHA";
        } catch (const db::SqlValueError&) {
            return;
        }
        Text<kLineWidth> line;
        std::size_t n = 0;
        db::Query query(f.context());
        query.exec(select.str());
        query.bind(db::text(line));
        for (; n < kLines && query.fetch(); ++n)
            std::copy_n(line.data(), kLineWidth, lines.data + n * kLineWidth);
        query.close();
        if (query.failed()) return;
        Num<2> taken(Decimal(static_cast<int>(n)));
        text_store(count.bytes(), taken.view());
        outside::set_result(result, 0);
    }
};
ERP_REGISTER_PROGRAM(CHK00102, routines::CHK00102);

}  // namespace
}  // namespace erp::pgms
