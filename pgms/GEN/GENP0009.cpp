// GENP0009 tax-situation codes: for a fiscal classification and a fiscal
// code of the company and unit, the codes the invoices take (GRLATCST):
// PIS, COFINS, IPI and ICMS situations, CSOSN, IPI framing, additional
// information, ICMS relief reason, substitution rate and margin, topic.
// The row is read through GENV0009, which locks the classification
// ("GRLACLFI"); each code is checked by its routine, which gives its
// description; a save inserts, changes or deletes the row in one
// transaction (DA078N01, DA078C01, DA078R01) and always stores the PDIF
// 100.0000. A save writes only the classification and fiscal code that
// the last "CHAVE" read; after it the read is needed again.
#include "pgms/GEN/GENP0009.hpp"

#include "messages/0800.hpp"
#include "pgms/GEN/GENV0009.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "pgms/common/item_fiscal_call.hpp"
#include "pgms/common/tax_situation_register_calls.hpp"
#include "pgms/frame/register_frame.hpp"
#include "routines/CBX/CBXP0004.hpp"
#include "routines/CHK/CHK00090.hpp"
#include "routines/CHK/CHK00135.hpp"
#include "routines/CHK/CHK00137.hpp"
#include "routines/CHK/CHK00166.hpp"
#include "routines/CHK/CHK00191.hpp"
#include "routines/DEL/DA078R01.hpp"
#include "routines/GEN/GENP0009.hpp"

namespace erp::gen {
namespace genp0009_local {
namespace {

using frame::KeyPiece;
using frame::Lookup;

inline constexpr std::string_view kPisCofinsCheck = routines::CHK00137;
inline constexpr std::string_view kIpiCheck = routines::CHK00135;
inline constexpr std::string_view kIcmsCheck = routines::CHK00090;
inline constexpr std::string_view kCsosnCheck = routines::CHK00166;
inline constexpr std::string_view kFramingCheck = routines::CHK00191;
inline constexpr std::string_view kTopics = routines::CBXP0004;
inline constexpr std::string_view kDelete = routines::DA078R01;
// A caller's key with START-MODE "1": the classification and its text.
struct CallerKey {
    Text<15> classification;
    Text<40> classification_text;
    Text<141> kept_56;
};
static_assert(sizeof(CallerKey) == sizeof(CommonArea::start_key) &&
              offsetof(CallerKey, classification_text) == 15);

constexpr KeyPiece kClassification{offsetof(Genp0009Block, classification), 15, 1};
constexpr KeyPiece kFiscalCode{offsetof(Genp0009Block, fiscal_code), 4, 1};
constexpr KeyPiece kFiscalCodeAfterClass{offsetof(Genp0009Block, fiscal_code), 4, 16};
constexpr KeyPiece kPisCofins{offsetof(Genp0009Block, pis_cofins_lookup), 2, 1};
constexpr KeyPiece kIpi{offsetof(Genp0009Block, ipi), 2, 1};
constexpr KeyPiece kIcms{offsetof(Genp0009Block, icms), 2, 1};
constexpr KeyPiece kCsosn{offsetof(Genp0009Block, csosn), 3, 1};
constexpr KeyPiece kFraming{offsetof(Genp0009Block, framing), 3, 1};
inline constexpr Lookup kLookups[] = {
    {"WIN-LKPW0017", "LKPW0017", '1', kClassification, kClassification},
    {"WIN-LKPW0135", "LKPW0135", '1', kClassification, {}},
    {"WIN-LKPW0101", "LKPW0101", '1', kFiscalCode, kFiscalCode},
    {"WIN-LKPW0134", "LKPW0134", '1', kFiscalCode, {}},
    {"WIN-LKPW0133", "LKPW0133", '1', kClassification, kClassification, false, kFiscalCodeAfterClass, {},
     kFiscalCodeAfterClass},
    {"WIN-LKPW0129", "LKPW0129", '1', kPisCofins, kPisCofins},
    {"WIN-LKPW0130", "LKPW0130", '1', kIpi, kIpi},
    {"WIN-LKPW0112", "LKPW0112", '1', kIcms, kIcms},
    {"WIN-LKPW0132", "LKPW0132", '1', kCsosn, kCsosn},
    {"WIN-LKPW0159", "LKPW0159", '1', kFraming, kFraming},
};

// What a save checks again: the situation codes, each description cleared
// when its code is refused, and the IPI framing.
constexpr frame::RequiredField kGenp0009Required[] = {
    ERP_REQUIRED_CODE(Genp0009Block, "COD-SIT-PIS", "SITUAÇÃO PIS", pis, pis_text),
    ERP_REQUIRED_CODE(Genp0009Block, "COD-SIT-COF", "SITUAÇÃO COFINS", cofins, cofins_text),
    ERP_REQUIRED_CODE(Genp0009Block, "COD-SIT-IPI", "SITUAÇÃO IPI", ipi, ipi_text),
    ERP_REQUIRED_CODE(Genp0009Block, "COD-TRIBUTACAO", "TRIBUTAÇÃO ICMS", icms, icms_text),
    ERP_REQUIRED_CODE(Genp0009Block, "COD-CSOSN", "CSOSN", csosn, csosn_text),
    ERP_REQUIRED_FIELD(Genp0009Block, "COD-CENQ-IPI", "ENQUADRAMENTO IPI", framing),
};

class GENP0009 : public frame::RegisterScreen<GENP0009> {
public:
    GENP0009() : RegisterScreen(kGenp0009Spec, b_.bytes()) {}

private:
    void reset() override {
        b_ = Genp0009Block{};
        forget_load();
        forget_refusals();
    }

    void take_settings(bool /*found*/) override {}

    // The caller's START-MODE; with "1" the classification and its text
    // from the caller's key. Then the topic list.
    void start_reads() override {
        b_.start_mode.set(area_->start_mode.view());
        if (b_.started_with_key()) {
            const CallerKey& key = as_record<CallerKey>(area_->start_key);
            b_.classification = key.classification;
            b_.classification_text = key.classification_text;
        }
        fill_topics();
    }

    std::string record_key() override {
        return std::string(b_.classification.view()) + std::string(b_.fiscal_code.view());
    }
    Text<1>& option_flag_1() override { return b_.operation; }
    Text<1>& option_flag_2() override { return b_.option_2; }
    // Lookup windows and the topic list leave no refusal; the key fields'
    // checks stand after a read.
    bool field_check(std::string_view event) const override {
        return !event.starts_with("WIN-") && event != "TOPICO";
    }
    bool kept_on_load(std::string_view event) const override {
        return event == "CLASS-FISCAL" || event == "COD-FISCAL";
    }
    std::span<const frame::RequiredField> required_fields() const override { return kGenp0009Required; }
    std::string_view register_name() const override { return "SITUAÇÃO TRIBUTÁRIA"; }
    bool feminine_register() const override { return true; }
    std::string record_words() override {
        return "NCM " + latin1_to_utf8(b_.classification.trimmed()) + " CFOP " +
               latin1_to_utf8(b_.fiscal_code.trimmed());
    }

    // The topic drop-down list, with the operation as the screen left it.
    void fill_topics() {
        if (!ok()) return;
        call(kTopics, b_.operation, b_.topic, b_.topic_count, b_.topic_list, b_.result, area_->database_type, env_,
             conn_);
    }
    // "TOPICO": the list again, for a topic typed.
    void topic_changed() {
        if (all_bytes(b_.topic.bytes(), ' ')) return;
        fill_topics();
    }

    // "CLASS-FISCAL": CHK00025 "1" without an item gives the text.
    void check_classification() {
        if (!ok()) return;
        Text<1> function("1");
        Text<16> no_item;
        pgms::ItemFiscalAnswers answers;
        pgms::ItemFiscalCall c = answers.call(function, no_item, b_.result, routine_tail());
        c.tax_class = b_.classification;
        c.description = b_.classification_text;
        pgms::call_item_fiscal(c);
    }

    // "COD-FISCAL": CHK00165 "2" gives the text; its second rule flag "N"
    // is an inactive code (840).
    void check_fiscal_code() {
        if (!ok()) return;
        // The description stays as it was for a code not registered.
        pgms::FiscalCodeSettings settings;
        settings.description = b_.fiscal_text;
        pgms::read_fiscal_code('2', b_.fiscal_code, settings, arg(b_.result),
                               {arg(area_->company), arg(area_->unit), arg(area_->database_type), env_, conn_});
        b_.fiscal_text = settings.description;
        if (ok() && settings.is(pgms::rule::kActive, 'N')) set_result(messages::kInactiveFiscalCode);
    }

    // A situation code through its routine (code, text, short text,
    // RESULT-CODE, database type, handles).
    template <class Code, class Description>
    void code_check(std::string_view path, Code& code, Description& description) {
        if (!ok()) return;
        Text<20> short_text;
        call(path, code, description, short_text, b_.result, area_->database_type, env_, conn_);
    }
    void check_pis() { code_check(kPisCofinsCheck, b_.pis, b_.pis_text); }
    void check_cofins() { code_check(kPisCofinsCheck, b_.cofins, b_.cofins_text); }
    void check_ipi() { code_check(kIpiCheck, b_.ipi, b_.ipi_text); }
    void check_icms() { code_check(kIcmsCheck, b_.icms, b_.icms_text); }
    // "COD-CSOSN": CHK00166 "1"; 000 is no CSOSN and is not asked.
    void check_csosn() {
        if (!ok() || b_.without_csosn()) return;
        Text<1> function("1");
        Text<20> short_text;
        call(kCsosnCheck, function, b_.csosn, b_.csosn_text, short_text, b_.result, area_->database_type, env_,
             conn_);
    }
    // "COD-CENQ-IPI": CHK00191 "1", its answer only.
    void check_framing() {
        if (!ok()) return;
        Text<1> function("1");
        Text<250> group;
        Text<10> t10;
        routine(kFramingCheck, function, b_.framing, group, t10, b_.result);
    }

    // The row in the block, with the observation's kind and code given, as
    // the reader and the writers take it.
    pgms::TaxSituationRow situation_row(Text<1>& kind, Text<3>& topic) {
        return {.classification = b_.classification, .fiscal_code = b_.fiscal_code, .pdif = b_.pdif,
                .ibpt = b_.ibpt, .pis = b_.pis, .cofins = b_.cofins, .ipi = b_.ipi, .icms = b_.icms,
                .csosn = b_.csosn, .framing = b_.framing, .additional = b_.additional, .relief = b_.relief,
                .subst_rate = b_.subst_rate, .subst_margin = b_.subst_margin, .topic_kind = kind, .topic = topic};
    }

    // "CHAVE": the row through GENV0009 (which locks the classification);
    // a row found shows the texts of its codes, whatever their checks say.
    void read_row() {
        if (!ok()) return;
        Text<1> kind = b_.topic.kind;
        Text<3> topic = b_.topic.code;
        Text<8> id(kGenp0009Spec.program_id);
        pgms::call_tax_situation_read({.row = situation_row(kind, topic), .program = id, .user_id = area_->user_id,
                                       .mode = b_.mode, .result = b_.result, .tail = routine_tail()});
        if (!ok()) return;
        const char mode = b_.mode.data()[0];
        if (mode != 'I') {
            b_.topic.kind = kind;
            b_.topic.code = topic;
        }
        if (mode == 'A') {
            check_pis();
            check_cofins();
            check_ipi();
            check_icms();
            set_result(0);
            check_csosn();
            set_result(0);
        }
        loaded(mode);
    }

    void open_window() { open_for_event(kLookups); }

    void write(char mode) override {
        Text<1> kind = b_.topic.kind;
        Text<3> topic = b_.topic.code;
        switch (mode) {
        case 'I':
        case 'A':
            b_.pdif.set(Decimal(100));
            pgms::call_tax_situation_write(mode == 'I', situation_row(kind, topic), routine_tail());
            break;
        case 'E': {
            Text<1> one("1");
            routine(kDelete, one, b_.classification, b_.fiscal_code);
            break;
        }
        default:
            break;
        }
    }
    void release_screen_locks() override { release_tables({"GRLACLFI"}); }

    Genp0009Block b_;

public:
    static constexpr auto events = frame::events<GENP0009>({
        {'R', "WIN-GENP0009", &GENP0009::fill_topics},
        {'C', "SOBRE", &GENP0009::about},
        {'C', "WIN-LKPW0017", &GENP0009::open_window},
        {'C', "WIN-LKPW0135", &GENP0009::open_window},
        {'C', "WIN-LKPW0101", &GENP0009::open_window},
        {'C', "WIN-LKPW0134", &GENP0009::open_window},
        {'C', "WIN-LKPW0133", &GENP0009::open_window},
        {'C', "WIN-LKPW0129", &GENP0009::open_window},
        {'C', "WIN-LKPW0130", &GENP0009::open_window},
        {'C', "WIN-LKPW0112", &GENP0009::open_window},
        {'C', "WIN-LKPW0132", &GENP0009::open_window},
        {'C', "WIN-LKPW0159", &GENP0009::open_window},
        {'C', "CLASS-FISCAL", &GENP0009::check_classification},
        {'C', "COD-FISCAL", &GENP0009::check_fiscal_code},
        {'C', "CHAVE", &GENP0009::read_row},
        {'C', "TOPICO", &GENP0009::topic_changed},
        {'C', "COD-SIT-PIS", &GENP0009::check_pis},
        {'C', "COD-SIT-COF", &GENP0009::check_cofins},
        {'C', "COD-SIT-IPI", &GENP0009::check_ipi},
        {'C', "COD-TRIBUTACAO", &GENP0009::check_icms},
        {'C', "COD-CSOSN", &GENP0009::check_csosn},
        {'C', "COD-CENQ-IPI", &GENP0009::check_framing},
        {'P', "WIN-GENP0009", &GENP0009::save},
        {'B', "GRLATCST", &GENP0009::release_step},
    });
};

}  // namespace
ERP_REGISTER_SCREEN(GENP0009, kGenp0009Spec, routines::GENP0009);
}  // namespace genp0009_local
}  // namespace erp::gen
