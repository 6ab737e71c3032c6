// CHK00085 stock query: (1) function code text 1, (2) key text 10 (blank or
// filled: not used by function "3"), (3) item code text 16, (4) location
// pattern text 10, (5) batch pattern text 15, (6) date digits 8, (7)
// quantity digits 8.3 out, (8) stock kind text 1, (9) flag text 1, (10) user
// text 15, (11) RESULT-CODE, then the company, unit, database type and the
// two handles.
// Function "3": the item's stock is the sum of ATRNS_QTD_ESTOQUE of its
// counted transactions (ATRNS_SINAL not blank) in the company and unit,
// whose location and batch match the patterns (LIKE; blank patterns match
// everything); never negative. Every stock kind gives the same total.
// "00000" with the quantity; a quantity too large for its field, or a
// database failure, gives 01599 and leaves it as it was.
// Function "2": the stock of one position of ADMAESTQ (item, location and
// batch as given, every project code) with a zero date, "00000" only when
// the position exists, else 00953 "Não existe Estoque para este
// Local/Lote/Código de Projeto". Any other function leaves everything as it
// was.
#include "messages/0900.hpp"
#include "messages/read_failed.hpp"
#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00085.hpp"
#include "runtime/db/sql.hpp"

namespace erp::outside {

namespace chk00085_local {
namespace {

// A pattern that selects anything (blank or "%") adds no condition, so
// that transactions without a location or batch count too.
bool selects_all(const ArgView& a) {
    const std::string_view t = trimmed(a);
    return t.empty() || t == "%";
}
}  // namespace

class CHK00085 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 16, 10, 15, 8, 11, 1, 1, 15, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        if (args[0].data[0] == '2') return position(args);
        if (args[0].data[0] != '3') return 0;
        db::SqlBuilder sql;
        sql << "SELECT SUM(ATRNS_QTD_ESTOQUE) FROM ADMATRNS WHERE ATRNS_EMPRESA = ";
        sql.text(args[11].str()) << " AND ATRNS_UNIDADE = ";
        sql.text(args[12].str()) << " AND ATRNS_COD_ITEM = ";
        sql.text(args[2].str()) << " AND ATRNS_SINAL <> ' '";
        if (!selects_all(args[3])) {
            sql << " AND ATRNS_LOCALIZACAO LIKE ";
            sql.text(trimmed(args[3]));
        }
        if (!selects_all(args[4])) {
            sql << " AND ATRNS_LOTE LIKE ";
            sql.text(trimmed(args[4]));
        }
        char total[24];
        if (read_row(context(args[13], args[14], args[15]), sql.str(), {db::text(total)}) ==
            Read::Failed) {
            set_result(args[10], messages::kReadFailed);
            return 0;
        }
        // The driver's text of the sum (SQLite may write an exponent form).
        char digits[33];
        if (!numeric_text_to_display(std::string_view(total, sizeof total), digits, 30, 3)) {
            set_result(args[10], messages::kReadFailed);
            return 0;
        }
        Decimal stock = display_value(digits, 3, true);
        if (stock.is_negative()) stock = Decimal(0);
        if (stock >= Decimal(100000000)) {
            set_result(args[10], messages::kReadFailed);
            return 0;
        }
        display_store(args[6].bytes(), 3, false, stock);
        set_result(args[10], 0);
        return 0;
    }

private:
    // Function "2": the stock of one position (item, location, lot) of
    // ADMAESTQ, all its project codes together.
    static int position(Args args) {
        db::SqlBuilder sql;
        sql << "SELECT COUNT(*),SUM(AESTQ_QTD_ESTOQUE) FROM ADMAESTQ WHERE AESTQ_EMPRESA = ";
        sql.text(args[11].bytes()) << " AND AESTQ_UNIDADE = ";
        sql.text(args[12].bytes()) << " AND AESTQ_COD_ITEM = ";
        sql.text(args[2].bytes()) << " AND AESTQ_LOCALIZACAO = ";
        sql.text(args[3].bytes()) << " AND AESTQ_LOTE = ";
        sql.text(args[4].bytes());
        char count[12], total[24];
        std::fill_n(count, sizeof count, ' ');
        if (read_row(context(args[13], args[14], args[15]), sql, {db::text(count), db::text(total)}) ==
            Read::Failed) {
            set_result(args[10], messages::kReadFailed);
            return 0;
        }
        const std::string_view n = trimmed(std::string_view(count, sizeof count));
        if (n.empty() || n == "0") {
            set_result(args[10], messages::kNoStockAtPosition);
            return 0;
        }
        char digits[33];
        if (!numeric_text_to_display(std::string_view(total, sizeof total), digits, 30, 3)) {
            set_result(args[10], messages::kReadFailed);
            return 0;
        }
        const Decimal stock = display_value(digits, 3, true);
        if (stock.is_negative() || stock >= Decimal(100000000)) {
            set_result(args[10], messages::kReadFailed);
            return 0;
        }
        display_store(args[6].bytes(), 3, false, stock);
        std::fill_n(args[5].data, args[5].size, '0');
        set_result(args[10], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00085, routines::CHK00085);

}  // namespace chk00085_local
}  // namespace erp::outside
