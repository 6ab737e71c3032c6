// The reader call of the receiving screen MTLP0010: the 87 parameters of
// MTLV0010 and the rows of its tables, shared by the screen and the reader.
// A default-built row is its cleared form: texts blank, digits zero, flags
// blank. Every field is a char array, so these records have alignment 1;
// their sizes and offsets are checked below.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/LKP/reader_frame.hpp"
#include "routines/MTL/MTLV0010.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl {

inline constexpr std::string_view kMtlv0010Path = routines::MTLV0010;

// ------------------------------------------------------------ table rows

// INVOICE-LIST row, 103 bytes: one interface invoice of the supplier.
struct InvoiceListRow {
    Num<8> key_date;      //   0 WRENF_DATA, DDMMYYYY
    Num<10> key_time;     //   8 WRENF_HORA
    Text<3> invoice_type; //  18 WRENF_TIPO_NF, or DEFAULT-INVOICE-TYPE when blank
    Text<3> series;       //  21 WRENF_SERIE_NF
    Text<10> number;      //  24 WRENF_NUMERO_NF
    Num<8> issue_date;    //  34 WRENF_DATA_EMISSAO, DDMMYYYY
    Text<8> ntop;         //  42 WRENF_NTOP
    Text<44> access_key;  //  50 WRENF_CHAVE_NFE
    Text<2> status;       //  94 WRENF_STATUS
    Text<6> in_use;       //  96 "EM USO" when another user holds the invoice
    Text<1> mark;         // 102 "X" listed, "B" held by another user
};
static_assert(sizeof(InvoiceListRow) == 103);
static_assert(offsetof(InvoiceListRow, issue_date) == 34);
static_assert(offsetof(InvoiceListRow, status) == 94);
static_assert(offsetof(InvoiceListRow, mark) == 102);

// REFERENCED-KEY-LIST row, 80 bytes: an NF-e key the invoice references,
// with the reference fields the screen completes.
struct ReferencedKeyRow {
    Text<44> access_key;  //  0 WRERF_REFNFE
    Text<1> kind;         // 44 reference type
    Num<10> number;       // 45 reference number
    Text<10> detail_1;    // 55
    Text<3> detail_2;     // 65
    Text<3> detail_3;     // 68
    Text<1> detail_4;     // 71
    Num<5> detail_5;      // 72
    Text<2> status;       // 77 WRERF_STATUS
    Text<1> mark;         // 79 "X" from the interface
};
static_assert(sizeof(ReferencedKeyRow) == 80);
static_assert(offsetof(ReferencedKeyRow, number) == 45);
static_assert(offsetof(ReferencedKeyRow, detail_5) == 72);
static_assert(offsetof(ReferencedKeyRow, status) == 77);

// The fifteen amounts of a line that a split shares: the item value, then
// the fourteen bases and tax values.
inline constexpr std::size_t kLineAmounts = 15;

// LINE-TABLE row, 1026 bytes: one interface line; after its 990 bytes the
// item's own freight, insurance and other expenses (its discount is the
// DESC value among the taxes).
struct InterfaceLine {
    Num<3> line;                  //   0 WRELN_LINHA
    Num<3> row;                   //   3 the row's number in the table
    Text<1> kind;                 //   6 WRELN_TIPO_ITEM: "I" no order yet, "C" with one
    Text<16> item;                //   7 WRELN_CODIGO_ITEM
    Text<50> quoted_item;         //  23 WRELN_ITEM_COTADO
    Text<2> spare_1;              //  73
    Num<11> zeros_1;              //  75
    Text<1> order_type;           //  86 WRELN_TIPO_OC
    Num<10> order_number;         //  87 WRELN_NUMERO_OCS
    Num<2> order_line;            //  97 WRELN_LINHA_OC
    Num<2> order_instalment;      //  99 WRELN_PARCELA_OC
    Num<8> quote_date;            // 101 WRELN_DATA_COTA, DDMMYYYY
    Num<8, 7> factor;             // 109 "000000010000000"
    Text<4> unit;                 // 124 WRELN_uCom
    Num<8, 3> quantity;           // 128 WRELN_QTD_RECEBIDA
    Num<8, 3> gross_quantity;     // 139 WRELN_QTD_BRUTA
    Num<10, 2> unit_value;        // 150 item value / quantity, rounded half up
    Num<10, 2> item_value;        // 162 WRELN_VALOR_ITEM
    Num<1> ind_tot;               // 174 WRELN_indTot
    Num<11> zeros_2;              // 175
    // 186: bases PIS, COFINS, SUBT, IPI, ISS, ICMS, DESC; then the values
    // PIS, COFINS, SUBT, ICMS, IPI, ISS, DESC.
    Num<10, 2> taxes[14];
    // 354: rates PIS, COFINS, SUBT, IPI, ISS, ICMS, DESC.
    Num<2, 2> rates[7];
    Text<4> cfop;                 // 382 WRELN_CFOP
    Text<4> spare_2;              // 386
    Text<1> flags[13];            // 390
    Num<10> zeros_3;              // 403
    Text<1> n_flag;               // 413 "N"
    Text<1> origin;               // 414 WRELN_COD_ORIGEM
    Text<2> icms_situation;       // 415 WRELN_COD_TRIB
    Num<3> csosn;                 // 417 WRELN_CSOSN
    Text<15> ncm;                 // 420 WRELN_NBMSH
    Num<7> cest;                  // 435 WRELN_CEST
    Text<3> ex_tipi;              // 442 WRELN_EXTIPI
    Text<2> cst_ipi;              // 445
    Text<2> cst_pis;              // 447
    Text<2> cst_cofins;           // 449
    Text<15> order_reference;     // 451 WRELN_XPED
    Text<6> order_item;           // 466 WRELN_NITEMPED
    Text<500> additional_info;    // 472 WRELN_INFADPROD
    Text<15> spare_3;             // 972
    Text<2> status;               // 987 WRELN_STATUS
    Text<1> mark;                 // 989 "X" from the interface
    Num<10, 2> freight;           // 990 WRELN_VALOR_FRETE
    Num<10, 2> insurance;         // 1002 WRELN_VALOR_SEGURO
    Num<10, 2> other;             // 1014 WRELN_VALOR_OUTRO

    bool from_interface() const { return mark == "X"; }
    // An item line with no order matched yet.
    bool waits_for_order() const { return kind.view() == "I"; }
};
static_assert(sizeof(InterfaceLine) == 1026);
static_assert(offsetof(InterfaceLine, order_type) == 86);
static_assert(offsetof(InterfaceLine, quote_date) == 101);
static_assert(offsetof(InterfaceLine, quantity) == 128);
static_assert(offsetof(InterfaceLine, unit_value) == 150);
static_assert(offsetof(InterfaceLine, item_value) == 162);
static_assert(offsetof(InterfaceLine, taxes) == 186);
static_assert(offsetof(InterfaceLine, rates) == 354);
static_assert(offsetof(InterfaceLine, cfop) == 382);
static_assert(offsetof(InterfaceLine, flags) == 390);
static_assert(offsetof(InterfaceLine, n_flag) == 413);
static_assert(offsetof(InterfaceLine, cest) == 435);
static_assert(offsetof(InterfaceLine, additional_info) == 472);
static_assert(offsetof(InterfaceLine, status) == 987);

// One open purchase-order instalment of an item, 62 bytes.
struct OrderInstalment {
    Text<1> order_type;           //  0 AOCCD_TIPO_OC
    Num<10> order_number;         //  1 AOCCD_OC; zero: an empty entry
    Num<2> order_line;            // 11 AOCIT_LINHA_OC
    Num<2> instalment;            // 13 AOCPC_PARCELA
    Num<8, 3> open;               // 15 open quantity, lowered by the assignment
    Num<8, 3> initial_open;       // 26 the open quantity as selected
    Num<8, 3> limit;              // 37 open quantity with the receiving tolerance
    Num<10, 2> unit_value;        // 48 in the note's currency
    Text<2> buyer;                // 60 AOCCD_COMPRADOR
};
static_assert(sizeof(OrderInstalment) == 62);
static_assert(offsetof(OrderInstalment, open) == 15);
static_assert(offsetof(OrderInstalment, initial_open) == 26);
static_assert(offsetof(OrderInstalment, unit_value) == 48);

inline constexpr std::size_t kOrderInstalments = 20;

// ORDER-TABLE row, 1256 bytes: an item of the invoice and its instalments.
struct OrderItem {
    Text<16> item;                //  0 blank: a free row
    OrderInstalment instalments[kOrderInstalments];
};
static_assert(sizeof(OrderItem) == 1256);

// One lot of a line, 60 bytes.
struct LotEntry {
    Text<15> spare;               //  0
    Text<15> lot;                 // 15 WRELT_LOTE_ITEM
    Num<8> manufactured;          // 30 WRELT_DATA_FAB, DDMMYYYY
    Num<8> expires;               // 38 WRELT_DATA_VAL, DDMMYYYY
    Num<8, 3> quantity;           // 46 WRELT_QTD_RECEBIDA, summed per lot
    Text<2> status;               // 57 WRELT_STATUS
    Text<1> in_use;               // 59 "X" in use, blank free

    bool used() const { return in_use == "X"; }
    bool free() const { return in_use.view() == " "; }
};
static_assert(sizeof(LotEntry) == 60);
static_assert(offsetof(LotEntry, quantity) == 46);

inline constexpr std::size_t kLotsPerLine = 50;

// LOT-TABLE row, 3005 bytes: the lots of line n in row n.
struct LineLots {
    Num<5> count;
    LotEntry lots[kLotsPerLine];
};
static_assert(sizeof(LineLots) == 3005);

// INSTALMENT-TABLE row, 151 bytes: the instalments of one due date.
struct InstalmentRow {
    Num<3> line;                  //  0 WREDP_LINHA of the first
    Num<8> due_date;              //  3 WREDP_DATA_DUP, DDMMYYYY
    Text<5> document;             // 11 WREDP_DOC_DUP of the first
    Num<10, 2> amount;            // 16 the sum of WREDP_VALOR_DUP
    Text<2> status;               // 28 WREDP_STATUS of the first
    Text<1> in_use;               // 30 "X" in use
    Text<60> bill_number;         // 31 WREDP_NUM_DUP of the first
    Text<60> invoice_bill;        // 91 WREDP_NUM_FAT of the first

    bool used() const { return in_use == "X"; }
    bool free() const { return in_use.view() == " "; }
};
static_assert(sizeof(InstalmentRow) == 151);

inline constexpr std::size_t kInvoiceRows = 100;
inline constexpr std::size_t kReferencedKeys = 30;
inline constexpr std::size_t kInterfaceLines = 200;
inline constexpr std::size_t kOrderItems = 200;
inline constexpr std::size_t kInstalmentRows = 20;

// ------------------------------------------------------------ the call

// The 87 parameters in their order, as the screen keeps them.
struct Mtlv0010Call {
    Text<18> operation;           //  1
    Text<1> cnpj_only;            //  2 "1": by CNPJ alone
    Text<1> search_kind;          //  3 "C" code, "G" CNPJ, else CPF
    Text<1> partner_type;         //  4
    Num<5> partner_code;          //  5
    Num<15> partner_cnpj;         //  6
    Num<11> partner_cpf;          //  7
    Text<1> partner_kind;         //  8 "F": orders by partner code
    Num<8> interface_date;        //  9 DDMMYYYY
    Num<10> interface_time;       // 10
    Num<10> note_number;          // 11
    Text<2> state;                // 12 WRENF_UF
    Text<15> state_registration;  // 13 WRENF_IE
    Text<15> st_registration;     // 14 WRENF_IEST
    Text<15> city_registration;   // 15 WRENF_IM
    Text<7> cnae;                 // 16
    Text<1> crt;                  // 17
    Text<2> model;                // 18 WRENF_MOD
    Text<3> default_invoice_type; // 19
    Num<8> arrival_date;          // 20 DDMMYYYY
    Num<10> arrival_time;         // 21
    Text<2> delivery_condition;   // 22
    Num<15> protocol;             // 23 WRENF_NPROT
    Num<10, 2> amounts[19];       // 24-42 bases, withheld values, expenses, totals
    Num<2, 2> rates[6];           // 43-48 withholding rates
    Text<1> tpnf;                 // 49
    Num<1> iddest;                // 50
    Text<1> finnfe;               // 51
    Text<1> indfinal;             // 52
    Num<1> modfrete;              // 53
    Num<15> carrier_cnpj;         // 54
    Num<11> carrier_cpf;          // 55
    Text<2> carrier_state;        // 56
    Text<2000> fiscal_info;       // 57 WRENF_INFADFISCO
    Text<5000> complementary_info;// 58 WRENF_INFCPL
    Text<100> attachment;         // 59 WRENF_ANEXO
    Text<15> imported_by;         // 60 WRENF_MATRICULA
    Text<1> order_match_mode;     // 61 "S" equal unit values, "N" first open
    Text<1> authorised_only;      // 62
    Text<5> unit_currency;        // 63
    Num<3> invoice_count;         // 64
    InvoiceListRow invoices[kInvoiceRows];           // 65
    Num<3> referenced_key_count;  // 66
    ReferencedKeyRow referenced_keys[kReferencedKeys];  // 67
    Num<4> line_count;            // 68
    InterfaceLine lines[kInterfaceLines];                  // 69
    OrderItem orders[kOrderItems];                   // 70
    LineLots lots[kInterfaceLines];                        // 71
    Num<10, 2> instalment_total;  // 72
    Num<3> instalment_count;      // 73
    InstalmentRow instalments[kInstalmentRows];      // 74
    Text<80> user_name;           // 75
    Text<50> user_email;          // 76
    Num<3> days_after;            // 77
    Num<3> days_before;           // 78
    Text<15> user_id;             // 79
    Text<8> caller_id;            // 80
    Text<1> caller_mode;          // 81
    Num<5> result;                // 82
    Text<2> company;              // 83
    Text<8> unit;                 // 84
    Text<15> database_type;       // 85
    char env_handle[4];           // 86
    char conn_handle[4];          // 87
};
static_assert(offsetof(Mtlv0010Call, amounts) == 176);
static_assert(offsetof(Mtlv0010Call, fiscal_info) - offsetof(Mtlv0010Call, amounts) == 19 * 12 + 6 * 4 + 33);
static_assert(sizeof(Mtlv0010Call::invoices) == 10300);
static_assert(sizeof(Mtlv0010Call::referenced_keys) == 2400);
static_assert(sizeof(Mtlv0010Call::lines) == 205200);
static_assert(sizeof(Mtlv0010Call::orders) == 251200);
static_assert(sizeof(Mtlv0010Call::lots) == 601000);
static_assert(sizeof(Mtlv0010Call::instalments) == 3020);

// USER-ID, CALLER-PROGRAM-ID, CALLER-MODE and RESULT-CODE.
inline constexpr lkp::NoteTail kMtlv0010Tail = {79, 80, 81, 82};

// The statement of the open instalments of one item (VERIFICA-OCS): the
// supplier, authorisation and delivery-window conditions are those the
// operation built for the call, `from` and `to` the window as YYYYMMDD.
struct OrderQuery {
    std::string_view partner_type, partner_code, partner_cnpj, partner_kind, authorised_only;
    std::string_view from, to, item;

    // "S": only orders already authorised.
    bool authorised_orders_only() const { return authorised_only == "S"; }
};
db::SqlBuilder open_orders_statement(lkp::Reading& r, const OrderQuery& q);

}  // namespace erp::mtl
