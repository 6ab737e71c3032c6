// CHK00009 code tables by name: (1) table name text 4; (2) key text 15;
// (3) description text 80 (out); (4) code text 20 (out); (5) RESULT-CODE;
// then database type and the two handles. Table "BENF" gives, for a tax
// benefit code of the electronic invoice (cBenef), the code of the
// document's ICMS adjustment (C197 COD_AJ) under which the fiscal file
// reports the ICMS given up. A listed key answers "00000" with both
// outputs; any other key or table answers message 3 "Registro não
// cadastrado" and leaves the outputs as they were.
#include <string_view>

#include "messages/record_not_found.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00009.hpp"
#include "runtime/fields/charset.hpp"

namespace erp::outside {

namespace {

struct BenefitEntry {
    std::string_view benefit, description, adjustment;
};

// The benefit codes the demo's classifications use.
constexpr BenefitEntry kBenefits[] = {
    {"SP800001", "Isenção de ICMS - operações com produtos hortifrutícolas", "SP40000001"},
    {"SP800002", "Redução de base de cálculo - máquinas e implementos", "SP40000002"},
    {"SP810001", "Diferimento do ICMS - insumos industriais", "SP40000003"},
};

}  // namespace

class CHK00009 : public Program {
public:
    std::span<const std::size_t> parameters() const override { return Params<4, 15, 80, 20, 5, 15, 4, 4>::list(); }

    int run(Args args) override {
        if (args[0].str() == "BENF") {
            const std::string_view key = args[1].str();
            for (const BenefitEntry& e : kBenefits) {
                if (key.substr(0, e.benefit.size()) != e.benefit ||
                    key.substr(e.benefit.size()).find_first_not_of(' ') != std::string_view::npos)
                    continue;
                put(args[2], utf8_to_latin1(e.description));
                put(args[3], e.adjustment);
                set_result(args[4], 0);
                return 0;
            }
        }
        set_result(args[4], messages::kRecordNotFound);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00009, routines::CHK00009);

}  // namespace erp::outside
