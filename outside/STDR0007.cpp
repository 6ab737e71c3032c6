// STDR0007 immediate run: (1) mode text 1 ("I"); (2) kind text 3 ("I" and
// the two characters of the batch option); (3) run-parameter file path text
// 256; (4) program id text 8; (5) caller id text 8; (6) RESULT-CODE digits 5;
// (7) USER-ID text 15; (8) company text 2; (9) unit text 8; (10) database
// type text 15; (11), (12) the handles.
//
// Runs a batch program now, in this process (batch_run.hpp): only a
// registered program is run, anything else answers "00254" ("Opção
// Inválida"). When the run leaves a report (an import's refused files, an
// import report), the user is told where it is, in a message box, under
// the lines the run left for them (each refused file and why). Another mode
// does nothing.
#include "outside/batch_run.hpp"
#include "outside/routine.hpp"
#include "routines/STDR/STDR0007.hpp"
#include "runtime/fields/field.hpp"

namespace erp::outside {

class STDR0007 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 3, 256, 8, 8, 5, 15, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        if (args[0].data[0] != 'I') return 0;
        const std::string report_path = run_batch_program(args[1], args[3], args[2].str(), args[5], args[6],
                                                          args[7], args[8], args[9], args[10], args[11]);
        if (!report_path.empty()) report(run_outcome_text(report_path));
        return 0;
    }
};
ERP_REGISTER_PROGRAM(STDR0007, routines::STDR0007);

}  // namespace erp::outside
