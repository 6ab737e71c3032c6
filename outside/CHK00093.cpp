// CHK00093 the lots of a receiving-note line. Arguments: (1) note number
// digits 10; (2) note line digits 3; (3) lot count digits 2 (out); (4) the
// lot table (out: 50 entries of 48 characters, each a lot text 15 and three
// quantities digits 8.3); then company, unit, database type and the two
// handles. No result code.
// The lots are those the line entered into (ADMANRTR), in lot order, at
// most 50; each entry's first quantity is the lot's stock where the line
// put it (ADMAESTQ), the second and third zero, so that first plus second
// less third is what the lot still holds of the line. Unused entries are
// blank with zero quantities.
#include <algorithm>

#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00093.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/decimal.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {
namespace chk00093_local {
namespace {

constexpr std::size_t kEntries = 50;
constexpr std::size_t kWidth = sizeof(NoteLineLot);

using Arguments = Params<10, 3, 2, kEntries * kWidth, 2, 8, 15, 4, 4>;

class CHK00093 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Arguments::list(); }
    int run(Args a) override {
        const auto entry = [&](std::size_t i) -> NoteLineLot& { return field_at<NoteLineLot>(a[3].bytes(), i * kWidth); };
        for (std::size_t i = 0; i < kEntries; ++i) entry(i) = NoteLineLot{};
        Num<2>& count = field_at<Num<2>>(a[2].bytes());
        count.clear();
        db::SqlBuilder sql;
        sql << "SELECT ANRTR_LOTE,SUM(AESTQ_QTD_ESTOQUE) FROM ADMANRTR LEFT OUTER JOIN ADMAESTQ ON "
               "AESTQ_EMPRESA = ANRTR_EMPRESA AND AESTQ_UNIDADE = ANRTR_UNIDADE AND AESTQ_COD_ITEM = ANRTR_COD_ITEM "
               "AND AESTQ_LOCALIZACAO = ANRTR_LOCALIZACAO AND AESTQ_LOTE = ANRTR_LOTE WHERE ANRTR_EMPRESA = ";
        sql.text(a[4].str()) << " AND ANRTR_UNIDADE = ";
        sql.text(a[5].str()) << " AND ANRTR_NUM_NRM = ";
        sql.text(a[0].str()) << " AND ANRTR_LINHA_NRM = ";
        sql.text(a[1].str()) << " GROUP BY ANRTR_LOTE ORDER BY ANRTR_LOTE";
        Text<15> lot;
        char quantity[40];
        std::size_t n = 0;
        db::for_each_row(context(a[6], a[7], a[8]), sql, {db::text(lot), db::text(quantity)}, [&] {
            SNum<8, 3> signed_stock;
            numeric_text_to_display({quantity, sizeof quantity}, signed_stock.bytes(), 8, 3);
            const Decimal v = signed_stock.value().abs();
            entry(n).lot = lot;
            entry(n).quantities[0].set(v);
            return ++n < kEntries;
        });
        count.set(Decimal(static_cast<std::int64_t>(n)));
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00093, routines::CHK00093);

}  // namespace
}  // namespace chk00093_local
}  // namespace erp::outside
