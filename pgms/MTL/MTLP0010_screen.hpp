// MTLP0010, the receiving screen of imported invoices: the class its files
// share. MTLP0010.cpp holds the start, the reader call, the supplier, the
// invoice list and its loads, the lookup windows, the header checks and the
// lock releases; MTLP0010_lines.cpp the lines window (the edited line and
// its checks); MTLP0010_references.cpp the referenced keys;
// MTLP0010_instalments.cpp the instalments; MTLP0010_save.cpp the save
// chain and its loops.
#pragma once

#include "pgms/MTL/MTLP0010.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "messages/record_not_found.hpp"
#include "pgms/MTL/entry_situations.hpp"
#include "pgms/common/field_arg.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CBX/CBXP0019.hpp"
#include "routines/CHK/CHK00002.hpp"
#include "routines/CHK/CHK00003.hpp"
#include "routines/CHK/CHK00018.hpp"
#include "routines/CHK/CHK00019.hpp"
#include "routines/CHK/CHK00028.hpp"
#include "routines/CHK/CHK00031.hpp"
#include "routines/CHK/CHK00042.hpp"
#include "routines/CHK/CHK00045.hpp"
#include "routines/CHK/CHK00068.hpp"
#include "routines/CHK/CHK00090.hpp"
#include "routines/CHK/CHK00091.hpp"
#include "routines/CHK/CHK00092.hpp"
#include "routines/CHK/CHK00096.hpp"
#include "routines/CHK/CHK00097.hpp"
#include "routines/CHK/CHK00098.hpp"
#include "routines/CHK/CHK00103.hpp"
#include "routines/CHK/CHK00114.hpp"
#include "routines/CHK/CHK00121.hpp"
#include "routines/CHK/CHK00135.hpp"
#include "routines/CHK/CHK00137.hpp"
#include "routines/CHK/CHK00142.hpp"
#include "routines/CHK/CHK00143.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/CHK/CHK00150.hpp"
#include "routines/CHK/CHK00166.hpp"
#include "routines/CHK/CHK00186.hpp"
#include "routines/CHK/CHK00189.hpp"
#include "routines/CHK/CHK00202.hpp"
#include "routines/CHK/CHK00212.hpp"
#include "routines/CHK/CHK00229.hpp"
#include "routines/CHK/CHK00232.hpp"
#include "routines/CHK/CHK00237.hpp"
#include "routines/CHK/CHK00239.hpp"
#include "routines/CHK/CHK00248.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/CHK/CHK00252.hpp"
#include "routines/CHK/CHK00260.hpp"
#include "routines/DEL/DA019R01.hpp"
#include "routines/DEL/DA066R01.hpp"
#include "routines/INS/DA044N01.hpp"
#include "routines/INS/DA047N01.hpp"
#include "routines/INS/DA048N03.hpp"
#include "routines/INS/DA049N03.hpp"
#include "routines/INS/DA050N01.hpp"
#include "routines/INS/DA052N01.hpp"
#include "routines/STDR/STDR0002.hpp"
#include "routines/STDR/STDR0003.hpp"
#include "routines/STDR/STDR0004.hpp"
#include "routines/STDR/STDR0006.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/db/context.hpp"
#include "runtime/db/handles.hpp"
#include "runtime/db/transaction.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/fields/digits.hpp"
#include "runtime/files/file_status.hpp"

namespace erp::mtl::mtlp0010_local {

namespace rule = pgms::rule;

// The line row keeps twelve of the fiscal code's flags, in this order, for
// the line writers.
inline constexpr rule::Flag kRowFlags[12] = {
    rule::kStBaseNoIpi,  rule::kReturn,       rule::kWriterFlag6,  rule::kWriterFlag7,
    rule::kWriterFlag8,  rule::kNeedsValue,   rule::kMovesStock,   rule::kWriterFlag16,
    rule::kWriterFlag25, rule::kWriterFlag34, rule::kWriterFlag39, rule::kWriterFlag44};

// Where the row keeps flag `f`; a flag the row does not keep does not
// compile.
consteval std::size_t row_flag(rule::Flag f) {
    for (std::size_t k = 0; k < std::size(kRowFlags); ++k)
        if (kRowFlags[k] == f) return k;
    throw "not a flag the line row keeps";
}

inline constexpr std::string_view kDateTime = routines::STDR0033;
inline constexpr std::string_view kCompany = routines::CHK00144;
inline constexpr std::string_view kUser = routines::CHK00031;
inline constexpr std::string_view kRecord97 = routines::CHK00097;
inline constexpr std::string_view kRecord143 = routines::CHK00143;
inline constexpr std::string_view kRecord142 = routines::CHK00142;
inline constexpr std::string_view kRecord96 = routines::CHK00096;
inline constexpr std::string_view kRecord121 = routines::CHK00121;
inline constexpr std::string_view kRecord103 = routines::CHK00103;
inline constexpr std::string_view kPartnerTypes = routines::CBXP0019;
inline constexpr std::string_view kCnpjCheck = routines::STDR0003;
inline constexpr std::string_view kCpfCheck = routines::STDR0004;
inline constexpr std::string_view kPartner = routines::CHK00028;
inline constexpr std::string_view kSupplierTerms = routines::CHK00252;
inline constexpr std::string_view kPartnerFlag = routines::CHK00045;
inline constexpr std::string_view kLock = routines::CHK00250;
inline constexpr std::string_view kLockRelease = routines::DA019R01;
inline constexpr std::string_view kNumberCheck = routines::CHK00202;
inline constexpr std::string_view kNoteType = routines::CHK00232;
inline constexpr std::string_view kDelivery = routines::CHK00068;
inline constexpr std::string_view kSeries = routines::CHK00237;
inline constexpr std::string_view kFreight = routines::CHK00091;
inline constexpr std::string_view kDuplicateInvoice = routines::CHK00248;
inline constexpr std::string_view kNature = routines::CHK00239;
inline constexpr std::string_view kDateCheck = routines::STDR0013;
inline constexpr std::string_view kDateRange = routines::STDR0006;
inline constexpr std::string_view kDocument = routines::CHK00186;
inline constexpr std::string_view kHeaderWriter = routines::DA048N03;
inline constexpr std::string_view kObservationWriter = routines::DA050N01;
inline constexpr std::string_view kAttachmentWriter = routines::DA047N01;
inline constexpr std::string_view kReferenceWriter = routines::DA052N01;
inline constexpr std::string_view kLineWriter = routines::DA049N03;
inline constexpr std::string_view kInstalmentWriter = routines::DA044N01;
inline constexpr std::string_view kPayables = routines::CHK00114;
inline constexpr std::string_view kInterfaceRemover = routines::DA066R01;
inline constexpr std::string_view kFilePath = routines::STDR0002;
inline constexpr std::string_view kReturnItem = routines::CHK00260;
inline constexpr std::string_view kItem = routines::CHK00002;
inline constexpr std::string_view kSameSupplier = routines::CHK00150;
inline constexpr std::string_view kExchangeRate = routines::CHK00042;
inline constexpr std::string_view kItemFlags = routines::CHK00003;
inline constexpr std::string_view kItemTypeCheck = routines::CHK00018;
inline constexpr std::string_view kItemFlagsCheck = routines::CHK00019;
inline constexpr std::string_view kItemFiscal = routines::CHK00189;
inline constexpr std::string_view kDestination = routines::CHK00098;
inline constexpr std::string_view kPisCofinsSituation = routines::CHK00137;
inline constexpr std::string_view kIpiSituation = routines::CHK00135;
inline constexpr std::string_view kOrigin = routines::CHK00092;
inline constexpr std::string_view kIcmsSituation = routines::CHK00090;
inline constexpr std::string_view kSimplifiedSituation = routines::CHK00166;
inline constexpr std::string_view kReturnLine = routines::CHK00229;
inline constexpr std::string_view kItemCheck = routines::CHK00212;

using B = Mtlp0010Block;

// The user's settings record of the screen (CHK00056).
struct Mtlp0010Settings {
    Text<1> kept_1;
    Text<1> search_kind;        //  2
    Text<1> partner_type;       //  3
    Text<4> kept_4;
    Text<1> reference_warning;  //  8
    Text<1> spare_switch;       //  9
    Text<1> cnpj_listing;       // 10
    Text<1> number_trimming;    // 11
    Text<1> item_lookup;        // 12
    Text<1> order_matching;     // 13
    Text<67> kept_14;
};
static_assert(sizeof(Mtlp0010Settings) == 80 && offsetof(Mtlp0010Settings, reference_warning) == 7 &&
              offsetof(Mtlp0010Settings, order_matching) == 12);

// DDMMYYYY from YYYYMMDD and back.
inline std::string day_first(std::string_view ymd) {
    return std::string(ymd.substr(6, 2)) + std::string(ymd.substr(4, 2)) + std::string(ymd.substr(0, 4));
}
inline std::string year_first(std::string_view dmy) {
    return std::string(dmy.substr(4, 4)) + std::string(dmy.substr(2, 2)) + std::string(dmy.substr(0, 2));
}
inline bool zero(std::string_view digits) { return digits.find_first_not_of('0') == std::string_view::npos; }
inline bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }
inline std::string_view trimmed_view(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}
// A three-digit row number within 1..limit, else 0.
inline std::size_t row_number(std::string_view digits, std::size_t limit) {
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return 0;
    std::size_t n = 0;
    for (char c : digits) n = n * 10 + static_cast<std::size_t>(c - '0');
    return n <= limit ? n : 0;
}
template <class F>
void put_row(F& field, std::size_t n) {
    // Zero-filled digits from the right; a row number is never wider than its field.
    for (std::size_t i = field.size(); i-- > 0; n /= 10) field.data()[i] = static_cast<char>('0' + n % 10);
}

// The reader marks each row it fills of the lines, the referenced keys and
// the instalments with "X": a row without the mark is free.
inline bool row_in_use(const InterfaceLine& row) { return row.mark.view() == "X"; }
inline bool row_in_use(const ReferencedKeyRow& row) { return row.mark.view() == "X"; }
inline bool row_in_use(const InstalmentRow& row) { return row.in_use.view() == "X"; }
// A row the interface manager found errors in ("ER"): an invoice of the
// list, a line, a referenced key or an instalment.
template <class Row>
bool has_errors(const Row& row) {
    return row.status.view() == "ER";
}
// An invoice of the list that another user holds ("B").
inline bool held_by_another_user(const InvoiceListRow& row) { return row.mark.view() == "B"; }
// A switch of the screen's settings: "1" on, "0" off.
inline bool switched_on(const Text<1>& setting) { return setting.view() == "1"; }
inline bool switched_off(const Text<1>& setting) { return setting.view() == "0"; }

// The reader's work tables the screen does not show.
struct ReaderWork {
    OrderItem orders[kOrderItems];
    LineLots lots[kInterfaceLines];
};

class MTLP0010 : public frame::AreaScreen<MTLP0010> {
public:
    MTLP0010() : AreaScreen(kMtlp0010Spec, b_.bytes()) {}

private:
    B b_;
    std::unique_ptr<ReaderWork> work_ = std::make_unique<ReaderWork>();
    ServerStamp now_;
    // The company (CHK00144 "L") and the user (CHK00031 "7").
    Text<1> company_type_;
    Num<5> company_code_;
    Text<55> company_name_;
    Num<15> company_cnpj_;
    Num<11> company_cpf_;
    Text<1> company_flag_;
    Text<15> company_text15_;
    Text<2> company_state_, company_country_;
    Text<80> user_name_;
    Text<20> user_text20_;
    Text<8> user_text8_;
    Text<2> user_code_;
    Text<50> user_email_;
    Text<2> user_codes_[4];
    // The six records of the company and unit read at start.
    StockSettings record97_;
    FiscalParameters record143_;
    PurchasingDefaults record142_;
    CostRecord record96_;
    ReceivingSettings record121_;
    ReceivingParameters record103_;
    // Reader items kept in storage.
    Text<2000> fiscal_info_;
    // The interface key (date and time) of the invoice F6 loaded, and
    // whether another invoice has been shown since: its header, lines,
    // references and instalments are then not the shown invoice's, and a
    // save is refused until F6 loads it.
    std::string loaded_invoice_;
    bool other_invoice_shown_ = false;
    std::string shown_invoice_key() const {
        return std::string(b_.interface_date.view()) + std::string(b_.interface_time.view());
    }
    void forget_loaded_invoice();
    Text<5000> complementary_info_;
    Text<1> price_match_, authorised_only_;
    // "S": a line's unit value must be its order's.
    bool prices_must_match() const { return price_match_.view() == "S"; }
    Text<5> own_currency_;
    Num<3> days_after_, days_before_;
    Text<8> program_id_{kMtlp0010Spec.program_id};
    // What CHECK-SUPPLIER keeps for the line checks.
    Text<55> supplier_name_;
    Text<2> terms_code_;
    Text<3> terms_code3_;
    Num<5> terms_digits5_;
    Num<8> terms_date_;
    Num<10, 2> terms_amount1_, terms_amount2_;
    CommonArea window_area_;  // WINDOW-AREA
    // What the line checks read of the order, the item and the fiscal code.
    Text<1> order_supplier_type_, order_flag_;
    Num<5> order_supplier_;
    Num<15> order_cnpj_, order_cpf_;
    Text<15> order_application_;
    Text<16> order_item_;
    Text<2> order_code2_;
    Text<4> order_unit_, item_unit_;
    Num<8, 7> order_factor_;
    Text<5> order_currency_;
    Num<10, 2> order_price_;
    SNum<10, 2> order_adjustment_[2];
    Num<8> instalment_date_;
    Num<8, 3> ordered_, received_;
    Num<2, 2> tolerance_;
    pgms::FiscalCodeSettings fiscal_;  // the line's fiscal code (CHK00165)
    Text<1> order_status_;
    // What the item reads return for the later steps: the item's type (its
    // read), a flag and a two-character code (its flags), its fiscal data
    // and the defaults proposed for the line.
    Text<2> item_type_, item_code2_;
    Text<1> item_flag_;
    Text<11> item_fiscal11_[4];
    Text<4> proposed_cfop_;
    Text<2> proposed_cst_[3];  // IPI, PIS, COFINS
    Text<15> proposed_application_;

    // The save chain: its transaction, the fields its steps change as they
    // were before the header step, and the file moved (undone on rollback).
    struct BeforeSave {
        Num<10> note_number;
        Text<100> attachment;
        Num<8> entry_date;
        Num<10> entry_time;
        Num<3> line_counter;
        Text<1> mode;
        Num<10> returned[kInterfaceLines];  // LINE-TABLE row positions 404-413
    };
    db::Transaction chain_;
    std::unique_ptr<BeforeSave> before_save_;
    MonthFolderMove moved_;
    bool file_moved_ = false;
    bool file_warning_ = false;

    // A writer with the routine tail, its return code; the frame's
    // routine() for the rest.
    template <class... F>
    int writer(std::string_view path, F&... fields) {
        return call(path, fields..., area_->company, area_->unit, area_->database_type, env_, conn_);
    }

    InvoiceListRow* current_invoice() {
        const std::size_t n = row_number(b_.current_invoice.view(), kInvoiceRows);
        return n ? &b_.invoices[n - 1] : nullptr;
    }
    InterfaceLine* current_line_row() {
        const std::size_t n = row_number(b_.current_line.view(), kInterfaceLines);
        return n ? &b_.lines[n - 1] : nullptr;
    }
    ReferencedKeyRow* current_reference() {
        const std::size_t n = row_number(b_.reference.current.view(), kReferencedKeys);
        return n ? &b_.references[n - 1] : nullptr;
    }
    // The invoice as the supplier issued it: the supplier's exit ("S"), the
    // company's entry.
    bool issued_by_supplier() const { return b_.tpnf.view() == "S"; }
    // The invoice's purpose: "1" a normal invoice, "4" a return of goods.
    bool normal_invoice() const { return b_.finnfe.view() == "1"; }
    bool return_invoice() const { return b_.finnfe.view() == "4"; }
    InstalmentRow* current_instalment() {
        const std::size_t n = row_number(b_.current_instalment.view(), kInstalmentRows);
        return n ? &b_.instalments[n - 1] : nullptr;
    }

    // ---------------------------------------------------------------- start
    void reset() override;
    void start() override;
    void save_settings() override;
    Mtlp0010Settings& settings_record() { return field_at<Mtlp0010Settings>(settings_.bytes()); }
    void end_step() override;
    void on_options() override;
    template <class R>
    void record(std::string_view path, R& rec) {
        if (!ok()) return;
        Text<1> one("1");
        routine(path, one, rec, result());
    }
    void partner_types();
    void partner_types_loaded();
    void partner_type_check();

    // ---------------------------------------------------------------- reader
    void read(std::string_view operation);

    // ---------------------------------------------------------------- supplier
    void supplier_by_code();
    void supplier_by_cnpj();
    void supplier_by_cpf();
    void supplier_by_tax_number();
    void supplier_read(Text<1>& function);
    void check_supplier(Text<1>& function);
    void supplier_code_check();
    void cleaning_check();
    void note_headers(char function, Num<10>& note, Text<1>& type, Num<5>& code, Text<3>& invoice_type,
                      Text<3>& series, Text<10>& number, Text<8>& nature, Text<44>& key);

    // ---------------------------------------------------------------- invoices
    void list_invoices();
    void show_invoice();
    void nothing() {}
    void about_box() { about(); }
    void store_corrections();
    void confirm_invoice();
    void header_errors();
    // The loads: each clears its table, then asks the reader.
    void load_header();
    void load_references();
    void load_lines();
    void load_lots();
    void load_instalments();
    // Each load's table emptied: before the load, and when another invoice
    // is shown over the one loaded.
    void clear_references();
    void clear_lines();
    void clear_lots();
    void clear_instalments();
    void drop_current_invoice();

    // ---------------------------------------------------------------- windows
    void open_window();

    // ---------------------------------------------------------------- header checks
    void header_checks();
    void checked_header();
    void date_order(Num<8>& first, Num<8>& second, int message);
    void name_missing(std::string_view what, std::string_view code, bool feminine,
                      int not_found = messages::kRecordNotFound);
    // The words name_missing() last gave, and the message they are for.
    std::string named_words_;
    int named_for_ = 0;
    void invoice_type_check();
    void series_check();
    void note_type();
    void delivery_condition();
    void freight_check(char function);
    void nature_check();
    void nature_left();
    void name_nature();
    void instalments_required();

    // ---------------------------------------------------------------- lines
    std::size_t lines_in_table();
    void order_warning();
    void line_with_errors();
    void line_to_edit();
    void edit_to_line();
    void line_shown();
    void line_corrected();
    void keep_typed_line();
    std::size_t shown_line();
    void back_to_shown_line();
    void item_lookup();
    void item_of_line();
    void item_read(Text<1>& code);
    void order_matching();
    void line_checks();
    void checked_line();
    void edited_line_checks();
    void line_order_checks(bool order);
    void line_item_checks(bool order);
    void line_quote_date(bool order);
    void line_fiscal_checks(bool order);
    void line_value_checks(bool order, const Decimal& open_quantity);
    void item_flags(bool order);
    void item_kind_checks();
    void classification_read(Text<1>& code, Text<15>& classification);
    void item_fiscal_checks();
    void propose_defaults();
    void tax_situations();
    void origin_and_situations();
    void entry_groups();
    void application_code(bool order);
    // The fiscal code's flags and base share that make PIS or COFINS.
    struct TaxRules {
        rule::Flag st_in_base, ipi_in_base, icms_in_base, applies;
        pgms::BaseShare share;
    };
    void recompute(int tax, const TaxRules& rules, const Text<4>& company_rate_digits);
    void order_header();
    void order_line();
    void instalment_quantities();
    void fiscal_code();
    void fiscal_lookup();
    void line_cfop_check();
    void line_ncm_check();
    void line_application_check();
    void application_registered();

    // ---------------------------------------------------------------- references
    std::size_t references_in_table();
    void reference_with_errors();
    void reference_to_edit();
    void edit_to_reference();
    void reference_corrected();
    void keep_typed_reference();
    std::size_t shown_reference();
    void back_to_shown_reference();
    void references_unresolved();
    void reference_check();
    void reference_note_check();
    void referenced_note_registered(const Text<1>& kind, const Num<10>& number);
    void reference_refused(std::size_t row);
    // The message of RESULT-CODE after the row it is about ("DUPLICATA
    // 002: ...").
    void name_row(std::string_view what, std::size_t row, int message);
    static std::string row_words(std::string_view what, std::size_t row);

    // ---------------------------------------------------------------- instalments
    void past_due_warning();
    static std::string past_due_words(std::size_t row, std::string_view due);
    void instalment_with_errors();
    void instalment_refused(std::size_t row, bool document);
    void instalment_to_edit();
    void instalment_chosen();
    void back_to_shown_instalment();
    void instalment_check();
    void document_check();
    void document_registered(const Text<5>& document);
    void due_date_taken();
    void edit_to_instalment();
    void instalment_corrected();

    // ---------------------------------------------------------------- save chain
    // Whether a step after the header may write: the chain is open, the
    // note numbered and no message left.
    bool chain_step() { return chain_.open() && !zero(b_.note_number.view()) && ok(); }
    bool stands(int rc);
    void roll_back_chain();
    void abandon(int message, std::string_view words = {});
    std::string invoice_words();
    std::string refusal_subject(char letter) override;
    bool check(int rc);
    void save_header();
    bool observation(Text<3> kind, std::string_view text);
    bool origin_file();
    void undo_move();
    void save_reference();
    void save_line();
    void save_instalment();
    void apportion();
    int note_lines(char function);
    // What a caller of CHK00067 on the line in edit gives and reads.
    struct NoteLineOwn {
        pgms::FieldArg<Text<55>> description;
        pgms::FieldArg<Text<1>> work_19;
        pgms::FieldArg<Text<4>> unit, fiscal_code;
        pgms::FieldArg<Text<2>> ipi_situation, pis_situation, cofins_situation;
        pgms::FieldArg<Text<15>> application;
        pgms::FieldArg<Text<11>> account;
    };
    void note_line(Text<1>& function, const NoteLineOwn& own);
    void send_mail();
    void payables();
    void finish();
    void next_line();
    void next_instalment();
    void next_reference();
    // "WIN4-MTLP0010": nothing to write.
    void save_nothing() { b_.markers.clear(); }

    // ---------------------------------------------------------------- lock releases
    void release(std::string_view op, std::string_view table, std::string_view key);
    void release_note_and_orders();
    void release_interface();
    void release_all_interface();

    // Any event that is not part of the save chain rolls an open chain back
    // first.
    template <void (MTLP0010::*Step)()>
    void outside_chain() {
        if (chain_.open()) roll_back_chain();
        (this->*Step)();
    }

public:
#define G(step) &MTLP0010::outside_chain<&MTLP0010::step>
    static constexpr auto events = frame::events<MTLP0010>({
        {'R', "WIN-MTLP0010", G(partner_types_loaded)},
        {'C', "SOBRE", G(about_box)},
        {'C', "WIN-LKPW0005", G(open_window)},
        {'C', "WIN-LKPW0122", G(open_window)},
        {'C', "WIN-LKPW0023", G(open_window)},
        {'C', "WIN-LKPW0123", G(open_window)},
        {'C', "WIN-LKPW0162", G(open_window)},
        {'C', "WIN-LKPW0094", G(open_window)},
        {'C', "WIN-LKPW0100", G(open_window)},
        {'C', "WIN-LKPW0081", G(open_window)},
        {'C', "WIN-LKPW0126", G(open_window)},
        {'C', "WIN-LKPW0105", G(open_window)},
        {'C', "WIN-LKPW0122RF", G(open_window)},
        {'C', "WIN-LKPW0122LN", G(open_window)},
        {'C', "WIN-LKPW0161", G(open_window)},
        {'C', "WIN-LKPW0101", G(open_window)},
        {'C', "WIN-LKPW0017", G(open_window)},
        {'C', "WIN-LKPW0089", G(open_window)},
        {'C', "WIN-LKPW0138", G(open_window)},
        {'C', "WIN-LKPW0122DP", G(open_window)},
        {'C', "TIPO-EMPRESA", G(partner_type_check)},
        {'C', "COD-EMPRESA", G(supplier_by_code)},
        {'C', "CGC-EMPRESA", G(supplier_by_cnpj)},
        {'C', "CPF-EMPRESA", G(supplier_by_cpf)},
        {'C', "COD-EMPRESA1", G(supplier_code_check)},
        {'C', "LIMPEZA", G(cleaning_check)},
        {'C', "GRUPO-NRM", G(list_invoices)},
        {'C', "MONTA-NRM", G(show_invoice)},
        {'C', "TELA-NRM", G(nothing)},
        {'C', "ALTERA-NRM", G(store_corrections)},
        {'C', "TIPO-NRM", G(invoice_type_check)},
        {'C', "SERIE-NRM", G(series_check)},
        {'C', "NRM-REF", G(reference_note_check)},
        {'C', "CFOP-NRMI", G(line_cfop_check)},
        {'C', "NCM-NRMI", G(line_ncm_check)},
        {'C', "APLICACAO-NRMI", G(line_application_check)},
        {'C', "DOCUMENTO-NRFA", G(document_check)},
        {'C', "NATUREZA-NRM", G(nature_left)},
        {'C', "CONFIRMA-NRM", G(confirm_invoice)},
        {'C', "REG-INTERFACE", G(load_header)},
        {'C', "GRUPO-REFNFE", G(load_references)},
        {'C', "GRUPO-LINHA", G(load_lines)},
        {'C', "GRUPO-LOTE", G(load_lots)},
        {'C', "GRUPO-DUPL", G(load_instalments)},
        {'C', "CRITICA-NRM", G(checked_header)},
        {'C', "VALIDA-NRM", G(instalments_required)},
        {'C', "VERIFICA-REF", G(reference_with_errors)},
        {'C', "DESEDITA-REF", G(reference_to_edit)},
        {'C', "CRITICA-REF", G(reference_check)},
        {'C', "AVISO-REF", G(references_unresolved)},
        {'C', "EDITA-REF", G(edit_to_reference)},
        {'C', "TELA-REF", G(reference_to_edit)},
        {'C', "ALTERA-REF", G(reference_corrected)},
        {'C', "GUARDA-REF", G(keep_typed_reference)},
        {'C', "VERIFICA-ITEM", G(item_lookup)},
        {'C', "VERIFICA-OCS", G(order_matching)},
        {'C', "AVISO-OCS", G(order_warning)},
        {'C', "AVISO-DUPL", G(past_due_warning)},
        {'C', "VERIFICA-NRMI", G(line_with_errors)},
        {'C', "DESEDITA-NRMI", G(line_to_edit)},
        {'C', "GUARDA-NRMI", G(keep_typed_line)},
        {'C', "CRITICA-NRMI", G(checked_line)},
        {'C', "EDITA-NRMI", G(edit_to_line)},
        {'C', "TELA-NRMI", G(line_shown)},
        {'C', "ALTERA-NRMI", G(line_corrected)},
        {'C', "VERIFICA-LOTE", G(nothing)},
        {'C', "DESEDITA-LOTE", G(nothing)},
        {'C', "CRITICA-LOTE", G(nothing)},
        {'C', "EDITA-LOTE", G(nothing)},
        {'C', "TELA-LOTE", G(nothing)},
        {'C', "ALTERA-LOTE", G(nothing)},
        {'C', "VERIFICA-NRFA", G(instalment_with_errors)},
        {'C', "DESEDITA-NRFA", G(instalment_chosen)},
        {'C', "CRITICA-NRFA", G(instalment_check)},
        {'C', "EDITA-NRFA", G(edit_to_instalment)},
        {'C', "TELA-NRFA", G(instalment_to_edit)},
        {'C', "DATA-DUP-NRM", G(due_date_taken)},
        {'C', "ALTERA-NRFA", G(instalment_corrected)},
        {'C', "AVISOS-NRM", G(nothing)},
        // The save loops' steps, part of the chain.
        {'C', "PROXIMA-REF", &MTLP0010::next_reference},
        {'C', "PROXIMA-NRMI", &MTLP0010::next_line},
        {'C', "PROXIMA-NRFA", &MTLP0010::next_instalment},
        {'P', "WIN-MTLP0010", &MTLP0010::save_header},
        {'P', "WIN2-MTLP0010", &MTLP0010::save_reference},
        {'P', "WIN3-MTLP0010", &MTLP0010::save_line},
        {'P', "WIN4-MTLP0010", &MTLP0010::save_nothing},
        {'P', "WIN5-MTLP0010", &MTLP0010::save_instalment},
        {'P', "RATEIO-VALOR", &MTLP0010::apportion},
        {'P', "ENVIA-EMAIL", &MTLP0010::send_mail},
        {'P', "CONTAS-PAGAR", &MTLP0010::payables},
        {'P', "FINALIZA", &MTLP0010::finish},
        {'B', "MTLP0010", G(release_all_interface)},
        {'B', "UTLWRECE", G(release_interface)},
        {'B', "ADMANRMC", G(release_note_and_orders)},
    });
#undef G
};

}  // namespace erp::mtl::mtlp0010_local
