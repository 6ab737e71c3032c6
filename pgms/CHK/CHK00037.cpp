// CHK00037 posting of a transfer between stock positions (location, lot,
// project code) of one item, called by the transfer screen MTLP0012 inside
// its save's transaction (it never commits). Function "1", 37 arguments:
// (1) function code; (2) item text 16; (3) description 55; (4) flag 1; (5)
// unit 4; the exit side (6) document 5, (7) its flag 1, (8) document number
// 10, (9) location 10, (10) lot 15, (11) application 15, (12) project 50;
// the entry side (13) document 5, (14) its flag 1, (15) document number 10,
// (16) location 10, (17) lot 15, (18) application 15, (19) project 50;
// (20) limit date digits 8; (21) date DDMMYYYY; (22) time digits 10; (23)
// option text 1; (24) available quantity digits 8.3; (25) location
// quantity digits 8.3; (26) quantity signed digits 8.3; (27), (28) two
// flags text 1; (29) listing number digits 10; (30) program id text 8;
// (31) USER-ID; (32) RESULT-CODE; then company, unit, database type and the
// two handles.
//
// The quantity leaves the exit position of ADMAESTQ and enters the entry
// position, with an exit and an entry row in ADMATRNS, as the other stock
// postings do. Answers: 00000; 00309 "Quantidade Inválida" for a quantity
// not above zero; 00966 "Localização/Lote/Cod.Projeto Origem igual ao de
// Destino" for one position on both sides; 00953 without an exit position;
// 00975 when it holds less than the quantity; 01599 when the database
// refused a statement. Another function code changes nothing.
#include "messages/0300.hpp"
#include "messages/0900.hpp"
#include "pgms/CHK/stock_posting.hpp"
#include "pgms/common/routine_kit.hpp"
#include "routines/CHK/CHK00037.hpp"

namespace erp::outside {

using routine_kit::context;
using routine_kit::set_result;
namespace {

class CHK00037 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 55, 1, 4, 5, 1, 10, 10, 15, 15, 50, 5, 1, 10, 10, 15, 15, 50, 8, 8, 10, 1, 11, 11, 11, 1,
                      1, 10, 8, 15, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args a) override {
        if (a[0].data[0] != '1') return 0;
        const ArgView& rc = a[31];
        Decimal qty;
        if (!stock::quantity_of(a[25], qty) || qty.is_negative() || qty.is_zero())
            return set_result(rc, messages::kInvalidQuantity), 0;
        const stock::Side exit{a[1], a[8], a[9], a[11], a[5], a[7], a[10]};
        const stock::Side entry{a[1], a[15], a[16], a[18], a[12], a[14], a[17]};
        if (exit.same_position(entry)) return set_result(rc, messages::kSamePosition), 0;

        db::StatementRunner w(context(a[34], a[35], a[36]));
        const Text<8> day = stock::day_of(a[20].str());
        const stock::Posting p{w, a[32], a[33], day, a[21], a[30]};
        set_result(rc, stock::transfer(p, exit, entry, qty));
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00037, routines::CHK00037);

}  // namespace
}  // namespace erp::outside
