// MTLP0010, the receiving screen of imported invoices: its data block.
//
// The block (223,289 bytes) is the screen's whole state as the screenset
// sees it: the frame's head, the supplier, the supplier's imported invoices
// (INVOICE-LIST), the header of the chosen one, its referenced keys, its
// lines with the line being edited, and its instalments with the one being
// edited. The tables are the reader's rows (MTLV0010.hpp), so the reader
// call hands them over in place.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "pgms/MTL/MTLV0010.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/MTL/MTLP0010.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl {

inline constexpr std::size_t kMtlp0010BlockSize = 223289;

// One withheld tax of the header: base, rate, value.
struct WithheldTax {
    Num<10, 2> base;
    Num<2, 2> rate;
    Num<10, 2> value;
};
static_assert(sizeof(WithheldTax) == 28);

// The line being edited (LINE-EDIT-AREA, 1,099 bytes): the fields of one
// LINE-TABLE row in an order of its own, with the item's description and
// the number the line writer returns.
struct LineEdit {
    // The flag CHK00098 gives the item's destination ("N": no item check).
    Text<1>& destination_flag() { return flags[12]; }
    bool item_unchecked_by_destination() const { return flags[12].view() == "N"; }
    // An import order: its price converts at the line's quote date, not at
    // the instalment's.
    bool import_order() const { return order_type.view() == "I"; }

    Num<3> line;                 //    0 row 1-3
    Num<3> sequence;             //    3 row 4-6
    Text<1> kind;                //    6 row 7
    Text<1> order_type;          //    7 row 87
    Num<10> order_number;        //    8
    Num<2> order_line;           //   18
    Num<2> order_instalment;     //   20
    Text<16> item;               //   22 row 8-23
    Text<50> supplier_item;      //   38 row 24-73
    Text<2> code2;               //   88 row 74-75
    Text<55> work55;             //   90
    Text<4> supplier_unit;       //  145 row 125-128
    Text<7> work7;               //  149
    Num<8, 3> item_quantity;     //  156 row 76-86
    Num<8> quote_date;           //  167 row 102-109
    Num<8, 7> factor;            //  175 row 110-124
    Num<8, 3> quantity;          //  190 row 129-139
    Num<8, 3> gross_quantity;    //  201
    Num<10, 2> unit_value;       //  212
    Num<10, 2> item_value;       //  224
    Num<1> ind_tot;              //  236
    Num<8, 3> quantity2;         //  237
    Num<10, 2> taxes[14];        //  248 bases PIS, COFINS, SUBT, IPI, ISS, ICMS, DESC; values PIS, COFINS, SUBT, ICMS, IPI, ISS, DESC
    Num<2, 2> rates[7];          //  416 PIS, COFINS, SUBT, IPI, ISS, ICMS, DESC
    Text<4> supplier_cfop;       //  444 row 383-386
    Text<4> cfop;                //  448 row 387-390
    Text<1> flags[13];           //  452 row 391-403: twelve of the fiscal code's (see row_flag), the item's destination flag
    Num<10> returned_number;     //  465
    Text<1> check_flag;          //  475 row 414
    Text<1> origin;              //  476
    Text<2> icms_situation;      //  477
    Num<3> csosn;                //  479
    Text<15> ncm;                //  482
    Num<7> cest;                 //  497
    Text<3> ex_tipi;             //  504
    Text<2> cst_ipi;             //  507
    Text<2> cst_pis;             //  509
    Text<2> cst_cofins;          //  511
    Text<15> order_reference;    //  513
    Text<6> order_item;          //  528
    Text<500> additional_info;   //  534 row 473-972
    Text<15> application;        // 1034 row 973-987
    Text<50> description;        // 1049
};
static_assert(sizeof(LineEdit) == 1099);

// The reference being edited: row positions 1-77 of a REFERENCE-TABLE row,
// then CURRENT-REFERENCE.
struct ReferenceEdit {
    Text<44> access_key;
    Text<1> kind;                // data block 11362
    Num<10> note_number;         // data block 11363
    Text<10> number;
    Text<3> invoice_type;
    Text<3> series;
    Text<1> supplier_type;
    Num<5> supplier_code;
    Num<3> current;              // CURRENT-REFERENCE, ends at 11397
};
static_assert(sizeof(ReferenceEdit) == 80);

// The billing fields with the instalment being edited.
struct Billing {
    Text<64> other;              // 220107
    Num<3> shown;                // 220171 the instalment the edit area holds (its row), 000 none
    Num<8> due_date;             // 220174
    Text<5> document;            // 220182
    Text<5> currency;            // 220187
    Num<10, 2> value;            // 220192
    Num<10, 2> total;            // 220204 INSTALMENT-TOTAL
    Text<48> text48;             // 220216
};
static_assert(sizeof(Billing) == 157);

struct Mtlp0010Block : RecordBytes<Mtlp0010Block> {
    frame::ScreenHead head;      //      0
    Text<10> screen_fields;      //    130
    Text<1> mode;                //    140
    Text<1> letter;              //    141
    Text<18> event;              //    142
    Num<5> unused;               //    160
    Num<5> result;               //    165
    Text<1> list_code;           //    170
    Text<1> second_code;         //    171
    // Screen-only: the save loop's end flags (lines, instalments) and the
    // chain's state ("S" while a note's save is open).
    Text<1> line_end;            //    172
    Text<1> instalment_end;      //    173
    Text<3> screen_fields2;      //    174
    Text<19> markers;            //    177
    Num<8> work_date;            //    196 DDMMYYYY
    Text<1> code205;             //    204
    Text<1> code206;             //    205
    Text<1> code207;             //    206
    Text<1> search_kind;         //    207 "C" code, "G" CNPJ, else CPF
    Text<1> settings_pos3;       //    208
    Text<1> cnpj_listing;        //    209
    Text<1> number_trimming;     //    210
    Text<1> reference_warning;   //    211
    Text<1> item_lookup;         //    212
    Text<1> order_matching;      //    213
    Text<1> spare_switch;        //    214
    Num<8> cost_date;            //    215 DDMMYYYY
    Text<1> second_check;        //    223
    Text<1> references_loaded;   //    224
    Text<1> item_lookup_pending; //    225
    Text<1> order_matching_pending;  // 226
    Text<1> supplier_type;       //    227
    Num<5> supplier_code;        //    228
    Num<15> supplier_cnpj;       //    233
    Num<11> supplier_cpf;        //    248
    Text<1> tax_id_kind;         //    259
    Text<7> screen_fields3;      //    260
    Text<20> short_name;         //    267
    Text<15> state_registration; //    287
    Text<2> partner_code1;       //    302
    Text<2> supplier_state;      //    304
    Text<2> supplier_country;    //    306
    Text<2> supplier_terms;      //    308 from CHK00252
    Text<3> latest_invoice_type; //    310
    Num<2> chosen_row;           //    313
    Text<20> chosen_text;        //    315
    Num<8> interface_date;       //    335 DDMMYYYY
    Num<10> interface_time;      //    343
    Num<3> interface_sequence;   //    353
    Text<2> screen_fields4;      //    356
    Text<2> interface_status;    //    358
    Text<15> imported_by;        //    360
    Num<10> note_number;         //    375
    Text<2> issuer_state;        //    385
    Text<15> issuer_ie;          //    387
    Text<15> issuer_iest;        //    402
    Text<15> issuer_im;          //    417
    Text<7> issuer_cnae;         //    432
    Text<1> issuer_crt;          //    439
    Text<2> model;               //    440
    Text<3> invoice_type;        //    442
    Text<5> type_group;          //    445
    Text<1> instalments_required;//    450
    Text<1> issuer_flag;         //    451
    Text<3> series;              //    452
    Text<10> invoice_number;     //    455
    Num<8> note_date;            //    465
    Num<8> issue_date;           //    473
    Num<8> entry_date;           //    481
    Num<10> entry_time;          //    489
    Text<8> nature;              //    499
    Text<2> delivery_condition;  //    507
    Text<44> access_key;         //    509
    Num<15> protocol;            //    553
    WithheldTax withheld[6];     //    568 IRRF, INSS, CSLL, ISS, PIS, COFINS
    Num<10, 2> expenses[3];      //    736
    Num<10, 2> freight;          //    772
    Num<10, 2> insurance;        //    784
    Num<10, 2> invoice_total;    //    796
    Num<10, 2> goods_total;      //    808
    Text<1> tpnf;                //    820 "S" or "E"
    Num<1> iddest;               //    821
    Text<1> finnfe;              //    822 purpose "1" to "4"
    Text<1> indfinal;            //    823
    Num<1> modfrete;             //    824
    Num<15> carrier_cnpj;        //    825
    Num<11> carrier_cpf;         //    840
    Text<2> carrier_state;       //    851
    Num<3> line_counter;         //    853
    Text<100> attachment;        //    856 the imported file
    Num<3> current_invoice;      //    956 CURRENT-INVOICE-ROW
    Num<3> invoice_count;        //    959
    InvoiceListRow invoices[kInvoiceRows];   //  962
    Num<5> warning0;             //  11262
    Num<5> warnings[10];         //  11267 WARNING-LIST
    ReferenceEdit reference;     //  11317
    Num<3> reference_count;      //  11397
    ReferencedKeyRow references[kReferencedKeys];  // 11400
    LineEdit line;               //  13800
    Num<3> current_line;         //  14899
    Num<4> line_count;           //  14902
    InterfaceLine lines[kInterfaceLines];  // 14906
    Billing billing;             // 220106
    Num<3> current_instalment;   // 220263
    Num<3> instalment_count;     // 220266
    InstalmentRow instalments[kInstalmentRows];  // 220269

    bool is_new() const { return mode.view() == "I"; }
    // The note must have instalments; the second check applies.
    bool needs_instalments() const { return instalments_required.view() == "S"; }
    bool own_issue() const { return issuer_flag.view() == "0"; }
    bool second_check_on() const { return second_check.view() == "S"; }
    // A supplier's item code or an order match still to look up.
    bool item_lookup_waiting() const { return item_lookup_pending.view() == "S"; }
    bool order_matching_waiting() const { return order_matching_pending.view() == "S"; }
    // The supplier is searched by its code, its CNPJ, or else its CPF.
    bool searches_by_code() const { return search_kind.view() == "C"; }
    bool searches_by_cnpj() const { return search_kind.view() == "G"; }
};
static_assert(sizeof(Mtlp0010Block) == kMtlp0010BlockSize);
// Positions counted from 1 in the layout; offsets here from 0.
#define ERP_MTLP0010_AT(m, pos) static_assert(offsetof(Mtlp0010Block, m) == (pos) - 1)
ERP_MTLP0010_AT(mode, 141);
ERP_MTLP0010_AT(letter, 142);
ERP_MTLP0010_AT(event, 143);
ERP_MTLP0010_AT(result, 166);
ERP_MTLP0010_AT(list_code, 171);
ERP_MTLP0010_AT(markers, 178);
ERP_MTLP0010_AT(work_date, 197);
ERP_MTLP0010_AT(search_kind, 208);
ERP_MTLP0010_AT(cnpj_listing, 210);
ERP_MTLP0010_AT(spare_switch, 215);
ERP_MTLP0010_AT(cost_date, 216);
ERP_MTLP0010_AT(second_check, 224);
ERP_MTLP0010_AT(order_matching_pending, 227);
ERP_MTLP0010_AT(supplier_type, 228);
ERP_MTLP0010_AT(supplier_cnpj, 234);
ERP_MTLP0010_AT(supplier_cpf, 249);
ERP_MTLP0010_AT(tax_id_kind, 260);
ERP_MTLP0010_AT(short_name, 268);
ERP_MTLP0010_AT(partner_code1, 303);
ERP_MTLP0010_AT(supplier_terms, 309);
ERP_MTLP0010_AT(latest_invoice_type, 311);
ERP_MTLP0010_AT(chosen_row, 314);
ERP_MTLP0010_AT(interface_date, 336);
ERP_MTLP0010_AT(interface_time, 344);
ERP_MTLP0010_AT(interface_sequence, 354);
ERP_MTLP0010_AT(interface_status, 359);
ERP_MTLP0010_AT(imported_by, 361);
ERP_MTLP0010_AT(note_number, 376);
ERP_MTLP0010_AT(issuer_state, 386);
ERP_MTLP0010_AT(model, 441);
ERP_MTLP0010_AT(invoice_type, 443);
ERP_MTLP0010_AT(type_group, 446);
ERP_MTLP0010_AT(series, 453);
ERP_MTLP0010_AT(invoice_number, 456);
ERP_MTLP0010_AT(note_date, 466);
ERP_MTLP0010_AT(issue_date, 474);
ERP_MTLP0010_AT(entry_date, 482);
ERP_MTLP0010_AT(entry_time, 490);
ERP_MTLP0010_AT(nature, 500);
ERP_MTLP0010_AT(delivery_condition, 508);
ERP_MTLP0010_AT(access_key, 510);
ERP_MTLP0010_AT(protocol, 554);
ERP_MTLP0010_AT(withheld, 569);
ERP_MTLP0010_AT(withheld[0].rate, 581);
ERP_MTLP0010_AT(withheld[0].value, 585);
ERP_MTLP0010_AT(withheld[5].value, 725);
ERP_MTLP0010_AT(expenses, 737);
ERP_MTLP0010_AT(freight, 773);
ERP_MTLP0010_AT(invoice_total, 797);
ERP_MTLP0010_AT(goods_total, 809);
ERP_MTLP0010_AT(tpnf, 821);
ERP_MTLP0010_AT(finnfe, 823);
ERP_MTLP0010_AT(modfrete, 825);
ERP_MTLP0010_AT(carrier_state, 852);
ERP_MTLP0010_AT(line_counter, 854);
ERP_MTLP0010_AT(attachment, 857);
ERP_MTLP0010_AT(current_invoice, 957);
ERP_MTLP0010_AT(invoice_count, 960);
ERP_MTLP0010_AT(invoices, 963);
ERP_MTLP0010_AT(warning0, 11263);
ERP_MTLP0010_AT(warnings, 11268);
ERP_MTLP0010_AT(reference, 11318);
ERP_MTLP0010_AT(reference.kind, 11362);
ERP_MTLP0010_AT(reference.note_number, 11363);
ERP_MTLP0010_AT(reference.current, 11395);
ERP_MTLP0010_AT(reference_count, 11398);
ERP_MTLP0010_AT(references, 11401);
ERP_MTLP0010_AT(line, 13801);
ERP_MTLP0010_AT(line.sequence, 13804);
ERP_MTLP0010_AT(line.order_type, 13808);
ERP_MTLP0010_AT(line.order_number, 13809);
ERP_MTLP0010_AT(line.order_line, 13819);
ERP_MTLP0010_AT(line.order_instalment, 13821);
ERP_MTLP0010_AT(line.item, 13823);
ERP_MTLP0010_AT(line.code2, 13889);
ERP_MTLP0010_AT(line.item_quantity, 13957);
ERP_MTLP0010_AT(line.quote_date, 13968);
ERP_MTLP0010_AT(line.factor, 13976);
ERP_MTLP0010_AT(line.quantity, 13991);
ERP_MTLP0010_AT(line.gross_quantity, 14002);
ERP_MTLP0010_AT(line.item_value, 14025);
ERP_MTLP0010_AT(line.quantity2, 14038);
ERP_MTLP0010_AT(line.taxes, 14049);
ERP_MTLP0010_AT(line.taxes[7], 14133);
ERP_MTLP0010_AT(line.rates, 14217);
ERP_MTLP0010_AT(line.cfop, 14249);
ERP_MTLP0010_AT(line.flags, 14253);
ERP_MTLP0010_AT(line.returned_number, 14266);
ERP_MTLP0010_AT(line.check_flag, 14276);
ERP_MTLP0010_AT(line.origin, 14277);
ERP_MTLP0010_AT(line.csosn, 14280);
ERP_MTLP0010_AT(line.ncm, 14283);
ERP_MTLP0010_AT(line.cest, 14298);
ERP_MTLP0010_AT(line.ex_tipi, 14305);
ERP_MTLP0010_AT(line.cst_ipi, 14308);
ERP_MTLP0010_AT(line.cst_cofins, 14312);
ERP_MTLP0010_AT(line.additional_info, 14335);
ERP_MTLP0010_AT(line.application, 14835);
ERP_MTLP0010_AT(line.description, 14850);
ERP_MTLP0010_AT(current_line, 14900);
ERP_MTLP0010_AT(line_count, 14903);
ERP_MTLP0010_AT(lines, 14907);
ERP_MTLP0010_AT(billing, 220107);
ERP_MTLP0010_AT(billing.due_date, 220174);
ERP_MTLP0010_AT(billing.document, 220182);
ERP_MTLP0010_AT(billing.currency, 220187);
ERP_MTLP0010_AT(billing.value, 220192);
ERP_MTLP0010_AT(billing.total, 220204);
ERP_MTLP0010_AT(billing.text48, 220216);
ERP_MTLP0010_AT(current_instalment, 220264);
ERP_MTLP0010_AT(instalment_count, 220267);
ERP_MTLP0010_AT(instalments, 220270);
#undef ERP_MTLP0010_AT

inline constexpr frame::FrameSpec kMtlp0010Spec{
    .program_id = "MTLP0010",
    .version = "01.25",
    .version_date = "07/09/21",
    .screenset = "PGMS\\MTL\\MTLP0010",
    .data_version = 1,
    .block_size = sizeof(Mtlp0010Block),
    .head_offset = 0,
    .mode_offset = offsetof(Mtlp0010Block, mode),
    .letter_offset = offsetof(Mtlp0010Block, letter),
    .result_offset = offsetof(Mtlp0010Block, result),
    .letters = "RHACPBTDOE",
    .wait_at_start = true,
    .launcher_started = true,
    .releases_locks = true,
    .ends_on_file_error = true,
};
inline constexpr std::string_view kMtlp0010Path = routines::MTLP0010;

// The month folder an imported file moves to: the file must lie in a folder
// named "ESPERA"; the target is the folder "YYYYMM" of the note date beside
// it. `stored` is the path as the interface holds it (either separator);
// `note_date` DDMMYYYY. Empty `target` when the path does not qualify (no
// "ESPERA" as its last folder, a ".." part, a blank name). The texts keep
// the stored form (its separators); `at_*` are the same paths from `base`
// (the folder a relative stored path is read from, "" for none), as the
// file-path routine takes them; `native_*` are those as paths of this
// system.
struct MonthFolderMove {
    std::string folder, target;                 // stored form
    std::string at_source, at_folder, at_target;
    std::string native_source, native_folder, native_target;
};
MonthFolderMove month_folder_move(std::string_view stored, std::string_view note_date,
                                  std::string_view base = {});

// The folder a relative path of the interface rows is read from: "" (the
// working folder) when the path is absolute or names a file from the working
// folder, as an import run started there stored it; else the folder of the
// connection file (ERP_CONNECTION_FILE), where the installation keeps the
// files its setup placed (the demo's imported invoices), ending in "/".
std::string stored_path_base(std::string_view stored);

}  // namespace erp::mtl
