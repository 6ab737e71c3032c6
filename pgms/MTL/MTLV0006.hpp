// NRM-READER-RECORD: the receiving-note screen's whole note, passed field by
// field (115 parameters, each by reference) on every call of its reader
// MTLV0006, and LINE-ENTRY, one row of its LINE-TABLE. The screen keeps one
// record and calls the reader with call_mtlv0006().
//
// Every field is a char array, so these structs have alignment 1; their
// sizes and the row's offsets are checked below.
#pragma once

#include <array>
#include <cstddef>

#include "pgms/LKP/reader_frame.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/MTL/MTLV0006.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl {

inline constexpr std::string_view kMtlv0006Path = routines::MTLV0006;

// LINE-ENTRY, 186 bytes: one note line, in the row its line number gives.
struct LineEntry {
    Num<3> row_line_number;         //   0 the row's own number, 001 to 200
    Text<1> row_line_type;          //   3 ANRMI_TIPO: "C" purchase-order line, "I" independent
    Text<16> row_item_code;         //   4 ANRMI_COD_ITEM
    Text<2> row_item_revision;      //  20 ANRMI_REV_DESC
    Text<1> row_po_type;            //  22 ANRMI_TIPO_OC
    Num<10> row_po_number;          //  23 ANRMI_OC
    Num<2> row_po_line;             //  33 ANRMI_LINHA_OC
    Num<2> row_po_instalment;       //  35 ANRMI_PARCELA
    Num<8> row_quotation_date;      //  37 ANRMI_DATA_COTACAO, DDMMYYYY
    Num<8, 7> row_conversion_factor;//  45 AOCIT_FCNV_EST_CMP, 1 for an independent line
    Num<8, 3> row_qty_received;     //  60 ANRMI_QTD_RECEBIDA x factor
    Num<8, 3> row_qty_gross;        //  71 ANRMI_QTD_BRUTA x factor
    Num<8, 3> row_qty_accepted;     //  82 ANRMI_QTD_ACEITA x factor
    Num<8> row_check_date;          //  93 ANRMI_DATA_CONF, DDMMYYYY
    Num<10, 2> row_material_value;  // 101 ANRMI_VLR_MATERIAL
    Num<2, 2> row_rate_ipi;         // 113 ANRMI_PERC_IPI
    Num<10, 2> row_value_ipi;       // 117 ANRMI_VALOR_IPI
    Num<2, 2> row_rate_icm;         // 129 ANRMI_PERC_ICM
    Num<10, 2> row_value_icm;       // 133 ANRMI_VALOR_ICM
    Num<2> row_nf_ab_line;          // 145 ANRMI_LINHA_NF_AB
    Num<10> row_posting_number;     // 147 ANRMI_NUM_LANC
    Text<4> row_fiscal_code;        // 157 ANRMI_COD_FISCAL
    Text<1> row_origin_code;        // 161 ANRMI_COD_ORIG
    Text<2> row_tax_code;           // 162 ANRMI_COD_TRIB
    Text<15> row_nbmsh;             // 164 ANRMI_NBMSH
    Text<2> row_ipi_situation;      // 179 ANRMI_CST_IPI
    Text<2> row_pis_situation;      // 181 ANRMI_CST_PIS
    Text<2> row_cofins_situation;   // 183 ANRMI_CST_COFINS
    Text<1> row_in_use_mark;        // 185 ROW-IN-USE-MARK: "X" a line of the note, else blank

    bool note_line() const { return row_in_use_mark == "X"; }
    bool references_invoice_line() const { return row_nf_ab_line.view() != "00"; }
};

inline constexpr std::size_t kLineRows = 200;
inline constexpr std::size_t kLineEntryWidth = 186;

// LINE-TABLE: row n holds line n.
struct LineTable : RecordBytes<LineTable> {
    LineEntry rows[kLineRows];
};

// The 115 parameters, in order: (position, name, type).
#define ERP_NRM_READER_FIELDS(X)                                                              \
    X(1, operation_code, Text<18>)                                                            \
    X(2, nrm_number, Num<10>)                                                                 \
    X(3, nrm_entry_date, Num<8>)                                                              \
    X(4, nrm_arrival_date, Num<8>)                                                            \
    X(5, nrm_arrival_time, Num<10>)                                                           \
    X(6, nrm_issue_date, Num<8>)                                                              \
    X(7, supplier_type, Text<1>)                                                              \
    X(8, supplier_code, Num<5>)                                                               \
    X(9, supplier_cnpj, Num<15>)                                                              \
    X(10, supplier_cpf, Num<11>)                                                              \
    X(11, supplier_cnpj_cpf, Text<1>)                                                         \
    X(12, supplier_short_name, Text<20>)                                                      \
    X(13, supplier_state, Text<2>)                                                            \
    X(14, supplier_state_ibge, Num<2>)                                                        \
    X(15, supplier_invoice_type, Text<3>)                                                     \
    X(16, invoice_type_name, Text<20>)                                                        \
    X(17, invoice_type_document, Text<5>)                                                     \
    X(18, invoice_type_payables, Text<1>)                                                     \
    X(19, invoice_type_issuer, Text<1>)                                                       \
    X(20, invoice_type_sintegra, Text<2>)                                                     \
    X(21, supplier_invoice_series, Text<3>)                                                   \
    X(22, invoice_series_name, Text<20>)                                                      \
    X(23, invoice_series_nfe, Num<3>)                                                         \
    X(24, supplier_invoice_number, Text<10>)                                                  \
    X(25, operation_nature, Text<8>)                                                          \
    X(26, freight_terms, Text<2>)                                                             \
    X(27, nfe_access_key, Text<44>)                                                           \
    X(28, total_base_pis, Num<10, 2>)                                                         \
    X(29, total_base_cofins, Num<10, 2>)                                                      \
    X(30, total_base_subt, Num<10, 2>)                                                        \
    X(31, total_base_icm, Num<10, 2>)                                                         \
    X(32, total_base_ipi, Num<10, 2>)                                                         \
    X(33, total_base_iss, Num<10, 2>)                                                         \
    X(34, nrm_base_irrf, Num<10, 2>)                                                          \
    X(35, nrm_base_inss, Num<10, 2>)                                                          \
    X(36, nrm_base_csll, Num<10, 2>)                                                          \
    X(37, nrm_base_issrf, Num<10, 2>)                                                         \
    X(38, nrm_base_pisrf, Num<10, 2>)                                                         \
    X(39, nrm_base_cofrf, Num<10, 2>)                                                         \
    X(40, total_value_pis, Num<10, 2>)                                                        \
    X(41, total_value_cofins, Num<10, 2>)                                                      \
    X(42, total_value_subt, Num<10, 2>)                                                       \
    X(43, total_value_icm, Num<10, 2>)                                                        \
    X(44, total_value_ipi, Num<10, 2>)                                                        \
    X(45, total_value_iss, Num<10, 2>)                                                        \
    X(46, nrm_value_irrf, Num<10, 2>)                                                         \
    X(47, nrm_value_inss, Num<10, 2>)                                                         \
    X(48, nrm_value_csll, Num<10, 2>)                                                         \
    X(49, nrm_value_issrf, Num<10, 2>)                                                        \
    X(50, nrm_value_pisrf, Num<10, 2>)                                                        \
    X(51, nrm_value_cofrf, Num<10, 2>)                                                        \
    X(52, nrm_value_desp1, Num<10, 2>)                                                        \
    X(53, nrm_value_desp2, Num<10, 2>)                                                        \
    X(54, nrm_value_desp3, Num<10, 2>)                                                        \
    X(55, nrm_value_freight, Num<10, 2>)                                                      \
    X(56, nrm_value_insurance, Num<10, 2>)                                                    \
    X(57, nrm_value_invoice, Num<10, 2>)                                                      \
    X(58, total_value_material, Num<10, 2>)                                                   \
    X(59, nrm_line_count, Num<3>)                                                             \
    X(60, nrm_rate_irrf, Num<2, 2>)                                                           \
    X(61, nrm_rate_inss, Num<2, 2>)                                                           \
    X(62, nrm_rate_csll, Num<2, 2>)                                                           \
    X(63, nrm_rate_issrf, Num<2, 2>)                                                          \
    X(64, nrm_rate_pisrf, Num<2, 2>)                                                          \
    X(65, nrm_rate_cofrf, Num<2, 2>)                                                          \
    X(66, nrm_freight_flag, Text<1>)                                                          \
    X(67, last_line_number, Num<3>)                                                           \
    X(68, line_table_count, Num<3>)                                                           \
    X(69, line_table, LineTable)                                                              \
    X(70, line_number, Num<3>)                                                                \
    X(71, line_material_cost, Num<10, 2>)                                                     \
    X(72, line_material_weight, Num<8, 3>)                                                    \
    X(73, line_base_pis, Num<10, 2>)                                                          \
    X(74, line_base_cofins, Num<10, 2>)                                                       \
    X(75, line_base_subt, Num<10, 2>)                                                         \
    X(76, line_base_ipi, Num<10, 2>)                                                          \
    X(77, line_base_iss, Num<10, 2>)                                                          \
    X(78, line_base_icm, Num<10, 2>)                                                          \
    X(79, line_value_pis, Num<10, 2>)                                                         \
    X(80, line_value_cofins, Num<10, 2>)                                                      \
    X(81, line_value_subt, Num<10, 2>)                                                        \
    X(82, line_value_ipi, Num<10, 2>)                                                         \
    X(83, line_value_iss, Num<10, 2>)                                                         \
    X(84, line_value_icm, Num<10, 2>)                                                         \
    X(85, line_rate_pis, Num<2, 2>)                                                           \
    X(86, line_rate_cofins, Num<2, 2>)                                                        \
    X(87, line_rate_subt, Num<2, 2>)                                                          \
    X(88, line_rate_ipi, Num<2, 2>)                                                           \
    X(89, line_rate_iss, Num<2, 2>)                                                           \
    X(90, line_rate_icm, Num<2, 2>)                                                           \
    X(91, line_application, Text<15>)                                                         \
    X(92, application_status, Text<1>)                                                        \
    X(93, line_project, Text<50>)                                                             \
    X(94, po_type, Text<1>)                                                                   \
    X(95, po_number, Num<10>)                                                                 \
    X(96, po_line, Num<2>)                                                                    \
    X(97, po_instalment, Num<2>)                                                              \
    X(98, instalment_need_date, Num<8>)                                                       \
    X(99, instalment_forecast_date, Num<8>)                                                   \
    X(100, instalment_contract_date, Num<8>)                                                  \
    X(101, instalment_ordered_qty, Num<8, 3>)                                                 \
    X(102, instalment_received_qty, Num<8, 3>)                                                \
    X(103, instalment_accepted_qty, Num<8, 3>)                                                \
    X(104, instalment_open_qty, Num<8, 3>)                                                    \
    X(105, instalment_project, Text<50>)                                                      \
    X(106, line_observation_table, Text<5445>)                                                \
    X(107, user_id, Text<15>)                                                                 \
    X(108, caller_id, Text<8>)                                                                \
    X(109, record_mode, Text<1>)                                                              \
    X(110, result_code, Num<5>)                                                               \
    X(111, company, Text<2>)                                                                  \
    X(112, unit, Text<8>)                                                                     \
    X(113, database_type, Text<15>)                                                           \
    X(114, henv, Bin4)                                                                        \
    X(115, hdbc, Bin4)

// NRM-READER-RECORD.
struct NrmReaderRecord {
    ERP_NOTE_CALL_RECORD(ERP_NRM_READER_FIELDS, 115)

    // Row n (1 to 200) of LINE-TABLE.
    LineEntry& line(std::size_t n) { return line_table.rows[n - 1]; }

    bool new_note_number() const { return nrm_number.view() == "0000000000"; }
    // The note type: issued by the company itself ("0") or by the supplier ("1").
    bool own_issue() const { return invoice_type_issuer.view() == "0"; }
    bool supplier_issue() const { return invoice_type_issuer.view() == "1"; }
    bool type_with_payables() const { return invoice_type_payables.view() == "S"; }
    // A CT-e, the document model "57".
    bool freight_bill_model() const { return invoice_type_sintegra.view() == "57"; }
    bool with_freight_bill() const { return nrm_freight_flag.view() == "S"; }
    bool without_lines() const { return nrm_line_count.view() == "000"; }
    bool without_line_rows() const { return line_table_count.view() == "000"; }
    // Foreign partners stand in the state "EX".
    bool supplier_abroad() const { return supplier_state.view() == "EX"; }
    bool individual_supplier() const { return supplier_cnpj_cpf.view() == "F"; }
    // An import order ("I"): its price converted at the line's quotation date.
    bool import_order() const { return po_type.view() == "I"; }
};

// Calls MTLV0006 with the whole record; returns the reader's last return
// code (the screen judges the call by result_code).
inline int call_mtlv0006(NrmReaderRecord& record) { return lkp::call_note_reader(kMtlv0006Path, record); }

// The positions of USER-ID, CALLER-ID, RECORD-MODE and RESULT-CODE.
inline constexpr lkp::NoteTail kMtlv0006Tail = {107, 108, 109, 110};

// The reader's statements, built from the keys of a call: the header, the
// line totals, the line list, one line, an instalment and a line's
// observations. The reader runs exactly these texts.
db::SqlBuilder header_statement(lkp::Reading& r);
db::SqlBuilder totals_statement(lkp::Reading& r);
db::SqlBuilder lines_statement(lkp::Reading& r);
db::SqlBuilder line_statement(lkp::Reading& r);
db::SqlBuilder instalment_statement(lkp::Reading& r);
db::SqlBuilder observations_statement(lkp::Reading& r);

static_assert(sizeof(LineEntry) == kLineEntryWidth);
static_assert(offsetof(LineEntry, row_line_type) == 3);
static_assert(offsetof(LineEntry, row_item_code) == 4);
static_assert(offsetof(LineEntry, row_item_revision) == 20);
static_assert(offsetof(LineEntry, row_po_type) == 22);
static_assert(offsetof(LineEntry, row_po_number) == 23);
static_assert(offsetof(LineEntry, row_po_line) == 33);
static_assert(offsetof(LineEntry, row_po_instalment) == 35);
static_assert(offsetof(LineEntry, row_quotation_date) == 37);
static_assert(offsetof(LineEntry, row_conversion_factor) == 45);
static_assert(offsetof(LineEntry, row_qty_received) == 60);
static_assert(offsetof(LineEntry, row_qty_gross) == 71);
static_assert(offsetof(LineEntry, row_qty_accepted) == 82);
static_assert(offsetof(LineEntry, row_check_date) == 93);
static_assert(offsetof(LineEntry, row_material_value) == 101);
static_assert(offsetof(LineEntry, row_rate_ipi) == 113);
static_assert(offsetof(LineEntry, row_value_ipi) == 117);
static_assert(offsetof(LineEntry, row_rate_icm) == 129);
static_assert(offsetof(LineEntry, row_value_icm) == 133);
static_assert(offsetof(LineEntry, row_nf_ab_line) == 145);
static_assert(offsetof(LineEntry, row_posting_number) == 147);
static_assert(offsetof(LineEntry, row_fiscal_code) == 157);
static_assert(offsetof(LineEntry, row_origin_code) == 161);
static_assert(offsetof(LineEntry, row_tax_code) == 162);
static_assert(offsetof(LineEntry, row_nbmsh) == 164);
static_assert(offsetof(LineEntry, row_ipi_situation) == 179);
static_assert(offsetof(LineEntry, row_pis_situation) == 181);
static_assert(offsetof(LineEntry, row_cofins_situation) == 183);
static_assert(offsetof(LineEntry, row_in_use_mark) == 185);
static_assert(sizeof(LineTable) == 37200);
static_assert(alignof(NrmReaderRecord) == 1);

// Parameter widths, in order, for the reader's declaration.
#define ERP_NRM_WIDTH(n, name, ...) +1
static_assert(0 ERP_NRM_READER_FIELDS(ERP_NRM_WIDTH) == NrmReaderRecord::kParameters);
#undef ERP_NRM_WIDTH

}  // namespace erp::mtl
