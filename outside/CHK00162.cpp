// CHK00162 instalments of a sales invoice: (1) function code text 1 ("1",
// or "3" for the electronic-invoice generators, answered alike);
// (2) invoice type text 1; (3) invoice number digits 10; out: (4) count
// digits 2; (5) 20 entries of 57 characters; then the tail: (6) company
// text 2, (7) unit text 8, (8) database type, (9), (10) the handles.
// Reads VNDANFPC in ascending sequence, at most 20 rows. An entry holds the
// sequence (2), the due date as day, month, year (8), the due-date code
// (2) and its text (20), eight zeros and five blanks (not used here) and
// the value (digits 10.2). Entries beyond the count hold sequence "00",
// zeros and blanks; no instalment gives the count "00". Another function
// code leaves everything as it was; a number that is not all digits reads
// no row.
#include <string>

#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/shared/routine_tables.hpp"
#include "routines/CHK/CHK00162.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {

namespace chk00162_local {
namespace {
constexpr std::size_t kEntries = 20, kEntry = sizeof(InstalmentEntry);
}  // namespace

class CHK00162 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 10, 2, kEntries * kEntry, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        if (args[0].data[0] != '1' && args[0].data[0] != '3') return 0;
        const auto entry = [&](std::size_t i) -> InstalmentEntry& {
            return field_at<InstalmentEntry>(args[4].bytes(), i * kEntry);
        };
        for (std::size_t i = 0; i < kEntries; ++i) entry(i) = InstalmentEntry{};
        std::size_t count = 0;
        const std::string_view number = args[2].str();
        if (number.find_first_not_of("0123456789") == std::string_view::npos) {
            db::SqlBuilder sql;
            sql << "SELECT ANFPC_SEQUENCIA, ANFPC_VENCIMENTO, ANFPC_COD_VENC, ANFPC_TEXTO_VENC, ANFPC_VALOR "
                   "FROM VNDANFPC WHERE ANFPC_EMPRESA = ";
            sql.text(args[5].str()) << " AND ANFPC_UNIDADE = ";
            sql.text(args[6].str()) << " AND ANFPC_TIPO_NOTA = ";
            sql.text(args[1].str()) << " AND ANFPC_NUM_NOTA = ";
            sql.digits(number) << " ORDER BY ANFPC_SEQUENCIA";
            char seq[2], due[8], code[2], text[20], value[20];
            db::for_each_row(context(args[7], args[8], args[9]), sql,
                             {db::digits(seq), db::digits(due), db::text(code), db::text(text), db::text(value)},
                             [&] {
                                 InstalmentEntry& e = entry(count);
                                 text_store(e.sequence.bytes(), {seq, sizeof seq});
                                 const std::string_view ymd(due, sizeof due);  // as day, month, year
                                 text_store(e.due.bytes(), pgms::ymd_as_dmy(ymd));
                                 text_store(e.due_code.bytes(), {code, sizeof code});
                                 text_store(e.due_text.bytes(), {text, sizeof text});
                                 numeric_text_to_display({value, sizeof value}, e.value.bytes(), 10, 2);
                                 return ++count < kEntries;
                             });
        }
        args[3].data[0] = static_cast<char>('0' + count / 10);
        args[3].data[1] = static_cast<char>('0' + count % 10);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00162, routines::CHK00162);

}  // namespace chk00162_local
}  // namespace erp::outside
