// CHK00178 packages and weights of an invoice: (1) function code; (2) invoice
// type text 1; (3) invoice number digits 10; (4) kind of package text 4;
// (5), (6) text 10 each; (7) number of packages digits 5; (8) net weight
// and (9) gross weight, digits 8.3 each; (10) RESULT-CODE; then company,
// unit, database type and the two handles.
// "N" forgets what was collected; "C" adds the packages and weights of one
// invoice line to the totals of its kind of package; "G" ends the
// collection of the invoice. This installation keeps no table of packages
// and volumes, so "G" writes nothing: the totals stay in the routine's
// storage until the next "N". Every call answers "00000", but a "C" whose
// number of packages or weights are not display numbers, which adds
// nothing and answers 01599.
#include <exception>
#include <map>
#include <string>

#include "messages/read_failed.hpp"
#include "outside/routine.hpp"
#include "routines/CHK/CHK00178.hpp"

namespace erp::outside {

class CHK00178 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 1, 10, 4, 10, 10, 5, 11, 11, 5, 2, 8, 15, 4, 4>::list();
    }

    int run(Args args) override {
        switch (args[0].data[0]) {
            case 'N': packages_.clear(); break;
            case 'C': {
                Decimal packages, net, gross;
                try {
                    packages = display_value(args[6].bytes(), 0, false);
                    net = display_value(args[7].bytes(), 3, false);
                    gross = display_value(args[8].bytes(), 3, false);
                } catch (const std::exception&) {
                    set_result(args[9], messages::kReadFailed);
                    return 0;
                }
                Totals& t = packages_[std::string(args[3].str())];
                t.packages += packages;
                t.net += net;
                t.gross += gross;
                break;
            }
            default: break;
        }
        set_result(args[9], 0);
        return 0;
    }

private:
    struct Totals {
        Decimal packages, net, gross;
    };
    std::map<std::string, Totals> packages_;  // by kind of package
};
ERP_REGISTER_PROGRAM(CHK00178, routines::CHK00178);

}  // namespace erp::outside
