// CHK00045 activity status of a partner: (1) function code text 1; (2) a
// check code text 1 (not read); (3) the partner's status text 2;
// (4) RESULT-CODE; (5) database type; (6), (7) the handles.
// Function "1" refuses an inactive partner (status "IN") with message 167
// "Empresa Inativa" and answers "00000" for any other status; another
// function code answers "00000".
#include "messages/0100.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00045.hpp"

namespace erp::outside {

class CHK00045 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<1, 1, 2, 5, 15, 4, 4>::list(); }

    int run(Args args) override {
        const bool inactive = args[0].data[0] == '1' && inactive_status(args[2].str());
        set_result(args[3], inactive ? messages::kInactiveCompany : 0);
        return 0;
    }

private:
    // "IN": the partner is inactive.
    static bool inactive_status(std::string_view status) { return text_equal(status, "IN"); }
};
ERP_REGISTER_PROGRAM(CHK00045, routines::CHK00045);

}  // namespace erp::outside
