// CHK00139 stock transfer of an invoice line: (1) function code text 1
// ("3" a product line, "4" a partial delivery); (2) digits 10; (3) digits
// 2; (4) invoice type text 1; (5) invoice number digits 10; (6) line digits
// 2; (7) digits 10; (8) digits 3; (9) item code text 16; (10) text 5;
// (11) text 1; (12) text 5; (13) text 1; (14) reference text 10;
// (15) application text 15; (16) text 50; (17) digits 8; (18) digits 10;
// (19) movement kind text 2; (20) text 1; (21) quantity digits 8.3;
// (22), (23), (24), (25) text 1; (26) digits 10; (27) text 8; (28) text 15;
// (29) RESULT-CODE; (30) company; (31) unit; (32) database type; (33), (34)
// the handles.
// This installation keeps no stock: the stand-in takes its arguments and
// answers "00000".
#include "outside/routine.hpp"
#include "routines/CHK/CHK00139.hpp"

namespace erp::outside {

class CHK00139 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 10, 2, 1, 10, 2, 10, 3, 16, 5, 1, 5, 1, 10, 15, 50, 8, 10, 2, 1, 11, 1, 1, 1, 1,
                      10, 8, 15, 5, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        set_result(args[28], 0);
        return 0;
    }
};
ERP_REGISTER_PROGRAM(CHK00139, routines::CHK00139);

}  // namespace erp::outside
