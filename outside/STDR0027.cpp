// STDR0027 progress of a planning run: (1) operation text 1 ("1" the run
// starts, "2" one item of it), (2) program version text 5, (3) version date
// text 8, (4) program id text 8, (5) progress record text 200 (the MRP run's
// identification 42, the item number 10, a counter 3, the text 40, then
// blanks), (6) flag text 1, (7) user text 15, then company, unit, database
// type and the two handles. No result code.
//
// Shows the text on the run's progress output (the observer that erp-batch
// prints, batch_frame.hpp), with the item number after it in the per-item
// calls and the count of items reported since the run's start call; with
// no observer installed nothing is shown.
#include <string>

#include "outside/routine.hpp"
#include "pgms/common/batch_frame.hpp"
#include "routines/STDR/STDR0027.hpp"

namespace erp::outside {

class STDR0027 : public Program {
public:
    std::span<const std::size_t> parameters() const override {
        return Params<1, 5, 8, 8, 200, 1, 15, 2, 8, 15, 4, 4>::list();
    }
    int run(Args args) override {
        const ProgressRecord& record = field_at<ProgressRecord>(args[4].bytes());
        const bool item = args[0].data[0] == '2';
        if (item) ++items_;
        else items_ = 0;
        auto& observer = pgms::batch_progress_observer();
        if (!observer) return 0;
        std::string text(trimmed(record.text.view()));
        if (item) text += " " + std::string(record.item.view());
        const std::string program(trimmed(args[3]));
        observer(pgms::BatchProgress{program, items_, 0, text});
        return 0;
    }

private:
    // The progress record handed in.
    struct ProgressRecord {
        Text<42> run;  // the MRP run's identification
        Text<10> item;
        Text<3> counter;
        Text<40> text;
        Text<105> filler;
    };
    static_assert(sizeof(ProgressRecord) == 200 && offsetof(ProgressRecord, text) == 55);

    std::size_t items_ = 0;  // per-item calls since the last start call
};
ERP_REGISTER_PROGRAM(STDR0027, routines::STDR0027);

}  // namespace erp::outside
