// The reader call of the invoice lines screen: the 68 parameters its reader
// SLSV0008 takes on every call (INVOICE-LINES-CALL, each by reference), and
// LINE-ROW, one of the 99 rows of LINES-TABLE (row n holds invoice line n).
// The lines screen keeps these fields and calls the reader with them; a
// caller that keeps the record whole uses call_slsv0008().
//
// Every field is a char array, so these structs have alignment 1; their
// sizes and the row's offsets are checked below.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "pgms/LKP/reader_frame.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/SLS/SLSV0008.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sls {

inline constexpr std::string_view kSlsv0008Path = routines::SLSV0008;

// LINE-ROW, 704 bytes. Offsets counted from 0 (the screen's positions
// minus one). A row without a database line holds the defaults the reader
// writes before it reads the lines; a fetched line overwrites every field
// but the row's own number.
struct LineRow {
    Num<2> row_line_number;          //   0 the row's number, 01 to 99
    Num<10> anfln_pedido;            //   2 sales order; zeros when none
    Text<2> anfln_linha_ped;         //  12
    Text<3> anfln_entre_ped;         //  14
    Text<16> anfln_produto;          //  17 item code
    Text<2> anfln_revisao;           //  33
    Text<55> aitcd_descricao;        //  35
    Text<4> aitcd_unid_medida;       //  90
    Text<2> aitcd_sts_docum;         //  94
    Text<1> aitdt_procedencia;       //  96
    Text<15> adcit_class_fiscal;     //  97
    Text<2> aclfi_cod_redu;          // 112
    Num<10> order_link_number;       // 114 left by CHK00215 (output invoices)
    Num<2> order_link_sequence;      // 124 left by CHK00215
    Num<10> source_key_number;       // 126 left by CHK00005 (output invoices)
    Num<3> source_key_code;          // 136 left by CHK00005
    Num<8, 3> source_quantity;       // 139 left by CHK00005
    Text<4> anfln_unid_medida;       // 150
    Text<4> anfln_cod_fiscal;        // 154
    Text<1> anfln_cod_orig;          // 158
    Text<2> anfln_cod_trib;          // 159
    Text<2> anfln_cst_ipi;           // 161
    Text<2> anfln_cst_pis;           // 163
    Text<2> anfln_cst_cofins;        // 165
    Text<1> anfln_cst_iss;           // 167
    Num<3> anfln_csosn;              // 168
    Text<15> anfln_nbmsh;            // 171
    Text<1> anfln_det_esp;           // 186
    Text<1> anfln_ind_apur;          // 187
    Num<1> anfln_ind_tot;            // 188
    Num<1> anfln_mod_bcicms;         // 189
    Num<1> anfln_mod_bcst;           // 190
    Text<2> anfln_destino;           // 191
    Text<20> atpve_abreviada;        // 193 short text of the destination
    Num<2, 2> anfln_comissao;        // 213
    Text<15> anfln_aplicacao;        // 217
    Text<15> anfln_afm;              // 232
    Num<8> anfln_data_cota;          // 247 DDMMYYYY
    Num<2, 2> anfln_perc_ipi;        // 255
    Num<2, 2> anfln_perc_icms;       // 259
    Num<2, 2> line_discount_percent; // 263 ANFLN_VALOR_DSC x 100 / ANFLN_VALOR_ENTR, cut
    Num<2, 2> anfln_perc_iss;        // 267
    Num<2, 2> anfln_perc_dspfin;     // 271
    Num<2, 2> anfln_perc_mvast;      // 275
    Num<2, 2> anfln_perc_subst;      // 279
    Num<2, 2> anfln_perc_pis;        // 283
    Num<2, 2> anfln_perc_pisst;      // 287
    Num<2, 2> anfln_perc_cofins;     // 291
    Num<2, 2> anfln_perc_cofst;      // 295
    Num<3, 2> anfln_perc_credsn;     // 299
    Num<3, 2> anfln_red_bcicms;      // 304
    Num<3, 2> anfln_red_bcst;        // 309
    Text<1> packing_list_flag;       // 314 "1" when ANFLN_USA_ROMANEI is "R", else "0"
    Num<8, 3> anfln_qtd_imp;         // 315
    Num<8, 3> anfln_qtd_entr;        // 326
    Num<8, 9> anfln_valor_unit;      // 337
    Num<10, 2> anfln_valor_entr;     // 354
    Text<1> anfln_tipo_linha;        // 366 "S" service, "O" other, "P" product
    Num<10, 2> anfln_base_ipi;       // 367
    Num<10, 2> anfln_base_icms;      // 379
    Num<10, 2> anfln_base_iss;       // 391
    Num<10, 2> anfln_base_dspfin;    // 403
    Num<10, 2> anfln_base_subst;     // 415
    Num<10, 2> anfln_base_pis;       // 427
    Num<10, 2> anfln_base_pisst;     // 439
    Num<10, 2> anfln_base_cofins;    // 451
    Num<10, 2> anfln_base_cofst;     // 463
    Num<10, 2> anfln_base_ii;        // 475
    Num<10, 2> anfln_valor_ipi;      // 487
    Num<10, 2> anfln_valor_icms;     // 499
    Num<10, 2> anfln_valor_iss;      // 511
    Num<10, 2> anfln_valor_dsc;      // 523
    Num<10, 2> anfln_valor_frete;    // 535
    Num<10, 2> anfln_valor_seguro;   // 547
    Num<10, 2> anfln_valor_dspfin;   // 559
    Num<10, 2> anfln_valor_dspipi;   // 571
    Num<10, 2> anfln_valor_subst;    // 583
    Num<10, 2> anfln_valor_pis;      // 595
    Num<10, 2> anfln_valor_pisst;    // 607
    Num<10, 2> anfln_valor_cofins;   // 619
    Num<10, 2> anfln_valor_cofst;    // 631
    Num<10, 2> anfln_valor_credsn;   // 643
    Num<10, 2> anfln_valor_dspadu;   // 655
    Num<10, 2> anfln_valor_ii;       // 667
    Num<10, 2> anfln_valor_iof;      // 679
    Num<10, 2> anfln_valor_linha;    // 691
    Text<1> row_loaded_flag;         // 703 "X": the line exists in the database

    bool loaded() const { return row_loaded_flag == "X"; }
    bool other_line() const { return anfln_tipo_linha.view() == "O"; }
    bool from_order() const { return anfln_pedido.view() != "0000000000"; }
};

inline constexpr std::size_t kInvoiceLineRows = 99;
inline constexpr std::size_t kLineRowWidth = 704;

// LINES-TABLE: 99 rows (not 100), row n for line n.
struct LinesTable : RecordBytes<LinesTable> {
    LineRow rows[kInvoiceLineRows];
};

// The 68 parameters, in order: (position, name, type).
#define ERP_SLSV0008_FIELDS(X)                  \
    X(1, operation_code, Text<18>)              \
    X(2, invoice_type, Text<1>)                 \
    X(3, invoice_number, Num<10>)               \
    X(4, customer_type, Text<1>)                \
    X(5, customer_code, Num<5>)                 \
    X(6, customer_id_kind, Text<1>)             \
    X(7, customer_cnpj, Num<15>)                \
    X(8, customer_cpf, Num<11>)                 \
    X(9, customer_name, Text<55>)               \
    X(10, customer_short_name, Text<20>)        \
    X(11, customer_state_registration, Text<15>) \
    X(12, customer_status, Text<2>)             \
    X(13, customer_country, Text<2>)            \
    X(14, suframa_registration, Text<15>)       \
    X(15, tax_office_registration, Text<15>)    \
    X(16, invoice_state, Text<2>)               \
    X(17, issue_date, Num<8>)                   \
    X(18, operation_nature, Text<8>)            \
    X(19, type_instalments_flag, Text<1>)       \
    X(20, type_icms_flag, Text<1>)              \
    X(21, type_iss_flag, Text<1>)               \
    X(22, type_ipi_flag, Text<1>)               \
    X(23, type_suframa_flag, Text<1>)           \
    X(24, entry_date, Num<8>)                   \
    X(25, freight_terms, Text<2>)               \
    X(26, payment_terms, Text<2>)               \
    X(27, financial_charge_percent, Num<2, 2>)  \
    X(28, transport_mode, Text<2>)              \
    X(29, carrier_code, Num<5>)                 \
    X(30, redispatch_carrier_code, Num<5>)      \
    X(31, invoice_location, Text<10>)           \
    X(32, delivery_address_code, Text<2>)       \
    X(33, billing_address_code, Text<2>)        \
    X(34, suframa_percent, Num<2, 2>)           \
    X(35, irrf_percent, Num<2, 2>)              \
    X(36, invoice_flag, Text<1>)                \
    X(37, line_count, Num<2>)                   \
    X(38, service_count, Num<2>)                \
    X(39, observation_count, Num<2>)            \
    X(40, deduct_order_quantity, Text<1>)       \
    X(41, deduct_order_value, Text<1>)          \
    X(42, nfe_status, Text<1>)                  \
    X(43, icms_base_total, Num<10, 2>)          \
    X(44, suframa_base, Num<10, 2>)             \
    X(45, irrf_base, Num<10, 2>)                \
    X(46, suframa_value, Num<10, 2>)            \
    X(47, irrf_value, Num<10, 2>)               \
    X(48, pis_withheld, Num<10, 2>)             \
    X(49, cofins_withheld, Num<10, 2>)          \
    X(50, iss_withheld, Num<10, 2>)             \
    X(51, freight_total, Num<10, 2>)            \
    X(52, insurance_total, Num<10, 2>)          \
    X(53, other_charges_total, Num<10, 2>)      \
    X(54, lines_value_total, Num<10, 2>)        \
    X(55, instalments_total, Num<10, 2>)        \
    X(56, representative_code, Num<5>)          \
    X(57, last_line_number, Num<2>)             \
    X(58, lines_read, Num<2>)                   \
    X(59, lines_table, LinesTable)              \
    X(60, user_id, Text<15>)                    \
    X(61, caller_program_id, Text<8>)           \
    X(62, maintenance_mode, Text<1>)            \
    X(63, result_code, Num<5>)                  \
    X(64, company, Text<2>)                     \
    X(65, unit, Text<8>)                        \
    X(66, database_type, Text<15>)              \
    X(67, henv, Bin4)                           \
    X(68, hdbc, Bin4)

// INVOICE-LINES-CALL: the reader call kept as one record.
struct InvoiceLinesCall {
    ERP_NOTE_CALL_RECORD(ERP_SLSV0008_FIELDS, 68)

    // Row n (1 to 99) of LINES-TABLE.
    LineRow& line(std::size_t n) { return lines_table.rows[n - 1]; }
};

// Calls SLSV0008 with the whole record; returns the reader's last return
// code (the caller judges the call by result_code).
inline int call_slsv0008(InvoiceLinesCall& call) { return lkp::call_note_reader(kSlsv0008Path, call); }

// The positions of USER-ID, CALLER-PROGRAM-ID, MAINTENANCE-MODE and
// RESULT-CODE.
inline constexpr lkp::NoteTail kSlsv0008Tail = {60, 61, 62, 63};

// The states in which an invoice's header is not handed over for work, in
// the order they are tested; the first that holds gives the message. The
// invoice's NF-e status (ANFCD_STS_NFE) is compared with `status`; the
// entry without a status holds when the invoice flag (ANFCD_FLAG_NOTA) is
// not blank. The invoice header screen's reader uses the same table.
struct InvoiceRefusal {
    char status;  // '\0': the invoice flag test
    int message;
};
inline constexpr InvoiceRefusal kInvoiceRefusals[] = {
    {'D', 1713},   // "Nota Fiscal está Denegada"
    {'I', 1447},   // "Número de Nota Fiscal está Inutilizado"
    {'C', 1456},   // "Nota Fiscal Cancelada"
    {'\0', 847},   // "Nota Fiscal já Impressa, Cancelada ou Confirmada"
    {'P', 1448},   // "Nota Fiscal está Autorizada"
    {'E', 1449},   // "Nota Fiscal enviada, Favor Verificar o seu Retorno"
};

// The message of the first refusal that holds, 0 when the invoice may be
// worked on. A caller that does not test the flag passes a blank.
constexpr int invoice_refusal(char nfe_status, char invoice_flag) {
    for (const InvoiceRefusal& k : kInvoiceRefusals) {
        if (k.status == '\0' ? invoice_flag != ' ' : k.status == nfe_status) return k.message;
    }
    return 0;
}

// The reader's two statements, built from the keys of a call: the invoice
// header and the invoice lines. The reader runs exactly these texts.
db::SqlBuilder invoice_header_statement(lkp::Reading& r);
db::SqlBuilder invoice_lines_statement(lkp::Reading& r);

static_assert(sizeof(LineRow) == kLineRowWidth);
static_assert(offsetof(LineRow, anfln_pedido) == 2);
static_assert(offsetof(LineRow, anfln_linha_ped) == 12);
static_assert(offsetof(LineRow, anfln_entre_ped) == 14);
static_assert(offsetof(LineRow, anfln_produto) == 17);
static_assert(offsetof(LineRow, anfln_revisao) == 33);
static_assert(offsetof(LineRow, aitcd_descricao) == 35);
static_assert(offsetof(LineRow, aitcd_unid_medida) == 90);
static_assert(offsetof(LineRow, aitcd_sts_docum) == 94);
static_assert(offsetof(LineRow, aitdt_procedencia) == 96);
static_assert(offsetof(LineRow, adcit_class_fiscal) == 97);
static_assert(offsetof(LineRow, aclfi_cod_redu) == 112);
static_assert(offsetof(LineRow, order_link_number) == 114);
static_assert(offsetof(LineRow, order_link_sequence) == 124);
static_assert(offsetof(LineRow, source_key_number) == 126);
static_assert(offsetof(LineRow, source_key_code) == 136);
static_assert(offsetof(LineRow, source_quantity) == 139);
static_assert(offsetof(LineRow, anfln_unid_medida) == 150);
static_assert(offsetof(LineRow, anfln_cod_fiscal) == 154);
static_assert(offsetof(LineRow, anfln_cod_orig) == 158);
static_assert(offsetof(LineRow, anfln_cod_trib) == 159);
static_assert(offsetof(LineRow, anfln_cst_ipi) == 161);
static_assert(offsetof(LineRow, anfln_cst_pis) == 163);
static_assert(offsetof(LineRow, anfln_cst_cofins) == 165);
static_assert(offsetof(LineRow, anfln_cst_iss) == 167);
static_assert(offsetof(LineRow, anfln_csosn) == 168);
static_assert(offsetof(LineRow, anfln_nbmsh) == 171);
static_assert(offsetof(LineRow, anfln_det_esp) == 186);
static_assert(offsetof(LineRow, anfln_ind_apur) == 187);
static_assert(offsetof(LineRow, anfln_ind_tot) == 188);
static_assert(offsetof(LineRow, anfln_mod_bcicms) == 189);
static_assert(offsetof(LineRow, anfln_mod_bcst) == 190);
static_assert(offsetof(LineRow, anfln_destino) == 191);
static_assert(offsetof(LineRow, atpve_abreviada) == 193);
static_assert(offsetof(LineRow, anfln_comissao) == 213);
static_assert(offsetof(LineRow, anfln_aplicacao) == 217);
static_assert(offsetof(LineRow, anfln_afm) == 232);
static_assert(offsetof(LineRow, anfln_data_cota) == 247);
static_assert(offsetof(LineRow, anfln_perc_ipi) == 255);
static_assert(offsetof(LineRow, anfln_perc_icms) == 259);
static_assert(offsetof(LineRow, line_discount_percent) == 263);
static_assert(offsetof(LineRow, anfln_perc_iss) == 267);
static_assert(offsetof(LineRow, anfln_perc_cofst) == 295);
static_assert(offsetof(LineRow, anfln_perc_credsn) == 299);
static_assert(offsetof(LineRow, anfln_red_bcicms) == 304);
static_assert(offsetof(LineRow, anfln_red_bcst) == 309);
static_assert(offsetof(LineRow, packing_list_flag) == 314);
static_assert(offsetof(LineRow, anfln_qtd_imp) == 315);
static_assert(offsetof(LineRow, anfln_qtd_entr) == 326);
static_assert(offsetof(LineRow, anfln_valor_unit) == 337);
static_assert(offsetof(LineRow, anfln_valor_entr) == 354);
static_assert(offsetof(LineRow, anfln_tipo_linha) == 366);
static_assert(offsetof(LineRow, anfln_base_ipi) == 367);
static_assert(offsetof(LineRow, anfln_base_icms) == 379);
static_assert(offsetof(LineRow, anfln_base_ii) == 475);
static_assert(offsetof(LineRow, anfln_valor_ipi) == 487);
static_assert(offsetof(LineRow, anfln_valor_dsc) == 523);
static_assert(offsetof(LineRow, anfln_valor_linha) == 691);
static_assert(offsetof(LineRow, row_loaded_flag) == 703);
static_assert(sizeof(LinesTable) == 69696);
static_assert(alignof(InvoiceLinesCall) == 1);

#define ERP_SLSV0008_COUNT(n, name, ...) +1
static_assert(0 ERP_SLSV0008_FIELDS(ERP_SLSV0008_COUNT) == InvoiceLinesCall::kParameters);
#undef ERP_SLSV0008_COUNT

}  // namespace erp::sls
