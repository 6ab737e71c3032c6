// CHK00089 one stock movement on a position, called by the inventory
// adjustment screen MTLP0004 inside its save's transaction (it never
// commits). Function "1", 27 arguments: (1) function code; (2) item text
// 16; (3) document text 5; (4) document number text 10; (5) location text
// 10; (6) lot text 15; (7) lot limit date digits 8; (8) date DDMMYYYY; (9)
// time digits 10; (10) quantity signed digits 8.3 (negative: an exit); (11)
// the position's quantity as the caller read it, digits 8.3; (12) the
// item's available quantity digits 8.3; (13) sign text 1; (14) document
// flag text 1; (15) origin text 2; (16) USER-ID; (17) application text 15;
// (18) project text 50; (19) exit flag text 1; (20) cost table text 288;
// (21) observation text 5445; (22) RESULT-CODE; then company, unit,
// database type and the two handles.
//
// The quantity goes into or out of the position of ADMAESTQ (made when
// new, removed when it comes to zero) and ADMATRNS gets one row with the
// document, its number, the sign, the user, the application, the project,
// the quantity (negative for an exit) and the observation, numbered in
// ATRNS_SEQUENCIA as the transfer's rows are. Answers: 00000; 00309
// "Quantidade Inválida" for a quantity that is not a number; 00975
// "Estoque neste Local/Lote/Código de Projeto Insuficiente" when an exit
// exceeds the stored stock; 00001 "Registro Sendo Utilizado por outro
// usuário" when the stored stock is no longer the quantity the caller read
// (someone moved it since: the caller reads it again); 01599 when the
// database refused a statement (reported already; the caller's save rolls
// back). Another function code changes nothing.
#include <exception>
#include <string>

#include "messages/0000.hpp"
#include "messages/0300.hpp"
#include "messages/0900.hpp"
#include "messages/read_failed.hpp"
#include "pgms/CHK/stock_posting.hpp"
#include "pgms/common/routine_kit.hpp"
#include "routines/CHK/CHK00089.hpp"

namespace erp::outside {

using routine_kit::Read;
using routine_kit::context;
using routine_kit::set_result;
namespace {

class CHK00089 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 5, 10, 10, 15, 8, 8, 10, 11, 11, 11, 1, 1, 2, 15, 15, 50, 1, 288, 5445, 5, 2, 8, 15, 4,
                      4>::list();
    }

    int run(Args a) override {
        if (a[0].data[0] != '1') return 0;
        const ArgView& rc = a[21];
        Decimal qty, read_before;
        if (!stock::quantity_of(a[9], qty)) return set_result(rc, messages::kInvalidQuantity), 0;
        try {
            read_before = display_value(a[10].bytes(), 3, false);
        } catch (const std::exception&) {
            return set_result(rc, messages::kInvalidQuantity), 0;
        }
        db::StatementRunner w(context(a[24], a[25], a[26]));
        const Text<8> day = stock::day_of(a[7].str());
        const stock::Posting posting{w, a[22], a[23], day, a[8], a[15]};
        const stock::Side side{a[1], a[4], a[5], a[17], a[2], a[3], a[16]};
        Decimal stored;
        const Read found = stock::held(posting, side, stored);
        if (found == Read::Failed) return set_result(rc, messages::kReadFailed), 0;
        if (found == Read::None) stored = Decimal(0);
        if (qty.is_negative() && stored + qty < Decimal(0))
            return set_result(rc, messages::kNotEnoughStockAtPosition), 0;
        if (stored != read_before) return set_result(rc, messages::kRecordInUse), 0;

        const Decimal size = qty.is_negative() ? Decimal(0) - qty : qty;
        int code = qty.is_negative() ? stock::take_out(posting, side, size) : stock::bring_in(posting, side, size);
        // The row holds the quantity as given (negative for an exit) under
        // the document's sign.
        const char sign = a[12].data[0];
        if (code == 0) code = stock::record(posting, side, sign, sign == '-' ? Decimal(0) - qty : qty, &a[20]);
        set_result(rc, code);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00089, routines::CHK00089);

}  // namespace
}  // namespace erp::outside
