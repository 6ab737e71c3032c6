// SLSP0003: the request screen of the customer contact letters ("Emissão de
// Carta de Contato com Clientes"). The user chooses ranges of customers,
// representatives, states, cities and company statuses and six options; the
// screen refuses a range that runs backwards, writes the choices as the
// one-record run-parameter file VNDLEMCP and submits the letter run
// SLSI0003. The options and the print option are kept between runs in the
// user's settings (CHK00194); option 6 always restarts as "C".
//
// A request whose run-parameter file could not be opened, written or closed
// submits nothing: the file failure is reported and the run is not asked
// for, so it never reads a missing or partial record.
#include "pgms/SLS/SLSP0003.hpp"

#include <cstring>
#include <string>

#include "messages/0400.hpp"
#include "messages/0500.hpp"
#include "messages/0600.hpp"
#include "messages/1100.hpp"
#include "pgms/frame/ranges.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/SLS/SLSP0003.hpp"
#include "runtime/files/relative_file.hpp"

namespace erp::sls {
namespace slsp0003_local {
namespace {

using frame::Lookup;
using frame::lookup_for;
using frame::Range;
using frame::SessionView;
using B = Slsp0003Block;

inline constexpr std::string_view kLetterRun = "SLSI0003";
inline constexpr std::string_view kFileName = "VNDLEMCP";
inline constexpr std::string_view kTitle = "Emiss\xE3o de Carta de Contato com Clientes";

// The settings when the user has none: options 1 to 6, then PRINT-OPTION
// low byte first.
inline constexpr std::string_view kDefaultSettings = "11000E12";

constexpr Lookup kLookups[] = {
    {"WIN-LKPW0005", "LKPW0005", '3', {offsetof(B, company_type), 6, 1}, {offsetof(B, company_type), 6, 1}},
    {"WIN-LKPW0125", "LKPW0125", '1', {offsetof(B, state_lookup), 2, 1}, {offsetof(B, state_lookup), 2, 1}},
    {"WIN-LKPW0157", "LKPW0157", '1', {offsetof(B, status_lookup), 2, 1}, {offsetof(B, status_lookup), 2, 1}},
};

// A range's first and last value, compared character by character.
constexpr Range kRanges[] = {
    {"CLIENTE-FIN", offsetof(B, customer_first), offsetof(B, customer_last), 5, messages::kFinalCompanyBeforeInitial},
    {"REPRESENTANTE", offsetof(B, representative_first), offsetof(B, representative_last), 5,
     messages::kFinalRepresentativeBeforeInitial},
    {"ESTADO-EMPRESA", offsetof(B, state_first), offsetof(B, state_last), 2, messages::kFinalStateBeforeInitial},
    {"MUNICIPIO-FIN", offsetof(B, city_first), offsetof(B, city_last), 30, messages::kFinalCityBeforeInitial},
    {"STATUS-EMPRESA", offsetof(B, status_first), offsetof(B, status_last), 2, messages::kFinalStatusBeforeInitial},
};

class SLSP0003 : public frame::AreaScreen<SLSP0003> {
public:
    SLSP0003() : AreaScreen(kSlsp0003Spec, b_.bytes()) {}

private:
    B b_;
    CommonArea local_;  // the copy of the common area the called windows get
    PrintOption print_option_;
    Text<8> own_id_{kSlsp0003Spec.program_id};

    // Options 1 to 6 of the block, in order.
    char* option(std::size_t n) {
        switch (n) {
        case 1: return b_.option1.data();
        case 2: return b_.option2.data();
        case 3: return b_.option3.data();
        case 4: return b_.option4.data();
        case 5: return b_.option5.data();
        default: return b_.option6.data();
        }
    }

    // ---------------------------------------------------------------- start
    void reset() override {
        b_ = B{};
        b_.spare_number.clear();
        b_.company_code.clear();
        for (Num<5>* n : {&b_.customer_first, &b_.customer_last, &b_.representative_first, &b_.representative_last})
            n->clear();
        for (std::size_t n = 1; n <= 5; ++n) *option(n) = '0';
        b_.extra_digit.clear();
        b_.extra_digits.clear();
        settings_.clear();
        settings_code_.clear();
        local_ = CommonArea{};
    }

    // The load step (the start and "R"): the options and the print option
    // from the settings, or the defaults; option 6 "C".
    void start() override {
        Text<80> chosen(kDefaultSettings);
        if (ok() && read_settings()) chosen = settings_;
        const auto& s = as_record<Slsp0003Settings>(chosen);
        for (std::size_t n = 1; n <= 6; ++n) *option(n) = s.options[n - 1].data()[0];
        print_option_ = PrintOption::low_first(s.print_option.bytes());
        b_.option6.set("C");
    }

    void save_settings() override {
        auto& s = as_record<Slsp0003Settings>(settings_);
        for (std::size_t n = 1; n <= 6; ++n) s.options[n - 1].data()[0] = *option(n);
        print_option_.store_low_first(s.print_option.bytes());
        write_settings();
    }

    // ---------------------------------------------------------------- ranges
    void range_check() {
        if (!ok()) return;
        if (const int message = frame::range_refusal(kRanges, event().view(), b_.bytes())) set_result(message);
    }

    // ---------------------------------------------------------------- windows
    void open_lookup() {
        if (const Lookup* l = lookup_for(kLookups, event().view())) open_lookup_window(*l, local_);
    }

    // Letter "I": the print-options window with PRINT-OPTION and this
    // program's id in its area; the option comes back from the same bytes.
    void on_other(char letter) override {
        if (letter != 'I') return ScreenProgram::on_other(letter);
        open_program(
            frame::kPrintOptionsWindow, *area_, local_, false,
            [&] {
                Text<2> choice;
                print_option_.store_low_first(choice.bytes());
                frame::print_choice_given(local_, choice, own_id_.view(), kTitle);
            },
            [&] {
                Text<2> choice;
                frame::print_choice_taken(local_, choice);
                print_option_ = PrintOption::low_first(choice.bytes());
            });
    }

    // ---------------------------------------------------------------- submit
    // "WIN-SLSP0003": the run-parameter file, then the letter run.
    void submit() {
        b_.flags.clear();
        ContactLetterRequest record;
        Text<100> path;
        const SessionView s = session();
        frame::new_parameter_path(s, path);
        build(record);
        if (!write_request(path, record)) return;
        char choice[2];
        print_option_.store_low_first(choice);
        frame::submit_batch(s, 'I', choice, kLetterRun, path, b_.result, own_id_.view());
    }

    void build(ContactLetterRequest& r) {
        r = ContactLetterRequest{};
        r.heading = area_->heading;
        r.option1 = b_.option1;
        r.customer_first = b_.customer_first;
        r.customer_last = b_.customer_last;
        r.option2 = b_.option2;
        r.representative_first = b_.representative_first;
        r.representative_last = b_.representative_last;
        r.option3 = b_.option3;
        r.state_first = b_.state_first;
        r.state_last = b_.state_last;
        r.option4 = b_.option4;
        r.city_first = b_.city_first;
        r.city_last = b_.city_last;
        r.option5 = b_.option5;
        r.status_first = b_.status_first;
        r.status_last = b_.status_last;
        r.extra_digit = b_.extra_digit;
        r.extra_digits = b_.extra_digits;
        r.option6 = b_.option6;
        print_option_.store_high_first(r.print_option);
    }

    // The file opened for output under the path, the record written, the
    // file closed; false after any failure (an error-class status has been
    // reported through the file-error routine).
    bool write_request(const Text<100>& path, const ContactLetterRequest& record) {
        files::RelativeFile file(files::native_path(path.view()), sizeof record);
        files::FileStatus st = file.open(files::OpenMode::output);
        if (!st.ok()) {
            file_failed(kFileName, st);
            return false;
        }
        st = file.write(record.bytes());
        const bool written = st.ok();
        if (!written) file_failed(kFileName, st);
        st = file.close();
        if (!st.ok()) file_failed(kFileName, st);
        return written && st.ok();
    }

public:
    static constexpr auto events = frame::events<SLSP0003>({
        {'C', "SOBRE", &SLSP0003::about},
        {'C', "WIN-LKPW0005", &SLSP0003::open_lookup},
        {'C', "WIN-LKPW0125", &SLSP0003::open_lookup},
        {'C', "WIN-LKPW0157", &SLSP0003::open_lookup},
        {'C', "CLIENTE-FIN", &SLSP0003::range_check},
        {'C', "REPRESENTANTE", &SLSP0003::range_check},
        {'C', "ESTADO-EMPRESA", &SLSP0003::range_check},
        {'C', "MUNICIPIO-FIN", &SLSP0003::range_check},
        {'C', "STATUS-EMPRESA", &SLSP0003::range_check},
        {'P', "WIN-SLSP0003", &SLSP0003::submit},
    });
};

}  // namespace

ERP_REGISTER_SCREEN(SLSP0003, kSlsp0003Spec, routines::SLSP0003);

}  // namespace slsp0003_local
}  // namespace erp::sls
