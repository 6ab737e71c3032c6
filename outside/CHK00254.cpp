// CHK00254 attachments of a requisition: (1) requisition number digits 10;
// (2) attachment count digits 3 out; (3) rows out, up to 999 of 135
// characters: the file (80) and its description (55); then company, unit,
// database type and the two handles. Reads the requisition's attachments
// (SUPARCAN) in sequence; none (or a number not of digits) gives a count of
// 0 and leaves the rows as they were.
#include <algorithm>
#include <cstdio>

#include "outside/routine.hpp"
#include "routines/CHK/CHK00254.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {
namespace {

class CHK00254 : public Program {
public:
    static constexpr std::size_t kRows = 999, kWidth = 135;

    std::span<const std::size_t> parameters() const override {
        return Params<10, 3, kRows * kWidth, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        std::size_t n = 0;
        if (a[0].str().find_first_not_of("0123456789") == std::string_view::npos) {
            db::SqlBuilder sql;
            sql << "SELECT ARCAN_ARQUIVO,ARCAN_DESCRICAO FROM SUPARCAN WHERE ARCAN_EMPRESA = ";
            sql.text(a[3].str()) << " AND ARCAN_UNIDADE = ";
            sql.text(a[4].str()) << " AND ARCAN_RC = ";
            sql.digits(a[0].str()) << " ORDER BY ARCAN_SEQ";
            char row[kWidth];
            db::for_each_row(context(a[5], a[6], a[7]), sql,
                             {{std::span<char>(row, 80)}, {std::span<char>(row + 80, 55)}}, [&] {
                                 std::copy_n(row, kWidth, a[2].data + n * kWidth);
                                 return ++n < kRows;
                             });
        }
        char count[4];
        std::snprintf(count, sizeof count, "%03zu", n);
        std::copy_n(count, 3, a[1].data);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00254, routines::CHK00254);

}  // namespace
}  // namespace erp::outside
