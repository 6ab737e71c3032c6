// CHK00235 text lines of a sales-order line, functions "1" and "2": (1)
// function code; (2) sales order number digits 10; (3) order line text 2;
// (4) line count digits 2 (out); (5) lines, 99 of 55 characters (out); then
// company, unit, database type and the two handles. It takes no
// RESULT-CODE.
// Every call first sets the count to "00" and the lines to blanks, then
// puts each text line of the order line of the company and unit (VNDAPEOB)
// into the entry of its number (01 to 99); the count is the highest number
// placed. A database failure has been reported by the runner and leaves
// what was placed before it.
#include <algorithm>
#include <cstdio>

#include "outside/routine.hpp"
#include "routines/CHK/CHK00235.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {
namespace chk00235_local {
namespace {

constexpr std::size_t kLines = 99, kWidth = 55;

class CHK00235 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 2, 2, kLines * kWidth, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        put(a[3], "00");
        put(a[4], "");
        db::SqlBuilder sql;
        try {
            sql << "SELECT APEOB_LINHA_OBS,APEOB_DESCRICAO FROM VNDAPEOB WHERE APEOB_EMPRESA = ";
            sql.text(a[5].str()) << " AND APEOB_UNIDADE = ";
            sql.text(a[6].str()) << " AND APEOB_PEDIDO = ";
            sql.text(a[1].str()) << " AND APEOB_LINHA = ";
            sql.text(a[2].str()) << " ORDER BY APEOB_LINHA_OBS";
        } catch (const db::SqlValueError&) {
            return 0;
        }
        char number[2], text[kWidth];
        std::size_t highest = 0;
        db::for_each_row(context(a[7], a[8], a[9]), sql.str(), {db::text(number), db::text(text)}, [&] {
            if (number[0] < '0' || number[0] > '9' || number[1] < '0' || number[1] > '9') return true;
            const std::size_t n = static_cast<std::size_t>((number[0] - '0') * 10 + (number[1] - '0'));
            if (n == 0) return true;
            std::copy_n(text, kWidth, a[4].data + (n - 1) * kWidth);
            highest = std::max(highest, n);
            return true;
        });
        char count[3];
        std::snprintf(count, sizeof count, "%02zu", highest);
        put(a[3], {count, 2});
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00235, routines::CHK00235);

}  // namespace
}  // namespace chk00235_local
}  // namespace erp::outside
