// PRDP0004 qualification revision dates: one qualification of a machine in
// CPRAMAQL with its revision date (the last day the time-booking check
// counts the machine as qualified). The machine is checked through
// CHK00259, the qualification through CHK00148, and the reader PRDV0004
// tells whether the machine holds it ("A" with its date) or not ("I") and
// locks the machine. A save inserts (DA022N01), changes the date
// (DA022C01) or removes the qualification (DA022R01 "3", mode "E") for
// the machine and qualification the reader answered for, and releases the
// lock.
#include "pgms/PRD/PRDP0004.hpp"

#include "pgms/PRD/machine_screen.hpp"
#include "pgms/PRD/qualification_lists.hpp"
#include "routines/CHK/CHK00148.hpp"
#include "routines/DEL/DA022R01.hpp"
#include "routines/INS/DA022N01.hpp"
#include "routines/PRD/PRDP0004.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "routines/UPD/DA022C01.hpp"

namespace erp::prd {
namespace prdp0004_local {
namespace {

using frame::KeyPiece;
using frame::Lookup;

inline constexpr std::string_view kQualificationCheck = routines::CHK00148;
inline constexpr std::string_view kDateCheck = routines::STDR0013;
inline constexpr std::string_view kInsert = routines::DA022N01;
inline constexpr std::string_view kUpdate = routines::DA022C01;
inline constexpr std::string_view kDelete = routines::DA022R01;

constexpr KeyPiece kMachine{offsetof(Prdp0004Block, machine), 15, 1};
constexpr KeyPiece kQualification{offsetof(Prdp0004Block, qualification), 2, 1};
// The window of the machine's qualifications answers after the machine.
constexpr KeyPiece kHeldQualification{offsetof(Prdp0004Block, qualification), 2, 16};
inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0116", "LKPW0116", '1', kMachine, kMachine},
    {"WIN-LKPW0153", "LKPW0153", '1', kQualification, kQualification},
    {"WIN-LKPW0028", "LKPW0028", '1', kMachine, kHeldQualification},
};

// What a save of the revision date checks again.
constexpr frame::RequiredField kPrdp0004Required[] = {
    {"DATA-REV-QUAL", "DATA DE REVISÃO", offsetof(Prdp0004Block, revision_date), 8},
};

class PRDP0004 : public MachineScreen<PRDP0004> {
public:
    PRDP0004() : MachineScreen(kPrdp0004Spec, b_.bytes()) {}

private:
    void reset() override {
        b_ = Prdp0004Block{};
        forget_load();
        forget_refusals();
    }
    Text<15>& machine() override { return b_.machine; }
    Text<80>& machine_description() override { return b_.description; }
    std::string record_key() override {
        return std::string(b_.machine.view()) + std::string(b_.qualification.view());
    }
    Text<1>& option_flag_1() override { return b_.option_1; }
    Text<1>& option_flag_2() override { return b_.option_2; }
    bool field_check(std::string_view event) const override {
        return event == "RECURSO" || event == "QUALIFICACAO" || event == "DATA-REV-QUAL";
    }
    bool kept_on_load(std::string_view event) const override { return event == "RECURSO"; }
    std::span<const frame::RequiredField> required_fields() const override { return kPrdp0004Required; }
    std::string_view register_name() const override { return "QUALIFICAÇÃO"; }
    bool feminine_register() const override { return true; }
    std::string record_words() override {
        return latin1_to_utf8(b_.qualification.trimmed()) + " DA MÁQUINA " + latin1_to_utf8(b_.machine.trimmed());
    }

    // "QUALIFICACAO": the qualification through CHK00148, then the
    // machine's revision date of it through the reader, which locks the
    // machine.
    void read_qualification() {
        if (!ok()) return;
        Text<1> one("1");
        Text<20> abbreviation;
        routine(kQualificationCheck, one, b_.qualification, b_.qualification_text, abbreviation, b_.result);
        if (!ok()) return;
        Text<8> id(kPrdp0004Spec.program_id);
        routine(kPrdv0004Path, event(), b_.machine, b_.qualification, b_.revision_date, area_->user_id, id, b_.mode,
                b_.result);
        if (ok()) loaded(b_.mode.data()[0]);
    }

    // "DATA-REV-QUAL": the date through STDR0013.
    void check_date() {
        if (!ok()) return;
        erp::call(kDateCheck, b_.revision_date, b_.result);
    }

    void open_window() { open_for_event(kLookups); }

    void write(char mode) override {
        switch (mode) {
        case 'I':
            routine(kInsert, b_.machine, b_.qualification, b_.revision_date);
            break;
        case 'A':
            routine(kUpdate, b_.machine, b_.qualification, b_.revision_date);
            break;
        case 'E': {
            Text<1> three("3");
            routine(kDelete, three, b_.machine, b_.qualification);
            break;
        }
        default:
            break;
        }
    }
    void release_screen_locks() override { release_tables({"GRLAMAQN"}); }

    void end_step() override {
        cancel(kPrdv0004Path);
        MachineScreen::end_step();
    }

    Prdp0004Block b_;

public:
    static constexpr auto events = frame::events<PRDP0004>({
        {'C', "SOBRE", &PRDP0004::about},
        {'C', "WIN-LKPW0116", &PRDP0004::open_window},
        {'C', "WIN-LKPW0153", &PRDP0004::open_window},
        {'C', "WIN-LKPW0028", &PRDP0004::open_window},
        {'C', "RECURSO", &PRDP0004::check_machine},
        {'C', "QUALIFICACAO", &PRDP0004::read_qualification},
        {'C', "DATA-REV-QUAL", &PRDP0004::check_date},
        {'P', "WIN-PRDP0004", &PRDP0004::save},
        {'B', "GRLAMAQN", &PRDP0004::release_step},
    });
};

}  // namespace
ERP_REGISTER_SCREEN(PRDP0004, kPrdp0004Spec, routines::PRDP0004);
}  // namespace prdp0004_local
}  // namespace erp::prd
