// CHK00172 batches of an invoice line, function "2": (1) function code text
// 1; (2) invoice type text 1; (3) invoice number digits 10; (4) invoice line
// digits 2; (5) item code text 16; out: (6) batch count digits 2, (7) the
// batch table, 50 rows of 42: batch number text 15, expiry date DDMMYYYY,
// manufacturing date DDMMYYYY, quantity digits 8.3; then company, unit,
// database type and the two handles. No RESULT-CODE.
// Reads VNDANFLT for the line in batch-number order, at most 50 rows; the
// rows after the count are blank. A line without batches (or keys not all
// digits, or a refused read) gives count "00" and a blank table. A date not
// stored as eight digits comes back as zeros. Another function code changes
// nothing.
#include <algorithm>
#include <string>

#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00172.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/date.hpp"

namespace erp::outside {
namespace chk00172_local {
namespace {

constexpr std::size_t kRows = 50;
constexpr std::size_t kRowWidth = sizeof(InvoiceLineBatch);

// A stored year-month-day date as day, month, year; zeros for anything else.
void put_dmy(Num<8>& out, std::string_view ymd) {
    if (ymd.size() < 8 || ymd.substr(0, 8).find_first_not_of("0123456789") != std::string_view::npos) {
        out.clear();
        return;
    }
    store_at(out.bytes(), 0, ymd_to_dmy(ymd.substr(0, 8)));
}

class CHK00172 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 10, 2, 16, 2, kRows * kRowWidth, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        if (a[0].data[0] != '2') return 0;
        std::fill_n(a[5].data, a[5].size, '0');
        put(a[6], "");
        const auto all_digits = [](std::string_view s) { return s.find_first_not_of("0123456789") == s.npos; };
        if (!all_digits(a[2].str()) || !all_digits(a[3].str())) return 0;
        char batch[15], expiry[8], made[8], quantity[20];
        db::SqlBuilder sql;
        sql << "SELECT ANFLT_LOTE, ANFLT_VALIDADE, ANFLT_FABRICACAO, ANFLT_QUANTIDADE FROM VNDANFLT "
               "WHERE ANFLT_EMPRESA = ";
        sql.text(a[7].str()) << " AND ANFLT_UNIDADE = ";
        sql.text(a[8].str()) << " AND ANFLT_TIPO_NOTA = ";
        sql.text(a[1].str()) << " AND ANFLT_NUM_NOTA = ";
        sql.digits(a[2].str()) << " AND ANFLT_LINHA_NOTA = ";
        sql.digits(a[3].str()) << " ORDER BY ANFLT_LOTE";
        std::size_t count = 0;
        db::for_each_row(context(a[9], a[10], a[11]), sql,
                         {db::text(batch), db::text(expiry), db::text(made), db::text(quantity)}, [&] {
                             InvoiceLineBatch& row = field_at<InvoiceLineBatch>(a[6].bytes(), count * kRowWidth);
                             row.batch.set({batch, sizeof batch});
                             put_dmy(row.expiry, {expiry, sizeof expiry});
                             put_dmy(row.manufactured, {made, sizeof made});
                             numeric_text_to_display(trimmed(std::string_view(quantity, sizeof quantity)),
                                                     row.quantity.bytes(), 8, 3);
                             return ++count < kRows;
                         });
        a[5].data[0] = static_cast<char>('0' + count / 10);
        a[5].data[1] = static_cast<char>('0' + count % 10);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00172, routines::CHK00172);

}  // namespace
}  // namespace chk00172_local
}  // namespace erp::outside
