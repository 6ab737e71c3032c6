// CHK00226 posting of the reversal of a stock transaction, called by the
// reversal screen MTLP0001 inside its save's transaction (it never
// commits). Function "1", 37 arguments: (1) function code; (2) item text
// 16; (3) description 55; (4) flag 1; (5) unit 4; the reversed transaction
// (6) document 5, (7) document number 10, (8) location 10, (9) lot 15,
// (10) application 15; (11) project code 50; (12) the transaction's
// quantity signed digits 8.3; (13) available quantity digits 8.3; (14) the
// transaction's 24 cost groups text 288; the reversal (15) document 5, (16)
// its sign 1, (17) its statistics code 1, (18) document number 10, (19)
// location 10, (20) lot 15; (21) limit date digits 8; (22) date DDMMYYYY;
// (23) time digits 10; (24) option text 1; (25) quantity signed digits
// 8.3; (26)-(28) three flags text 1; (29) listing number digits 10; (30)
// program id text 8; (31) USER-ID; (32) RESULT-CODE; then company, unit,
// database type and the two handles.
//
// The reversal moves the quantity the opposite way of the transaction at
// the reversal's location, lot and project code: out of that position of
// ADMAESTQ for a document of sign "-", into it for "+", with one row of
// ADMATRNS of the document's sign, as the other stock postings do.
// Answers: 00000; 00309 "Quantidade Inválida" for a quantity not above
// zero; 00336 "Código ou Tabela de Documentos de Estoque Inexistente" for a
// document sign other than "+" and "-"; 00953 without the position for an
// exit; 00975 when it holds less; 01599 when the database refused a
// statement. Another function code changes nothing.
#include "messages/0300.hpp"
#include "pgms/CHK/stock_posting.hpp"
#include "pgms/common/routine_kit.hpp"
#include "routines/CHK/CHK00226.hpp"

namespace erp::outside {

using routine_kit::context;
using routine_kit::set_result;
namespace {

class CHK00226 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 16, 55, 1, 4, 5, 10, 10, 15, 15, 50, 11, 11, 288, 5, 1, 1, 10, 10, 15, 8, 8, 10, 1, 11, 1, 1,
                      1, 10, 8, 15, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args a) override {
        if (a[0].data[0] != '1') return 0;
        const ArgView& rc = a[31];
        Decimal qty;
        if (!stock::quantity_of(a[24], qty) || qty.is_negative() || qty.is_zero())
            return set_result(rc, messages::kInvalidQuantity), 0;
        const char sign = a[15].data[0];
        if (sign != '+' && sign != '-') return set_result(rc, messages::kStockDocumentNotFound), 0;
        const stock::Side side{a[1], a[18], a[19], a[10], a[14], a[17], a[9]};

        db::StatementRunner w(context(a[34], a[35], a[36]));
        const Text<8> day = stock::day_of(a[21].str());
        const stock::Posting p{w, a[32], a[33], day, a[22], a[30]};
        int code = sign == '-' ? stock::take_out(p, side, qty) : stock::bring_in(p, side, qty);
        if (code == 0) code = stock::record(p, side, sign, qty);
        set_result(rc, code);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00226, routines::CHK00226);

}  // namespace
}  // namespace erp::outside
