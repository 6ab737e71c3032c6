// SLSP0005, the invoice header screen: its data block (4790 bytes, bound by
// position to the screenset "PGMS\SLS\SLSP0005") and its frame spec.
//
// The block holds the frame's head, the screen's control fields, the
// parameters read at start, the invoice header with its customer, operation,
// transport and address groups, the three list areas, and the totals window
// "WIN1-SLSP0005" with its seven tax-detail grids.
#pragma once

#include <array>
#include <cstddef>

#include "pgms/SLS/credit_situation.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/SLS/SLSP0005.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sls {

using Amount = Num<10, 2>;
using Rate = Num<2, 2>;

// One row of a TAX-RATE-TABLE (28 bytes): a rate, the base and the tax
// amount summed over the lines of that rate.
struct TaxRateRow {
    Rate rate;      //  0
    Amount base;    //  4
    Amount amount;  // 16
};
static_assert(sizeof(TaxRateRow) == 28);

// TAX-RATE-TABLE, the 280-byte answer of the invoice-totals routine CHK00117.
struct TaxRateTable : RecordBytes<TaxRateTable> {
    std::array<TaxRateRow, 10> rows;
};
static_assert(sizeof(TaxRateTable) == 280);

// COMPANY-LOOKUP-KEY: exchanged whole with the company lookup window.
struct CompanyLookupKey : RecordBytes<CompanyLookupKey> {
    Text<1> type;
    Num<5> code;
    Num<15> cnpj;
    Num<11> cpf;
};
static_assert(sizeof(CompanyLookupKey) == 32);

// ADDRESS-WORK-GROUP: an additional address of the customer (CHK00113).
struct AddressWorkGroup {
    Text<40> street;                //   0
    Num<5> house_number;            //  40
    Text<10> complement;            //  45
    Text<30> district;              //  55
    Num<8> postal_code;             //  85
    Text<30> city;                  //  93
    Text<2> state;                  // 123
    Text<2> country;                // 125
    Text<1> id_kind;                // 127
    Num<15> cnpj;                   // 128
    Num<11> cpf;                    // 143
    Text<15> state_registration;    // 154
};
static_assert(sizeof(AddressWorkGroup) == 169);

// The totals window's fields and its tax-detail grids.
struct TotalsWindow {
    Rate suframa_percent;         // 2118
    Rate irrf_percent;            // 2122
    Num<2> count1;                // 2126
    Num<2> count2;                // 2128
    Amount subst_base;            // 2130
    Amount ipi_base;              // 2142
    Amount icms_base;             // 2154
    Amount iss_base;              // 2166
    Amount suframa_base;          // 2178
    Amount pis_base;              // 2190
    Amount cofins_base;           // 2202
    Amount dspfin_base;           // 2214
    Amount amount2;               // 2226
    Amount ipi_value;             // 2238
    Amount icms_value;            // 2250
    Amount subst_value;           // 2262
    Amount iss_value;             // 2274
    Amount discount_total;        // 2286
    Amount suframa_value;         // 2298
    Amount lines_freight;         // 2310
    Amount freight_charge_lines;  // 2322
    Amount freight_total;         // 2334
    Amount lines_insurance;       // 2346
    Amount insurance_charge_lines;  // 2358
    Amount insurance_total;       // 2370
    Amount import_tax_total;      // 2382
    Amount pis_value;             // 2394
    Amount cofins_value;          // 2406
    Amount dspfin_value;          // 2418
    Amount other_charges_total;   // 2430
    Amount amount4;               // 2442
    Amount amount5;               // 2454
    Amount amount6;               // 2466
    Amount amount7;               // 2478
    Amount services_total;        // 2490
    Amount products_total;        // 2502
    Amount other_lines_total;     // 2514
    Amount lines_total;           // 2526
    Amount invoice_total;         // 2538
    TaxRateTable grid;            // 2550 TAX-DETAIL-GRID
    TaxRateTable ipi_detail;      // 2830
    TaxRateTable icms_detail;     // 3110
    TaxRateTable iss_detail;      // 3390
    TaxRateTable pis_detail;      // 3670
    TaxRateTable cofins_detail;   // 3950
    TaxRateTable subst_detail;    // 4230
    TaxRateTable dspfin_detail;   // 4510
};
static_assert(sizeof(TotalsWindow) == 2672);

struct Slsp0005Block : RecordBytes<Slsp0005Block> {
    frame::ScreenHead head;                 //    0
    Text<10> screen1;                       //  130 the screen's own
    Text<1> mode;                           //  140 " ", "I" new, "A" loaded, "E" delete asked, "F" end
    Text<1> letter;                         //  141 action letter
    Text<18> event;                         //  142 event name; SLSV0005's operation
    Num<5> screen2;                         //  160
    Num<5> result;                          //  165 RESULT-CODE
    Text<1> list_operation;                 //  170
    Text<1> option_code;                    //  171
    Text<1> screen3;                        //  172
    Num<8> screen4;                         //  173
    Text<19> header_field_flags;            //  181
    Text<9> totals_field_flags;             //  200
    Text<1> status_check_code;              //  209
    Text<4> option_flags;                   //  210 OPTION-FLAG-1 .. -4
    Text<1> option_flag5;                   //  214
    Text<1> option_flag6;                   //  215
    Text<1> customer_read_code;             //  216
    Text<6> screen5;                        //  217
    Text<2> issuer_state;                   //  223
    Text<2> issuer_code2;                   //  225
    Text<15> unit_parameter_a;              //  227
    Text<5> unit_parameter_b;               //  242
    Num<2> unit_parameter_c;                //  247
    Num<2> unit_parameter_d;                //  249
    Num<2> unit_parameter_e;                //  251
    Num<2> unit_parameter_f;                //  253
    Text<8> unit_parameter_g;               //  255
    Text<1> unit_parameter_h;               //  263
    Text<1> auto_number_check_flag;         //  264
    Text<1> unit_parameter_j;               //  265
    Text<1> number_optional_flag;           //  266
    Text<1> unit_parameter_k;               //  267
    Text<2> default_transport_mode;         //  268
    Num<5> default_carrier;                 //  270
    Text<2> default_delivery_address;       //  275
    Text<2> default_billing_address;        //  277
    CompanyLookupKey company_lookup_key;    //  279
    Text<1> invoice_type;                   //  311
    Num<10> invoice_number;                 //  312
    Text<1> customer_type;                  //  322
    Text<1> saved_customer_type;            //  323
    Text<14> customer_type_text;            //  324
    Num<5> customer_code;                   //  338
    Num<5> screen6;                         //  343
    Text<1> customer_id_kind;               //  348
    Num<15> customer_cnpj;                  //  349
    Num<11> customer_cpf;                   //  364
    Text<20> customer_short_name;           //  375
    Text<15> customer_state_registration;   //  395
    Text<2> customer_status;                //  410
    Text<40> customer_street;               //  412
    Num<5> customer_house_number;           //  452
    Text<10> customer_address_complement;   //  457
    Text<30> customer_district;             //  467
    Num<8> customer_postal_code;            //  497
    Text<30> customer_city;                 //  505
    Text<2> invoice_state;                  //  535
    Text<2> customer_country;               //  537
    Text<2> screen7;                        //  539
    AddressWorkGroup address_work;          //  541
    Amount minimum_invoice_amount;          //  710
    Amount credit_check_amount;             //  722
    Text<5> customer_flags;                 //  734
    Text<20> customer_delivery_hours;       //  739
    Text<15> suframa_registration;          //  759
    Text<1> customer_credit_situation;      //  774
    Text<1> customer_text_flag;             //  775
    Text<3> customer_text_code;             //  776
    Rate customer_percent;                  //  779
    Text<2> customer_payment_terms;         //  783
    Text<2> customer_freight_terms;         //  785
    Text<5> customer_code5;                 //  787
    Text<2> customer_category;              //  792
    Text<2> customer_code2;                 //  794
    Text<15> tax_office_registration;       //  796
    Num<8> header_date1;                    //  811
    Text<8> operation_nature;               //  819
    Text<8> screen8;                        //  827
    Text<55> operation_nature_text;         //  835
    Text<3> operation_type;                 //  890
    Text<55> operation_type_text;           //  893
    Text<5> operation_flags;                //  948 OPERATION-FLAG-1 .. -5
    Text<1> operation_deducts_quantity;     //  953
    Text<1> operation_deducts_value;        //  954
    Text<1> operation_flag8;                //  955
    Text<1> operation_text_flag;            //  956
    Text<3> operation_text_code;            //  957
    Text<2> operation_code2;                //  960
    Text<1> operation_direction;            //  962
    Text<3> fiscal_document_type;           //  963
    Text<3> invoice_series;                 //  966
    Text<3> invoice_subseries;              //  969
    Num<8> header_date2;                    //  972
    Num<8> header_date3;                    //  980
    Text<2> freight_terms;                  //  988
    Text<20> freight_terms_text;            //  990
    Text<2> payment_terms;                  // 1010
    Text<20> payment_terms_text;            // 1012
    Text<2> transport_mode;                 // 1032
    Text<20> transport_mode_text;           // 1034
    Num<5> carrier_code;                    // 1054
    Text<20> carrier_short_name;            // 1059
    Num<5> redispatch_carrier_code;         // 1079
    Text<20> redispatch_carrier_short_name; // 1084
    Text<10> invoice_location;              // 1104
    Text<8> vehicle_plate;                  // 1114
    Text<2> vehicle_state;                  // 1122
    Text<45> transport_remark;              // 1124
    Text<2> delivery_address_code;          // 1169
    Text<80> delivery_address_text;         // 1171
    Text<2> billing_address_code;           // 1251
    Text<80> billing_address_text;          // 1253
    Text<2> pickup_address_code;            // 1333
    Rate suframa_percent;                   // 1335
    Rate irrf_percent;                      // 1339
    Text<1> invoice_flag;                   // 1343
    Text<10> invoice_flag_text;             // 1344
    Text<3> header_flags_1_3;               // 1354
    Num<10> header_number1;                 // 1357
    Num<2> header_count1;                   // 1367
    Num<2> header_count2;                   // 1369
    Num<2> header_count3;                   // 1371
    Text<1> deduct_order_quantity;          // 1373
    Text<1> deduct_order_value;             // 1374
    Num<10> header_number2;                 // 1375
    Text<2> header_flags_4_5;               // 1385
    std::array<Amount, 7> header_amounts;   // 1387 HEADER-AMOUNT-1 .. -7
    Num<5> representative_code;             // 1471
    Text<20> representative_short_name;     // 1476
    Num<2> customer_type_list_count;        // 1496
    Text<20> customer_type_list;            // 1498
    Num<3> freight_terms_list_count;        // 1518
    Text<297> freight_terms_list;           // 1521
    Num<3> transport_mode_list_count;       // 1818
    Text<297> transport_mode_list;          // 1821
    TotalsWindow totals;                    // 2118

    // The screen's mode.
    bool is_new() const { return mode.view() == "I"; }
    bool is_loaded() const { return mode.view() == "A"; }
    bool delete_asked() const { return mode.view() == "E"; }
    // An exit (sale) invoice, not an entry.
    bool is_exit() const { return invoice_type.view() == "S"; }
    // The unit's numbering: a number may be left to the numbering ("S"),
    // and the numbering is checked by the invoice type ("S").
    bool number_optional() const { return number_optional_flag.view() == "S"; }
    bool number_required() const { return number_optional_flag.view() == "N"; }
    bool number_check_automatic() const { return auto_number_check_flag.view() == "S"; }

    // The credit check function the company's sales settings choose.
    std::string_view credit_check_function() const { return sls::credit_check_function(unit_parameter_j); }
};
static_assert(sizeof(Slsp0005Block) == 4790);
static_assert(offsetof(Slsp0005Block, mode) == 140);
static_assert(offsetof(Slsp0005Block, letter) == 141);
static_assert(offsetof(Slsp0005Block, event) == 142);
static_assert(offsetof(Slsp0005Block, result) == 165);
static_assert(offsetof(Slsp0005Block, header_field_flags) == 181);
static_assert(offsetof(Slsp0005Block, totals_field_flags) == 200);
static_assert(offsetof(Slsp0005Block, customer_read_code) == 216);
static_assert(offsetof(Slsp0005Block, unit_parameter_a) == 227);
static_assert(offsetof(Slsp0005Block, auto_number_check_flag) == 264);
static_assert(offsetof(Slsp0005Block, number_optional_flag) == 266);
static_assert(offsetof(Slsp0005Block, default_transport_mode) == 268);
static_assert(offsetof(Slsp0005Block, company_lookup_key) == 279);
static_assert(offsetof(Slsp0005Block, invoice_type) == 311);
static_assert(offsetof(Slsp0005Block, invoice_number) == 312);
static_assert(offsetof(Slsp0005Block, customer_code) == 338);
static_assert(offsetof(Slsp0005Block, customer_cnpj) == 349);
static_assert(offsetof(Slsp0005Block, customer_street) == 412);
static_assert(offsetof(Slsp0005Block, invoice_state) == 535);
static_assert(offsetof(Slsp0005Block, address_work) == 541);
static_assert(offsetof(Slsp0005Block, minimum_invoice_amount) == 710);
static_assert(offsetof(Slsp0005Block, customer_flags) == 734);
static_assert(offsetof(Slsp0005Block, customer_percent) == 779);
static_assert(offsetof(Slsp0005Block, tax_office_registration) == 796);
static_assert(offsetof(Slsp0005Block, operation_nature) == 819);
static_assert(offsetof(Slsp0005Block, operation_nature_text) == 835);
static_assert(offsetof(Slsp0005Block, operation_type) == 890);
static_assert(offsetof(Slsp0005Block, operation_flags) == 948);
static_assert(offsetof(Slsp0005Block, operation_direction) == 962);
static_assert(offsetof(Slsp0005Block, fiscal_document_type) == 963);
static_assert(offsetof(Slsp0005Block, freight_terms) == 988);
static_assert(offsetof(Slsp0005Block, payment_terms) == 1010);
static_assert(offsetof(Slsp0005Block, transport_mode) == 1032);
static_assert(offsetof(Slsp0005Block, carrier_code) == 1054);
static_assert(offsetof(Slsp0005Block, redispatch_carrier_code) == 1079);
static_assert(offsetof(Slsp0005Block, invoice_location) == 1104);
static_assert(offsetof(Slsp0005Block, transport_remark) == 1124);
static_assert(offsetof(Slsp0005Block, delivery_address_code) == 1169);
static_assert(offsetof(Slsp0005Block, billing_address_code) == 1251);
static_assert(offsetof(Slsp0005Block, pickup_address_code) == 1333);
static_assert(offsetof(Slsp0005Block, suframa_percent) == 1335);
static_assert(offsetof(Slsp0005Block, invoice_flag) == 1343);
static_assert(offsetof(Slsp0005Block, header_number1) == 1357);
static_assert(offsetof(Slsp0005Block, deduct_order_quantity) == 1373);
static_assert(offsetof(Slsp0005Block, header_amounts) == 1387);
static_assert(offsetof(Slsp0005Block, representative_code) == 1471);
static_assert(offsetof(Slsp0005Block, customer_type_list_count) == 1496);
static_assert(offsetof(Slsp0005Block, freight_terms_list_count) == 1518);
static_assert(offsetof(Slsp0005Block, transport_mode_list_count) == 1818);
static_assert(offsetof(Slsp0005Block, totals) == 2118);
static_assert(offsetof(Slsp0005Block, totals) + offsetof(TotalsWindow, suframa_base) == 2178);
static_assert(offsetof(Slsp0005Block, totals) + offsetof(TotalsWindow, suframa_value) == 2298);
static_assert(offsetof(Slsp0005Block, totals) + offsetof(TotalsWindow, other_charges_total) == 2430);
static_assert(offsetof(Slsp0005Block, totals) + offsetof(TotalsWindow, lines_total) == 2526);
static_assert(offsetof(Slsp0005Block, totals) + offsetof(TotalsWindow, invoice_total) == 2538);
static_assert(offsetof(Slsp0005Block, totals) + offsetof(TotalsWindow, grid) == 2550);
static_assert(offsetof(Slsp0005Block, totals) + offsetof(TotalsWindow, ipi_detail) == 2830);
static_assert(offsetof(Slsp0005Block, totals) + offsetof(TotalsWindow, dspfin_detail) == 4510);

inline constexpr frame::FrameSpec kSlsp0005Spec{
    .program_id = "SLSP0005",
    .version = "01.02",
    .version_date = "01/12/21",
    .screenset = "PGMS\\SLS\\SLSP0005",
    .data_version = 1,
    .block_size = sizeof(Slsp0005Block),
    .head_offset = 0,
    .mode_offset = offsetof(Slsp0005Block, mode),
    .letter_offset = offsetof(Slsp0005Block, letter),
    .result_offset = offsetof(Slsp0005Block, result),
    .start_mode_offset = 0,
    .letters = "RHACPBTDOE",
    // The wait indicator with the operation alone, around the load step and
    // for T and D.
    .wait_form = frame::WaitForm::operation_alone,
    .wait_at_start = true,
    .launcher_started = true,
    .releases_locks = true,
    .ends_on_file_error = true,
};
inline constexpr std::string_view kSlsp0005Path = routines::SLSP0005;

}  // namespace erp::sls
