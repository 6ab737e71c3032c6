// PRDP0003 work-centre resources: the resources (machines or labour) of a
// work centre and sub-centre in CPRACCTR with their yield factor, listed
// through the reader PRDV0003 (which locks the work centre). A resource is
// added (mode "I", DA004N01) or removed (mode "E", DA004R01 "1"); a yield
// factor is changed by removing the resource and adding it again.
//
// A save writes only for the work centre and sub-centre whose list the
// reader loaded, never a resource already listed (2), never a 200th (597),
// and changes the list only after its transaction committed; an added
// resource passes its check again, a removal is asked once. A committed
// save says what it did and releases the lock, so a further save needs the
// list loaded again; a refused one keeps the list and the lock.
#include "pgms/PRD/PRDP0003.hpp"

#include <algorithm>
#include <cstdlib>

#include "messages/0000.hpp"
#include "messages/record_not_found.hpp"
#include "messages/too_many_entries.hpp"
#include "pgms/frame/register_frame.hpp"
#include "routines/CHK/CHK00055.hpp"
#include "routines/CHK/CHK00145.hpp"
#include "routines/CHK/CHK00175.hpp"
#include "routines/CHK/CHK00251.hpp"
#include "routines/CHK/CHK00259.hpp"
#include "routines/DEL/DA004R01.hpp"
#include "routines/INS/DA004N01.hpp"
#include "routines/PRD/PRDP0003.hpp"

namespace erp::prd {
namespace prdp0003_local {
namespace {

using frame::KeyPiece;
using frame::Lookup;

inline constexpr std::string_view kWorkCentreCheck = routines::CHK00145;
inline constexpr std::string_view kSubcentreCheck = routines::CHK00251;
inline constexpr std::string_view kSubcentreResource = routines::CHK00055;
inline constexpr std::string_view kMachineCheck = routines::CHK00259;
inline constexpr std::string_view kYieldCheck = routines::CHK00175;
inline constexpr std::string_view kInsert = routines::DA004N01;
inline constexpr std::string_view kDelete = routines::DA004R01;

constexpr KeyPiece kWorkCentre{offsetof(Prdp0003Block, work_centre), 15, 1};
constexpr KeyPiece kSubcentre{offsetof(Prdp0003Block, subcentre), 15, 1};
constexpr KeyPiece kResource{offsetof(Prdp0003Block, resource), 15, 1};
inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0148", "LKPW0148", '1', kWorkCentre, kWorkCentre},
    {"WIN-LKPW0107", "LKPW0107", '1', kSubcentre, kSubcentre},
    {"WIN-LKPW0116", "LKPW0116", '1', kResource, kResource},
    {"WIN-PRDP0007", "PRDP0007", '1', kResource, {}},
    {"WIN-PRDP0010", "PRDP0010", '1', kResource, {}},
    {"WIN-PRDP0009", "PRDP0009", '1', kResource, {}},
    {"WIN-PRDP0008", "PRDP0008", '1', kResource, {}},
};

// What an added resource's save checks again: the resource (registered,
// not listed yet, with its yield), its description cleared when refused.
constexpr frame::RequiredField kPrdp0003Required[] = {
    {"RECURSO", "RECURSO", offsetof(Prdp0003Block, resource), 15, offsetof(Prdp0003Block, description), 80},
};

std::size_t number_of(std::string_view digits) { return static_cast<std::size_t>(std::atoi(std::string(digits).c_str())); }

// The user's settings record of the screen (CHK00056).
struct Prdp0003Settings {
    Text<4> setting;  // 1-4
    Text<76> kept_5;
};
static_assert(sizeof(Prdp0003Settings) == 80);

class PRDP0003 : public frame::RegisterScreen<PRDP0003> {
public:
    PRDP0003() : RegisterScreen(kPrdp0003Spec, b_.bytes()) {}

private:
    void reset() override {
        b_ = Prdp0003Block{};
        b_.zeros.set("00");
        settings_.clear();
        settings_code_.clear();
        forget_load();
        forget_refusals();
    }

    // The screen setting of the settings, or "1000".
    void take_settings(bool found) override {
        if (found) b_.setting = as_record<Prdp0003Settings>(settings_).setting;
        else b_.setting.set("1000");
    }
    void pack_settings() override { as_record<Prdp0003Settings>(settings_).setting = b_.setting; }

    std::string record_key() override {
        return std::string(b_.work_centre.view()) + std::string(b_.subcentre.view());
    }
    Text<1>& option_flag_1() override { return b_.option_1; }
    Text<1>& option_flag_2() override { return b_.option_2; }
    bool field_check(std::string_view event) const override {
        return event == "CENTRO-TRABALHO" || event == "SUBCENTRO" || event == "RECURSO";
    }
    bool kept_on_load(std::string_view event) const override { return event == "CENTRO-TRABALHO"; }
    std::span<const frame::RequiredField> required_fields() const override { return kPrdp0003Required; }
    std::string_view register_name() const override { return "SUBCENTRO"; }

    // "CENTRO-TRABALHO": the work centre through CHK00145.
    void check_work_centre() {
        if (!ok()) return;
        Text<1> one("1");
        Text<80> scratch;
        routine(kWorkCentreCheck, one, b_.work_centre, scratch, b_.work_centre_text, b_.result);
    }

    // "SUBCENTRO": the sub-centre, then the list through the reader, which
    // locks the work centre; the first row shown.
    void load_list() {
        if (!ok()) return;
        Text<1> s("S");
        Text<80> scratch;
        Text<2> scratch_2;
        routine(kSubcentreCheck, s, b_.subcentre, scratch, b_.subcentre_text, b_.subcentre_flag, scratch_2, b_.result);
        if (!ok()) return;
        Text<1> three("3");
        routine(kSubcentreResource, three, b_.work_centre, b_.subcentre, b_.resource, b_.yield, b_.result);
        if (!ok()) return;
        forget_load();
        Text<8> id(kPrdp0003Spec.program_id);
        routine(kPrdv0003Path, event(), b_.work_centre, b_.subcentre, b_.list, b_.count, b_.mode, area_->user_id, id,
                b_.result);
        if (!ok()) return;
        loaded('A');
        b_.selected.set(Decimal(1));
        show_row();
    }

    // "MONTA-RECURSO": the chosen row into the resource fields.
    void show_row() {
        const std::size_t n = number_of(b_.selected.view());
        if (n < 1 || n > ResourceList::kRows) return;
        const ResourceRow& row = b_.list.rows[n - 1];
        b_.resource = row.code;
        b_.abbreviation = row.abbreviation;
        b_.description = row.description;
        b_.kind = row.kind;
        b_.yield = row.yield;
        set_kind_text();
    }
    void set_kind_text() {
        b_.kind_text.set(b_.labour() ? "HOMEM" : b_.machine() ? "MAQUINA" : "");
    }

    // The listed row of the resource on screen (from 0), or the list's size.
    std::size_t listed() const {
        for (std::size_t i = 0; i < ResourceList::kRows; ++i)
            if (b_.list.rows[i].in_use() && b_.list.rows[i].code == b_.resource) return i;
        return ResourceList::kRows;
    }

    // "RECURSO": the resource through CHK00259, refused when listed, then
    // the sub-centre's and the yield's checks.
    void check_resource() {
        if (!ok()) return;
        Text<1> one("1");
        routine(kMachineCheck, one, b_.resource, b_.description, b_.abbreviation, b_.kind, b_.result);
        if (!ok()) return;
        if (listed() < ResourceList::kRows) return set_result(messages::kRecordExists);
        Text<1> four("4");
        routine(kSubcentreResource, four, b_.work_centre, b_.subcentre, b_.resource, b_.yield, b_.result);
        if (!ok()) return;
        Text<3> blank;
        Num<2, 2> zero;
        routine(kYieldCheck, one, b_.resource, blank, zero, b_.yield, b_.result);
        if (!ok()) return;
        set_kind_text();
    }

    void open_window() { open_for_event(kLookups); }

    // P on the main window: "I" adds the resource on screen, "E" removes
    // it, for the list loaded; the list follows a committed save only.
    void save_resource() {
        blank_field_flags();
        const char mode = this->mode().view()[0];
        if (mode == 'I' || mode == 'E') {
            const std::size_t count = std::min(number_of(b_.count.view()), ResourceList::kRows);
            const std::size_t at = listed();
            // An added resource passes its check again; a listed one may only
            // be removed.
            int refusal = save_refusal(mode, 'A');
            if (!refusal && mode == 'I' && count >= ResourceList::kRows) refusal = messages::kTooManyEntries;
            if (!refusal && mode == 'E' && at >= count) refusal = messages::kRecordNotFound;
            if (!refusal && mode == 'E' && !delete_confirmed()) refusal = messages::kRecordNotFound;
            bool committed = false;
            if (refusal) {
                if (ok()) set_result(refusal);
            } else {
                set_result(0);
                const std::string words = resource_words(mode);
                committed = post([&] {
                    write(mode);
                    return ok() ? 0 : 1;
                });
                if (committed) {
                    mode == 'I' ? append(count) : take_out(at, count);
                    if (mode == 'E') clear_resource();
                    say(words);
                } else if (ok()) {
                    set_result(messages::kRecordNotFound);
                }
            }
            return end_save(committed, 'A');
        }
        release_screen_locks();
        forget_load();
    }
    // What a committed save says: the resource and the sub-centre's list.
    std::string resource_words(char mode) {
        return "RECURSO " + latin1_to_utf8(b_.resource.trimmed()) + (mode == 'I' ? " INCLUÍDO" : " EXCLUÍDO") +
               " NO SUBCENTRO " + latin1_to_utf8(b_.subcentre.trimmed());
    }
    // The resource fields blank after its removal.
    void clear_resource() {
        b_.resource.clear();
        b_.abbreviation.clear();
        b_.description.clear();
        b_.kind.clear();
        b_.kind_text.clear();
        b_.yield.clear();
    }
    void write(char mode) override {
        if (mode == 'I') {
            routine(kInsert, b_.work_centre, b_.subcentre, b_.resource, b_.yield);
        } else if (mode == 'E') {
            Text<1> one("1");
            routine(kDelete, one, b_.work_centre, b_.subcentre, b_.resource);
        }
    }
    void append(std::size_t count) {
        ResourceRow& row = b_.list.rows[count];
        row.code = b_.resource;
        row.abbreviation = b_.abbreviation;
        row.description = b_.description;
        row.kind = b_.kind;
        row.yield = b_.yield;
        row.mark.set("X");
        b_.count.set(Decimal(static_cast<long long>(count + 1)));
    }
    void take_out(std::size_t at, std::size_t count) {
        std::copy(b_.list.rows + at + 1, b_.list.rows + ResourceList::kRows, b_.list.rows + at);
        b_.list.rows[ResourceList::kRows - 1] = ResourceRow{};
        b_.count.set(Decimal(static_cast<long long>(count - 1)));
    }
    void release_screen_locks() override { release_tables({"CPRACCTR"}); }

    void end_step() override {
        cancel(kPrdv0003Path);
        RegisterScreen::end_step();
    }

    Prdp0003Block b_;

public:
    static constexpr auto events = frame::events<PRDP0003>({
        {'C', "SOBRE", &PRDP0003::about},
        {'C', "WIN-LKPW0107", &PRDP0003::open_window},
        {'C', "WIN-LKPW0116", &PRDP0003::open_window},
        {'C', "WIN-LKPW0148", &PRDP0003::open_window},
        {'C', "CENTRO-TRABALHO", &PRDP0003::check_work_centre},
        {'C', "SUBCENTRO", &PRDP0003::load_list},
        {'C', "MONTA-RECURSO", &PRDP0003::show_row},
        {'C', "RECURSO", &PRDP0003::check_resource},
        {'C', "WIN-PRDP0007", &PRDP0003::open_window},
        {'C', "WIN-PRDP0010", &PRDP0003::open_window},
        {'C', "WIN-PRDP0009", &PRDP0003::open_window},
        {'C', "WIN-PRDP0008", &PRDP0003::open_window},
        {'P', "WIN-PRDP0003", &PRDP0003::save_resource},
        {'B', "CPRACCTR", &PRDP0003::release_step},
    });
};

}  // namespace
ERP_REGISTER_SCREEN(PRDP0003, kPrdp0003Spec, routines::PRDP0003);
}  // namespace prdp0003_local
}  // namespace erp::prd
