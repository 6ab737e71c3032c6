// GENP0007 planning and production parameters: the one record of the
// company and unit (ten default stock documents, the application item, the
// requisitioner, the units of origin and destination, three form names and
// 19 options), read through CHK00142 and written by DA064N01 or DA064C01.
// The screen locks "GRLAPPLN" at its start (a refusal ends it with the
// message in a box) and takes the lock again before each save, which
// writes nothing when refused; the save releases it. A record saved new is
// a record read from then on, so a second save changes it.
#include "pgms/GEN/GENP0007.hpp"

#include "messages/0400.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/common/application_call.hpp"
#include "pgms/frame/register_frame.hpp"
#include "routines/CBX/CBXP0001.hpp"
#include "routines/CBX/CBXP0005.hpp"
#include "routines/CBX/CBXP0014.hpp"
#include "routines/CBX/CBXP0025.hpp"
#include "routines/CBX/CBXP0026.hpp"
#include "routines/CHK/CHK00032.hpp"
#include "routines/CHK/CHK00142.hpp"
#include "routines/GEN/GENP0007.hpp"
#include "routines/INS/DA064N01.hpp"
#include "routines/UPD/DA064C01.hpp"

namespace erp::gen {

void boxes_from_record(const PlanningParameters& record, Genp0007Block& block) {
    const char* r = reinterpret_cast<const char*>(&record);
    for (const BoxOfOption& m : kBoxMap) {
        Text<1>& box = m.box == 17 ? block.box_17 : block.boxes[m.box - 1];
        box.set(r[m.position] == 'S' ? "1" : "0");
    }
}

void boxes_to_record(const Genp0007Block& block, PlanningParameters& record) {
    char* r = reinterpret_cast<char*>(&record);
    for (const BoxOfOption& m : kBoxMap) {
        const Text<1>& box = m.box == 17 ? block.box_17 : block.boxes[m.box - 1];
        r[m.position] = box == "1" ? 'S' : 'N';
    }
}

namespace genp0007_local {
namespace {

using frame::KeyPiece;
using frame::Lookup;

inline constexpr std::string_view kReader = routines::CHK00142;
inline constexpr std::string_view kInsert = routines::DA064N01;
inline constexpr std::string_view kUpdate = routines::DA064C01;
inline constexpr std::string_view kRequisitionerCheck = routines::CHK00032;
inline constexpr std::string_view kUnits = routines::CBXP0005;
inline constexpr std::string_view kOutgoing = routines::CBXP0001;
inline constexpr std::string_view kIncoming = routines::CBXP0014;
inline constexpr std::string_view kRequisitions = routines::CBXP0025;
inline constexpr std::string_view kOrders = routines::CBXP0026;
inline constexpr std::string_view kLockTable = "GRLAPPLN";

// The codes on screen, in their order.
enum Code : std::size_t { RMP, RME, RMR, RMD, OP, OPE, TRN_E, TRN_S, TRCP_E, TRCP_S };
// The document lists and their counts.
enum List : std::size_t { RMD_LIST, RM_LIST, OP_LIST, IN_LIST, OUT_LIST };

constexpr KeyPiece kItem{offsetof(Genp0007Block, item), 15};
constexpr KeyPiece kUnit{offsetof(Genp0007Block, looked_up_unit), 4};
constexpr KeyPiece kDocument{offsetof(Genp0007Block, looked_up_code), 5};
constexpr KeyPiece kRequisitioner{offsetof(Genp0007Block, requisitioner), 8};
inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0089", "LKPW0089", '1', kItem, kItem},
    {"WIN-LKPW0102", "LKPW0102", '1', kUnit, kUnit},
    {"WIN-LKPW00822", "LKPW0082", '2', kDocument, kDocument},
    {"WIN-LKPW00823", "LKPW0082", '3', kDocument, kDocument},
    {"WIN-LKPW00825", "LKPW0082", '5', kDocument, kDocument},
    {"WIN-LKPW00826", "LKPW0082", '6', kDocument, kDocument},
    {"WIN-LKPW0155", "LKPW0155", '1', kRequisitioner, kRequisitioner},
};

class GENP0007 : public frame::RegisterScreen<GENP0007> {
public:
    GENP0007() : RegisterScreen(kGenp0007Spec, b_.bytes()) {}

private:
    void reset() override {
        b_ = Genp0007Block{};
        record_ = PlanningParameters{};
        forget_load();
        forget_refusals();
    }
    void take_settings(bool /*found*/) override {}

    // The lock, the record (a new one when the reader has none) and the
    // lists. A refused lock is the start's failure.
    void start_reads() override {
        if (!take_lock(kLockTable, "")) return;
        Text<1> function("1");
        routine(kReader, function, record_, b_.result);
        if (!ok()) {
            set_result(0);
            record_ = PlanningParameters{};
            b_.mode.set("I");
            b_.options_18_19.set("NN");
        } else {
            b_.mode.set("A");
            b_.item = record_.item;
            for (std::size_t i = 0; i < 3; ++i) b_.forms[i] = record_.forms[i];
            b_.options_18_19 = record_.options_18_19;
            boxes_from_record(record_, b_);
        }
        loaded(b_.mode.data()[0]);
        fill_lists();
    }
    std::string record_key() override { return {}; }
    std::string_view register_name() const override { return "PARÂMETROS DE PLANEJAMENTO"; }
    bool field_check(std::string_view event) const override {
        return !event.starts_with("WIN-") && event != "MONTA-PADRAO";
    }

    // A document list filler with a code: its text (20) whatever it answers.
    void document(std::string_view path, Code code, List list, std::span<char> rows) {
        Text<80> chosen;
        Text<1> f[5];
        Text<11> account;
        char* at = rows.data();
        if (rows.size() == 300) {
            Text<300>& l = field_at<Text<300>>(std::span<char>(at, 300));
            routine(path, b_.operation, b_.codes[code], chosen, f[0], f[1], f[2], f[3], f[4], account,
                    b_.list_counts[list], l, b_.result);
        } else {
            Text<540>& l = field_at<Text<540>>(std::span<char>(at, 540));
            routine(path, b_.operation, b_.codes[code], chosen, f[0], f[1], f[2], f[3], f[4], account,
                    b_.list_counts[list], l, b_.result);
        }
        b_.code_texts[code].set(chosen.view());
    }
    void units(Text<4>& unit) {
        call(kUnits, b_.operation, unit, b_.unit_text, b_.unit_flags[0], b_.unit_flags[1], b_.unit_flags[2],
             b_.unit_factor, b_.unit_count, b_.unit_list, b_.result, area_->database_type, env_, conn_);
    }

    // R "WIN-GENP0007" and the end of the start: the five lists.
    void fill_lists() {
        if (ok()) {
            document(kOrders, RMD, RMD_LIST, b_.rmd_list.bytes());
            b_.op_list = b_.rmd_list;
            b_.list_counts[OP_LIST] = b_.list_counts[RMD_LIST];
        }
        if (ok()) document(kRequisitions, RMP, RM_LIST, b_.rm_list.bytes());
        if (ok()) document(kOutgoing, TRN_S, OUT_LIST, b_.transfer_out_list.bytes());
        if (ok()) document(kIncoming, TRN_E, IN_LIST, b_.transfer_in_list.bytes());
        if (ok()) units(b_.looked_up_unit);
    }

    void document_event(std::string_view path, Code code, List list, std::span<char> rows) {
        if (ok()) document(path, code, list, rows);
    }
    void rmd() { document_event(kOrders, RMD, RMD_LIST, b_.rmd_list.bytes()); }
    void rmp() { document_event(kRequisitions, RMP, RM_LIST, b_.rm_list.bytes()); }
    void rme() { document_event(kRequisitions, RME, RM_LIST, b_.rm_list.bytes()); }
    void rmr() { document_event(kRequisitions, RMR, RM_LIST, b_.rm_list.bytes()); }
    void op() { document_event(kOrders, OP, OP_LIST, b_.op_list.bytes()); }
    void ope() { document_event(kRequisitions, OPE, RM_LIST, b_.rm_list.bytes()); }
    void trn_e() { document_event(kIncoming, TRN_E, IN_LIST, b_.transfer_in_list.bytes()); }
    void trn_s() { document_event(kOutgoing, TRN_S, OUT_LIST, b_.transfer_out_list.bytes()); }
    void trcp_e() { document_event(kIncoming, TRCP_E, IN_LIST, b_.transfer_in_list.bytes()); }
    void trcp_s() { document_event(kOutgoing, TRCP_S, OUT_LIST, b_.transfer_out_list.bytes()); }
    void unit_from() {
        if (ok()) units(b_.unit_from);
    }
    void unit_to() {
        if (ok()) units(b_.unit_to);
    }

    // "APLICACAO": CHK00007 "1" in its long form; only its answer counts.
    void check_item() {
        if (!ok()) return;
        Text<1> function("1");
        pgms::ApplicationAnswers answers;
        pgms::call_application(answers.call(function, b_.item, b_.result, routine_tail()));
    }
    // "REQUISITANTE-RC": CHK00032 "1".
    void check_requisitioner() {
        if (!ok()) return;
        Text<1> function("1");
        Text<80> name;
        Text<20> sector;
        routine(kRequisitionerCheck, function, b_.requisitioner, name, sector, b_.result);
    }
    // "NOME-PRE-IMP-...": a form name may not be blank.
    void form_check(std::size_t n) {
        if (ok() && b_.forms[n].trimmed().empty()) set_result(messages::kFileNameBlank);
    }
    void form_msv() { form_check(0); }
    void form_op() { form_check(1); }
    void form_rm() { form_check(2); }

    // "MONTA-PADRAO": the codes, requisitioner and units of the record as
    // last read or saved.
    void defaults() {
        if (!ok()) return;
        for (std::size_t i = 0; i < 8; ++i) b_.codes[i] = record_.codes_a[i];
        b_.codes[TRCP_E] = record_.codes_b[0];
        b_.codes[TRCP_S] = record_.codes_b[1];
        b_.requisitioner = record_.requisitioner;
        b_.unit_from = record_.unit_from;
        b_.unit_to = record_.unit_to;
    }

    // The record from the screen.
    PlanningParameters record_from_screen() const {
        PlanningParameters r = record_;
        for (std::size_t i = 0; i < 8; ++i) r.codes_a[i] = b_.codes[i];
        r.codes_b[0] = b_.codes[TRCP_E];
        r.codes_b[1] = b_.codes[TRCP_S];
        r.item = b_.item;
        r.requisitioner = b_.requisitioner;
        r.unit_from = b_.unit_from;
        r.unit_to = b_.unit_to;
        for (std::size_t i = 0; i < 3; ++i) r.forms[i] = b_.forms[i];
        r.options_18_19 = b_.options_18_19;
        boxes_to_record(b_, r);
        return r;
    }

    // P: the lock again, then the record in one transaction; the lock is
    // released after it. A new record saved is the record read from then on.
    void save_parameters() {
        blank_field_flags();
        const char mode = b_.mode.data()[0];
        if (mode != 'I' && mode != 'A') return;
        set_result(0);
        if (!take_lock(kLockTable, "")) return;
        if (const int refusal = save_refusal(mode)) {
            set_result(refusal);
        } else {
            PlanningParameters saving = record_from_screen();
            const bool committed = post([&] {
                routine(mode == 'I' ? kInsert : kUpdate, saving);
                return 0;
            });
            if (committed) {
                record_ = saving;
                say(mode == 'I' ? "PARÂMETROS DE PLANEJAMENTO INCLUÍDOS"
                                                              : "PARÂMETROS DE PLANEJAMENTO ALTERADOS");
                b_.mode.set("A");
            } else {
                set_result(messages::kRecordNotFound);
            }
        }
        release_screen_locks();
        loaded(b_.mode.data()[0]);
    }
    void open_window() { open_for_event(kLookups); }
    void write(char /*mode*/) override {}
    void release_screen_locks() override { release_tables({kLockTable}); }

    Genp0007Block b_;
    PlanningParameters record_;  // as last read or saved

public:
    static constexpr auto events = frame::events<GENP0007>({
        {'R', "WIN-GENP0007", &GENP0007::fill_lists},
        {'C', "SOBRE", &GENP0007::about},
        {'C', "WIN-LKPW0089", &GENP0007::open_window},
        {'C', "WIN-LKPW0102", &GENP0007::open_window},
        {'C', "WIN-LKPW00822", &GENP0007::open_window},
        {'C', "WIN-LKPW00823", &GENP0007::open_window},
        {'C', "WIN-LKPW00825", &GENP0007::open_window},
        {'C', "WIN-LKPW00826", &GENP0007::open_window},
        {'C', "WIN-LKPW0155", &GENP0007::open_window},
        {'C', "MONTA-PADRAO", &GENP0007::defaults},
        {'C', "APLICACAO", &GENP0007::check_item},
        {'C', "UM-ORIGEM", &GENP0007::unit_from},
        {'C', "UM-DESTINO", &GENP0007::unit_to},
        {'C', "DOCUMENTO-RMD", &GENP0007::rmd},
        {'C', "DOCUMENTO-RMP", &GENP0007::rmp},
        {'C', "DOCUMENTO-RME", &GENP0007::rme},
        {'C', "DOCUMENTO-RMR", &GENP0007::rmr},
        {'C', "DOCUMENTO-OP", &GENP0007::op},
        {'C', "DOCUMENTO-OPE", &GENP0007::ope},
        {'C', "DOCUMENTO-TRN-E", &GENP0007::trn_e},
        {'C', "DOCUMENTO-TRN-S", &GENP0007::trn_s},
        {'C', "DOCUMENTO-TRCP-E", &GENP0007::trcp_e},
        {'C', "DOCUMENTO-TRCP-S", &GENP0007::trcp_s},
        {'C', "NOME-PRE-IMP-MSV", &GENP0007::form_msv},
        {'C', "NOME-PRE-IMP-OP", &GENP0007::form_op},
        {'C', "NOME-PRE-IMP-RM", &GENP0007::form_rm},
        {'C', "REQUISITANTE-RC", &GENP0007::check_requisitioner},
        {'P', "WIN-GENP0007", &GENP0007::save_parameters},
        {'B', "GRLAPPLN", &GENP0007::release_step},
    });
};

}  // namespace
ERP_REGISTER_SCREEN(GENP0007, kGenp0007Spec, routines::GENP0007);
}  // namespace genp0007_local
}  // namespace erp::gen
