// SLSP0008, the invoice lines screen: its data block (77357 bytes, bound by
// position to the screenset "PGMS\SLS\SLSP0008") and its frame spec.
//
// The block holds the frame's head, the parameters read at start, the
// invoice header as the reader SLSV0008 returns it, the customer's
// commercial data, the 99-row line table (row n holds line n), the current
// line's fields with its sales-order delivery and item data, the line's
// observation lines and LINE-SNAPSHOT, the line as it was shown.
#pragma once

#include <array>
#include <cstddef>

#include "pgms/SLS/SLSV0008.hpp"
#include "pgms/SLS/credit_situation.hpp"
#include "pgms/common/fiscal_code_settings.hpp"
#include "pgms/frame/screen_frame.hpp"
#include "routines/SLS/SLSP0008.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sls {

namespace lines {
using Amount = Num<10, 2>;
using Rate = Num<2, 2>;
using Quantity = Num<8, 3>;
using Factor = Num<5, 9>;
}  // namespace lines

// The invoice header of the reader call, positions 388-624.
struct LinesInvoiceHeader {
    Text<1> customer_type;              // 387
    Num<5> customer_code;               // 388
    Text<1> customer_id_kind;           // 393
    Text<6> filler1;                    // 394
    Num<15> customer_cnpj;              // 400
    Num<11> customer_cpf;               // 415
    Text<20> customer_short_name;       // 426
    Text<55> customer_name;             // 446
    Text<15> customer_state_registration;  // 501
    Text<2> customer_status;            // 516
    Text<2> customer_country;           // 518
    Text<15> suframa_registration;      // 520
    Text<15> tax_office_registration;   // 535
    Text<2> customer_state;             // 550 ANFCD_UF
    Num<8> issue_date;                  // 552
    Text<8> operation_nature;           // 560
    Text<1> type_instalments_flag;      // 568 ATINF_DUPLICATA
    Text<1> type_icms_flag;             // 569
    Text<1> type_iss_flag;              // 570
    Text<1> type_ipi_flag;              // 571
    Text<1> type_suframa_flag;          // 572
    Num<8> entry_date;                  // 573
    Text<2> freight_terms;              // 581 ANFCD_FRETE
    Text<2> payment_terms;              // 583
    lines::Rate payment_dspfin_percent; // 585 ACPAG_PERC_DSPFIN
    Text<2> transport_mode;             // 589
    Num<5> carrier_code;                // 591
    Num<5> redispatch_carrier_code;     // 596
    Text<10> invoice_location;          // 601
    Text<2> delivery_address_code;      // 611
    Text<2> billing_address_code;       // 613
    lines::Rate suframa_percent;        // 615
    lines::Rate irrf_percent;           // 619
    Text<1> invoice_flag;               // 623

    // The invoice type's flags: it bills instalments, levies ICMS, ISS,
    // IPI, grants the SUFRAMA discount.
    bool bills_instalments() const { return type_instalments_flag.view() == "S"; }
    bool levies_icms() const { return type_icms_flag.view() == "S"; }
    bool levies_iss() const { return type_iss_flag.view() == "S"; }
    bool levies_ipi() const { return type_ipi_flag.view() == "S"; }
    bool grants_suframa() const { return type_suframa_flag.view() == "S"; }
    // An invoice with a location has material reserved for it.
    bool reserved() const { return !invoice_location.trimmed().empty(); }
};
static_assert(sizeof(LinesInvoiceHeader) == 237);

// Header counts and totals, positions 638-807.
struct LinesInvoiceTotals {
    Num<2> line_count;                  // 637 ANFCD_NRO_LINHAS
    Num<2> service_count;               // 639 ANFCD_NRO_SERVIC
    Num<2> observation_count;           // 641 ANFCD_NRO_OBSERV
    Text<1> deduct_order_quantity;      // 643
    Text<1> deduct_order_value;         // 644
    Text<1> nfe_status;                 // 645
    lines::Amount icms_base_total;      // 646
    lines::Amount suframa_base;         // 658
    lines::Amount irrf_base;            // 670
    lines::Amount suframa_value;        // 682
    lines::Amount freight_total;        // 694
    lines::Amount insurance_total;      // 706
    lines::Amount other_total;          // 718
    lines::Amount irrf_value;           // 730
    lines::Amount pis_withheld;         // 742
    lines::Amount cofins_withheld;      // 754
    lines::Amount iss_withheld;         // 766
    lines::Amount lines_value_total;    // 778
    lines::Amount duplicates_total;     // 790
    Num<5> representative_code;         // 802

    // The invoice's lines deduct from the order's balance by quantity, by value.
    bool deducts_order_quantity() const { return deduct_order_quantity.view() == "S"; }
    bool deducts_order_value() const { return deduct_order_value.view() == "S"; }
};
static_assert(sizeof(LinesInvoiceTotals) == 170);

// The customer's commercial data and the item quantities, 808-928.
struct LinesCustomerData {
    lines::Rate commission;             // 807
    lines::Rate discount_percent;       // 811
    lines::Amount minimum_invoice_value;  // 815
    lines::Amount credit_limit;         // 827
    Text<5> price_list;                 // 839
    Text<1> credit_flag;                // 844
    Text<2> customer_code2;             // 845
    Text<2> default_sale_type;          // 847
    Text<2> flags_1_2;                  // 849
    Text<1> partial_delivery_flag;      // 851
    Text<1> flag_853;                   // 852
    Text<1> early_delivery_flag;        // 853
    Text<1> st_flag;                    // 854
    Text<9> filler;                     // 855
    Num<2, 7> interstate_icms_rate;     // 864
    lines::Quantity item_qty_d1;        // 873
    lines::Quantity item_qty_d2;        // 884
    lines::Quantity item_qty_b1;        // 895
    lines::Quantity item_qty_b2;        // 906
    lines::Quantity item_qty_c1;        // 917

    // "0": the customer takes no partial delivery, no delivery before its date.
    bool refuses_partial_delivery() const { return partial_delivery_flag.view() == "0"; }
    bool refuses_early_delivery() const { return early_delivery_flag.view() == "0"; }
    bool bears_st() const { return st_flag.view() == "S"; }
};
static_assert(sizeof(LinesCustomerData) == 121);

// The sales-order delivery of the current line (CHK00061) and the values
// worked out from it, 70692-70875.
struct OrderDelivery {
    Num<8> delivery_date;               //   0 DDMMYYYY
    Num<8> second_date;                 //   8
    Text<2> delivery_address;           //  16
    Text<2> billing_address;            //  18
    Text<2> sale_type;                  //  20 of the order line
    lines::Quantity quantity;           //  22 DELIVERY-QUANTITY
    lines::Quantity quantity2;          //  33
    lines::Quantity quantity3;          //  44
    lines::Quantity quantity4;          //  55
    Text<5> currency;                   //  66 ORDER-CURRENCY
    lines::Amount unit_price;           //  71 ORDER-UNIT-PRICE
    lines::Amount unit_discount;        //  83 ORDER-UNIT-DISCOUNT
    lines::Rate commission;             //  95
    lines::Rate line_discount_percent;  //  99
    Text<1> status;                     // 103 DELIVERY-STATUS
    Text<9> text9;                      // 104
    lines::Amount price1;               // 113 the two order price fields
    lines::Amount price2;               // 125
    lines::Quantity balance_by_quantity;  // 137
    lines::Quantity balance_by_value;   // 148
    lines::Amount net_unit_price;       // 159 ORDER-NET-UNIT-PRICE
    Text<5> price_list;                 // 171 ORDER-PRICE-LIST
    Text<8> filler;                     // 176
};
static_assert(sizeof(OrderDelivery) == 184);

// The current line: its columns (as a LINE-ROW holds them) and the fields
// of its sales order and item, 70636-71749.
struct CurrentLine {
    Num<2> anfln_linha_nota;            // 70636
    Num<10> anfln_pedido;               // 70638
    Text<5> order_text5;                // 70648
    Text<2> order_sale_type;            // 70653
    Text<20> order_sale_type_text;      // 70655
    Num<8> order_date;                  // 70675
    lines::Rate order_discount_percent; // 70683
    Text<2> anfln_linha_ped;            // 70687
    Text<3> anfln_entre_ped;            // 70689
    OrderDelivery delivery;             // 70692
    Text<16> anfln_produto;             // 70876
    Text<2> anfln_revisao;              // 70892
    Text<55> aitcd_descricao;           // 70894
    Text<4> aitcd_unid_medida;          // 70949
    Text<2> aitcd_sts_docum;            // 70953
    Text<1> aitdt_procedencia;          // 70955
    Text<1> item_kind;                  // 70956
    Text<2> default_revision;           // 70957
    lines::Quantity sales_multiple;     // 70959
    lines::Rate item_discount_percent;  // 70970
    lines::Rate item_commission;        // 70974
    lines::Rate item_icms_rate;         // 70978
    Text<1> item_det_esp_read;          // 70982 CHK00043's special-detail flag
    lines::Quantity item_quantity;      // 70983 CHK00016's further quantity
    Text<3> filler1;                    // 70994
    Text<15> adcit_class_fiscal;        // 70997
    lines::Rate item_ipi_rate;          // 71012
    lines::Rate item_pis_rate;          // 71016
    lines::Rate item_cofins_rate;       // 71020
    Text<1> icms_reduction_code;        // 71024
    Text<1> item_st_flag;               // 71025
    Text<4> filler2;                    // 71026
    Text<2> aclfi_cod_redu;             // 71030
    Text<15> item_ncm;                  // 71032
    Text<1> item_origin;                // 71047 the origin code of CHK00189
    Text<7> filler3;                    // 71048
    Num<10> reservation_number;         // 71055 row positions 115-150
    Num<2> reservation_sequence;        // 71065
    Num<10> sm_number;                  // 71067
    Num<3> sm_line;                     // 71077
    lines::Quantity sm_quantity;        // 71080
    Text<4> anfln_unid_medida;          // 71091
    Text<4> anfln_cod_fiscal;           // 71095
    Text<4> fiscal_class;               // 71099 class of the fiscal code
    Text<8> fiscal_nature;              // 71103 its operation nature
    Text<55> fiscal_text;               // 71111
    Text<1> filler4;                    // 71166
    Text<1> anfln_cod_orig;             // 71167
    Text<2> anfln_cod_trib;             // 71168
    Text<2> anfln_cst_ipi;              // 71170
    Text<2> anfln_cst_pis;              // 71172
    Text<2> code_0129;                  // 71174 WIN-LKPW0129's code
    Text<2> anfln_cst_cofins;           // 71176
    Text<1> anfln_cst_iss;              // 71178
    Num<3> anfln_csosn;                 // 71179
    Text<15> anfln_nbmsh;               // 71182
    Text<15> item_class_fiscal;         // 71197
    Text<1> anfln_det_esp;              // 71212
    Text<1> item_det_esp;               // 71213
    Text<1> anfln_ind_apur;             // 71214
    Num<1> anfln_ind_tot;               // 71215
    Num<1> anfln_mod_bcicms;            // 71216
    Num<1> anfln_mod_bcst;              // 71217
    Text<2> anfln_destino;              // 71218
    Text<20> atpve_abreviada;           // 71220
    Text<1> sale_type_dspfin;           // 71240
    lines::Rate anfln_comissao;         // 71241
    Text<15> anfln_aplicacao;           // 71245
    Text<15> anfln_afm;                 // 71260
    Num<8> anfln_data_cota;             // 71275
    lines::Rate anfln_perc_ipi;         // 71283
    lines::Rate anfln_perc_icms;        // 71287
    lines::Rate line_discount_percent;  // 71291
    lines::Rate anfln_perc_iss;         // 71295
    lines::Rate anfln_perc_dspfin;      // 71299
    lines::Rate anfln_perc_mvast;       // 71303
    lines::Rate anfln_perc_subst;       // 71307
    lines::Rate anfln_perc_pis;         // 71311
    lines::Rate anfln_perc_pisst;       // 71315
    lines::Rate anfln_perc_cofins;      // 71319
    lines::Rate anfln_perc_cofst;       // 71323
    Num<3, 2> anfln_perc_credsn;        // 71327
    Num<3, 2> anfln_red_bcicms;         // 71332
    Num<3, 2> anfln_red_bcst;           // 71337
    Text<1> anfln_usa_romanei;          // 71342 "1"/"0"
    lines::Quantity anfln_qtd_imp;      // 71343
    lines::Quantity anfln_qtd_entr;     // 71354
    Num<8, 9> anfln_valor_unit;         // 71365
    lines::Amount anfln_valor_entr;     // 71382
    Text<1> anfln_tipo_linha;           // 71394
    Text<7> line_type_text;             // 71395
    lines::Amount anfln_base_ipi;       // 71402
    lines::Amount anfln_base_icms;      // 71414
    lines::Amount anfln_base_iss;       // 71426
    lines::Amount anfln_base_dspfin;    // 71438
    lines::Amount anfln_base_subst;     // 71450
    lines::Amount anfln_base_pis;       // 71462
    lines::Amount anfln_base_pisst;     // 71474
    lines::Amount anfln_base_cofins;    // 71486
    lines::Amount anfln_base_cofst;     // 71498
    lines::Amount anfln_base_ii;        // 71510
    lines::Amount anfln_valor_ipi;      // 71522
    lines::Amount anfln_valor_icms;     // 71534
    lines::Amount anfln_valor_icms2;    // 71546 the same value, shown twice
    lines::Amount anfln_valor_iss;      // 71558
    lines::Amount anfln_valor_dsc;      // 71570
    lines::Amount anfln_valor_frete;    // 71582
    lines::Amount anfln_valor_seguro;   // 71594
    lines::Amount anfln_valor_dspfin;   // 71606
    lines::Amount anfln_valor_dspipi;   // 71618
    lines::Amount anfln_valor_subst;    // 71630
    lines::Amount anfln_valor_pis;      // 71642
    lines::Amount anfln_valor_pisst;    // 71654
    lines::Amount anfln_valor_cofins;   // 71666
    lines::Amount anfln_valor_cofst;    // 71678
    lines::Amount anfln_valor_credsn;   // 71690
    lines::Amount anfln_valor_dspadu;   // 71702
    lines::Amount anfln_valor_ii;       // 71714
    lines::Amount anfln_valor_iof;      // 71726
    lines::Amount anfln_valor_linha;    // 71738

    // The line's kind: "P" a product, "S" a service, "O" freight, insurance
    // or other charges.
    bool product_line() const { return anfln_tipo_linha.view() == "P"; }
    bool service_line() const { return anfln_tipo_linha.view() == "S"; }
    bool other_line() const { return anfln_tipo_linha.view() == "O"; }
    // The item codes of the "O" lines: freight, insurance, other charges.
    bool freight_item() const { return anfln_produto.view().substr(0, 5) == "FRETE"; }
    bool insurance_item() const { return anfln_produto.view().substr(0, 6) == "SEGURO"; }
    bool other_charges_item() const { return anfln_produto.view().substr(0, 6) == "OUTRAS"; }
    // An item of kind "F" (made here) has revisions to check.
    bool made_item() const { return item_kind.view() == "F"; }
    bool item_bears_st() const { return item_st_flag.view() == "S"; }
    bool sale_type_bears_dspfin() const { return sale_type_dspfin.view() == "S"; }
    // "000", which only the normal regime carries, is no CSOSN.
    bool without_csosn() const { return anfln_csosn.view() == "000"; }
    // A fiscal code x933: a service the municipalities' ISS taxes.
    bool iss_service_code() const { return anfln_cod_fiscal.view().substr(1, 3) == "933"; }
    // "0": the line is billed without a packing list.
    bool without_packing_list() const { return anfln_usa_romanei.view() == "0"; }
};
static_assert(sizeof(CurrentLine) == 71750 - 70636);

// The rule flags whose copies LineSnapshot keeps, in its order.
inline constexpr pgms::rule::Flag kSnapshotFlags[10] = {
    pgms::rule::kNoReductionCode, pgms::rule::kActive,          pgms::rule::kStInPisBase,
    pgms::rule::kStInCofinsBase,  pgms::rule::kIpiInIcmsBase,   pgms::rule::kIpiInPisBase,
    pgms::rule::kIpiInCofinsBase, pgms::rule::kIpiInStBase,     pgms::rule::kIcmsInPisBase,
    pgms::rule::kIcmsInCofinsBase};

// LINE-SNAPSHOT: the current line as it was shown (161 bytes), kept for the
// header totals, the change checks and the tax recomputation.
struct LineSnapshot {
    Text<4> cod_fiscal;                 //   0
    Text<2> destino;                    //   4
    lines::Rate discount_percent;       //   6
    Text<1> usa_romanei;                //  10
    lines::Quantity qtd_imp;            //  11
    lines::Quantity qtd_entr;           //  22
    Num<8, 9> valor_unit;               //  33
    lines::Amount valor_entr;           //  50
    Text<1> tipo_linha;                 //  62
    lines::Amount base_icms;            //  63
    lines::Amount valor_dsc;            //  75
    lines::Amount valor_linha;          //  87
    // The operation's flags of kSnapshotFlags, in that order, and its five
    // factors as last read, to tell a change of fiscal code.
    Text<10> flags;                     //  99
    std::array<Num<3, 7>, 5> factors;   // 109
    Text<2> destino2;                   // 159 the sale type VAL-COD-VENDA last saw

    // The copy of rule flag `f` (one of kSnapshotFlags; blank for another).
    char flag(pgms::rule::Flag f) const {
        for (std::size_t i = 0; i < std::size(kSnapshotFlags); ++i)
            if (kSnapshotFlags[i] == f) return flags.data()[i];
        return ' ';
    }

    bool product_line() const { return tipo_linha.view() == "P"; }
    bool service_line() const { return tipo_linha.view() == "S"; }
    bool other_line() const { return tipo_linha.view() == "O"; }
    bool with_packing_list() const { return usa_romanei.view() == "1"; }
};
static_assert(sizeof(LineSnapshot) == 161);

struct Slsp0008Block : RecordBytes<Slsp0008Block> {
    frame::ScreenHead head;             //     0
    Text<10> screen1;                   //   130
    Text<1> mode;                       //   140 "I" new line, "A" existing, "E" delete asked, "F" end
    Text<1> letter;                     //   141
    Text<18> event;                     //   142 also SLSV0008's operation
    Num<5> screen2;                     //   160
    Num<5> result;                      //   165 RESULT-CODE
    Text<1> options_first;              //   170
    Text<1> options_second;             //   171
    Text<1> screen3;                    //   172
    Num<8> screen4;                     //   173
    Text<10> markers;                   //   181
    Text<50> field_markers;             //   191
    Text<1> start_mode;                 //   241
    Text<2> new_line_origin;            //   242
    Text<1> origin_check_code;          //   244
    Text<1> document_status_check_code; //   245
    Text<1> status_check_code;          //   246
    Text<2> company_state;              //   247
    Text<2> company_country;            //   249
    Num<9> screen5;                     //   251
    Text<15> sales_parameters_57;       //   260
    Text<5> invoice_currency;           //   275
    Num<2> line_limit;                  //   280
    Num<2> output_line_limit;           //   282
    Num<2> input_line_limit;            //   284
    Num<2> second_limit;                //   286
    Num<2> output_second_limit;         //   288
    Num<2> input_second_limit;          //   290
    Text<1> pis_cofins_rate_source;     //   292
    lines::Rate iss_rate;               //   293
    lines::Rate pis_rate;               //   297
    lines::Rate cofins_rate;            //   301
    Text<1> icms_rule_code;             //   305
    Text<1> net_price_mode;             //   306
    Text<1> compare_carriers;           //   307
    Text<1> compare_payment_terms;      //   308
    Text<1> run_order_check;            //   309
    Text<2> flags_311;                  //   310
    Text<1> compare_delivery_terms;     //   312
    Text<1> compare_transport_modes;    //   313
    Text<1> check_delivery_address;     //   314
    Text<1> check_billing_address;      //   315
    Text<1> output_limits_everywhere;   //   316
    Text<1> credit_check_mode;          //   317
    Text<1> stock_check;                //   318
    Text<1> parameter_146;              //   319
    Text<1> order_repricing;            //   320
    Text<2> parameters_148;             //   321
    Text<1> copy_order_observations;    //   323
    Text<1> observation_count_mode;     //   324
    Text<1> tax_regime;                 //   325
    Num<3, 2> sn_credit_rate;           //   326
    lines::Rate sn_icms_rate;           //   331
    lines::Amount sn_icms_base;         //   335
    lines::Factor icms_base_factor;     //   347
    lines::Factor st_base_factor;       //   361
    Text<1> recompute_flag;             //   375
    Text<1> invoice_type;               //   376
    Num<10> invoice_number;             //   377
    LinesInvoiceHeader header;          //   387
    Text<10> invoice_status_text;       //   624
    Num<3> used_lines;                  //   634
    LinesInvoiceTotals totals;          //   637
    LinesCustomerData customer;         //   807
    Num<2> current_line;                //   928
    Num<2> next_line_number;            //   930
    Num<2> last_line_number;            //   932
    Num<2> invoice_line_count;          //   934
    LinesTable line_table;              //   936
    Text<1> line_origin;                // 70632
    Num<2> order_observation_count;     // 70633
    CurrentLine line;                   // 70635
    Num<2> observation_count;           // 71749
    Text<5445> observation_lines;       // 71751
    LineSnapshot snapshot;              // 77196

    bool entry_invoice() const { return invoice_type.view() == "E"; }
    bool output_invoice() const { return invoice_type.view() == "S"; }
    // Started by the invoice header screen with an invoice's key.
    bool started_with_invoice() const { return start_mode.view() == "1"; }
    bool new_line() const { return mode == "I"; }
    bool existing_line() const { return mode == "A"; }
    // The line in hand: typed ("I") or from a sales-order delivery ("P").
    bool typed_line() const { return line_origin.view() == "I"; }
    bool order_line() const { return line_origin.view() == "P"; }
    // The sales parameters' switches.
    bool observations_apart() const { return observation_count_mode.view() == "S"; }
    bool observations_among_lines() const { return observation_count_mode.view() == "N"; }
    bool output_limits_for_all() const { return output_limits_everywhere.view() == "S"; }
    bool compares_carriers() const { return compare_carriers.view() == "S"; }
    bool compares_payment_terms() const { return compare_payment_terms.view() == "S"; }
    bool compares_delivery_terms() const { return compare_delivery_terms.view() == "S"; }
    bool compares_transport_modes() const { return compare_transport_modes.view() == "S"; }
    bool checks_order() const { return run_order_check.view() == "S"; }
    bool checks_delivery_address() const { return check_delivery_address.view() == "S"; }
    bool checks_billing_address() const { return check_billing_address.view() == "S"; }
    bool checks_stock() const { return stock_check.view() == "S"; }
    bool copies_order_observations() const { return copy_order_observations.view() == "S"; }
    bool net_prices() const { return net_price_mode.view() == "S"; }
    bool keeps_order_prices() const { return order_repricing.view() == "N"; }
    bool unit_pis_cofins_rates() const { return pis_cofins_rate_source.view() == "P"; }
    // CHK00034's function for the unit's credit check mode.
    std::string_view credit_check_function() const { return sls::credit_check_function(credit_check_mode); }
    bool recompute_asked() const { return recompute_flag.view() == "S"; }
};
static_assert(sizeof(Slsp0008Block) == 77357);
// Positions counted from 1 in the screen's layout are these offsets + 1.
static_assert(offsetof(Slsp0008Block, mode) == 140);
static_assert(offsetof(Slsp0008Block, event) == 142);
static_assert(offsetof(Slsp0008Block, result) == 165);
static_assert(offsetof(Slsp0008Block, field_markers) == 191);
static_assert(offsetof(Slsp0008Block, start_mode) == 241);
static_assert(offsetof(Slsp0008Block, new_line_origin) == 242);
static_assert(offsetof(Slsp0008Block, status_check_code) == 246);
static_assert(offsetof(Slsp0008Block, company_state) == 247);
static_assert(offsetof(Slsp0008Block, company_country) == 249);
static_assert(offsetof(Slsp0008Block, sales_parameters_57) == 260);
static_assert(offsetof(Slsp0008Block, invoice_currency) == 275);
static_assert(offsetof(Slsp0008Block, line_limit) == 280);
static_assert(offsetof(Slsp0008Block, second_limit) == 286);
static_assert(offsetof(Slsp0008Block, pis_cofins_rate_source) == 292);
static_assert(offsetof(Slsp0008Block, iss_rate) == 293);
static_assert(offsetof(Slsp0008Block, pis_rate) == 297);
static_assert(offsetof(Slsp0008Block, icms_rule_code) == 305);
static_assert(offsetof(Slsp0008Block, net_price_mode) == 306);
static_assert(offsetof(Slsp0008Block, compare_carriers) == 307);
static_assert(offsetof(Slsp0008Block, compare_delivery_terms) == 312);
static_assert(offsetof(Slsp0008Block, check_delivery_address) == 314);
static_assert(offsetof(Slsp0008Block, output_limits_everywhere) == 316);
static_assert(offsetof(Slsp0008Block, credit_check_mode) == 317);
static_assert(offsetof(Slsp0008Block, stock_check) == 318);
static_assert(offsetof(Slsp0008Block, order_repricing) == 320);
static_assert(offsetof(Slsp0008Block, copy_order_observations) == 323);
static_assert(offsetof(Slsp0008Block, observation_count_mode) == 324);
static_assert(offsetof(Slsp0008Block, tax_regime) == 325);
static_assert(offsetof(Slsp0008Block, sn_icms_rate) == 331);
static_assert(offsetof(Slsp0008Block, sn_icms_base) == 335);
static_assert(offsetof(Slsp0008Block, icms_base_factor) == 347);
static_assert(offsetof(Slsp0008Block, st_base_factor) == 361);
static_assert(offsetof(Slsp0008Block, recompute_flag) == 375);
static_assert(offsetof(Slsp0008Block, invoice_type) == 376);
static_assert(offsetof(Slsp0008Block, invoice_number) == 377);
static_assert(offsetof(Slsp0008Block, header) + offsetof(LinesInvoiceHeader, customer_cnpj) == 400);
static_assert(offsetof(Slsp0008Block, header) + offsetof(LinesInvoiceHeader, customer_short_name) == 426);
static_assert(offsetof(Slsp0008Block, header) + offsetof(LinesInvoiceHeader, customer_country) == 518);
static_assert(offsetof(Slsp0008Block, header) + offsetof(LinesInvoiceHeader, customer_state) == 550);
static_assert(offsetof(Slsp0008Block, header) + offsetof(LinesInvoiceHeader, issue_date) == 552);
static_assert(offsetof(Slsp0008Block, header) + offsetof(LinesInvoiceHeader, payment_dspfin_percent) == 585);
static_assert(offsetof(Slsp0008Block, header) + offsetof(LinesInvoiceHeader, invoice_location) == 601);
static_assert(offsetof(Slsp0008Block, header) + offsetof(LinesInvoiceHeader, invoice_flag) == 623);
static_assert(offsetof(Slsp0008Block, invoice_status_text) == 624);
static_assert(offsetof(Slsp0008Block, used_lines) == 634);
static_assert(offsetof(Slsp0008Block, totals) + offsetof(LinesInvoiceTotals, icms_base_total) == 646);
static_assert(offsetof(Slsp0008Block, totals) + offsetof(LinesInvoiceTotals, suframa_value) == 682);
static_assert(offsetof(Slsp0008Block, totals) + offsetof(LinesInvoiceTotals, freight_total) == 694);
static_assert(offsetof(Slsp0008Block, totals) + offsetof(LinesInvoiceTotals, irrf_value) == 730);
static_assert(offsetof(Slsp0008Block, totals) + offsetof(LinesInvoiceTotals, lines_value_total) == 778);
static_assert(offsetof(Slsp0008Block, totals) + offsetof(LinesInvoiceTotals, representative_code) == 802);
static_assert(offsetof(Slsp0008Block, customer) == 807);
static_assert(offsetof(Slsp0008Block, customer) + offsetof(LinesCustomerData, price_list) == 839);
static_assert(offsetof(Slsp0008Block, customer) + offsetof(LinesCustomerData, credit_flag) == 844);
static_assert(offsetof(Slsp0008Block, customer) + offsetof(LinesCustomerData, default_sale_type) == 847);
static_assert(offsetof(Slsp0008Block, customer) + offsetof(LinesCustomerData, partial_delivery_flag) == 851);
static_assert(offsetof(Slsp0008Block, customer) + offsetof(LinesCustomerData, early_delivery_flag) == 853);
static_assert(offsetof(Slsp0008Block, customer) + offsetof(LinesCustomerData, st_flag) == 854);
static_assert(offsetof(Slsp0008Block, customer) + offsetof(LinesCustomerData, interstate_icms_rate) == 864);
static_assert(offsetof(Slsp0008Block, customer) + offsetof(LinesCustomerData, item_qty_d1) == 873);
static_assert(offsetof(Slsp0008Block, customer) + offsetof(LinesCustomerData, item_qty_c1) == 917);
static_assert(offsetof(Slsp0008Block, current_line) == 928);
static_assert(offsetof(Slsp0008Block, next_line_number) == 930);
static_assert(offsetof(Slsp0008Block, last_line_number) == 932);
static_assert(offsetof(Slsp0008Block, invoice_line_count) == 934);
static_assert(offsetof(Slsp0008Block, line_table) == 936);
static_assert(offsetof(Slsp0008Block, line_origin) == 70632);
static_assert(offsetof(Slsp0008Block, order_observation_count) == 70633);
static_assert(offsetof(Slsp0008Block, line) == 70635);
#define ERP_SLSP0008_LINE(m) (offsetof(Slsp0008Block, line) + offsetof(CurrentLine, m))
static_assert(ERP_SLSP0008_LINE(anfln_pedido) == 70637);
static_assert(ERP_SLSP0008_LINE(order_sale_type) == 70652);
static_assert(ERP_SLSP0008_LINE(order_date) == 70674);
static_assert(ERP_SLSP0008_LINE(anfln_linha_ped) == 70686);
static_assert(ERP_SLSP0008_LINE(delivery) == 70691);
static_assert(ERP_SLSP0008_LINE(anfln_produto) == 70875);
static_assert(ERP_SLSP0008_LINE(aitdt_procedencia) == 70954);
static_assert(ERP_SLSP0008_LINE(item_kind) == 70955);
static_assert(ERP_SLSP0008_LINE(default_revision) == 70956);
static_assert(ERP_SLSP0008_LINE(sales_multiple) == 70958);
static_assert(ERP_SLSP0008_LINE(adcit_class_fiscal) == 70996);
static_assert(ERP_SLSP0008_LINE(item_ipi_rate) == 71011);
static_assert(ERP_SLSP0008_LINE(aclfi_cod_redu) == 71029);
static_assert(ERP_SLSP0008_LINE(reservation_number) == 71054);
static_assert(ERP_SLSP0008_LINE(sm_number) == 71066);
static_assert(ERP_SLSP0008_LINE(sm_quantity) == 71079);
static_assert(ERP_SLSP0008_LINE(anfln_unid_medida) == 71090);
static_assert(ERP_SLSP0008_LINE(anfln_cod_fiscal) == 71094);
static_assert(ERP_SLSP0008_LINE(anfln_cod_orig) == 71166);
static_assert(ERP_SLSP0008_LINE(code_0129) == 71173);
static_assert(ERP_SLSP0008_LINE(anfln_csosn) == 71178);
static_assert(ERP_SLSP0008_LINE(item_class_fiscal) == 71196);
static_assert(ERP_SLSP0008_LINE(item_det_esp) == 71212);
static_assert(ERP_SLSP0008_LINE(anfln_ind_apur) == 71213);
static_assert(ERP_SLSP0008_LINE(anfln_destino) == 71217);
static_assert(ERP_SLSP0008_LINE(anfln_comissao) == 71240);
static_assert(ERP_SLSP0008_LINE(anfln_data_cota) == 71274);
static_assert(ERP_SLSP0008_LINE(anfln_perc_ipi) == 71282);
static_assert(ERP_SLSP0008_LINE(line_discount_percent) == 71290);
static_assert(ERP_SLSP0008_LINE(anfln_perc_credsn) == 71326);
static_assert(ERP_SLSP0008_LINE(anfln_usa_romanei) == 71341);
static_assert(ERP_SLSP0008_LINE(anfln_qtd_imp) == 71342);
static_assert(ERP_SLSP0008_LINE(anfln_valor_unit) == 71364);
static_assert(ERP_SLSP0008_LINE(anfln_valor_entr) == 71381);
static_assert(ERP_SLSP0008_LINE(anfln_tipo_linha) == 71393);
static_assert(ERP_SLSP0008_LINE(anfln_base_ipi) == 71401);
static_assert(ERP_SLSP0008_LINE(anfln_valor_ipi) == 71521);
static_assert(ERP_SLSP0008_LINE(anfln_valor_icms) == 71533);
static_assert(ERP_SLSP0008_LINE(anfln_valor_iss) == 71557);
static_assert(ERP_SLSP0008_LINE(anfln_valor_linha) == 71737);
#undef ERP_SLSP0008_LINE
static_assert(offsetof(Slsp0008Block, observation_count) == 71749);
static_assert(offsetof(Slsp0008Block, observation_lines) == 71751);
static_assert(offsetof(Slsp0008Block, snapshot) == 77196);

inline constexpr frame::FrameSpec kSlsp0008Spec{
    .program_id = "SLSP0008",
    .version = "01.12",
    .version_date = "02/03/21",
    .screenset = "PGMS\\SLS\\SLSP0008",
    .data_version = 1,
    .block_size = sizeof(Slsp0008Block),
    .head_offset = 0,
    .mode_offset = offsetof(Slsp0008Block, mode),
    .letter_offset = offsetof(Slsp0008Block, letter),
    .result_offset = offsetof(Slsp0008Block, result),
    .start_mode_offset = offsetof(Slsp0008Block, start_mode),
    .letters = "RHACPBTDOE",
    .wait_form = frame::WaitForm::with_help,
    .wait_at_start = true,
    .launcher_started = true,
    .releases_locks = true,
    .ends_on_file_error = true,
};
inline constexpr std::string_view kSlsp0008Path = routines::SLSP0008;

}  // namespace erp::sls
