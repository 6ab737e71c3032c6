// TXBP0001: the parameter screen of the fiscal file ("Geração de Arquivo
// Magnético - SPEED Fiscal"). The user chooses the period, the purpose,
// profile and activity codes, the blocks to generate, the block-H and
// block-K options and the path of the text file; the confirmation works out
// the file's layout version from the period's first day, writes the
// run-parameter file LVFLGEFD (one EFD-PARAMETER-RECORD) and submits the
// fiscal-file run TXBI0001 with kind "T" and the print choice.
//
// The choices outlive the run: most of them in the user's settings record
// (CHK00194), the text-file path in the user's path store (CHK00079, path
// "01"). The three company records the run needs (CHK00143, CHK00158,
// CHK00163) are read at every start load; a failed read shows its message
// in a box and the window never opens.
//
// Field checks act only while RESULT-CODE is "00000"; the confirmation
// writes what the fields hold without checking them again. A file error on
// LVFLGEFD is reported and ends the program at once.
#include "pgms/TXB/TXBP0001.hpp"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include <functional>
#include <utility>

#include "messages/0200.hpp"
#include "messages/0400.hpp"
#include "messages/0600.hpp"
#include "messages/1900.hpp"
#include "pgms/TXB/booked_invoice.hpp"
#include "pgms/TXB/efd_parameter_record.hpp"
#include "pgms/TXB/efd_versions.hpp"
#include "pgms/common/batch_frame.hpp"
#include "pgms/common/date_text.hpp"
#include "pgms/frame/print_submit.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CHK/CHK00079.hpp"
#include "routines/CHK/CHK00143.hpp"
#include "routines/CHK/CHK00158.hpp"
#include "routines/CHK/CHK00163.hpp"
#include "routines/STDR/STDR0002.hpp"
#include "routines/STDR/STDR0006.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "routines/TXB/TXBP0001.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/db/statement.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/files/file_status.hpp"
#include "runtime/files/line_file.hpp"
#include "runtime/screen/screen.hpp"

namespace erp::txb {
namespace txbp0001_local {
namespace {

using frame::SessionView;
using B = Txbp0001Block;

inline constexpr std::string_view kDateCheck = routines::STDR0013;
inline constexpr std::string_view kRangeCheck = routines::STDR0006;
inline constexpr std::string_view kPathCheck = routines::STDR0002;
inline constexpr std::string_view kPathStore = routines::CHK00079;
inline constexpr std::string_view kFiscalParameters = routines::CHK00143;
inline constexpr std::string_view kCompanySettings = routines::CHK00158;
inline constexpr std::string_view kCompanyRecord = routines::CHK00163;
inline constexpr std::string_view kFiscalFileRun = "TXBI0001";
inline constexpr std::string_view kTextFilePath = "01";  // the path code of ARQUIVO-TEXTO
// The inventory-book request screen, which the menu offers for the book.
inline constexpr std::string_view kInventoryScreen = "TXBP0002";
inline constexpr std::string_view kTitle = "Gera\xE7\xE3o de Arquivo Magn\xE9tico - SPEED Fiscal";

// USER-SETTINGS-RECORD: the choices kept from run to run (positions from
// 1); PRINT-CHOICE is kept outside the block.
struct Txbp0001Settings : RecordBytes<Txbp0001Settings> {
    Text<1> period_flag;      //  1
    Text<2> print_choice;     //  2-3
    Text<1> cod_fin;          //  4
    Text<1> ind_perfil;       //  5
    Text<1> ind_ativ;         //  6
    Text<1> block_c;          //  7
    Text<1> block_d;          //  8
    Text<1> block_e;          //  9
    Text<1> block_h;          // 10
    Text<1> choice_481;       // 11
    Text<1> block_g;          // 12
    Text<1> block_k;          // 13
    Text<1> h_date_option;    // 14
    Text<1> h_period_option;  // 15
    Text<1> choice_474;       // 16
    Text<1> k_period_kind;    // 17
    Text<1> k200;             // 18
    Text<1> choice_494;       // 19
    Text<1> k220;             // 20
    Text<1> k230;             // 21
    Text<6> choices_497;      // 22-27
    Text<53> kept_28;
};
static_assert(sizeof(Txbp0001Settings) == 80 && offsetof(Txbp0001Settings, cod_fin) == 3 &&
              offsetof(Txbp0001Settings, block_h) == 9 && offsetof(Txbp0001Settings, choice_474) == 15 &&
              offsetof(Txbp0001Settings, k_period_kind) == 16 && offsetof(Txbp0001Settings, choices_497) == 21);
// The settings of a user who has none (positions 1-27).
inline constexpr std::string_view kDefaultSettings = "1120A01111111110P1011000000";
static_assert(kDefaultSettings.size() == offsetof(Txbp0001Settings, kept_28));

// CHK00163: the company's record of the fiscal file.
struct FiscalFileCompany : ParameterRecord<FiscalFileCompany> {
    Text<77> kept_1;
    Text<11> h_item_codes[2];  // 78-99 the two codes block H's item lines carry
    Text<77> kept_100;
};
static_assert(sizeof(FiscalFileCompany) == 176 && offsetof(FiscalFileCompany, h_item_codes) == 77);

class TXBP0001 : public frame::AreaScreen<TXBP0001> {
public:
    TXBP0001() : AreaScreen(kTxbp0001Spec, b_.bytes()) {}

private:
    B b_;
    CommonArea local_;     // the copy of the common area the print options get
    Text<2> print_choice_; // PRINT-CHOICE
    Text<8> own_id_{kTxbp0001Spec.program_id};
    // The company records read at the start load, copied into the record.
    FiscalParameters fiscal_parameters_;  // CHK00143
    SalesSettings company_settings_;      // CHK00158
    FiscalFileCompany company_record_;    // CHK00163

    static bool zero_or_one(char c) { return c == '0' || c == '1'; }

    // ---------------------------------------------------------------- start
    void reset() override {
        b_ = B{};
        b_.head.help_number.clear();
        b_.number.clear();
        b_.screen_digits.clear();
        b_.data_emi_ini.clear();
        b_.data_emi_fin.clear();
        b_.layout_preset.clear();
        b_.data_reg_inv.clear();
        settings_.clear();
        settings_code_.clear();
        print_choice_.clear();
        local_ = CommonArea{};
        fiscal_parameters_.clear();
        company_settings_.clear();
        company_record_.clear();
    }

    // The start load (the start and "R"): the settings or their defaults,
    // the fixed choice bytes, the text-file path, the layout preset and the
    // company records, each read only while nothing has failed.
    void start() override {
        if (ok()) {
            Txbp0001Settings defaults;
            store_at(defaults.bytes(), 0, kDefaultSettings);
            take_settings(read_settings() ? as_record<Txbp0001Settings>(settings_) : defaults);
            for (Text<1>* option : {&b_.h_date_option, &b_.h_period_option, &b_.k200, &b_.k220, &b_.k230})
                if (!zero_or_one(option->view()[0])) option->set("1");
        }
        b_.choice_474.set("0");
        b_.k_period_kind.set("P");
        b_.choice_494.set("0");
        b_.choices_497.set("000000");
        const SessionView s = session();
        if (ok()) {
            Text<1> read("1");
            Num<2> code{Decimal(1)};
            call(kPathStore, read, s.user, own_id_, code, b_.arquivo_texto, b_.result, s.company, s.unit,
                 s.database_type, s.env, s.conn);
        }
        if (ok()) b_.layout_preset.set(Decimal(1));
        company_read(kFiscalParameters, fiscal_parameters_);
        company_read(kCompanySettings, company_settings_);
        company_read(kCompanyRecord, company_record_);
    }

    void take_settings(const Txbp0001Settings& c) {
        b_.period_flag = c.period_flag;
        print_choice_ = c.print_choice;
        b_.cod_fin = c.cod_fin;
        b_.ind_perfil = c.ind_perfil;
        b_.ind_ativ = c.ind_ativ;
        b_.block_c = c.block_c;
        b_.block_d = c.block_d;
        b_.block_e = c.block_e;
        b_.block_h = c.block_h;
        b_.choice_481 = c.choice_481;
        b_.block_g = c.block_g;
        b_.block_k = c.block_k;
        b_.h_date_option = c.h_date_option;
        b_.h_period_option = c.h_period_option;
        b_.choice_474 = c.choice_474;
        b_.k_period_kind = c.k_period_kind;
        b_.k200 = c.k200;
        b_.choice_494 = c.choice_494;
        b_.k220 = c.k220;
        b_.k230 = c.k230;
        b_.choices_497 = c.choices_497;
    }
    void put_settings(Txbp0001Settings& c) const {
        c.period_flag = b_.period_flag;
        c.print_choice = print_choice_;
        c.cod_fin = b_.cod_fin;
        c.ind_perfil = b_.ind_perfil;
        c.ind_ativ = b_.ind_ativ;
        c.block_c = b_.block_c;
        c.block_d = b_.block_d;
        c.block_e = b_.block_e;
        c.block_h = b_.block_h;
        c.choice_481 = b_.choice_481;
        c.block_g = b_.block_g;
        c.block_k = b_.block_k;
        c.h_date_option = b_.h_date_option;
        c.h_period_option = b_.h_period_option;
        c.choice_474 = b_.choice_474;
        c.k_period_kind = b_.k_period_kind;
        c.k200 = b_.k200;
        c.choice_494 = b_.choice_494;
        c.k220 = b_.k220;
        c.k230 = b_.k230;
        c.choices_497 = b_.choices_497;
    }

    template <class Record>
    void company_read(std::string_view routine, Record& record) {
        if (!ok()) return;
        const SessionView s = session();
        Text<1> function("1");
        call(routine, function, record, b_.result, s.company, s.unit, s.database_type, s.env, s.conn);
    }

    // The end: the choices into the settings record, the text-file path
    // into the path store; neither answer is looked at.
    void save_settings() override {
        put_settings(as_record<Txbp0001Settings>(settings_));
        write_settings();
        const SessionView s = session();
        Text<1> store("2");
        Num<2> code{Decimal(1)};
        call(kPathStore, store, s.user, own_id_, code, b_.arquivo_texto, b_.result, s.company, s.unit,
             s.database_type, s.env, s.conn);
    }

    // ---------------------------------------------------------------- checks
    void first_day_check() {
        if (ok()) call(kDateCheck, b_.data_emi_ini, b_.result);
    }
    // The last day only against the first: the range routine checks both.
    void last_day_check() {
        if (ok()) call(kRangeCheck, b_.data_emi_ini, b_.data_emi_fin, b_.result);
    }
    // The rules are the record's (efd_parameter_record.hpp): the run
    // refuses a record written by hand that breaks them.
    void choice_check(const Text<1>& field, bool (*allowed)(std::string_view)) {
        if (ok() && !allowed(field.view())) set_result(messages::kInvalidOption);
    }
    void purpose_check() { choice_check(b_.cod_fin, purpose_allowed); }
    void profile_check() { choice_check(b_.ind_perfil, profile_allowed); }
    void activity_check() { choice_check(b_.ind_ativ, activity_allowed); }
    // The inventory date only matters for block H taken by that date.
    // It may not fall after the period's end: the file cannot declare an
    // inventory after its period.
    void inventory_date_check() {
        if (ok() && b_.generates_block_h() && b_.h_by_inventory_date()) call(kDateCheck, b_.data_reg_inv, b_.result);
        inventory_in_period_check();
    }
    void inventory_in_period_check() {
        if (!ok()) return;
        const std::string words = inventory_after_period(b_.block_h.view(), b_.h_date_option.view(),
                                                         b_.data_reg_inv.view(), b_.data_emi_fin.view());
        if (!words.empty()) set_result(messages::kDateOutsidePeriod, latin1_to_utf8(words));
    }
    void text_file_check() {
        if (!ok()) return;
        if (b_.arquivo_texto.trimmed().empty()) return set_result(messages::kFileNameBlank);
        const SessionView s = session();
        Text<1> operation("5");
        Text<256> none;
        call(kPathCheck, operation, none, b_.arquivo_texto, b_.result, s.database_type, s.env, s.conn);
    }
    void block_h_options_check() {
        if (ok() && !h_option_chosen(b_.h_date_option.view(), b_.h_period_option.view()))
            set_result(messages::kNoOptionChosen);
    }
    void block_k_options_check() {
        if (ok() && !k_register_chosen(b_.k200.view(), b_.k220.view(), b_.k230.view()))
            set_result(messages::kNoOptionChosen);
    }

    // ---------------------------------------------------------------- print options
    // Letter "I": the print-options program gets PRINT-CHOICE reversed in
    // START-MODE (second character) and the first key character (first
    // character), this program's id in key characters 2-9 and the title as
    // its heading; the choice comes back from the same bytes, so an
    // untouched choice comes back unchanged.
    void on_other(char letter) override {
        if (letter != 'I') return ScreenProgram::on_other(letter);
        open_program(
            frame::kPrintOptionsWindow, *area_, local_, false,
            [&] { frame::print_choice_given(local_, print_choice_, own_id_.view(), kTitle); },
            [&] { frame::print_choice_taken(local_, print_choice_); });
    }

    // ---------------------------------------------------------------- generation
    // "WIN-TXBP0001": the run-parameter file, then the fiscal-file run. The
    // window stays open, so the user can generate again.
    //
    // Before the run the user is told which books of the period are not yet
    // run (the file declares only what they booked); while it runs, the
    // window shows its progress block by block; after a good run, a box
    // says where the file was written (and, when the run left documents
    // out, that it lacks those its report names, and where the report is).
    void generate() {
        b_.screen_flags.clear();
        // The period may have changed after the inventory date was typed.
        inventory_in_period_check();
        if (!ok()) return;
        const SessionView s = session();
        warn_books_not_run();
        Text<100> path;
        frame::new_parameter_path(s, path);
        EfdParameterRecord record;
        build(record);
        write_parameters(files::native_path(path.view()), record);
        {
            long long steps = 0;
            const ProgressShown shown(pgms::batch_progress_observer(),
                                      [this, &steps](const pgms::BatchProgress&) { progress(++steps); });
            frame::submit_batch(s, 'T', std::span<const char, 2>(print_choice_.data(), 2), kFiscalFileRun, path,
                                b_.result, own_id_.view());
        }
        if (ok()) notice("Arquivo SPED Fiscal gravado em " + latin1_to_utf8(record.text_file.trimmed()));
        // Written without the documents the report names (a register row
        // missing): the file stands, and the user is told it lacks them.
        else if (pgms::answered_left_out(b_.result.view()))
            notice("Arquivo SPED Fiscal gravado em " + latin1_to_utf8(record.text_file.trimmed()) +
                   " sem os documentos nomeados no relatório" +
                   (pgms::batch_report_path().empty() ? std::string()
                                                      : " " + latin1_to_utf8(pgms::batch_report_path())));
    }

    // A message box with the program's own words (UTF-8), whole: a message
    // number's 62 characters cannot hold a file's path.
    static void notice(std::string_view own_words) {
        if (screen::has_front_end()) screen::front_end().message_box(utf8_to_latin1(own_words));
    }

    // The run's progress observer for the time of the submit.
    struct ProgressShown {
        std::function<void(const pgms::BatchProgress&)>& observer;
        ProgressShown(std::function<void(const pgms::BatchProgress&)>& o,
                      std::function<void(const pgms::BatchProgress&)> shown)
            : observer(o) {
            observer = std::move(shown);
        }
        ~ProgressShown() { observer = nullptr; }
        ProgressShown(const ProgressShown&) = delete;
        ProgressShown& operator=(const ProgressShown&) = delete;
    };

    // The books of the period the file reads that were not run: issued
    // invoices of the period not in the output register (TXBI0003), and,
    // with block H, no inventory book (TXBI0002) of the period or of the
    // inventory date. A box for each; the run goes on when the user has
    // read them.
    void warn_books_not_run() {
        if (!b_.keeps_to_period() || !valid_date_dmy(b_.data_emi_ini.view()) ||
            !valid_date_dmy(b_.data_emi_fin.view()))
            return;
        const std::string first = dmy_to_ymd(b_.data_emi_ini.view()), last = dmy_to_ymd(b_.data_emi_fin.view());
        const SessionView s = session();
        warn_invoices_not_booked(s, first, last);
        Text<12> count;
        if (!b_.generates_block_h()) return;
        db::SqlBuilder inventory;
        inventory << "SELECT COUNT(*) FROM LVFARIHD WHERE ARIHD_EMPRESA = ";
        inventory.text(s.company.str()) << " AND ARIHD_UNIDADE = ";
        inventory.text(s.unit.str()) << " AND ((ARIHD_DATA_INV >= ";
        inventory.text(first) << " AND ARIHD_DATA_INV <= ";
        inventory.text(last) << ")";
        if (b_.h_by_inventory_date() && valid_date_dmy(b_.data_reg_inv.view())) {
            inventory << " OR ARIHD_DATA_INV = ";
            inventory.text(dmy_to_ymd(b_.data_reg_inv.view()));
        }
        inventory << ")";
        count.clear();
        if (db::read_one(context(), inventory, {db::text(count)}) && count.trimmed() == "0")
            notice("Livro de Registro de Invent\u00e1rio n\u00e3o gerado para o per\u00edodo: execute a "
                   "op\u00e7\u00e3o \"" + inventory_menu_option() + "\" do menu antes do arquivo");
    }

    // The menu option the user runs for the inventory book (the screen
    // TXBP0002 that submits TXBI0002), as the menu names it (UTF-8); the
    // book's own name when no menu holds the screen.
    std::string inventory_menu_option() {
        Text<40> option;
        db::SqlBuilder menu;
        menu << "SELECT AMENU_TEXTO FROM GRLAMENU WHERE AMENU_DESTINO = ";
        menu.text(kInventoryScreen) << " ORDER BY AMENU_SELETOR, AMENU_MENU, AMENU_LINHA";
        if (db::read_one(context(), menu, {db::text(option)}) && !option.trimmed().empty())
            return latin1_to_utf8(option.trimmed());
        return "Registro de Invent\u00e1rio";
    }

    // The period's unbooked invoices counted by why, in the words of the
    // output register's report: NF-e not authorised, invoices not issued,
    // invoices without a fiscal code for the books, and those a run of
    // TXBI0003 would book now.
    void warn_invoices_not_booked(const SessionView& s, const std::string& first, const std::string& last) {
        db::SqlBuilder unbooked;
        unbooked << db::Literal(kUnbookedHead) << db::Literal(kInvoiceHasBookedLine) << db::Literal(kUnbookedTail);
        unbooked.text(s.company.str()) << " AND ANFCD_UNIDADE = ";
        unbooked.text(s.unit.str()) << " AND ANFCD_TIPO_NOTA = 'S' AND ANFCD_DATA_EMISSAO >= ";
        unbooked.text(first) << " AND ANFCD_DATA_EMISSAO <= ";
        unbooked.text(last) << " AND " << db::Literal(kInvoiceUnbooked) << db::Literal(kUnbookedOrder);
        char number[10], flag[1], state[1], model[2], type[3], booked[1];
        std::size_t counts[4] = {};
        const std::size_t rows = db::for_each_row(
            context(), unbooked,
            {db::text(number), db::text(flag), db::text(state), db::text(model), db::text(type), db::text(booked)},
            [&] {
                ++counts[static_cast<int>(unbooked_reason({flag, 1}, {state, 1}, {model, 2}, {type, 3}, {booked, 1}))];
                return true;
            });
        if (rows == 0) return;
        std::string words;
        const auto add = [&](Unbooked why, std::string_view what) {
            const std::size_t n = counts[static_cast<int>(why)];
            if (n == 0) return;
            words += (words.empty() ? "" : "; ") + std::to_string(n) + " " + std::string(what);
        };
        add(Unbooked::NotAuthorised, "NF-e n\u00e3o autorizada(s) (a autoriza\u00e7\u00e3o vem do emissor de NF-e)");
        add(Unbooked::NotIssued, "nota(s) n\u00e3o impressa(s)");
        add(Unbooked::NotForBooks, "sem c\u00f3digo fiscal marcado para os livros");
        add(Unbooked::Ready, "a lan\u00e7ar: execute TXBI0003 antes do arquivo");
        notice("Livro de Registro de Sa\u00eddas: " + std::to_string(rows) +
               " nota(s) do per\u00edodo fora do livro: " + words);
    }

    void build(EfdParameterRecord& r) {
        r = EfdParameterRecord{};
        r.heading = area_->heading;
        r.period_flag = b_.period_flag;
        r.first_day = b_.data_emi_ini;
        r.last_day = b_.data_emi_fin;
        const std::string_view day = r.first_day.view();
        Text<3> preset;
        move(preset, b_.layout_preset);
        const std::string_view version = version_of_year(pgms::dmy_short_year(day), pgms::dmy_month(day));
        r.layout_version.set(version.empty() ? preset.view() : version);
        r.purpose = b_.cod_fin;
        r.profile = b_.ind_perfil;
        r.activity = b_.ind_ativ;
        r.choice_104 = b_.choice_474;
        r.block_c = b_.block_c;
        r.block_d = b_.block_d;
        r.block_e = b_.block_e;
        r.block_g = b_.block_g;
        r.block_h = b_.block_h;
        r.block_k = b_.block_k;
        r.choice_111 = b_.choice_481;
        r.h_inventory_date = b_.h_date_option;
        r.inventory_date = b_.data_reg_inv;
        r.h_inside_period = b_.h_period_option;
        r.k_period_kind = b_.k_period_kind;
        r.k200 = b_.k200;
        r.choice_124 = b_.choice_494;
        r.k220 = b_.k220;
        r.k230 = b_.k230;
        r.choices_127 = b_.choices_497;
        r.company_data = company_settings_.company_data;
        std::copy(std::begin(fiscal_parameters_.classes), std::end(fiscal_parameters_.classes), r.block_e_codes);
        r.text_file = b_.arquivo_texto;
        std::copy(std::begin(company_record_.h_item_codes), std::end(company_record_.h_item_codes), r.h_item_codes);
    }

    // Open, write and close; an error-class status after any of them is
    // reported and ends the program at once (file_failed).
    void write_parameters(const std::string& path, const EfdParameterRecord& record) {
        files::LineFile file(path);
        file_failed(kEfdParameterFile, file.open(files::OpenMode::output));
        file_failed(kEfdParameterFile, file.write(record.view()));
        file_failed(kEfdParameterFile, file.close());
    }

public:
    static constexpr auto events = frame::events<TXBP0001>({
        {'C', "SOBRE", &TXBP0001::about},
        {'C', "DATA-EMI-INI", &TXBP0001::first_day_check},
        {'C', "DATA-EMI-FIN", &TXBP0001::last_day_check},
        {'C', "COD-FIN", &TXBP0001::purpose_check},
        {'C', "IND-PERFIL", &TXBP0001::profile_check},
        {'C', "IND-ATIV", &TXBP0001::activity_check},
        {'C', "DATA-REG-INV", &TXBP0001::inventory_date_check},
        {'C', "ARQUIVO-TEXTO", &TXBP0001::text_file_check},
        {'C', "OPCOES-BLOCOH", &TXBP0001::block_h_options_check},
        {'C', "OPCOES-BLOCOK", &TXBP0001::block_k_options_check},
        {'P', "WIN-TXBP0001", &TXBP0001::generate},
    });
};

}  // namespace

ERP_REGISTER_SCREEN(TXBP0001, kTxbp0001Spec, routines::TXBP0001);

}  // namespace txbp0001_local
}  // namespace erp::txb
