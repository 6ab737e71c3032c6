// CHK00217, the inventory book's own-item row: (1) function code text 1;
// (2) item text 16; (3) inventory date (DDMMYYYY); (4)-(15) the twelve
// amounts of the row (per group stock, receipts in transit, work in
// process: a quantity 9(8)V9(3) and three values 9(10)V9(2)), in and out;
// (16), (17) the second and third currency codes; (18) RESULT-CODE; then
// company, unit, database type and the two handles.
// "4" reads the row of the company, unit, date and item: found, its twelve
// stored amounts go to (4)-(15) and the answer is "00000"; not found,
// message 3 "Registro não cadastrado" with the amounts as they came; a read
// the database refused, or an amount too large for its field, 1599 "Falha
// na Leitura do Registro selecionado" with the amounts as they came. The
// currency codes are not needed: the row holds the three values. Another
// code does nothing.
#include <array>
#include <cstring>

#include "messages/read_failed.hpp"
#include "messages/record_not_found.hpp"
#include "outside/numeric_text.hpp"
#include "outside/routine.hpp"
#include "pgms/common/inventory_book_columns.hpp"
#include "routines/CHK/CHK00217.hpp"

namespace erp::outside {
namespace {

class CHK00217 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 8, 11, 12, 12, 12, 11, 12, 12, 12, 11, 12, 12, 12, 5, 5, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        if (args[0].data[0] != '4') return 0;
        const ArgView& result = args[17];
        const auto ctx = context(args[20], args[21], args[22]);
        db::SqlBuilder sql;
        sql << "SELECT ARICD_QTD_INV,ARICD_VALOR_1,ARICD_VALOR_2,ARICD_VALOR_3,ARICD_QTD_REC,ARICD_VALOR_REC_1,"
               "ARICD_VALOR_REC_2,ARICD_VALOR_REC_3,ARICD_QTD_PROC,ARICD_VALOR_PROC1,ARICD_VALOR_PROC2,"
               "ARICD_VALOR_PROC3 FROM LVFARICD WHERE ARICD_EMPRESA = ";
        try {
            sql.text(args[18].str()) << " AND ARICD_UNIDADE = ";
            sql.text(args[19].str()) << " AND ARICD_DATA_INV = ";
            sql.date_dmy(args[2].str()) << " AND ARICD_COD_ITEM = ";
            sql.text(args[1].str());
        } catch (const db::SqlValueError&) {
            set_result(result, messages::kReadFailed);
            return 0;
        }
        std::array<Text<40>, 12> texts;
        const Read found = read_row(ctx, sql.str(),
                                    {db::text(texts[0]), db::text(texts[1]), db::text(texts[2]), db::text(texts[3]),
                                     db::text(texts[4]), db::text(texts[5]), db::text(texts[6]), db::text(texts[7]),
                                     db::text(texts[8]), db::text(texts[9]), db::text(texts[10]),
                                     db::text(texts[11])});
        if (found != Read::Row) {
            set_result(result, found == Read::None ? messages::kRecordNotFound : messages::kReadFailed);
            return 0;
        }
        // All twelve converted before any is placed: a row is given whole or
        // not at all.
        std::array<std::array<char, 12>, 12> amounts{};
        for (std::size_t i = 0; i < 12; ++i) {
            const std::size_t decimals = pgms::own_row_decimals(i);
            const std::size_t width = pgms::own_row_width(i);
            if (!fits(texts[i].view(), width - decimals) ||
                !numeric_text_to_display(texts[i].view(), {amounts[i].data(), width}, width - decimals, decimals)) {
                set_result(result, messages::kReadFailed);
                return 0;
            }
        }
        for (std::size_t i = 0; i < 12; ++i) std::memcpy(args[3 + i].data, amounts[i].data(), pgms::own_row_width(i));
        set_result(result, 0);
        return 0;
    }

private:

    // The integer digits of a plain stored number fit `integers` digits
    // (the columns hold no exponent form of an amount this size).
    static bool fits(std::string_view text, std::size_t integers) {
        text = trimmed(text);
        std::size_t at = 0;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        while (at < text.size() && text[at] == '0') ++at;
        std::size_t digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at, ++digits;
        return digits <= integers;
    }
};
ERP_REGISTER_PROGRAM(CHK00217, routines::CHK00217);

}  // namespace
}  // namespace erp::outside
