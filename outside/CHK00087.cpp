// CHK00087 cost-component names: (1) function code text 1; (2)-(9) eight
// names text 13 (out); (10) RESULT-CODE; then company, unit, database type
// and the two handles. Function "2" gives the names of the eight cost
// components, in cost-table order (MAP, MOD, CIF, BEN, CEP, CEI, CGQ,
// DBD), from the installation's table CSTANCMP (position 1 to 8), and
// answers "00000"; a position without a row stays blank. Another function
// code changes nothing.
#include "outside/routine.hpp"
#include "routines/CHK/CHK00087.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"

namespace erp::outside {
namespace {

class CHK00087 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 13, 13, 13, 13, 13, 13, 13, 13, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args a) override {
        if (a[0].data[0] != '2') return 0;
        for (std::size_t i = 1; i <= 8; ++i) put(a[i], "");
        char position[1], name[13];
        db::for_each_row(context(a[12], a[13], a[14]),
                         "SELECT ACNCM_POSICAO, ACNCM_NOME FROM CSTANCMP ORDER BY ACNCM_POSICAO",
                         {db::text(position), db::text(name)}, [&] {
                             if (position[0] >= '1' && position[0] <= '8')
                                 put(a[static_cast<std::size_t>(position[0] - '0')], std::string_view(name, 13));
                             return true;
                         });
        set_result(a[9], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00087, routines::CHK00087);

}  // namespace
}  // namespace erp::outside
