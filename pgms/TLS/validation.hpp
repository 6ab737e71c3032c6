// TLSP0002: the validation run over the imported invoices. The screen
// raises one event per step (header cursor, lock, header checks, line
// cursor and checks with the lot pass, instalment cursor and checks, the
// status writes with their message log, the lock release); every step is a
// small function on the program's storage kept here and on the manager's
// data block. The four cursors keep their statements open across events on
// the session's connection; every status update, log delete and log insert
// runs as a statement of its own in autocommit, so each commits by itself.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <vector>
#include <string_view>

#include "pgms/TLS/TLSP0002.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "pgms/shared/session_areas.hpp"
#include "runtime/db/context.hpp"
#include "runtime/fields/field.hpp"

namespace erp::db {
class Query;
}

namespace erp::tls {

// INTERFACE-HEADER-ROW: one fetched UTLWRENF row.
struct InterfaceHeaderRow {
    Text<2> company;
    Text<8> unit;
    Num<8> date;            // YYYYMMDD
    Num<10> time;
    Text<1> partner_type;
    Num<5> supplier_code;
    Text<1> doc_type;
    Num<15> cnpj;
    Num<11> cpf;
    Text<2> state;
    Text<15> ie, iest, im;
    Text<7> cnae;
    Text<1> crt;
    Text<2> model;
    Text<3> invoice_type, series;
    Text<10> number;
    Num<8> issue_date, arrival_date;
    Num<10> arrival_time;
    Text<8> ntop;
    Text<2> delivery;
    Text<44> access_key;
    Num<15> protocol;
    Text<14> money_text[19];  // WRENF_BASE_IRRF ... WRENF_VALOR_ITEM
    Num<10, 2> money[19];
    Text<6> rate_text[6];     // WRENF_PERC_IRRF ... WRENF_PERC_COFRF
    Num<2, 2> rate[6];
    Text<1> tpnf;
    Num<1> iddest;
    Text<1> finnfe, indfinal;
    Num<1> modfrete;
    Num<15> carrier_cnpj;
    Num<11> carrier_cpf;
    Text<2> carrier_state;
    Text<2000> infadfisco;
    Text<5000> infcpl;
    Text<100> attachment;
    Text<15> user;

    // The supplier's document: a CNPJ (kind blank) or a CPF ("F").
    bool by_cnpj() const { return doc_type == " "; }
    bool by_cpf() const { return doc_type == "F"; }
};

// INTERFACE-LINE-ROW: one fetched UTLWRELN row with its numbers converted.
struct InterfaceLineRow {
    Num<3> line;
    Text<1> item_kind, order_kind;
    Num<10> order_number;
    Num<2> order_line, order_instalment;
    Text<16> item;
    Text<50> quoted_item;
    Num<8> quote_date;
    Text<4> unit;
    Text<13> received_text, gross_text;
    Num<8, 3> received, gross;
    Num<10, 2> unit_value;   // LINE-UNIT-VALUE
    Text<14> value_text;
    Num<10, 2> value;
    Num<1> ind_tot;
    Text<14> amount_text[14];  // bases and amounts of the taxes
    Num<10, 2> amount[14];
    Text<6> rate_text[7];
    Num<2, 2> rate[7];
    Text<4> cfop;
    Text<1> origin;
    Text<2> icms_situation;
    Num<3> csosn;
    Text<15> ncm;
    Num<7> cest;
    Text<3> extipi;
    Text<2> cst_ipi, cst_pis, cst_cof;
    Text<15> xped;
    Text<6> nitemped;
    Text<500> infadprod;

    // The line's kind: received without an order ("I") or against one ("C").
    bool without_order() const { return item_kind == "I"; }
    bool with_order() const { return item_kind == "C"; }
    // An order of type "I" is converted at the line's quotation date, any
    // other at its delivery's third date.
    bool converted_at_quote_date() const { return order_kind == "I"; }
};

// INTERFACE-LOT-ROW.
struct InterfaceLotRow {
    Text<15> number;
    Num<8> manufacture;  // YYYYMMDD
    Num<8> expiry;
    Text<13> quantity_text;
    Num<8, 3> quantity;
};

// INTERFACE-INSTALMENT-ROW.
struct InterfaceInstalmentRow {
    Num<3> number;
    Num<8> due;  // YYYYMMDD
    Text<5> document_type;
    Text<14> value_text;
    Num<10, 2> value;
};

// The records the program reads at its start, as far as the run reads them
// (offsets from 0).

// CHK00103's receiving parameters (50 bytes).
struct ReceivingParameters {
    Text<39> unused1;                   //  0
    Text<1> lot_control_check;          // 39 "S": the item's lot control checked again (CHK00131 "2")
    Text<10> unused2;                   // 40

    bool checks_lot_control() const { return lot_control_check.view() == "S"; }
};
static_assert(sizeof(ReceivingParameters) == 50 && offsetof(ReceivingParameters, lot_control_check) == 39);

// CHK00096's cost record (77 bytes).
struct CostParameters {
    Text<6> unused1;                    //  0
    Num<8> closing_date;                //  6 the cost closing, year, month, day
    Text<32> unused2;                   // 14
    Text<5> national_currency;          // 46
    Text<26> unused3;                   // 51
};
static_assert(sizeof(CostParameters) == 77 && offsetof(CostParameters, closing_date) == 6);
static_assert(offsetof(CostParameters, national_currency) == 46);

// CHK00143's record of the unit (157 bytes): the groups of the fiscal
// codes allowed for entries from the same state, another state and abroad.
struct UnitFiscalGroups {
    Text<112> unused1;                  //   0
    Text<4> entry_in_state;             // 112
    Text<4> entry_out_of_state;         // 116
    Text<4> entry_abroad;               // 120
    Text<33> unused2;                   // 124
};
static_assert(sizeof(UnitFiscalGroups) == 157 && offsetof(UnitFiscalGroups, entry_in_state) == 112);

// CHK00142's purchase parameters (124 bytes).
struct PurchaseParameters {
    Text<40> unused1;                   //  0
    Text<15> default_person_code;       // 40 a line without an order is charged to
    Text<69> unused2;                   // 55
};
static_assert(sizeof(PurchaseParameters) == 124 && offsetof(PurchaseParameters, default_person_code) == 40);

// CHK00097's stock parameters (99 bytes).
struct StockParameters {
    Text<75> unused1;                   //  0
    Text<1> price_check_mode;           // 75 "S" an order price differing is an error, "N" a warning
    Text<10> unused2;                   // 76
    Text<1> order_read_option;          // 86 handed to CHK00149
    Text<12> unused3;                   // 87

    bool price_difference_refused() const { return price_check_mode.view() == "S"; }
    bool price_difference_warned() const { return price_check_mode.view() == "N"; }
};
static_assert(sizeof(StockParameters) == 99 && offsetof(StockParameters, price_check_mode) == 75);
static_assert(offsetof(StockParameters, order_read_option) == 86);

// A record read through its layout in the routine's output area it fills.
template <class R, std::size_t N>
const R& record_in(const Text<N>& area) {
    static_assert(sizeof(R) == N, "the layout describes the whole area");
    return *std::launder(reinterpret_cast<const R*>(area.data()));
}

// What the run needs of the program besides its data block.
struct RunSession {
    SessionRecord& session;
    Bin4& env;
    Bin4& conn;
    const Text<50>& receiving_parameters;  // character 40 switches the lot check 4
    const Text<77>& cost_parameters;       // characters 7-14: the cost closing date
    const Text<157>& fiscal_parameters;    // 113-124: the entry classes of fiscal codes
    const Text<124>& purchase_parameters;  // 41-55: the default person code
    const Text<2>& receiving_state;
    const Text<2>& receiving_country;
    const Text<99>& stock_parameters;      // 76: the price check mode; 87: the order read option

    const ReceivingParameters& receiving() const { return record_in<ReceivingParameters>(receiving_parameters); }
    const CostParameters& cost() const { return record_in<CostParameters>(cost_parameters); }
    const UnitFiscalGroups& fiscal_groups() const { return record_in<UnitFiscalGroups>(fiscal_parameters); }
    const PurchaseParameters& purchase() const { return record_in<PurchaseParameters>(purchase_parameters); }
    const StockParameters& stock() const { return record_in<StockParameters>(stock_parameters); }
};

// A public code table a line's code is checked against (tax situation,
// origin): its routine, the words naming it (UTF-8, feminine: "SITUAÇÃO
// TRIBUTÁRIA PIS 99 NÃO CADASTRADA"), the routine's answer for a code it
// does not know, and whether a blank code is checked too.
struct LineCodeTable {
    std::string_view path;
    std::string_view what;
    int missing;
    bool always;
};

class ValidationRun {
public:
    ValidationRun(ManagerScreen& s, RunSession run);
    ~ValidationRun();

    // The steps, one per event.
    void open_header();          // "INI-ROTINA1"
    void fetch_header();         // "LE-ROTINA1"
    void lock_header();          // "BLOQ-ROTINA1"
    void check_header();         // "CRI-ROTINA1"
    void open_lines();           // "INI-ROTINA2"
    void fetch_line();           // "LE-ROTINA2"
    void check_line();           // "CRI-ROTINA2", with the lot pass
    void write_line();           // "ATU-ROTINA2"
    void open_lots();            // "INI-ROTINA3"
    void fetch_lot();            // "LE-ROTINA3", with the lot's check and write
    void check_lot();            // "CRI-ROTINA3"
    void write_lot();            // "ATU-ROTINA3"
    void open_instalments();     // "INI-ROTINA4"
    void fetch_instalment();     // "LE-ROTINA4"
    void check_instalment();     // "CRI-ROTINA4"
    void write_instalment();     // "ATU-ROTINA4"
    void instalments_required(); // "CRI-ROTINA5"
    void write_header();         // "ATU-ROTINA1"
    void release_header();       // "LIB-ROTINA1"

    // Read by the tests and by the window between steps.
    const InterfaceHeaderRow& header() const { return header_; }
    const InterfaceLineRow& line() const { return line_; }
    Text<1>& instalments_required_flag() { return instalments_required_; }
    bool instalments_are_required() const { return instalments_required_ == "S"; }

private:
    db::DbContext context() const;
    std::string lock_key() const;
    void date_order(Num<8>& first, Num<8>& second, MessageList& list, int message);
    void type_call(Text<3>& type);
    void note_call(char code, Text<3>& type, Text<3>& series, Text<8>& nature);
    void check_line_fields();
    // The steps of check_line_fields, in their order.
    void line_kind_checks();
    void order_checks();
    void item_checks();
    void delivery_checks();
    void line_code_checks();
    void quote_date_check();
    void fiscal_code_checks();
    void quantity_checks();
    void person_checks();
    void order_header_call();
    void order_line_call();
    void item_history_call();
    void item_call();
    void item_flags_call();
    void item_purchase_call();
    void item_fiscal_call();
    void delivery_call();
    void convert_order_currency();
    void check_prices();
    void person_call();
    void classification_call(char code, Text<15>& registered);
    void billing_check();
    // A line's code checked by its table's routine; a code the routine
    // does not know is logged naming the table and the code.
    template <class Code, class Description>
    void code_check(const LineCodeTable& table, Code& code, Description description);
    bool ok() const;
    void add(MessageList& list, int number);
    void add_result(MessageList& list);
    // add_result for a register check: "Registro não cadastrado" is logged
    // with words naming the register and the code ("SÉRIE 003 NÃO
    // CADASTRADA", `what` and the ending given in UTF-8).
    // `missing`: the routine's code for a row not registered ("00003" for most).
    void add_result_naming(MessageList& list, std::string_view what, std::string_view code, bool feminine,
                           int missing = 3);
    // add_result for a check of a code the line gives (the item): a message
    // that says the code is "não cadastrado" is logged with the code
    // before those words ("Código de Item ABC-123 não cadastrado").
    void add_result_with_code(MessageList& list, std::string_view code);
    // The line's item code for those words: the item's own, or for a line
    // whose item the supplier's code did not find, that code ("Código de
    // Item do fornecedor AB-1 não cadastrado").
    std::string item_named() const;
    // The item a lot check speaks of: the line's item, else the supplier's
    // code of it.
    std::string lot_item() const;
    // `number`, a message that speaks of the fiscal operation code, logged
    // with the line's code after those words ("Codificação Fiscal 5102
    // inválida para operações de Entrada").
    void add_naming_cfop(MessageList& list, int number);
    // The last message of `list` (its `number`) logged with `code` after
    // the words `subject` of its text (Latin-1); unchanged when the text
    // has no such words, the code is blank or the whole passes the log's
    // 80 characters.
    void name_last_after(MessageList& list, int number, std::string_view subject, std::string_view code);
    // The last message of `list` logged with these words (Latin-1) instead
    // of its text.
    void word_last(MessageList& list, std::string latin1);
    void check_access_key(MessageList& errors);
    // The steps of check_header, in their order.
    void party_checks();
    void document_checks();
    void date_checks();
    void clear(MessageList& list);
    void convert(std::string_view text, std::span<char> value, int integer_digits, int decimals);

    enum class RowKind { lot, line, instalment, header };
    void write_row(RowKind kind);
    void update_status(RowKind kind);
    void delete_messages();
    void log_list(const MessageList& list, char kind);
    void insert_message();
    void list_error();
    void say_errors();

    ManagerScreen& s_;
    RunSession run_;
    InterfaceHeaderRow header_;
    InterfaceLineRow line_;
    InterfaceLotRow lot_;
    InterfaceInstalmentRow instalment_;
    // The cursors kept open across events (behind pointers, so the files
    // that only check rows do not read the statement interface).
    std::unique_ptr<db::Query> header_cursor_, line_cursor_, lot_cursor_, instalment_cursor_;
    // A failed fetch of lines, lots or instalments: the invoice's header is
    // then left without status, so that a later run checks it again.
    bool incomplete_ = false;
    bool lots_incomplete_ = false;  // the same for the lots of the line in hand
    Text<1> instalments_required_;  // INSTALMENTS-REQUIRED-FLAG
    Num<3> lot_line_cleared_;       // the line whose "LT" rows were deleted in this run
    bool lot_rows_cleared_ = false;
    std::vector<std::span<char>> header_digits_, line_digits_;
    // The own words of list entries (list, position), Latin-1.
    struct OwnWords {
        const MessageList* list;
        int position;
        std::string text;
    };
    std::vector<OwnWords> own_words_;
    // Where the invoice in hand begins in the screen's list of errors, and
    // how many of its header's errors stand there: the header's go before
    // its lines', as the reason a line fails often is the header's.
    std::int64_t invoice_first_error_ = 0;
    std::int64_t header_errors_listed_ = 0;
    // The same for the line in hand: its errors go before its lots'.
    std::int64_t line_first_error_ = 0;
    std::int64_t line_errors_listed_ = 0;
    bool supplier_found_ = true;  // the header's supplier is in the register

    // What the header checks derive for the later steps of the invoice.
    struct UserData {  // MATRICULA-DATA
        Text<80> name;
        Text<20> short_name;
        Text<8> field_8;
        Text<2> field_2;
        Text<50> email;
        Text<2> codes[4];  // MATRICULA-CODES
    } user_data_;
    struct Partner {
        Text<55> name;
        Text<20> short_name;  // PARTNER-SHORT-NAME
        Text<15> reference;   // PARTNER-REFERENCE
        Text<2> codes[3];     // PARTNER-CODES
    } partner_;
    struct InvoiceType {  // outputs of CHK00232
        Text<80> description;
        Text<20> short_description;
        Text<5> document;
        Text<3> code;
        Text<1> kind, issuer;
        Text<2> sintegra;
    } type_;
    struct Series {  // outputs of CHK00237
        Text<80> description;
        Text<20> short_description;
        Text<3> code;
        Num<3> number;
        Text<1> flag;
    } series_;
    Text<3> last_type_, last_series_;  // LAST-NOTE-DATA
    Text<8> last_nature_;
    Text<1> blank_kind_;               // a field no step sets, passed blank
    Text<14> list_key_;
    Num<8> emission_, arrival_;        // EMISSION-DATE, ARRIVAL-DATE
    // What the line checks derive.
    Text<1> blank_kind_2_;             // a second field no step sets
    Text<2> item_group_;               // passed blank to CHK00018
    Text<1> item_kind_3_, item_kind_10_;
    Text<15> item_nbmsh_;              // ITEM-NBMSH
    // The order of a line received against one (CHK00149, CHK00115).
    struct Order {
        Num<2> order_revision;           // CHK00149 argument 4, for CHK00078
        Text<1> partner_type;
        Num<5> partner_code;
        Text<2> codes[3];
        Text<3> code_12;
        Text<1> flag_13;
        Num<5> number_14;
        Text<2> history_key;           // CHK00149 argument 15, for CHK00050
        Num<8> date_16;
        Num<2> number_17, line_18;
        Num<15> partner_cnpj;
        Num<11> partner_cpf;
        Text<1> partner_kind;
        Text<20> supplier_name;
        Text<20> delivery_text;        // CHK00149 argument 23, for CHK00078
        Text<15> person_code;          // CHK00149 argument 25 and CHK00115 argument 8
        Text<16> item;                 // ORDER-ITEM-CODE
        Num<10> number_6;
        Text<2> revision;              // CHK00115 argument 7 and CHK00003 argument 8
        Text<4> unit;                  // ORDER-UNIT
        Num<8, 7> factor;              // ORDER-CONVERSION-FACTOR
        Text<5> currency;              // ORDER-CURRENCY
        Num<10, 2> price;              // ORDER-UNIT-PRICE
        SNum<10, 2> added[2];          // ORDER-ADDED-VALUE-1, -2
        Num<2, 2> rate;
        Num<8> date;
        Text<2> code_17;
        Num<2> number_18, instalment_19;
        Text<1> person_status;         // CHK00115 argument 20 and CHK00007 argument 10
    } order_;
    Text<55> item_description_;        // CHK00115 argument 21 and CHK00002 argument 3
    Text<4> item_unit_;                // CHK00002 argument 4, for CHK00078
    Num<2, 2> receipt_tolerance_;      // RECEIPT-TOLERANCE
    Num<8> delivery_dates_[3];         // DELIVERY-DATES, day, month, year
    Num<8, 3> delivery_ordered_, delivery_received_, delivery_third_, delivery_open_;
    Num<5, 4> exchange_rate_;          // EXCHANGE-RATE
    pgms::FiscalCodeSettings cfop_;    // the line's fiscal code: FISCAL-CODE-CLASS (group), FISCAL-CODE-FLAGS
    Text<15> person_code_;             // PERSON-CODE
    Num<10> lot_number_;
    Num<8, 3> lot_check_quantity_;
};

}  // namespace erp::tls
