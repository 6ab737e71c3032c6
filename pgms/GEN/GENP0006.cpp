// GENP0006 user register: a user of GRLAMATR with the user's amounts row of
// the company and unit, read through GENV0006 (which locks the user),
// inserted, changed, switched on or off, or deleted in one transaction.
// The screen never reads, shows or writes a password: a new user gets a
// blank one and the renewal date "00000000" from DA024N01, so that the
// first login leads to the password change.
//
// A save writes only the user the last "MATRICULA" read. A deletion asks
// CHK00026 again and writes nothing when refused; switching off an active
// user asks the expediter, buyer and coordinator checks again and writes
// nothing when one refuses. "D" writes only the switched flag.
#include "pgms/GEN/GENP0006.hpp"

#include "messages/record_not_found.hpp"
#include "pgms/common/result_code.hpp"
#include "pgms/common/user_register_calls.hpp"
#include "pgms/frame/register_frame.hpp"
#include "routines/CBX/CBXP0007.hpp"
#include "routines/CBX/CBXP0008.hpp"
#include "routines/CHK/CHK00026.hpp"
#include "routines/CHK/CHK00031.hpp"
#include "routines/CHK/CHK00032.hpp"
#include "routines/CHK/CHK00126.hpp"
#include "routines/CHK/CHK00127.hpp"
#include "routines/CHK/CHK00140.hpp"
#include "routines/CHK/CHK00207.hpp"
#include "routines/DEL/DA024R01.hpp"
#include "routines/GEN/GENP0006.hpp"
#include "routines/INS/DA020N01.hpp"
#include "routines/UPD/DA020C01.hpp"
#include "routines/UPD/DA024C04.hpp"

namespace erp::gen {
namespace genp0006_local {
namespace {

using frame::KeyPiece;
using frame::Lookup;

inline constexpr std::string_view kGroups = routines::CBXP0007;
inline constexpr std::string_view kSelectors = routines::CBXP0008;
inline constexpr std::string_view kUnitCheck = routines::CHK00032;
inline constexpr std::string_view kRoleCheck = routines::CHK00031;
inline constexpr std::string_view kProgramCheck = routines::CHK00140;
inline constexpr std::string_view kExpediterCheck = routines::CHK00207;
inline constexpr std::string_view kBuyerCheck = routines::CHK00126;
inline constexpr std::string_view kCoordinatorCheck = routines::CHK00127;
inline constexpr std::string_view kDeletionCheck = routines::CHK00026;
inline constexpr std::string_view kSwitch = routines::DA024C04;
inline constexpr std::string_view kDelete = routines::DA024R01;
inline constexpr std::string_view kAmountsInsert = routines::DA020N01;
inline constexpr std::string_view kAmountsUpdate = routines::DA020C01;

constexpr KeyPiece kUser{offsetof(Genp0006Block, user), 15};
constexpr KeyPiece kGroup{offsetof(Genp0006Block, group), 2};
constexpr KeyPiece kExpediter{offsetof(Genp0006Block, expediter), 2};
constexpr KeyPiece kPlanner{offsetof(Genp0006Block, planner), 2};
constexpr KeyPiece kCoordinator{offsetof(Genp0006Block, coordinator), 2};
constexpr KeyPiece kBuyer{offsetof(Genp0006Block, buyer), 2};
constexpr KeyPiece kUnit{offsetof(Genp0006Block, unit_code), 8};
inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0096", "LKPW0096", '1', kUser, kUser},
    {"WIN-LKPW0140", "LKPW0140", '1', kGroup, kGroup},
    {"WIN-LKPW0144", "LKPW0144", '1', kExpediter, kExpediter},
    {"WIN-LKPW0115", "LKPW0115", '1', kPlanner, kPlanner},
    {"WIN-LKPW0114", "LKPW0114", '1', kCoordinator, kCoordinator},
    {"WIN-LKPW0113", "LKPW0113", '1', kBuyer, kBuyer},
    {"WIN-LKPW0155", "LKPW0155", '1', kUnit, kUnit},
};

// What a save checks again, in the screen's order: the four roles and the
// five programs, each when filled in (a user may have no unit, so the
// unit's check stays the field's own).
#define GENP0006_FIELD(event, label, at, width) {event, label, offsetof(Genp0006Block, at), width}
constexpr frame::RequiredField kGenp0006Required[] = {
    GENP0006_FIELD("DILIGENCIADOR", "DILIGENCIADOR", expediter, 2),
    GENP0006_FIELD("PLANEJADOR", "PLANEJADOR", planner, 2),
    GENP0006_FIELD("COORDENADOR", "COORDENADOR", coordinator, 2),
    GENP0006_FIELD("COMPRADOR", "COMPRADOR", buyer, 2),
    GENP0006_FIELD("PROGRAMA1", "PROGRAMA 1", programs[0], 8),
    GENP0006_FIELD("PROGRAMA2", "PROGRAMA 2", programs[1], 8),
    GENP0006_FIELD("PROGRAMA3", "PROGRAMA 3", programs[2], 8),
    GENP0006_FIELD("PROGRAMA4", "PROGRAMA 4", programs[3], 8),
    GENP0006_FIELD("PROGRAMA5", "PROGRAMA 5", programs[4], 8),
};
#undef GENP0006_FIELD

class GENP0006 : public frame::RegisterScreen<GENP0006> {
public:
    GENP0006() : RegisterScreen(kGenp0006Spec, b_.bytes()) {}

private:
    void reset() override {
        b_ = Genp0006Block{};
        forget_load();
        forget_refusals();
    }
    void take_settings(bool /*found*/) override {}
    // The start and every R: both drop-down lists.
    void start_reads() override {
        fill_groups();
        fill_selectors();
    }
    std::string record_key() override { return std::string(b_.user.view()); }
    Text<1>& option_flag_1() override { return b_.operation; }
    Text<1>& option_flag_2() override { return b_.option_2; }
    // What stops a save: the field checks. The read, the lists and the
    // windows leave nothing; the deletion and switch-off checks run again in
    // the save.
    bool field_check(std::string_view event) const override {
        return !event.starts_with("WIN-") && event != "MATRICULA" && event != "GRUPO-PERM" &&
               event != "SELETOR-MATR" && event != "DESATIVA" && event != "EXCLUSAO";
    }
    std::span<const frame::RequiredField> required_fields() const override { return kGenp0006Required; }
    std::string_view register_name() const override { return "USUÁRIO"; }

    void fill_groups() {
        if (!ok()) return;
        call(kGroups, b_.operation, b_.group, b_.group_text, b_.group_count, b_.group_list, b_.result,
             area_->database_type, env_, conn_);
    }
    void fill_selectors() {
        if (!ok()) return;
        call(kSelectors, b_.operation, b_.selector, b_.selector_count, b_.selector_list, b_.result,
             area_->database_type, env_, conn_);
    }

    // The user's columns in the block, as the reader and the writers take them.
    pgms::UserHead user_head() {
        return {.user = b_.user, .name = b_.name, .short_name = b_.short_name, .priority = b_.priority,
                .selector = b_.selector, .unit = b_.unit_code, .group = b_.group, .marks = b_.marks};
    }
    pgms::UserLinks user_links() {
        Text<8>* p = b_.programs;
        return {.programs = {p[0], p[1], p[2], p[3], p[4]}, .email = b_.email, .expediter = b_.expediter,
                .planner = b_.planner, .coordinator = b_.coordinator, .buyer = b_.buyer};
    }

    // "MATRICULA": the user through GENV0006 (which locks it).
    void read_user() {
        if (!ok()) return;
        Text<8> id(kGenp0006Spec.program_id);
        pgms::call_user_read({.head = user_head(), .amounts_code = b_.amounts_code,
                              .first_amount = b_.first_amount, .second_amount = b_.second_amount,
                              .links = user_links(), .active = b_.active,
                              .amounts_indicator = b_.amounts_indicator, .program = id,
                              .user_id = area_->user_id, .mode = b_.mode, .amounts_mode = b_.amounts_mode,
                              .result = b_.result, .tail = routine_tail()});
        if (!ok()) return;
        loaded(b_.mode.data()[0]);
        b_.expediter_loaded = b_.expediter;
        b_.planner_loaded = b_.planner;
        b_.coordinator_loaded = b_.coordinator;
        b_.buyer_loaded = b_.buyer;
        if (b_.user_loaded()) check_unit();
    }

    // "ORGAO": CHK00032 "1" gives the unit's text.
    void check_unit() {
        if (!ok()) return;
        Text<1> function("1");
        Text<80> name;
        routine(kUnitCheck, function, b_.unit_code, name, b_.unit_text, b_.result);
    }

    // A role code typed other than it was loaded: CHK00031 with the
    // role's function and the user's fields.
    void role_check(char function, const Text<2>& code, const Text<2>& as_loaded) {
        if (!ok() || code.trimmed().empty() || code == as_loaded) return;
        Text<1> f(std::string_view(&function, 1));
        call(kRoleCheck, f, b_.user, b_.name, b_.short_name, b_.unit_code, b_.group, b_.email, b_.expediter,
             b_.planner, b_.coordinator, b_.buyer, b_.result, area_->database_type, env_, conn_);
    }
    void check_expediter() { role_check('3', b_.expediter, b_.expediter_loaded); }
    void check_planner() { role_check('4', b_.planner, b_.planner_loaded); }
    void check_coordinator() { role_check('5', b_.coordinator, b_.coordinator_loaded); }
    void check_buyer() { role_check('6', b_.buyer, b_.buyer_loaded); }

    // "PROGRAMA1" to "PROGRAMA5": CHK00140 "2" for a program filled in.
    void program_check(std::size_t n) {
        if (!ok() || b_.programs[n].trimmed().empty()) return;
        Text<1> function("2");
        routine(kProgramCheck, function, b_.programs[n], b_.result);
    }
    void check_program_1() { program_check(0); }
    void check_program_2() { program_check(1); }
    void check_program_3() { program_check(2); }
    void check_program_4() { program_check(3); }
    void check_program_5() { program_check(4); }

    // The checks before an active user is switched off, in the order
    // expediter, buyer, coordinator, into rc: none for an inactive user.
    void deactivation_checks(Num<5>& rc) {
        if (!b_.user_active()) return;
        Text<1> function("4");
        Text<80> t80;
        Text<20> t20;
        Text<1> t1;
        const std::pair<std::string_view, Text<2>*> checks[] = {
            {kExpediterCheck, &b_.expediter}, {kBuyerCheck, &b_.buyer}, {kCoordinatorCheck, &b_.coordinator}};
        for (const auto& [path, code] : checks) {
            if (!succeeded(rc)) return;
            if (code->trimmed().empty()) continue;
            routine(path, function, *code, t80, t20, t1, b_.email, rc);
        }
    }
    // "DESATIVA".
    void check_deactivation() {
        if (!ok()) return;
        deactivation_checks(b_.result);
    }
    // CHK00026 on the user: 0 when it may be deleted.
    int deletion_refusal() {
        Num<5> rc;
        call(kDeletionCheck, b_.user, rc, area_->database_type, env_, conn_);
        return std::atoi(std::string(rc.view()).c_str());
    }
    // "EXCLUSAO": the check; the deletion is the save.
    void check_deletion() {
        if (!ok()) return;
        if (const int message = deletion_refusal()) set_result(message);
    }

    void open_window() { open_for_event(kLookups); }

    // P: "D" switches the active flag of the user read (after the
    // switch-off checks for an active one); the other modes as the frame
    // saves them.
    void save_user() {
        if (!b_.switching_active()) {
            save();
            return;
        }
        blank_field_flags();
        int refusal = save_refusal(' ', 'A');
        if (!refusal) {
            Num<5> rc;
            deactivation_checks(rc);
            refusal = std::atoi(std::string(rc.view()).c_str());
        }
        bool committed = false;
        if (refusal) {
            if (ok()) set_result(refusal);
        } else {
            set_result(0);
            Text<1> flag(b_.user_active() ? "N" : "S");
            committed = post([&] {
                const int rc = call(kSwitch, b_.user, flag, area_->database_type, env_, conn_);
                return rc == 0 ? 0 : 1;
            });
            if (committed) {
                b_.active = flag;
                say(named(flag == "S" ? "ATIVADO" : "DESATIVADO"));
            } else {
                set_result(messages::kRecordNotFound);
            }
        }
        end_save(committed, 'A');
    }

    void write(char mode) override {
        const pgms::DatabaseTail tail{arg(area_->database_type), env_, conn_};
        switch (mode) {
        case 'I':
            pgms::call_user_insert({.head = user_head(), .links = user_links(), .active = b_.active, .tail = tail});
            break;
        case 'A':
            pgms::call_user_update({.head = user_head(), .links = user_links(), .tail = tail});
            break;
        case 'E': {
            Text<1> one("1");
            call(kDelete, one, b_.user, b_.result, area_->database_type, env_, conn_);
            return;
        }
        default:
            return;
        }
        if (b_.amounts_row_new() || b_.amounts_row_loaded())
            routine(b_.amounts_row_new() ? kAmountsInsert : kAmountsUpdate, b_.user, b_.amounts_code,
                    b_.first_amount, b_.second_amount, b_.amounts_indicator);
    }
    int write_refusal(char mode) override { return mode == 'E' ? deletion_refusal() : 0; }
    void release_screen_locks() override { release_tables({"GRLAMATR"}); }

    Genp0006Block b_;

public:
    static constexpr auto events = frame::events<GENP0006>({
        {'C', "SOBRE", &GENP0006::about},
        {'C', "WIN-LKPW0096", &GENP0006::open_window},
        {'C', "WIN-LKPW0140", &GENP0006::open_window},
        {'C', "WIN-LKPW0144", &GENP0006::open_window},
        {'C', "WIN-LKPW0115", &GENP0006::open_window},
        {'C', "WIN-LKPW0114", &GENP0006::open_window},
        {'C', "WIN-LKPW0113", &GENP0006::open_window},
        {'C', "WIN-LKPW0155", &GENP0006::open_window},
        {'C', "MATRICULA", &GENP0006::read_user},
        {'C', "SELETOR-MATR", &GENP0006::fill_selectors},
        {'C', "GRUPO-PERM", &GENP0006::fill_groups},
        {'C', "ORGAO", &GENP0006::check_unit},
        {'C', "DILIGENCIADOR", &GENP0006::check_expediter},
        {'C', "PLANEJADOR", &GENP0006::check_planner},
        {'C', "COORDENADOR", &GENP0006::check_coordinator},
        {'C', "COMPRADOR", &GENP0006::check_buyer},
        {'C', "PROGRAMA1", &GENP0006::check_program_1},
        {'C', "PROGRAMA2", &GENP0006::check_program_2},
        {'C', "PROGRAMA3", &GENP0006::check_program_3},
        {'C', "PROGRAMA4", &GENP0006::check_program_4},
        {'C', "PROGRAMA5", &GENP0006::check_program_5},
        {'C', "DESATIVA", &GENP0006::check_deactivation},
        {'C', "EXCLUSAO", &GENP0006::check_deletion},
        {'P', "WIN-GENP0006", &GENP0006::save_user},
        {'B', "GRLAMATR", &GENP0006::release_step},
    });
};

}  // namespace
ERP_REGISTER_SCREEN(GENP0006, kGenp0006Spec, routines::GENP0006);
}  // namespace genp0006_local
}  // namespace erp::gen
