// CHK00219 posting of a transfer between stock positions, called by the
// transfer screen MTLP0013 inside its save's transaction (it never commits).
// Function "1", 44 arguments: (1) function code; the exit side (2) item
// text 16, (3) description 55, (4) flag 1, (5) unit 4, (6) document 5, (7)
// its flag 1, (8) document number 10, (9) location 10, (10) lot 15, (11)
// application 15, (12) project 50, (13) date digits 8, (14) position
// quantity digits 8.3, (15) available quantity digits 8.3; the entry side
// (16) item text 16 (blank: the exit item), (17) description 55, (18) flag
// 1, (19) unit 4, (20) document 5, (21) its flag 1, (22) document number
// 10, (23) location 10, (24) lot 15, (25) application 15, (26) project 50,
// (27) limit date digits 8, (28) available quantity digits 8.3; (29) date
// DDMMYYYY; (30) time digits 10; (31) option text 1; (32) quantity signed
// digits 8.3; (33)-(35) three flags text 1; (36) listing number digits 10;
// (37) program id text 8; (38) USER-ID; (39) RESULT-CODE; then company,
// unit, database type and the two handles.
//
// The quantity leaves the exit position of ADMAESTQ (removed when it comes
// to zero) and enters the entry position (made when new); ADMATRNS gets an
// exit row (sign "-", the quantity negative) and an entry row (sign "+"),
// each numbered in ATRNS_SEQUENCIA with the next free number of its
// company, unit, item, date and time, so that rows of one second never
// collide. Answers: 00000; 00309 "Quantidade Inválida" for a quantity not
// above zero; 00658 "Localização/Lote Origem igual ao de Destino" for one
// position on both sides; 00953 "Não existe Estoque para este
// Local/Lote/Código de Projeto" without an exit position; 00975 "Estoque
// neste Local/Lote/Código de Projeto Insuficiente" when it holds less than
// the quantity; 01599 when the database refused a statement (reported
// already; the caller's save rolls back). Another function code changes
// nothing.
#include "messages/0300.hpp"
#include "messages/0600.hpp"
#include "pgms/CHK/stock_posting.hpp"
#include "pgms/common/routine_kit.hpp"
#include "routines/CHK/CHK00219.hpp"

namespace erp::outside {

using routine_kit::blank;
using routine_kit::context;
using routine_kit::set_result;
namespace chk00219_local {
namespace {

class CHK00219 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 55, 1, 4, 5, 1, 10, 10, 15, 15, 50, 8, 11, 11, 16, 55, 1, 4, 5, 1, 10, 10, 15, 15, 50, 8,
                      11, 8, 10, 1, 11, 1, 1, 1, 10, 8, 15, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args a) override {
        if (a[0].data[0] != '1') return 0;
        const ArgView& rc = a[38];
        // A quantity that is not a number is refused as a bad quantity.
        Decimal qty;
        if (!stock::quantity_of(a[31], qty) || qty.is_negative() || qty.is_zero())
            return set_result(rc, messages::kInvalidQuantity), 0;
        const ArgView& dest_item = blank(a[15]) ? a[1] : a[15];
        const stock::Side exit{a[1], a[8], a[9], a[11], a[5], a[7], a[10]};
        const stock::Side entry{dest_item, a[22], a[23], a[25], a[19], a[21], a[24]};
        if (exit.same_position(entry)) return set_result(rc, messages::kSameLocationAndLot), 0;

        db::StatementRunner w(context(a[41], a[42], a[43]));
        const Text<8> day = stock::day_of(a[28].str());
        const stock::Posting p{w, a[39], a[40], day, a[29], a[37]};
        set_result(rc, stock::transfer(p, exit, entry, qty));
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00219, routines::CHK00219);

}  // namespace
}  // namespace chk00219_local
}  // namespace erp::outside
