// The records the company's parameter readers hand out (function "1" of
// CHK00095, CHK00096, CHK00097, CHK00103, CHK00121, CHK00142, CHK00143,
// CHK00152, CHK00158, CHK00241), the installation's company text (CHK00108) and the
// server's date and time (STDR0033), as the programs that read them see
// them. Only the places some program reads are named; the others are kept
// as they came (`kept_<position>`). Positions in the comments count from
// 1, as the readers' own notes do.
// The rows of other routines' tables: routine_tables.hpp.
//
// Every field is text of the record's own bytes, so a record is passed to
// its reader as one block (erp::arg) and cleared to blanks before a read.
#pragma once

#include <cstddef>
#include <string_view>

#include "runtime/fields/field.hpp"
#include "runtime/fields/record_bytes.hpp"

namespace erp {

// A record read whole from a routine: its bytes, and blanks when cleared.
template <class R>
struct ParameterRecord : RecordBytes<R> {
    void clear() { fill_bytes(this->data(), ' ', sizeof(R)); }
};

// STDR0033: the database server's date and time.
struct ServerStamp : ParameterRecord<ServerStamp> {
    Text<8> date;    //  1-8   yyyymmdd
    Text<10> time;   //  9-18  hhmmss and four digits of fractions of a second
    Text<3> kept_19;

    // Date and time to the fraction: the moment as a key.
    std::string_view moment() const { return view().substr(0, sizeof date + sizeof time); }
};
static_assert(sizeof(ServerStamp) == 21 && offsetof(ServerStamp, time) == 8);

// CHK00108: the installation's company text.
struct InstallationText : ParameterRecord<InstallationText> {
    Text<1> letter;   //  1    the company code's letter
    Text<5> number;   //  2-6  the five-digit company number
    Text<2> company;  //  7-8  the two-character company code
    Text<8> unit;     //  9-16
    Text<1> kept_17;
    Text<1> flag_18;  // 18    the stock screens' company switch
    Text<2> kept_19;
};
static_assert(sizeof(InstallationText) == 20 && offsetof(InstallationText, company) == 6 &&
              offsetof(InstallationText, unit) == 8 && offsetof(InstallationText, flag_18) == 17);

// CHK00095: the company's purchasing parameters.
struct PurchasingParameters : ParameterRecord<PurchasingParameters> {
    Text<1> kept_1;
    Text<10> order_writers;  //  2-11  handed to the purchase-order writers
    Text<22> kept_12;
};
static_assert(sizeof(PurchasingParameters) == 33 && offsetof(PurchasingParameters, order_writers) == 1);

// CHK00096: the company's cost record and cost currencies.
struct CostRecord : ParameterRecord<CostRecord> {
    Text<6> kept_1;
    Text<8> closing_date;      //  7-14  the cost closing date, yyyymmdd
    Text<15> kept_15;
    Text<4> pis_rate;          // 30-33  digits with 2 decimals
    Text<4> cofins_rate;       // 34-37  digits with 2 decimals
    Text<5> kept_38;
    Text<1> closed_order_rule; // 43
    Text<3> kept_44;
    Text<5> currency;          // 47-51  the company's own currency
    Text<5> second_currency;   // 52-56
    Text<5> third_currency;    // 57-61
    Text<16> kept_62;
};
static_assert(sizeof(CostRecord) == 77 && offsetof(CostRecord, closing_date) == 6 &&
              offsetof(CostRecord, pis_rate) == 29 && offsetof(CostRecord, cofins_rate) == 33 &&
              offsetof(CostRecord, closed_order_rule) == 42 && offsetof(CostRecord, currency) == 46 &&
              offsetof(CostRecord, third_currency) == 56);

// CHK00097: the stock settings of the company and unit.
struct StockSettings : ParameterRecord<StockSettings> {
    Text<1> destination_check;       //  1
    Text<1> lot_check;               //  2  also the lot-date parameter
    Text<1> destination_user_check;  //  3
    Text<1> origin_user_check;       //  4  handed to the stock routines as their switch
    Text<2> settings[3];             //  5-10  three two-digit settings
    Text<13> kept_11;
    Text<5> document_24;             // 24-28  stock document codes the postings compare with
    Text<5> document_29;             // 29-33
    Text<5> entry_document;          // 34-38
    Text<5> exit_document;           // 39-43
    Text<32> kept_44;
    Text<1> price_check;             // 76  the receiving interface's price-check mode
    Text<1> kept_77;
    Text<1> flag_78;                 // 78
    Text<5> document_79;             // 79-83
    Text<1> flag_84;                 // 84
    Text<1> kept_85;
    Text<1> second_check;            // 86
    Text<1> order_read;              // 87  the interface manager's order-read option
    Text<1> kept_88;
    Text<1> flag_89;                 // 89
    Text<10> kept_90;

    // "S": the arrival date is checked against the line ledger (position 84).
    bool checks_line_ledger() const { return flag_84.view() == "S"; }
    // "S": a duplicate supplier document is looked for, and the freight
    // payables are asked for (position 86).
    bool checks_duplicates() const { return second_check.view() == "S"; }
};
static_assert(sizeof(StockSettings) == 99 && offsetof(StockSettings, settings) == 4 &&
              offsetof(StockSettings, document_24) == 23 && offsetof(StockSettings, document_29) == 28 &&
              offsetof(StockSettings, entry_document) == 33 && offsetof(StockSettings, exit_document) == 38 &&
              offsetof(StockSettings, price_check) == 75 && offsetof(StockSettings, flag_78) == 77 &&
              offsetof(StockSettings, document_79) == 78 &&
              offsetof(StockSettings, flag_84) == 83 && offsetof(StockSettings, second_check) == 85 &&
              offsetof(StockSettings, order_read) == 86 && offsetof(StockSettings, flag_89) == 88);

// CHK00103: the company's receiving parameters.
struct ReceivingParameters : ParameterRecord<ReceivingParameters> {
    Text<32> kept_1;
    Text<1> item_check;       // 33  "S": a stock item of the note is checked
    Text<6> kept_34;
    Text<1> third_lot_check;  // 40
    Text<2> code_41;          // 41-42  handed to the note's line writers
    Text<8> kept_43;

    bool checks_items() const { return item_check.view() == "S"; }
};
static_assert(sizeof(ReceivingParameters) == 50 && offsetof(ReceivingParameters, item_check) == 32 &&
              offsetof(ReceivingParameters, third_lot_check) == 39 && offsetof(ReceivingParameters, code_41) == 40);

// CHK00121: the receiving settings of the company and unit.
struct ReceivingSettings : ParameterRecord<ReceivingSettings> {
    Text<4> pis_rate;              //   1-4   digits with 2 decimals
    Text<4> cofins_rate;           //   5-8
    Text<3> days_early;            //   9-11
    Text<3> days_late;             //  12-14
    Text<3> country;               //  15-17
    Text<4> group_in_state;        //  18-21  fiscal-code groups allowed for entries
    Text<4> group_other_state;     //  22-25
    Text<4> group_abroad;          //  26-29
    Text<3> kept_30;
    Text<10> captions[2];          //  33-52  the purchase screens' two captions
    Text<171> kept_53;
    Text<2> supplier_item_lookup;  // 224-225 "NN": no supplier's item code looked up
    Text<2> kept_226;
    Text<5> line_currency;         // 228-232 the currency of a new order line
    Text<9> kept_233;
    Text<3> days_ahead;            // 242-244 also the note's substitution flag at 242
    Text<3> days_behind;           // 245-247

    // The purchase screens also read single positions as "S"/"N" switches
    // (1, 2, 221, 222, 225-227, 238): the character at a position (from 1).
    char flag(std::size_t position) const { return slice(view(), position - 1, 1)[0]; }
};
static_assert(sizeof(ReceivingSettings) == 247 && offsetof(ReceivingSettings, captions) == 32 &&
              offsetof(ReceivingSettings, supplier_item_lookup) == 223 &&
              offsetof(ReceivingSettings, line_currency) == 227 && offsetof(ReceivingSettings, days_ahead) == 241);

// CHK00142: the company's purchasing and stock defaults.
struct PurchasingDefaults : ParameterRecord<PurchasingDefaults> {
    Text<20> kept_1;
    Text<5> document_21;              //  21-25  the stock document of production orders' postings
    Text<5> kept_26;
    Text<5> entry_document;           //  31-35
    Text<5> exit_document;            //  36-40
    Text<15> default_application;     //  41-55
    Text<8> kept_56;
    Text<8> company_record;           //  64-71
    Text<5> transfer_entry_document;  //  72-76
    Text<5> transfer_exit_document;   //  77-81
    Text<1> flag_82;                  //  82
    Text<1> project_check;            //  83
    Text<9> kept_84;
    Text<1> flag_93;                  //  93
    Text<31> kept_94;
};
static_assert(sizeof(PurchasingDefaults) == 124 && offsetof(PurchasingDefaults, document_21) == 20 &&
              offsetof(PurchasingDefaults, entry_document) == 30 &&
              offsetof(PurchasingDefaults, default_application) == 40 &&
              offsetof(PurchasingDefaults, company_record) == 63 &&
              offsetof(PurchasingDefaults, transfer_entry_document) == 71 &&
              offsetof(PurchasingDefaults, flag_82) == 81 && offsetof(PurchasingDefaults, project_check) == 82 &&
              offsetof(PurchasingDefaults, flag_93) == 92);

// CHK00143: the company's fiscal parameters.
struct FiscalParameters : ParameterRecord<FiscalParameters> {
    Text<112> kept_1;
    Text<4> classes[6];         // 113-136 fiscal-code classes: entries in the state, from
                                //         other states and from abroad, then the three of exits
    Text<3> document_type;      // 137-139 the fiscal document type of an invoice
    Text<3> invoice_series;     // 140-142
    Text<15> kept_143;

    // Class n (from 1).
    const Text<4>& class_code(std::size_t n) const { return classes[n - 1]; }
};
static_assert(sizeof(FiscalParameters) == 157 && offsetof(FiscalParameters, classes) == 112 &&
              offsetof(FiscalParameters, document_type) == 136 && offsetof(FiscalParameters, invoice_series) == 139);

// CHK00241: the unit's fiscal parameters (868 bytes).
struct UnitFiscalParameters : ParameterRecord<UnitFiscalParameters> {
    Text<90> kept_1;
    Text<1> tax_regime;         //  91     "1" Simples Nacional, "2" over its sublimit, "3" normal
    Num<3, 2> sn_credit_rate;   //  92-96
    Text<1> sn_text_source;     //  97     the standard text a Simples Nacional invoice carries:
    Text<3> sn_text_code;       //  98-100 where it comes from and its code
    Num<2, 2> iss_rate;         // 101-104 none stored when not digits
    Text<764> kept_105;
};
static_assert(sizeof(UnitFiscalParameters) == 868 && offsetof(UnitFiscalParameters, tax_regime) == 90 &&
              offsetof(UnitFiscalParameters, sn_text_source) == 96 &&
              offsetof(UnitFiscalParameters, sn_text_code) == 97 && offsetof(UnitFiscalParameters, iss_rate) == 100);

// CHK00152: the company's invoice defaults.
struct InvoiceDefaults : ParameterRecord<InvoiceDefaults> {
    Text<2> kept_1;
    Text<2> transport_mode;    //  3-4
    Text<10> kept_5;
    Num<5> carrier;            // 15-19
    Text<2> delivery_address;  // 20-21
    Text<2> billing_address;   // 22-23
    Text<41> kept_24;
};
static_assert(sizeof(InvoiceDefaults) == 64 && offsetof(InvoiceDefaults, transport_mode) == 2 &&
              offsetof(InvoiceDefaults, carrier) == 14 && offsetof(InvoiceDefaults, billing_address) == 21);

// CHK00158: the company's sales settings.
struct SalesSettings : ParameterRecord<SalesSettings> {
    Text<56> kept_1;
    Text<15> company_data;       //  57-71
    Text<5> currency;            //  72-76
    Num<2> setting_77;           //  77-78
    Num<2> setting_79;           //  79-80
    Text<3> kept_81;
    Num<2> setting_84;           //  84-85
    Num<2> setting_86;           //  86-87
    Text<36> kept_88;
    Text<8> code_124;            // 124-131
    Text<1> flag_132;            // 132
    Text<1> auto_number_check;   // 133
    Text<1> flag_134;            // 134
    Text<8> kept_135;
    Text<1> number_optional;     // 143
    Text<6> kept_144;
    Text<1> flag_150;            // 150
    Text<1> top_settings;        // 151  "S": settings 84-87 taken as 99

    bool takes_top_settings() const { return top_settings.view()[0] == 'S'; }
    // "S": the unit's numbering is checked by the invoice type.
    bool number_check_automatic() const { return auto_number_check.view() == "S"; }
};
static_assert(sizeof(SalesSettings) == 151 && offsetof(SalesSettings, company_data) == 56 &&
              offsetof(SalesSettings, setting_77) == 76 && offsetof(SalesSettings, setting_84) == 83 &&
              offsetof(SalesSettings, code_124) == 123 && offsetof(SalesSettings, number_optional) == 142 &&
              offsetof(SalesSettings, flag_150) == 149 && offsetof(SalesSettings, top_settings) == 150);

}  // namespace erp
