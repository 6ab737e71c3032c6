// CHK00010 references of an item: (1) item text 16; (2) rows out, up to 50
// of 45 characters: code text 2, text 40, number digits 3; (3) row count
// digits 2 out; then company, unit, database type and the two handles.
// Reads the item's references (SUPAIREF) in sequence; none gives a count of
// 0 and leaves the rows as they were.
#include <algorithm>

#include "outside/routine.hpp"
#include "routines/CHK/CHK00010.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {
namespace {

class CHK00010 : public Program {
public:
    static constexpr std::size_t kRows = 50, kWidth = 45;

    std::span<const std::size_t> parameters() const override {
        return Params<16, kRows * kWidth, 2, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        db::SqlBuilder sql;
        sql << "SELECT AIREF_CODIGO,AIREF_TEXTO,AIREF_NUMERO FROM SUPAIREF WHERE AIREF_EMPRESA = ";
        sql.text(a[3].str()) << " AND AIREF_UNIDADE = ";
        sql.text(a[4].str()) << " AND AIREF_COD_ITEM = ";
        sql.text(a[0].str()) << " ORDER BY AIREF_SEQ";
        char row[kWidth];
        std::size_t n = 0;
        db::for_each_row(context(a[5], a[6], a[7]), sql,
                         {{std::span<char>(row, 2)}, {std::span<char>(row + 2, 40)},
                          {std::span<char>(row + 42, 3), db::Kind::Digits}},
                         [&] {
                             std::copy_n(row, kWidth, a[1].data + n * kWidth);
                             return ++n < kRows;
                         });
        a[2].data[0] = static_cast<char>('0' + n / 10);
        a[2].data[1] = static_cast<char>('0' + n % 10);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00010, routines::CHK00010);

}  // namespace
}  // namespace erp::outside
