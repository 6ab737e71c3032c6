// CHK00212 item check of a receiving-note line: (1) item code text 16; (2)
// RESULT-CODE; then company, unit, database type and the two handles.
// "00000" when the item is in the stand-ins' shared register (STDACODE)
// under the routine's name, else message 3 "Registro não cadastrado".
#include "messages/record_not_found.hpp"
#include "outside/code_register.hpp"
#include "routines/CHK/CHK00212.hpp"

namespace erp::outside {
namespace {

class CHK00212 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<16, 5, 2, 8, 15, 4, 4>::list(); }
    int run(Args args) override {
        check_registered(context(args[4], args[5], args[6]), "CHK00212", args[0].str(), args[1],
                         messages::kRecordNotFound);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00212, routines::CHK00212);

}  // namespace
}  // namespace erp::outside
