// GENP0005 machine register: one machine (production resource) of the
// company and unit in GRLAMAQN, read through GENV0005 (which locks it),
// inserted, changed or deleted through DA023N01, DA023C01 and DA023R01 in
// one transaction. A machine any table still names is never deleted: the
// resource-in-use check CHK00258 asks its sixteen codes in turn on
// "EXCLUSAO" and again before the deletion is written. From the screen the
// machine lookup LKPW0116, the screen PRDP0008 and the machine
// qualifications PRDP0005 open for the machine shown.
#include "pgms/GEN/GENP0005.hpp"

#include "pgms/common/result_code.hpp"
#include "pgms/frame/register_frame.hpp"
#include "routines/CHK/CHK00258.hpp"
#include "routines/DEL/DA023R01.hpp"
#include "routines/GEN/GENP0005.hpp"
#include "routines/GEN/GENV0005.hpp"
#include "routines/INS/DA023N01.hpp"
#include "routines/UPD/DA023C01.hpp"

namespace erp::gen {
namespace {

using frame::KeyPiece;
using frame::Lookup;

inline constexpr std::string_view kReader = routines::GENV0005;
inline constexpr std::string_view kInsert = routines::DA023N01;
inline constexpr std::string_view kUpdate = routines::DA023C01;
inline constexpr std::string_view kDelete = routines::DA023R01;
inline constexpr std::string_view kInUse = routines::CHK00258;
inline constexpr int kInUseCodes = 16;

constexpr KeyPiece kMachine{offsetof(Genp0005Block, machine), 15, 1};
inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0116", "LKPW0116", '1', kMachine, kMachine},
    {"WIN-PRDP0008", "PRDP0008", '1', kMachine, {}},
    {"WIN-PRDP0005", "PRDP0005", '1', kMachine, {}},
};

// The user's settings record of the screen (CHK00056).
struct Genp0005Settings {
    Text<1> status;  // 1
    Text<1> first_option;  // 2
    Text<1> second_option;  // 3
    Text<77> kept_4;
};
static_assert(sizeof(Genp0005Settings) == 80);

class GENP0005 : public frame::RegisterScreen<GENP0005> {
public:
    GENP0005() : RegisterScreen(kGenp0005Spec, b_.bytes()) {}

private:
    void reset() override {
        b_ = Genp0005Block{};
        settings_.clear();
        settings_code_.clear();
        forget_load();
        forget_refusals();
    }

    // The status and the two options of the settings, or "M", "N", "N".
    void take_settings(bool found) override {
        if (found) {
            const Genp0005Settings& s = as_record<Genp0005Settings>(settings_);
            b_.status = s.status;
            b_.first_option = s.first_option;
            b_.second_option = s.second_option;
        } else {
            b_.status.set("M");
            b_.first_option.set("N");
            b_.second_option.set("N");
        }
        if (!b_.second_option_valid()) b_.second_option.set("N");
    }
    void pack_settings() override {
        Genp0005Settings& s = as_record<Genp0005Settings>(settings_);
        s.status = b_.status;
        s.first_option = b_.first_option;
        s.second_option = b_.second_option;
    }

    std::string record_key() override { return std::string(b_.machine.view()); }
    Text<1>& option_flag_1() override { return b_.option_1; }
    Text<1>& option_flag_2() override { return b_.option_2; }
    bool field_check(std::string_view event) const override { return event != "EXCLUSAO"; }
    std::string_view register_name() const override { return "MÁQUINA"; }
    bool feminine_register() const override { return true; }

    // "RECURSO": the machine through its reader, which locks it.
    void read_machine() {
        if (!ok()) return;
        Text<8> id(kGenp0005Spec.program_id);
        routine(kReader, b_.machine, b_.description, b_.abbreviation, b_.status, id, area_->user_id, b_.mode,
                b_.result);
        if (ok()) loaded(b_.mode.data()[0]);
    }

    // CHK00258 with the codes "001" to "016" in turn: the first message
    // found, or 0.
    int in_use() {
        Num<5> rc;
        for (int n = 1; n <= kInUseCodes; ++n) {
            Num<3> code{Decimal(n)};
            routine(kInUse, code, b_.machine, rc);
            if (!succeeded(rc)) return std::atoi(std::string(rc.view()).c_str());
        }
        return 0;
    }

    // "EXCLUSAO": the resource-in-use check; the deletion is the save.
    void check_in_use() {
        if (!ok()) return;
        if (const int message = in_use()) set_result(message);
    }

    void open_window() { open_for_event(kLookups); }

    void write(char mode) override {
        switch (mode) {
        case 'I':
            routine(kInsert, b_.machine, b_.description, b_.abbreviation, b_.status);
            break;
        case 'A':
            routine(kUpdate, b_.machine, b_.description, b_.abbreviation, b_.status);
            break;
        case 'E': {
            Text<1> one("1");
            routine(kDelete, one, b_.machine);
            break;
        }
        default:
            break;
        }
    }
    // A deletion asks the in-use check again: a machine named meanwhile
    // stays.
    int write_refusal(char mode) override { return mode == 'E' ? in_use() : 0; }
    void release_screen_locks() override { release_tables({"GRLAMAQN"}); }

    Genp0005Block b_;

public:
    static constexpr auto events = frame::events<GENP0005>({
        {'C', "SOBRE", &GENP0005::about},
        {'C', "WIN-LKPW0116", &GENP0005::open_window},
        {'C', "RECURSO", &GENP0005::read_machine},
        {'C', "EXCLUSAO", &GENP0005::check_in_use},
        {'C', "WIN-PRDP0008", &GENP0005::open_window},
        {'C', "WIN-PRDP0005", &GENP0005::open_window},
        {'P', "WIN-GENP0005", &GENP0005::save},
        {'B', "GRLAMAQN", &GENP0005::release_step},
    });
};

}  // namespace
ERP_REGISTER_SCREEN(GENP0005, kGenp0005Spec, routines::GENP0005);
}  // namespace erp::gen
