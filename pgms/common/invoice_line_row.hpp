// INVOICE-LINE-ROW: one prepared invoice line of the line builder CHK00180,
// 743 characters, kept in its table of 99 rows from the line's "C" call to
// the "G" call that inserts it through the line writer DA034N02. The comment
// of each field names the DA034N02 argument it becomes (and the VNDANFLN
// column the writer stores it in); fields that only pass through keep the
// writer's meaning. A row whose invoice type is blank is empty.
#pragma once

#include <cstddef>

#include "runtime/fields/field.hpp"

namespace erp::pgms {

struct InvoiceLineRow {
    Text<1> invoice_type;             // 2  ANFLN_TIPO_NOTA
    Num<10> invoice_number;           // 3  ANFLN_NUM_NOTA
    Num<2> line_number;               // 4  ANFLN_LINHA_NOTA
    Num<10> service_document;         // 5
    Num<3> service_line;              // 6
    Num<10> order_number;             // 7  ANFLN_PEDIDO
    Text<2> order_line;               // 8  ANFLN_LINHA_PED
    Text<3> order_delivery;           // 9  ANFLN_ENTRE_PED
    Num<10, 2> list_unit_discount;    // 94
    Num<10, 2> list_unit_price;       // 93
    Num<10> delivery_order;           // 10
    Text<10> reference_text;          // 11
    Num<2> delivery_order_line;       // 12
    Text<1> other_party_kind;         // 95
    Text<1> other_party_type;         // 96
    Num<5> other_party_code;          // 97
    Text<10> other_party_document;    // 98
    Num<2> other_party_line;          // 99
    Num<10> stock_document;           // (CHK00139 argument 7)
    Num<3> stock_line;                // (CHK00139 argument 8)
    Num<8, 3> order_quantity;         // 100
    Num<8, 3> invoiced_quantity;      // 101
    Num<10, 2> order_value;           // 102
    Num<10, 2> invoiced_value;        // 103
    Num<10, 2> delivery_value;        // 104
    Text<16> item_code;               // 13 ANFLN_PRODUTO
    Text<2> revision;                 // 14 ANFLN_REVISAO
    Text<4> unit_of_measure;          // 15 ANFLN_UNID_MEDIDA
    Text<4> fiscal_code;              // 16 ANFLN_COD_FISCAL
    Text<1> goods_origin;             // 17 ANFLN_COD_ORIG
    Text<2> icms_situation;           // 18 ANFLN_COD_TRIB
    Text<2> ipi_situation;            // 19 ANFLN_CST_IPI
    Text<2> pis_situation;            // 20 ANFLN_CST_PIS
    Text<2> cofins_situation;         // 21 ANFLN_CST_COFINS
    Text<1> iss_situation;            // 22 ANFLN_CST_ISS
    Num<3> simples_situation;         // 23 ANFLN_CSOSN
    Text<1> operation_prefix;         // 24
    Text<3> operation_code;           // 25
    Text<15> pass_through_text;       // 26
    Text<15> fiscal_class;            // 27 ANFLN_NBMSH
    Text<1> special_detail;           // 28 ANFLN_DET_ESP
    Text<1> assessment_flag;          // 29 ANFLN_IND_APUR
    Num<1> total_indicator;           // 30 ANFLN_IND_TOT
    Num<1> icms_base_mode;            // 31 ANFLN_MOD_BCICMS
    Num<1> substitution_base_mode;    // 32 ANFLN_MOD_BCST
    Text<2> destination;              // 33 ANFLN_DESTINO
    Text<1> stock_flag;               // 87
    Text<1> import_content_flag;      // 88
    Num<2, 2> commission_rate;        // 34 ANFLN_COMISSAO
    Text<15> application;             // 35 ANFLN_APLICACAO
    Text<15> afm;                     // 36 ANFLN_AFM
    Num<8> line_date;                 // 37 ANFLN_DATA_COTA, day, month, year
    Num<2, 2> ipi_rate;               // 38 ANFLN_PERC_IPI
    Num<2, 2> icms_rate;              // 39 ANFLN_PERC_ICMS
    Num<2, 2> fcp_rate;               // 40 ANFLN_PERC_FCP
    Num<2, 2> differential_rate;      // 41 ANFLN_PERC_DIF
    Num<2, 2> iss_rate;               // 42 ANFLN_PERC_ISS
    Num<2, 2> charge_rate;            // 43 ANFLN_PERC_DSPFIN
    Num<2, 2> margin_rate;            // 44 ANFLN_PERC_MVAST
    Num<2, 2> substitution_rate;      // 45 ANFLN_PERC_SUBST
    Num<2, 2> pis_rate;               // 46 ANFLN_PERC_PIS
    Num<2, 2> pis_st_rate;            // 47 ANFLN_PERC_PISST
    Num<2, 2> cofins_rate;            // 48 ANFLN_PERC_COFINS
    Num<2, 2> cofins_st_rate;         // 49 ANFLN_PERC_COFST
    Num<3, 2> credit_rate;            // 50 ANFLN_PERC_CREDSN
    Num<3, 2> icms_reduction;         // 51 ANFLN_RED_BCICMS
    Num<3, 2> substitution_reduction; // 52 ANFLN_RED_BCST
    Text<1> uses_packing_list;        // 53 ANFLN_USA_ROMANEI
    Num<8, 3> stored_quantity;        // 54 ANFLN_QTD_IMP
    Num<8, 3> quantity;               // 55 ANFLN_QTD_ENTR
    Num<8, 9> unit_price;             // 56 ANFLN_VALOR_UNIT
    Num<10, 2> line_value;            // 57 ANFLN_VALOR_ENTR
    Text<1> line_kind;                // 58 ANFLN_TIPO_LINHA, "P" product
    Num<10, 2> ipi_base;              // 59 ANFLN_BASE_IPI
    Num<10, 2> icms_base;             // 60 ANFLN_BASE_ICMS
    Num<10, 2> differential_base;     // 61 ANFLN_BASE_DIF
    Num<10, 2> iss_base;              // 62 ANFLN_BASE_ISS
    Num<10, 2> charge_base;           // 63 ANFLN_BASE_DSPFIN
    Num<10, 2> substitution_base;     // 64 ANFLN_BASE_SUBST
    Num<10, 2> pis_base;              // 65 ANFLN_BASE_PIS
    Num<10, 2> pis_st_base;           // 66 ANFLN_BASE_PISST
    Num<10, 2> cofins_base;           // 67 ANFLN_BASE_COFINS
    Num<10, 2> cofins_st_base;        // 68 ANFLN_BASE_COFST
    Num<10, 2> ipi_value;             // 69 ANFLN_VALOR_IPI
    Num<10, 2> icms_value;            // 70 ANFLN_VALOR_ICMS
    Num<10, 2> differential_value;    // 71 ANFLN_VALOR_DIF
    Num<10, 2> iss_value;             // 72 ANFLN_VALOR_ISS
    Num<10, 2> discount_value;        // 73 ANFLN_VALOR_DSC
    Num<10, 2> freight_value;         // 74 ANFLN_VALOR_FRETE
    Num<10, 2> insurance_value;       // 75 ANFLN_VALOR_SEGURO
    Num<10, 2> extra_charge;          // (not passed)
    Num<10, 2> charge_value;          // 76 ANFLN_VALOR_DSPFIN
    Num<10, 2> charge_ipi_value;      // 77 ANFLN_VALOR_DSPIPI
    Num<10, 2> substitution_value;    // 78 ANFLN_VALOR_SUBST
    Num<10, 2> pis_value;             // 79 ANFLN_VALOR_PIS
    Num<10, 2> pis_st_value;          // 80 ANFLN_VALOR_PISST
    Num<10, 2> cofins_value;          // 81 ANFLN_VALOR_COFINS
    Num<10, 2> cofins_st_value;       // 82 ANFLN_VALOR_COFST
    Num<10, 2> credit_value;          // 83 ANFLN_VALOR_CREDSN
    Num<10, 2> line_total;            // 84 ANFLN_VALOR_LINHA
    Num<2> observation_lines;         // 85

    bool outgoing() const { return invoice_type == "S"; }
    bool moves_stock() const { return stock_flag == "S"; }
    bool product_line() const { return line_kind == "P"; }
};
static_assert(sizeof(InvoiceLineRow) == 743);
static_assert(offsetof(InvoiceLineRow, invoice_number) == 1);
static_assert(offsetof(InvoiceLineRow, line_number) == 11);
static_assert(offsetof(InvoiceLineRow, order_number) == 26);
static_assert(offsetof(InvoiceLineRow, list_unit_discount) == 41);
static_assert(offsetof(InvoiceLineRow, delivery_order) == 65);
static_assert(offsetof(InvoiceLineRow, reference_text) == 75);
static_assert(offsetof(InvoiceLineRow, other_party_kind) == 87);
static_assert(offsetof(InvoiceLineRow, stock_document) == 106);
static_assert(offsetof(InvoiceLineRow, order_quantity) == 119);
static_assert(offsetof(InvoiceLineRow, order_value) == 141);
static_assert(offsetof(InvoiceLineRow, delivery_value) == 165);
static_assert(offsetof(InvoiceLineRow, item_code) == 177);
static_assert(offsetof(InvoiceLineRow, unit_of_measure) == 195);
static_assert(offsetof(InvoiceLineRow, fiscal_code) == 199);
static_assert(offsetof(InvoiceLineRow, iss_situation) == 212);
static_assert(offsetof(InvoiceLineRow, simples_situation) == 213);
static_assert(offsetof(InvoiceLineRow, operation_prefix) == 216);
static_assert(offsetof(InvoiceLineRow, fiscal_class) == 235);
static_assert(offsetof(InvoiceLineRow, total_indicator) == 252);
static_assert(offsetof(InvoiceLineRow, destination) == 255);
static_assert(offsetof(InvoiceLineRow, stock_flag) == 257);
static_assert(offsetof(InvoiceLineRow, commission_rate) == 259);
static_assert(offsetof(InvoiceLineRow, application) == 263);
static_assert(offsetof(InvoiceLineRow, line_date) == 293);
static_assert(offsetof(InvoiceLineRow, ipi_rate) == 301);
static_assert(offsetof(InvoiceLineRow, credit_rate) == 349);
static_assert(offsetof(InvoiceLineRow, uses_packing_list) == 364);
static_assert(offsetof(InvoiceLineRow, stored_quantity) == 365);
static_assert(offsetof(InvoiceLineRow, quantity) == 376);
static_assert(offsetof(InvoiceLineRow, unit_price) == 387);
static_assert(offsetof(InvoiceLineRow, line_value) == 404);
static_assert(offsetof(InvoiceLineRow, line_kind) == 416);
static_assert(offsetof(InvoiceLineRow, ipi_base) == 417);
static_assert(offsetof(InvoiceLineRow, ipi_value) == 537);
static_assert(offsetof(InvoiceLineRow, extra_charge) == 621);
static_assert(offsetof(InvoiceLineRow, charge_value) == 633);
static_assert(offsetof(InvoiceLineRow, line_total) == 729);
static_assert(offsetof(InvoiceLineRow, observation_lines) == 741);

// INVOICE-LINE-TABLE: row k holds invoice line k.
inline constexpr std::size_t kInvoiceLineRows = 99;

}  // namespace erp::pgms
