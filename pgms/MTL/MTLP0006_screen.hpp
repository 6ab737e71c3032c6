// MTLP0006, the receiving-note screen: the class its files share. MTLP0006.cpp
// holds the start, the reader, the withheld taxes and the windows;
// MTLP0006_note_number.cpp the note loaded or started by its number;
// MTLP0006_supplier.cpp the supplier; MTLP0006_document.cpp the supplier's
// document and its repeat checks; MTLP0006_dates.cpp the dates and the
// inspection-report reads; MTLP0006_access_key.cpp the access key;
// MTLP0006_save.cpp the header save and the saves of the header's events;
// MTLP0006_invoices.cpp the ties of a note to invoices and its deletion checks;
// MTLP0006_lines.cpp the line side (the lines window and the line save);
// MTLP0006_taxes.* the tax side of the current line.
#pragma once

#include "pgms/MTL/MTLP0006.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pgms/MTL/MTLP0006_taxes.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "pgms/common/tax_id_text.hpp"
#include "pgms/shared/parameter_records.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/CBX/CBXP0020.hpp"
#include "routines/CBX/CBXP0030.hpp"
#include "routines/CHK/CHK00002.hpp"
#include "routines/CHK/CHK00003.hpp"
#include "routines/CHK/CHK00018.hpp"
#include "routines/CHK/CHK00019.hpp"
#include "routines/CHK/CHK00028.hpp"
#include "routines/CHK/CHK00038.hpp"
#include "routines/CHK/CHK00042.hpp"
#include "routines/CHK/CHK00045.hpp"
#include "routines/CHK/CHK00084.hpp"
#include "routines/CHK/CHK00091.hpp"
#include "routines/CHK/CHK00096.hpp"
#include "routines/CHK/CHK00097.hpp"
#include "routines/CHK/CHK00098.hpp"
#include "routines/CHK/CHK00103.hpp"
#include "routines/CHK/CHK00108.hpp"
#include "routines/CHK/CHK00114.hpp"
#include "routines/CHK/CHK00121.hpp"
#include "routines/CHK/CHK00143.hpp"
#include "routines/CHK/CHK00144.hpp"
#include "routines/CHK/CHK00150.hpp"
#include "routines/CHK/CHK00158.hpp"
#include "routines/CHK/CHK00189.hpp"
#include "routines/CHK/CHK00202.hpp"
#include "routines/CHK/CHK00210.hpp"
#include "routines/CHK/CHK00229.hpp"
#include "routines/CHK/CHK00230.hpp"
#include "routines/CHK/CHK00232.hpp"
#include "routines/CHK/CHK00237.hpp"
#include "routines/CHK/CHK00239.hpp"
#include "routines/CHK/CHK00248.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/CHK/CHK00252.hpp"
#include "routines/DEL/DA048R01.hpp"
#include "routines/DEL/DA049R01.hpp"
#include "routines/DEL/DA049R02.hpp"
#include "routines/DEL/DA050R01.hpp"
#include "routines/INS/DA048N01.hpp"
#include "routines/INS/DA049N01.hpp"
#include "routines/INS/DA050N01.hpp"
#include "routines/STDR/STDR0003.hpp"
#include "routines/STDR/STDR0004.hpp"
#include "routines/STDR/STDR0005.hpp"
#include "routines/STDR/STDR0006.hpp"
#include "routines/STDR/STDR0008.hpp"
#include "routines/STDR/STDR0013.hpp"
#include "routines/STDR/STDR0022.hpp"
#include "routines/STDR/STDR0031.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "routines/UPD/DA048C01.hpp"
#include "routines/UPD/DA049C01.hpp"
#include "runtime/db/context.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/fields/digits.hpp"

namespace erp::mtl::mtlp0006_local {

using frame::SessionView;

// The records the routines answer at the start and the screen's own
// settings and window keys, as far as the screen reads them. Offsets count
// from 0; the records stay the routines' output areas (Text members below)
// and are read through these views.

// The screen's settings record (80 bytes).
struct Mtlp0006Settings {
    Text<1> partner_reader_code;        //  0 CHK00028's function code
    Text<1> supplier_type;              //  1
    Text<4> screen_options;             //  2
    Text<1> difference_option;          //  6
    Text<1> observation_option;         //  7
    Text<1> option9;                    //  8
    Text<3> unused1;                    //  9
    Text<4> fiscal_code;                // 12 the current line's, also the freight's
    Text<3> unused2;                    // 16
    Text<2> screen_value;               // 19 a 16-bit value, low byte first
    Text<1> option22;                   // 21
    Text<58> unused3;                   // 22
};
static_assert(sizeof(Mtlp0006Settings) == 80 && offsetof(Mtlp0006Settings, fiscal_code) == 12);
static_assert(offsetof(Mtlp0006Settings, screen_value) == 19 && offsetof(Mtlp0006Settings, option22) == 21);

// CHK00096's cost record (77 bytes).
struct CostRecord {
    Text<6> unused1;                    //  0
    Text<8> closing_date;               //  6 the cost closing, year, month, day
    Text<15> unused2;                   // 14
    Text<8> cost_field;                 // 29
    Text<9> unused3;                    // 37
    Text<1> cost_flag;                  // 46
    Text<4> cost_code;                  // 47
    Text<26> unused4;                   // 51
};
static_assert(sizeof(CostRecord) == 77 && offsetof(CostRecord, closing_date) == 6);
static_assert(offsetof(CostRecord, cost_field) == 29 && offsetof(CostRecord, cost_flag) == 46);

// The start key of LKPW0106, the supplier's purchase orders (196 bytes):
// the supplier given, and the order chosen back with "S" at 109.
struct OrderWindowKey {
    Text<1> supplier_type;              //   0
    Num<5> supplier_code;               //   1
    Num<15> supplier_cnpj;              //   6
    Num<11> supplier_cpf;               //  21
    Text<20> supplier_short_name;       //  32
    Text<55> unused1;                   //  52
    Text<1> supplier_cnpj_cpf;          // 107
    Text<1> order_read_option;          // 108
    Text<1> chosen;                     // 109 "N" given, "S" when an order was chosen
    Text<1> po_type;                    // 110
    Num<10> po_number;                  // 111
    Num<2> po_line;                     // 121
    Num<2> po_instalment;               // 123
    Text<71> unused2;                   // 125

    bool order_chosen() const { return chosen.view() == "S"; }
};
static_assert(sizeof(OrderWindowKey) == 196 && offsetof(OrderWindowKey, supplier_cnpj_cpf) == 107);
static_assert(offsetof(OrderWindowKey, chosen) == 109 && offsetof(OrderWindowKey, po_instalment) == 123);

inline constexpr std::string_view kDateTime = routines::STDR0033;
inline constexpr std::string_view kUnitRecord = routines::CHK00158;
inline constexpr std::string_view kUnitTexts = routines::CHK00143;
inline constexpr std::string_view kHeading = routines::CHK00108;
inline constexpr std::string_view kCompany = routines::CHK00144;
inline constexpr std::string_view kStateCheck = routines::CHK00230;
inline constexpr std::string_view kCostRecord = routines::CHK00096;
inline constexpr std::string_view kUnitParameters121 = routines::CHK00121;
inline constexpr std::string_view kUnitParameters = routines::CHK00097;
inline constexpr std::string_view kUnitRecord103 = routines::CHK00103;
inline constexpr std::string_view kFreightList = routines::CBXP0020;
inline constexpr std::string_view kTaxationList = routines::CBXP0030;
inline constexpr std::string_view kNumberCheck = routines::CHK00202;
inline constexpr std::string_view kInspectionCheck = routines::CHK00210;
inline constexpr std::string_view kDuplicateInvoice = routines::CHK00248;
inline constexpr std::string_view kLock = routines::CHK00250;
inline constexpr std::string_view kHeaderInsert = routines::DA048N01;
inline constexpr std::string_view kHeaderUpdate = routines::DA048C01;
inline constexpr std::string_view kHeaderDelete = routines::DA048R01;
inline constexpr std::string_view kNoteLineDelete = routines::DA049R02;
inline constexpr std::string_view kPayables = routines::CHK00114;
inline constexpr std::string_view kFreight = routines::CHK00091;
inline constexpr std::string_view kObservationDelete = routines::DA050R01;
inline constexpr std::string_view kObservationInsert = routines::DA050N01;
inline constexpr std::string_view kCheckDigit = routines::STDR0031;
inline constexpr std::string_view kDateCheck = routines::STDR0013;
inline constexpr std::string_view kDateRange = routines::STDR0006;
inline constexpr std::string_view kDateTimeCheck = routines::STDR0005;
inline constexpr std::string_view kTimeCheck = routines::STDR0008;
inline constexpr std::string_view kLineLedger = routines::CHK00038;
inline constexpr std::string_view kNoteType = routines::CHK00232;
inline constexpr std::string_view kSeries = routines::CHK00237;
inline constexpr std::string_view kNature = routines::CHK00239;
inline constexpr std::string_view kPartner = routines::CHK00028;
inline constexpr std::string_view kPartnerFlag = routines::CHK00045;
inline constexpr std::string_view kSupplierTerms = routines::CHK00252;
inline constexpr std::string_view kCnpjCheck = routines::STDR0003;
inline constexpr std::string_view kCpfCheck = routines::STDR0004;

// Where each part of the access key sits (from 0) and how wide it is.
inline constexpr std::size_t kKeyState = 0, kKeyMonth = 2, kKeyTaxId = 6, kKeyModel = 20, kKeySeries = 22,
                             kKeyNumber = 25, kKeyEmission = 34, kKeyDigit = 43;

inline constexpr std::string_view kItem = routines::CHK00002;
inline constexpr std::string_view kItemFlags = routines::CHK00003;
inline constexpr std::string_view kItemFiscal = routines::CHK00189;
inline constexpr std::string_view kService = routines::CHK00098;
inline constexpr std::string_view kExchangeRate = routines::CHK00042;
inline constexpr std::string_view kReturnCheck = routines::CHK00229;
inline constexpr std::string_view kSameSupplier = routines::CHK00150;
inline constexpr std::string_view kItemTypeCheck = routines::CHK00018;
inline constexpr std::string_view kItemFlagsCheck = routines::CHK00019;
inline constexpr std::string_view kStateRate = routines::CHK00084;
inline constexpr std::string_view kDayNumber = routines::STDR0022;
inline constexpr std::string_view kLineInsert = routines::DA049N01;
inline constexpr std::string_view kLineUpdate = routines::DA049C01;
inline constexpr std::string_view kLineDelete = routines::DA049R01;

// A program a lookup or sub-screen event opens: its START-MODE, the key it
// gets and the field its answer goes back into (none for a sub-screen).
using frame::Lookup;

using B = Mtlp0006Block;

// The note this screen holds, the only one its saves may write.
struct Held {
    enum class Kind { None, Loaded, New, Inserted } kind = Kind::None;
    std::string number;  // ten digits
    int refusal = 0;     // the last load's refusal code
};

class MTLP0006 : public frame::AreaScreen<MTLP0006> {
public:
    MTLP0006() : AreaScreen(kMtlp0006Spec, b_.bytes()) {}

private:
    Mtlp0006Block b_;
    LineWork work_;  // the current line's program fields
    LineTaxes taxes_{b_, work_,
                     [this] {
                         return RoutineTail{arg(area_->company), arg(area_->unit), arg(area_->database_type), env_,
                                            conn_};
                     },
                     [this](std::string_view operation) { read(operation); }};
    NrmReaderRecord& n() { return b_.note; }
    Mtlp0006Fields& f() { return b_.fields; }

    CommonArea call_area_;  // LOOKUP-AREA
    Text<151> unit_record_;
    Text<157> unit_texts_;
    Text<80> heading_;
    Text<20> heading_code_;
    Text<55> company_name_;
    Num<11> company_person_id_;
    Text<1> company_id_kind_;
    Text<15> company_registration_;
    Text<2> company_country_;   // CHK00144's second two-character output
    Num<2> company_state_code_; // the IBGE code of the company's state (CHK00230)
    Text<77> cost_record_;
    Text<247> unit_parameters121_;
    Text<99> unit_parameters_;
    Text<50> unit_record103_;
    Held held_;
    Text<44> key_work_;  // ACCESS-KEY-WORK
    // The stored line last shown or written (its number) and what a change
    // of it would write then: a save of it unchanged writes nothing.
    std::string shown_line_;
    std::string shown_image_;
    // Its received quantity and unit price as shown: while both stay, the
    // line's value is the stored one, not the quantity times the price.
    std::string shown_quantity_;
    std::string shown_price_;
    // The unit price typed on each line saved in this run, by note and line,
    // with the value and quantity it was saved with.
    struct TypedPrice {
        Decimal price;
        std::string value, quantity;
    };
    std::map<std::string, TypedPrice> typed_prices_;

    // The records above read through their layouts.
    Mtlp0006Settings& settings() { return field_at<Mtlp0006Settings>(settings_.bytes()); }
    // CHK00097's stock settings, CHK00121's receiving settings and CHK00158's
    // sales settings of the unit.
    const StockSettings& stock_parameters() { return as_record<StockSettings>(unit_parameters_); }
    const ReceivingSettings& receiving_settings() { return as_record<ReceivingSettings>(unit_parameters121_); }
    const SalesSettings& sales_settings() { return as_record<SalesSettings>(unit_record_); }
    bool checks_line_ledger() { return stock_parameters().checks_line_ledger(); }
    bool checks_duplicates() { return stock_parameters().checks_duplicates(); }
    const CostRecord& cost_record() { return field_at<CostRecord>(cost_record_.bytes()); }

    // A writer with the routine tail (company, unit, database type and the
    // two handles), its return code; the frame's routine() for the rest.
    template <class... F>
    int writer(std::string_view path, F&... fields) {
        return call(path, fields..., area_->company, area_->unit, area_->database_type, env_, conn_);
    }

    // ---------------------------------------------------------------- start
    void reset() override;
    void start() override;
    void start_settings();
    void customer_check();
    void line_header_values();
    void fill_header_list();
    void fill_lines_list();
    void save_settings() override;
    void on_options() override;
    void header_list();
    void lines_list();

    // ---------------------------------------------------------------- reader
    void read(std::string_view operation);

    bool is_new() { return b_.head.is_new(); }
    bool is_loaded() { return b_.head.is_loaded(); }
    bool delete_asked() { return b_.head.delete_asked(); }

    // ---------------------------------------------------------------- header events
    void note_number();
    void loaded_supplier_country();
    void keep_loaded_copies();
    void note_number_next();
    void routine_function_code_call(Text<1>& code);
    void duplicate_check();
    void clear_amounts();
    void insertion();
    void payables_required();

    // ---------------------------------------------------------------- lookups
    void open_lookup();
    void note_lookup();
    void open_orders();

    // ---------------------------------------------------------------- saves
    bool holds_note(bool insert);
    void save(const std::function<int()>& body);
    // The note on screen in messages (UTF-8).
    std::string note_words() { return "NOTA DE RECEBIMENTO " + std::string(n().nrm_number.view()); }
    std::string refusal_subject(char letter) override;
    void header_save();
    void insert_header();
    void update_header();
    void delete_header();
    void routine_save(const std::function<void()>& body);
    void payables();
    void value_apportionment();
    void line_observations();
    int observation_writers();

    // The freight steps: CHK00091 with a function code.
    void freight(Text<1>& function) { freight(function, f().freight_document, f().freight_key); }
    void freight(Text<1>& function, Text<11>& document, Text<44>& key);
    int note_charges();
    void line_freight_read(const Num<3>& number);
    void refresh_totals();
    void freight_apportionment();
    void freight_payables();
    void assemble_key();

    // ---------------------------------------------------------------- access key
    bool electronic();
    void key_part(std::size_t at, std::string_view digits) { store_at(key_work_.bytes(), at, digits); }
    // A CNPJ field's fourteen digits, without the leading zero of its fifteen.
    static std::string_view cnpj_digits(const Num<15>& cnpj) { return pgms::cnpj_digits(cnpj.view()); }
    void field_part(std::size_t at, std::string_view digits);
    void own_company_in_key();
    std::string supplier_tax_id();
    std::string key_number();
    void key_from_header();
    void recompute_digit();
    bool key_event() { return electronic() && ok(); }

    void key_month();
    void key_typed();
    void key_number_changed();
    void key_series_changed();
    void key_issue_changed();

    // ---------------------------------------------------------------- dates
    void date_time_check(Num<8>& date);
    bool arrival_after_closing();
    void issue_date();
    void arrival_date();
    void arrival_time();

    // ---------------------------------------------------------------- withheld taxes
    void withheld(Num<10, 2>& base, Num<2, 2>& rate, Num<10, 2>& value);
    void irrf() { withheld(n().nrm_base_irrf, n().nrm_rate_irrf, n().nrm_value_irrf); }
    void inss() { withheld(n().nrm_base_inss, n().nrm_rate_inss, n().nrm_value_inss); }
    void csll() { withheld(n().nrm_base_csll, n().nrm_rate_csll, n().nrm_value_csll); }
    void issrf() { withheld(n().nrm_base_issrf, n().nrm_rate_issrf, n().nrm_value_issrf); }
    void pisrf() { withheld(n().nrm_base_pisrf, n().nrm_rate_pisrf, n().nrm_value_pisrf); }
    void cofrf() { withheld(n().nrm_base_cofrf, n().nrm_rate_cofrf, n().nrm_value_cofrf); }

    // ---------------------------------------------------------------- supplier document
    void note_header_check(char function);
    void other_documents(char function);
    void freight_document_check(char function, Text<1>& partner_type, Num<5>& partner);
    void repeated_document();
    void repeated_key();
    void document_number();
    void freight_terms();
    void note_type();

    // ---------------------------------------------------------------- supplier
    Text<55> supplier_name_;
    Text<15> supplier_registration_;
    Text<2> supplier_code2_;

    void supplier_read();
    void supplier_by_code();
    bool supplier_registered(bool named);
    void supplier_by_cnpj();
    void supplier_by_cpf();
    void supplier_by_tax_number();
    void supplier_flag();
    void series();
    void nature();

    // ---------------------------------------------------------------- inspection report
    void inspection_read(char function);
    void inspection_lock();

    // ---------------------------------------------------------------- ties to invoices
    void invoice_of_note(char function, Text<1>& type, Num<10>& number, Text<1>& status1, Text<1>& status2);
    void entry_invoice();
    void referencing_invoice();
    void note_lines_check(char function);
    void confirmed_lines();
    void other_party_goods(char function, Num<2>& invoice_line);
    void third_party_goods();
    void deletion();

    // ================================================================ the line side
    LineEntry* line_row();
    CurrentLine& ln() { return f().line; }
    bool new_line() { return ln().is_new(); }
    bool loaded_line() { return ln().is_loaded(); }
    bool existing_line() { return ln().existing(); }
    bool order_line_kind() { return ln().order_line(); }
    // A difference that cannot fall below zero: an over-received
    // instalment has nothing open.
    static Decimal zero_floor(const Decimal& d) { return d.is_negative() ? Decimal() : d; }
    std::string today();
    Decimal exchange_rate(Text<5>& currency, std::string_view date);
    bool foreign_order() { return work_.order_currency.view() != work_.header.local_currency.view(); }

    void start_lines();
    void new_line_number();
    void clear_line_taxes();
    void show_line();
    void show_line_steps(bool& line_read);
    void instalment_in_stock_units();
    void gross_quantity();
    void received_quantity();

    // Two prices are equal when their values are.
    bool price_differs() { return ln().unit_price.value() != ln().order_unit_price.value(); }
    void unit_price();
    void unit_price_order();
    void quotation_date();
    void fiscal_class();
    bool class_registered();
    std::string class_missing_words();
    void application();
    void return_check();
    void item_taxes(char function, Text<16>& item, Text<15>& fiscal_class);
    void item_read();
    // The item routine's "4" on the line's item: its description, unit,
    // type, revision and quantity into the fields given.
    void read_item_data(Text<55>& description, Text<4>& unit, Text<2>& type, Text<2>& revision,
                        Num<8, 3>& quantity);
    void order_line_call();
    Decimal order_price_sum();
    void instalment_call();
    void state_rate();
    void substitution_rate();
    void proposal();
    void order_number();
    void order_line();
    void instalment();
    std::int64_t day_number(std::string_view date);
    void delivery_window();
    void price_order_line();
    void item_without_order();

    // ---------------------------------------------------------------- line save
    // A flag of the fiscal code's settings as a one-character argument.
    ArgView flag_arg(rule::Flag f) { return work_.settings.flag_arg(f); }
    template <class T>
    ArgView part(T& field, std::size_t from, std::size_t width) {
        return ArgView{field.data() + from, width};
    }

    int line_insert();
    int line_update(Num<8, 3>& previous);
    std::array<ArgView, 79> line_update_args(Num<8, 3>& previous);
    std::string line_image();
    void remember_shown_line();
    std::string typed_price_key();
    int line_delete();
    void line_save();
    bool line_refused(char mode, const LineEntry& e, const std::string& line_words);
    bool line_codes_registered(const std::string& line_words);
    int line_observation_editor(char mode);
    void keep_line_table(char mode, LineEntry& e);
    void store_line(LineEntry& e);
    void clear_line();

    // The tax and totals events: the tax side's.
    void tax_event();

    // ---------------------------------------------------------------- locks
    void release_note() { release_tables({"ADMANRMC", "SUPAOCCD", "CGQARCRC"}); }
    void release_line() { release_tables({"CGQARCRC"}); }

public:
    static constexpr auto events = frame::events<MTLP0006>({
        {'R', "WIN-MTLP0006", &MTLP0006::header_list},
        {'R', "WIN6-MTLP0006", &MTLP0006::lines_list},
        {'C', "SOBRE", &MTLP0006::about},
        {'C', "WIN-LKPW0094", &MTLP0006::note_lookup},
        {'C', "WIN-LKPW0005", &MTLP0006::open_lookup},
        {'C', "WIN-LKPW0081", &MTLP0006::open_lookup},
        {'C', "WIN-LKPW0126", &MTLP0006::open_lookup},
        {'C', "WIN-LKPW0127", &MTLP0006::open_lookup},
        {'C', "WIN-LKPW0105", &MTLP0006::open_lookup},
        {'C', "WIN-LKPW0106", &MTLP0006::open_orders},
        {'C', "WIN-LKPW0050", &MTLP0006::open_lookup},
        {'C', "WIN-LKPW0017", &MTLP0006::open_lookup},
        {'C', "WIN-LKPW0101", &MTLP0006::open_lookup},
        {'C', "WIN-LKPW0121", &MTLP0006::open_lookup},
        {'C', "WIN-LKPW0112", &MTLP0006::open_lookup},
        {'C', "WIN-LKPW0130", &MTLP0006::open_lookup},
        {'C', "WIN-LKPW0129", &MTLP0006::open_lookup},
        {'C', "WIN-LKPW0089", &MTLP0006::open_lookup},
        {'C', "NUMERO-NRM", &MTLP0006::note_number},
        {'C', "NUMERO-NRM1", &MTLP0006::note_number_next},
        {'C', "COD-EMPRESA", &MTLP0006::supplier_by_code},
        {'C', "CGC-EMPRESA", &MTLP0006::supplier_by_cnpj},
        {'C', "CPF-EMPRESA", &MTLP0006::supplier_by_cpf},
        {'C', "COD-EMPRESA1", &MTLP0006::supplier_flag},
        {'C', "TIPO-NOTA-NRM", &MTLP0006::note_type},
        {'C', "SERIE-NOTA", &MTLP0006::series},
        {'C', "NUMERO-NOTA", &MTLP0006::document_number},
        {'C', "COND-ENTREGA", &MTLP0006::freight_terms},
        {'C', "NATUREZA-OPER", &MTLP0006::nature},
        {'C', "REPETE-NF", &MTLP0006::repeated_document},
        {'C', "REPETE-NFE", &MTLP0006::repeated_key},
        {'C', "NF-ENTRADA", &MTLP0006::entry_invoice},
        {'C', "NOTA-REF", &MTLP0006::referencing_invoice},
        {'C', "CONF-NRM", &MTLP0006::confirmed_lines},
        {'C', "DEV-TERC", &MTLP0006::third_party_goods},
        {'C', "DATA-EMI-NRM", &MTLP0006::issue_date},
        {'C', "DATA-CHE-NRM", &MTLP0006::arrival_date},
        {'C', "HORA-CHE-NRM", &MTLP0006::arrival_time},
        {'C', "PER-EMI-CHV", &MTLP0006::key_month},
        {'C', "TPEMIS-NF", &MTLP0006::key_typed},
        {'C', "CODIGO-NF", &MTLP0006::key_typed},
        {'C', "INCLUSAO", &MTLP0006::insertion},
        {'C', "EXCLUSAO", &MTLP0006::deletion},
        {'C', "CALC-VLR-IRRF", &MTLP0006::irrf},
        {'C', "CALC-VLR-INSS", &MTLP0006::inss},
        {'C', "CALC-VLR-CSLL", &MTLP0006::csll},
        {'C', "CALC-VLR-ISSRF", &MTLP0006::issrf},
        {'C', "CALC-VLR-PISRF", &MTLP0006::pisrf},
        {'C', "CALC-VLR-COFRF", &MTLP0006::cofrf},
        {'C', "LINHAS-NRM", &MTLP0006::start_lines},
        {'C', "MONTA-NRM", &MTLP0006::show_line},
        {'C', "NUMERO-OCS", &MTLP0006::order_number},
        {'C', "LINHA-OC", &MTLP0006::order_line},
        {'C', "PARCELA-OC", &MTLP0006::instalment},
        {'C', "CODIGO-ITEM", &MTLP0006::item_without_order},
        {'C', "INICIALIZA-NRM", &MTLP0006::price_order_line},
        {'C', "CLASS-FISCAL", &MTLP0006::fiscal_class},
        {'C', "DATA-COTA-NRM", &MTLP0006::quotation_date},
        {'C', "DATA-COTA-NRM1", &MTLP0006::quotation_date},
        {'C', "COD-FISCAL6", &MTLP0006::tax_event},
        {'C', "COD-FISCAL61", &MTLP0006::tax_event},
        {'C', "COD-ORIGEM", &MTLP0006::tax_event},
        {'C', "COD-TRIBUTACAO", &MTLP0006::tax_event},
        {'C', "SIT-TRIB-IPI", &MTLP0006::tax_event},
        {'C', "SIT-TRIB-PIS", &MTLP0006::tax_event},
        {'C', "SIT-TRIB-COF", &MTLP0006::tax_event},
        {'C', "QTD-BRUTA-NRM", &MTLP0006::gross_quantity},
        {'C', "QTD-REC-NRM", &MTLP0006::received_quantity},
        {'C', "VALOR-UNIT-NRM", &MTLP0006::unit_price},
        {'C', "VALOR-UNIT-OC", &MTLP0006::unit_price_order},
        {'C', "CALCULA-ITEM", &MTLP0006::tax_event},
        {'C', "INTEGRA-ITEM", &MTLP0006::tax_event},
        {'C', "VLR-ITEM-NRM", &MTLP0006::tax_event},
        {'C', "VLR-ITEM-NRM1", &MTLP0006::tax_event},
        {'C', "CALC-VLR-IPI", &MTLP0006::tax_event},
        {'C', "INTEGRA-IPI", &MTLP0006::tax_event},
        {'C', "BASE-IPI-NRM", &MTLP0006::tax_event},
        {'C', "PERC-IPI-NRM", &MTLP0006::tax_event},
        {'C', "VALOR-IPI-NRM", &MTLP0006::tax_event},
        {'C', "CALC-VLR-ICMS", &MTLP0006::tax_event},
        {'C', "INTEGRA-ICMS", &MTLP0006::tax_event},
        {'C', "BASE-ICMS-NRM", &MTLP0006::tax_event},
        {'C', "PERC-ICMS-NRM", &MTLP0006::tax_event},
        {'C', "VALOR-ICMS-NRM", &MTLP0006::tax_event},
        {'C', "CALC-VLR-SUBT", &MTLP0006::tax_event},
        {'C', "INTEGRA-SUBT", &MTLP0006::tax_event},
        {'C', "BASE-SUBT-NRM", &MTLP0006::tax_event},
        {'C', "PERC-SUBT-NRM", &MTLP0006::tax_event},
        {'C', "VALOR-SUBT-NRM", &MTLP0006::tax_event},
        {'C', "CALC-VLR-PIS", &MTLP0006::tax_event},
        {'C', "BASE-PIS-NRM", &MTLP0006::tax_event},
        {'C', "PERC-PIS-NRM", &MTLP0006::tax_event},
        {'C', "VALOR-PIS-NRM", &MTLP0006::tax_event},
        {'C', "CALC-VLR-COF", &MTLP0006::tax_event},
        {'C', "BASE-COF-NRM", &MTLP0006::tax_event},
        {'C', "PERC-COF-NRM", &MTLP0006::tax_event},
        {'C', "VLR-COF-NRM", &MTLP0006::tax_event},
        {'C', "APLICACAO", &MTLP0006::application},
        {'C', "DEVOLUCAO", &MTLP0006::return_check},
        {'C', "DIFERENCAS", &MTLP0006::tax_event},
        {'C', "EXIGE-DUPL", &MTLP0006::payables_required},
        {'C', "WIN-MTLP0014", &MTLP0006::open_lookup},
        {'C', "WIN-MTLP0015", &MTLP0006::open_lookup},
        {'C', "WIN-MTLP0008", &MTLP0006::open_lookup},
        {'C', "WIN-MTLP0016", &MTLP0006::open_lookup},
        {'P', "CONTAS-PAGAR", &MTLP0006::payables},
        {'P', "RATEIO-VALOR", &MTLP0006::value_apportionment},
        {'P', "WIN-MTLP0006", &MTLP0006::header_save},
        {'P', "WIN6-MTLP0006", &MTLP0006::line_save},
        {'P', "WIN7-MTLP0006", &MTLP0006::line_observations},
        {'P', "RATEIO-FRETE", &MTLP0006::freight_apportionment},
        {'P', "CONTAS-PAGAR-FRT", &MTLP0006::freight_payables},
        {'B', "ADMANRMC", &MTLP0006::release_note},
        {'B', "ADMANRMI", &MTLP0006::release_line},
    });
};

}  // namespace erp::mtl::mtlp0006_local
