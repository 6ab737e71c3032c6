// PRDP0006 production-order operations: for an order and one of its
// operations (CPRAOPOP, read through the reader PRDV0006, which locks the
// order) the sub-centre, the qualification the operation asks (from the
// qualification list CBXP0002), the production lot and a minimum quantity
// or percentage; four sub-screens of the order.
//
// A save writes only for the order and operation the reader answered
// "00000": an insert ("I", DA060N01, with the order's start date and
// planned quantity the reader gave) or a change ("A", DA060C01) while no
// check holds a message, a delete (DA060R01 "2") only in mode "E" after
// "EXCLUSAO" passed CHK00059. Started with START-MODE "1" and an order
// kind and order in START-KEY-AREA, it reads that order at once.
#include "pgms/PRD/PRDP0006.hpp"

#include <algorithm>
#include <string>

#include "messages/0000.hpp"
#include "messages/0100.hpp"
#include "messages/record_not_found.hpp"
#include "pgms/common/order_operation_reader_call.hpp"
#include "pgms/frame/register_frame.hpp"
#include "routines/CBX/CBXP0002.hpp"
#include "routines/CHK/CHK00059.hpp"
#include "routines/CHK/CHK00251.hpp"
#include "routines/DEL/DA060R01.hpp"
#include "routines/INS/DA060N01.hpp"
#include "routines/PRD/PRDP0006.hpp"
#include "routines/UPD/DA060C01.hpp"
#include "runtime/fields/digits.hpp"

namespace erp::prd {
namespace prdp0006_local {
namespace {

using frame::KeyPiece;
using frame::Lookup;

inline constexpr std::string_view kSubcentreCheck = routines::CHK00251;
inline constexpr std::string_view kDeleteCheck = routines::CHK00059;
inline constexpr std::string_view kQualificationList = routines::CBXP0002;
inline constexpr std::string_view kInsert = routines::DA060N01;
inline constexpr std::string_view kUpdate = routines::DA060C01;
inline constexpr std::string_view kDelete = routines::DA060R01;

constexpr KeyPiece kOrder{offsetof(Prdp0006Block, order), 10, 1};
constexpr KeyPiece kKind{offsetof(Prdp0006Block, order_kind), 1, 1};
constexpr KeyPiece kKindOrder{offsetof(Prdp0006Block, order), 10, 2};
constexpr KeyPiece kSubcentre{offsetof(Prdp0006Block, subcentre), 15, 1};
constexpr KeyPiece kQualification{offsetof(Prdp0006Block, qualification), 2, 1};
inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0093", "LKPW0093", '1', kOrder, kOrder},
    {"WIN-LKPW0107", "LKPW0107", '1', kSubcentre, kSubcentre},
    {"WIN-LKPW0153", "LKPW0153", '1', kQualification, kQualification},
    {"WIN-PRDP0011", "PRDP0011", '1', kKind, {}, false, kKindOrder},
    {"WIN-PRDP0013", "PRDP0013", '1', kKind, {}, false, kKindOrder},
    {"WIN-PRDP0012", "PRDP0012", '1', kKind, {}, false, kKindOrder},
};

// What a save checks again, in the screen's order: the sub-centre and the
// qualification (their descriptions cleared when refused), the lot and the
// minimum.
constexpr frame::RequiredField kPrdp0006Required[] = {
    ERP_REQUIRED_CODE(Prdp0006Block, "SUBCENTRO", "SUBCENTRO", subcentre, subcentre_text),
    ERP_REQUIRED_CODE(Prdp0006Block, "QUALIFICACAO", "QUALIFICAÇÃO", qualification, qualification_text),
    ERP_REQUIRED_FIELD(Prdp0006Block, "LOTE-PRODUCAO-OP", "LOTE DE PRODUÇÃO", lot),
    ERP_REQUIRED_FIELD(Prdp0006Block, "PERC-PRODUCAO-OP", "MÍNIMO DE PRODUÇÃO", percentage),
};

// The user's settings record of the screen (CHK00056).
struct Prdp0006Settings {
    Text<1> options[3];   //  1-3
    Text<2> kept_4;
    Text<1> order_kind;   //  6
    Text<1> option_4;     //  7
    Text<15> subcentre;   //  8-22
    Text<58> kept_23;
};
static_assert(sizeof(Prdp0006Settings) == 80 && offsetof(Prdp0006Settings, order_kind) == 5 &&
              offsetof(Prdp0006Settings, subcentre) == 7);

class PRDP0006 : public frame::RegisterScreen<PRDP0006> {
public:
    PRDP0006() : RegisterScreen(kPrdp0006Spec, b_.bytes()) {}

private:
    void reset() override {
        b_ = Prdp0006Block{};
        settings_.clear();
        settings_code_.clear();
        own_ = CommonArea{};
        deletable_.clear();
        forget_load();
        forget_refusals();
    }

    // The three options, the order kind, the fourth option and the
    // sub-centre.
    void take_settings(bool found) override {
        const Prdp0006Settings& s = as_record<Prdp0006Settings>(settings_);
        for (std::size_t i = 0; i < 3; ++i) b_.options[i].set(found ? s.options[i].view() : std::string_view("S"));
        b_.order_kind.set(found ? s.order_kind.view() : std::string_view("P"));
        b_.option_4.set(found ? s.option_4.view() : std::string_view("N"));
        b_.subcentre.set(found ? s.subcentre.view() : std::string_view());
    }
    void pack_settings() override {
        Prdp0006Settings& s = as_record<Prdp0006Settings>(settings_);
        for (std::size_t i = 0; i < 3; ++i) s.options[i] = b_.options[i];
        s.order_kind = b_.order_kind;
        s.option_4 = b_.option_4;
        s.subcentre = b_.subcentre;
    }

    // The qualification list; then, started with an order, that order.
    void start_reads() override {
        take_start_area(*area_, own_);
        qualification_list();
        if (!ok() || !own_.started_with_key()) return;
        const OrderStartKey& k = field_at<OrderStartKey>(own_.start_key.bytes());
        b_.order_kind = k.kind;
        text_store(b_.order.bytes(), k.number.view());
        event().set("NUMERO-OP");
        read_order();
    }

    std::string record_key() override { return std::string(b_.order.view()) + std::string(b_.operation.view()); }
    Text<1>& option_flag_1() override { return b_.list_code; }
    Text<1>& option_flag_2() override { return b_.option_2; }
    bool field_check(std::string_view event) const override {
        return event == "SUBCENTRO" || event == "LOTE-PRODUCAO-OP" || event == "QUALIFICACAO" ||
               event == "PERC-PRODUCAO-OP";
    }
    std::span<const frame::RequiredField> required_fields() const override { return kPrdp0006Required; }
    std::string_view register_name() const override { return "OPERAÇÃO"; }
    bool feminine_register() const override { return true; }
    std::string record_words() override {
        return std::string(b_.operation.view()) + " DA OP " + std::string(b_.order.view());
    }

    void qualification_list() {
        call(kQualificationList, b_.list_code, b_.qualification, b_.qualification_text, b_.qualification_count,
             b_.qualifications, b_.result, area_->database_type, env_, conn_);
    }
    // R "WIN-PRDP0006".
    void list_step() {
        if (ok()) qualification_list();
    }
    // "QUALIFICACAO": the qualification typed or picked, with its text from
    // the list; a code the list does not hold is refused (the filler keeps
    // the text it last gave for such a code), a blank one asks for none.
    void check_qualification() {
        if (!ok()) return;
        if (b_.qualification.trimmed().empty()) return b_.qualification_text.clear();
        Text<1> find("D");
        call(kQualificationList, find, b_.qualification, b_.qualification_text, b_.qualification_count,
             b_.qualifications, b_.result, area_->database_type, env_, conn_);
        if (!ok()) return;
        const std::size_t rows = std::min<std::size_t>(static_cast<std::size_t>(std::max<long long>(
                                                           b_.qualification_count.value().to_int64(), 0)),
                                                       b_.qualifications.size() / 3);
        for (std::size_t i = 0; i < rows; ++i)
            if (b_.qualifications.view().substr(i * 3, 2) == b_.qualification.view()) return;
        set_result(messages::kQualificationNotFound);
    }

    void reader() {
        Text<8> id(kPrdp0006Spec.program_id);
        Text<18> operation(event().view());
        pgms::call_order_operation_read(
            {.operation = operation, .order = b_.order, .item = b_.item, .revision = b_.revision,
             .application = b_.application, .order_kind = b_.order_kind, .start_date = b_.start_date,
             .planned = b_.planned, .item_text = b_.item_text, .unit = b_.unit, .order_type = b_.order_type,
             .text_12 = b_.order_field, .order_operation = b_.operation, .number_14 = b_.operation_field,
             .subcentre = b_.subcentre, .subcentre_short = b_.subcentre_short, .qualification = b_.qualification,
             .setup_time = b_.setup_time, .run_time = b_.run_time, .lot = b_.lot, .minimum = b_.minimum,
             .minimum_percentage = b_.percentage, .sequence = b_.sequence, .mode = mode(),
             .user_id = area_->user_id, .caller = id, .result = b_.result, .tail = routine_tail()});
    }

    // "NUMERO-OP": the order; no operation of it is read yet.
    void read_order() {
        if (!ok()) return;
        forget_load();
        deletable_.clear();
        reader();
    }
    // "OPERACAO-FO": the operation, then the text of its qualification.
    void read_operation() {
        if (!ok()) return;
        forget_load();
        deletable_.clear();
        if (is_zero(b_.operation.view())) return set_result(messages::kOperationZero);
        reader();
        if (!ok()) return;
        const char read = mode().view()[0];
        if (read == 'A' || read == 'I') loaded(read);
        b_.list_code.set("D");
        qualification_list();
    }

    // "SUBCENTRO"
    void check_subcentre() {
        if (!ok()) return;
        Text<1> s("S");
        Text<2> work;
        routine(kSubcentreCheck, s, b_.subcentre, b_.subcentre_text, b_.subcentre_short, b_.subcentre_flag, work,
                b_.result);
    }
    // "LOTE-PRODUCAO-OP"
    void check_lot() {
        if (ok() && is_zero(b_.lot.view())) set_result(messages::kProductionLotZero);
    }
    // "PERC-PRODUCAO-OP": exactly one of the minimum quantity and percentage.
    void check_minimum() {
        if (!ok()) return;
        const bool quantity = !is_zero(b_.minimum.view()), percentage = !is_zero(b_.percentage.view());
        if (!quantity && !percentage) return set_result(messages::kMinimumQuantityAndPercentZero);
        if (quantity && percentage) set_result(messages::kMinimumQuantityOrPercent);
    }
    // "EXCLUSAO", in mode "E": a delete is saved only for the operation
    // that passed.
    bool delete_asked() { return mode() == "E"; }
    void check_delete() {
        deletable_.clear();
        if (!ok() || !delete_asked()) return;
        call(kDeleteCheck, b_.order, b_.operation, b_.result, area_->database_type, env_, conn_);
        if (ok()) deletable_ = record_key();
    }

    void open_window() { open_for_event(kLookups); }
    // "WIN-PRDP0014": the order at 0-9 and "D" at 10.
    void open_orders_window() {
        open_program(
            "PRDP0014", *area_, window_area_, false,
            [&] {
                window_area_.start_mode.set("1");
                OrderWindowKey& k = field_at<OrderWindowKey>(window_area_.start_key.bytes());
                k.order = b_.order;
                k.option.set("D");
            },
            [] {});
    }

    int write_refusal(char mode) override {
        return mode == 'E' && deletable_ != record_key() ? messages::kRecordNotFound : 0;
    }
    void write(char mode) override {
        if (mode == 'I') {
            b_.written_date = b_.start_date;
            b_.written_planned = b_.planned;
            Text<1> blank;
            routine(kInsert, b_.order, b_.operation, b_.subcentre, b_.qualification, b_.setup_time, b_.run_time,
                    b_.lot, b_.minimum, b_.percentage, b_.written_date, b_.written_planned, b_.sequence, blank);
        } else if (mode == 'A') {
            routine(kUpdate, b_.order, b_.operation, b_.subcentre, b_.qualification, b_.setup_time, b_.run_time,
                    b_.lot, b_.minimum, b_.percentage, b_.sequence);
        } else if (mode == 'E') {
            Text<1> two("2");
            b_.operation_field.set(Decimal(0));
            routine(kDelete, two, b_.order, b_.operation, b_.operation_field);
        }
    }
    void save_operation() {
        save();
        deletable_.clear();
    }
    void release_screen_locks() override { release_tables({"CPRAOPSF"}); }

    void end_step() override {
        cancel(kPrdv0006Path);
        RegisterScreen::end_step();
    }

    Prdp0006Block b_;
    CommonArea own_;         // START-MODE and START-KEY-AREA as received
    std::string deletable_;  // the order and operation whose "EXCLUSAO" passed

public:
    static constexpr auto events = frame::events<PRDP0006>({
        {'R', "WIN-PRDP0006", &PRDP0006::list_step},
        {'C', "SOBRE", &PRDP0006::about},
        {'C', "WIN-LKPW0093", &PRDP0006::open_window},
        {'C', "WIN-LKPW0107", &PRDP0006::open_window},
        {'C', "WIN-LKPW0153", &PRDP0006::open_window},
        {'C', "NUMERO-OP", &PRDP0006::read_order},
        {'C', "OPERACAO-FO", &PRDP0006::read_operation},
        {'C', "SUBCENTRO", &PRDP0006::check_subcentre},
        {'C', "LOTE-PRODUCAO-OP", &PRDP0006::check_lot},
        {'C', "QUALIFICACAO", &PRDP0006::check_qualification},
        {'C', "PERC-PRODUCAO-OP", &PRDP0006::check_minimum},
        {'C', "EXCLUSAO", &PRDP0006::check_delete},
        {'C', "WIN-PRDP0011", &PRDP0006::open_window},
        {'C', "WIN-PRDP0013", &PRDP0006::open_window},
        {'C', "WIN-PRDP0012", &PRDP0006::open_window},
        {'C', "WIN-PRDP0014", &PRDP0006::open_orders_window},
        {'P', "WIN-PRDP0006", &PRDP0006::save_operation},
        {'B', "CPRAOPSF", &PRDP0006::release_step},
    });
};

}  // namespace
ERP_REGISTER_SCREEN(PRDP0006, kPrdp0006Spec, routines::PRDP0006);
}  // namespace prdp0006_local
}  // namespace erp::prd
