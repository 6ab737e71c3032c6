// CHK00150 same supplier: (1)-(5) the note's partner type text 1, code
// digits 5, company tax id digits 15, person tax id digits 11, tax-id kind
// text 1; (6)-(10) the order's partner type, code, company tax id digits
// 15, person tax id digits 11 (the receiving-note screen passes a field of
// 15), tax-id kind; (11) RESULT-CODE; (12) database type; (13), (14) the
// handles.
// "00000" when both name the same partner (type and code); otherwise
// message 376 "Empresa da NRM Diferente da Empresa da Ordem de Compra".
#include "messages/0300.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00150.hpp"

namespace erp::outside {
namespace {

class CHK00150 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 5, 15, 11, 1, 1, 5, 15, 11, 1, 5, 15, 4, 4>::list();
    }
    int run(Args args) override {
        const bool same = args[0].str() == args[5].str() && args[1].str() == args[6].str();
        set_result(args[10], same ? 0 : messages::kNoteCompanyDiffersFromOrder);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00150, routines::CHK00150);

}  // namespace
}  // namespace erp::outside
