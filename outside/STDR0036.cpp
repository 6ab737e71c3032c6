// STDR0036 batch submit: (1) kind text 3 ("I" and the two characters of the
// print options); (2) batch program id text 8; (3) run-parameter file path
// text 100; (4) RESULT-CODE digits 5; (5) caller id text 8; (6) USER-ID text
// 15; (7) company text 2; (8) unit text 8; (9) database type text 15; (10),
// (11) the handles.
//
// This installation has no batch queue: the submitted program runs at once,
// in this process, as the immediate run STDR0007 runs it (batch_run.hpp).
// A lookup window (caller id "LKPW...") prints its register list through
// it and says nothing itself after the submit: for such a caller the user
// is told where the report is, in a message box, as STDR0007 tells it (the
// other screens show their own message). A program that is not built here
// answers "00254" ("Opção Inválida").
#include "outside/batch_run.hpp"
#include "outside/routine.hpp"
#include "routines/STDR/STDR0036.hpp"

namespace erp::outside {

class STDR0036 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<3, 8, 100, 5, 8, 15, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        set_result(args[3], 0);
        const std::string report_path = run_batch_program(args[0], args[1], trimmed(args[2]), args[3], args[5],
                                                          args[6], args[7], args[8], args[9], args[10]);
        if (!report_path.empty() && args[4].str().starts_with("LKPW"))
            report(run_outcome_text(report_path));
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0036, routines::STDR0036);

}  // namespace erp::outside
