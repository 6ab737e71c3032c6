// The item model of the electronic-invoice generators: an invoice's
// product and service lines (ITEM-TABLE, 99 entries of 1216 characters) and
// its other lines summed by rate pair (OTHER-LINE-TABLE, 10 entries of 357),
// the bases each ICMS tax situation needs, the apportionment of the other
// lines over the items by their goods values, the ICMS preparation and the
// invoice totals. Decimal arithmetic on the entries only: the two routines a
// stored item needs (the state rates and the item's tax benefit) are asked
// through ItemRoutines.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "pgms/SLS/nfe_row.hpp"
#include "pgms/common/date_text.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/field.hpp"

namespace erp::sls {

inline constexpr std::size_t kMaxItems = 99;
inline constexpr std::size_t kMaxOtherLines = 10;
inline constexpr std::size_t kOtherAmounts = 29;

// One ITEM-TABLE entry; positions of the entry counted from 1.
struct ItemEntry {
    Num<1, 2> share;  // 1-3
    Text<1> share_flag;  // 4
    Num<2> line_number;  // 5-6
    Num<10> order;  // 7-16
    Text<2> order_line;  // 17-18
    Text<3> order_delivery;  // 19-21
    Text<16> product;  // 22-37
    Text<4> line_unit;  // 38-41
    Text<6> unit_fiscal_code;  // 42-47
    Text<4> item_unit;  // 48-51
    Text<4> fiscal_code;  // 52-55
    Text<1> origin;  // 56
    Text<2> cst;  // 57-58
    Text<1> cst_iss;  // 59
    Num<3> csosn;  // 60-62
    Num<1> ind_tot;  // 63
    Num<1> mod_bc;  // 64
    Num<1> mod_bcst;  // 65
    Text<8> benefit_code;  // 66-73
    Num<2> relief_reason;  // 74-75
    Num<2> st_relief_reason;  // 76-77
    Num<3, 2> p_red_bc;  // 78-82
    Num<10, 2> situation_base_copy;  // 83-94
    Num<2, 2> situation_icms_rate;  // 95-98
    Num<2, 2> situation_fcp_rate;  // 99-102
    Num<10, 2> v_bc;  // 103-114
    Num<2, 2> p_icms;  // 115-118
    Num<10, 2> v_icms_op;  // 119-130
    Num<3, 4> p_dif;  // 131-137
    Num<10, 2> v_icms_dif;  // 138-149
    Num<10, 2> v_icms;  // 150-161
    Num<10, 2> v_bc_fcp;  // 162-173
    Num<2, 2> p_fcp;  // 174-177
    Num<10, 2> v_fcp;  // 178-189
    Num<10, 2> fcp_operation;  // 190-201
    Num<3, 4> p_fcp_dif;  // 202-208
    Num<10, 2> v_fcp_dif;  // 209-220
    Num<10, 2> v_fcp_efet;  // 221-232
    Num<10, 2> v_icms_deson;  // 233-244
    Num<2> mot_des_icms;  // 245-246
    Num<2, 2> p_mva_st;  // 247-250
    Num<3, 2> p_red_bc_st;  // 251-255
    Num<10, 2> v_bc_st;  // 256-267
    Num<2, 2> p_icms_st;  // 268-271
    Num<10, 2> v_icms_st;  // 272-283
    Num<10, 2> v_bc_fcp_st;  // 284-295
    Num<2, 2> p_fcp_st;  // 296-299
    Num<10, 2> v_fcp_st;  // 300-311
    Num<10, 2> st_base_before_reduction;  // 312-323
    Num<10, 2> st_relief_work;  // 324-335
    Num<10, 2> v_icms_st_deson;  // 336-347
    Num<2> mot_des_icms_st;  // 348-349
    Num<10, 2> v_bc_st_ret;  // 350-361
    Num<2, 2> p_st;  // 362-365
    Num<10, 2> v_icms_substituto;  // 366-377
    Num<10, 2> v_icms_st_ret;  // 378-389
    Num<10, 2> v_bc_fcp_st_ret;  // 390-401
    Num<2, 2> p_fcp_st_ret;  // 402-405
    Num<10, 2> v_fcp_st_ret;  // 406-417
    Num<3, 2> p_red_bc_efet;  // 418-422
    Num<10, 2> v_bc_efet;  // 423-434
    Num<2, 2> p_icms_efet;  // 435-438
    Num<10, 2> v_icms_efet;  // 439-450
    Text<15> afm;  // 451-465
    Num<2, 2> perc_ipi;  // 466-469
    Num<2, 2> perc_icms;  // 470-473
    Num<2, 2> situation_icms_work;  // 474-477
    Num<2, 2> situation_fcp_work;  // 478-481
    Num<2, 2> item_fcp_rate;  // 482-485
    Num<2, 2> item_fcp_st_rate;  // 486-489
    Num<2, 2> perc_fcp;  // 490-493
    Num<2, 2> perc_dif;  // 494-497
    Num<2, 2> perc_iss;  // 498-501
    Num<2, 2> perc_mva_st;  // 502-505
    Num<2, 2> perc_subst;  // 506-509
    Num<2, 2> perc_pis;  // 510-513
    Num<2, 2> perc_pis_st;  // 514-517
    Num<2, 2> perc_cofins;  // 518-521
    Num<2, 2> perc_cofins_st;  // 522-525
    Num<3, 2> perc_cred_sn;  // 526-530
    Num<3, 4> deferral_percentage;  // 531-537
    Num<3, 2> tax_total_percentage;  // 538-542
    Num<10, 2> v_tot_trib;  // 543-554
    Text<1> dest_state_flag;  // 555
    Num<2, 2> p_icms_uf_dest;  // 556-559
    Num<2, 2> p_icms_inter;  // 560-563
    Num<3, 2> p_icms_inter_part;  // 564-568
    Num<10, 2> v_fcp_uf_dest;  // 569-580
    Num<10, 2> v_icms_uf_dest;  // 581-592
    Num<10, 2> v_icms_uf_remet;  // 593-604
    Num<3, 2> red_bc_icms;  // 605-609
    Num<3, 2> red_bc_st;  // 610-614
    Num<8, 3> qty_invoiced;  // 615-625
    Num<8, 3> qty_delivered;  // 626-636
    Num<8, 9> unit_value;  // 637-653
    Num<10, 2> goods_value;  // 654-665
    Text<1> line_kind;  // 666
    Text<1> import_flag;  // 667
    Num<10, 2> base_ipi;  // 668-679
    Num<10, 2> base_icms;  // 680-691
    Num<10, 2> situation_full_base;  // 692-703
    Num<10, 2> base_dif;  // 704-715
    Num<10, 2> base_iss;  // 716-727
    Num<10, 2> base_subst;  // 728-739
    Num<10, 2> situation_st_base;  // 740-751
    Num<10, 2> base_pis;  // 752-763
    Num<10, 2> base_pis_st;  // 764-775
    Num<10, 2> base_cofins;  // 776-787
    Num<10, 2> base_cofins_st;  // 788-799
    Num<10, 2> base_ii;  // 800-811
    Num<10, 2> value_ipi;  // 812-823
    Num<10, 2> value_icms;  // 824-835
    Num<10, 2> suframa_relief;  // 836-847
    Num<10, 2> fcp_value;  // 848-859
    Num<10, 2> value_dif;  // 860-871
    Num<10, 2> value_iss;  // 872-883
    Num<10, 2> discount;  // 884-895
    Num<10, 2> financial_expenses;  // 896-907
    Num<10, 2> value_subst;  // 908-919
    Num<10, 2> fcp_st_value;  // 920-931
    Num<10, 2> other_expenses;  // 932-943
    Num<10, 2> freight;  // 944-955
    Num<10, 2> insurance;  // 956-967
    Num<10, 2> value_pis;  // 968-979
    Num<10, 2> value_pis_st;  // 980-991
    Num<10, 2> value_cofins;  // 992-1003
    Num<10, 2> value_cofins_st;  // 1004-1015
    Num<10, 2> value_cred_sn;  // 1016-1027
    Num<10, 2> customs_expenses;  // 1028-1039
    Num<10, 2> value_ii;  // 1040-1051
    Num<10, 2> value_iof;  // 1052-1063
    Num<10, 2> line_total;  // 1064-1075
    Text<55> description;  // 1076-1130
    Text<15> ncm;  // 1131-1145
    Text<1> specific_product;  // 1146
    Num<3> ipi_framework;  // 1147-1149
    Num<7> cest;  // 1150-1156
    Text<3> ex_ipi;  // 1157-1159
    Num<2> genre_code;  // 1160-1161
    Num<4> service_code;  // 1162-1165
    Text<4> class_unit;  // 1166-1169
    Text<15> fiscal_class;  // 1170-1184
    Num<8, 7> conversion_factor;  // 1185-1199
    Text<2> cst_pis;  // 1200-1201
    Text<2> cst_cofins;  // 1202-1203
    Text<2> cst_ipi;  // 1204-1205
    Text<8> cfop;  // 1206-1213
    Text<1> ipi_in_icms_base;  // 1214
    Text<1> ipi_in_st_base;  // 1215
    Text<1> icms_taxpayer;  // 1216

    // indTot 1: the item's value counts in the invoice's total.
    bool counts_in_total() const { return ind_tot.view() == "1"; }
    // "X": the line takes a share of the invoice's other amounts.
    bool shares_amounts() const { return share_flag.view() == "X"; }
    // "S": an interstate sale to a consumer, with the destination state's share.
    bool destination_state_share() const { return dest_state_flag.view() == "S"; }
    bool service() const { return line_kind.view() == "S"; }
    bool imported() const { return import_flag.view() == "S"; }
    // "K": a medicine, with its group.
    bool medicine() const { return specific_product.view() == "K"; }
    // "S": the IPI joins the ICMS base, the ST base.
    bool ipi_in_icms_base_on() const { return ipi_in_icms_base.view() == "S"; }
    bool ipi_in_st_base_on() const { return ipi_in_st_base.view() == "S"; }
};
static_assert(sizeof(ItemEntry) == 1216);
static_assert(offsetof(ItemEntry, cst) == 56 && offsetof(ItemEntry, benefit_code) == 65 &&
              offsetof(ItemEntry, p_dif) == 130 && offsetof(ItemEntry, afm) == 450 &&
              offsetof(ItemEntry, deferral_percentage) == 530 && offsetof(ItemEntry, v_tot_trib) == 542 &&
              offsetof(ItemEntry, unit_value) == 636 && offsetof(ItemEntry, base_ipi) == 667 &&
              offsetof(ItemEntry, other_expenses) == 931 && offsetof(ItemEntry, line_total) == 1063 &&
              offsetof(ItemEntry, description) == 1075 && offsetof(ItemEntry, cfop) == 1205 &&
              offsetof(ItemEntry, icms_taxpayer) == 1215);

// The destination state's part, in per cent, of the interstate ICMS
// difference for an invoice issued on `issue_ymd` (YYYYMMDD): 20 in 2015,
// 20 more each year, the whole from 2019; none before 2015.
inline int destination_state_part(std::string_view issue_ymd) {
    const std::string_view yy = pgms::ymd_short_year(issue_ymd);
    if (yy < "15") return 0;
    if (yy == "15") return 20;
    if (yy == "16") return 40;
    if (yy == "17") return 60;
    if (yy == "18") return 80;
    return 100;
}

// The destination state's share of an interstate sale to a final consumer
// who pays no ICMS (the ICMSUFDest group), for an invoice issued on
// `issue_ymd` (YYYYMMDD): the difference of the rates shared between the
// two states by the year, on the item's interstate rate (`p_icms_inter`,
// kept when the item was stored). Both generators prepare it here.
void share_destination_state(ItemEntry& e, std::string_view issue_ymd);

// One OTHER-LINE-TABLE entry: the other lines of one (IPI rate, ICMS rate).
struct OtherLineEntry {
    Text<1> used;            // "X" once claimed, blank while free
    Num<2, 2> key_ipi;
    Num<2, 2> key_icms;
    Num<10, 2> amounts[kOtherAmounts];

    bool claimed() const { return used.view() == "X"; }
    bool free() const { return used.view() == " "; }
};
static_assert(sizeof(OtherLineEntry) == 357);

// The first two rates of the state-rate routine, each kept as 99V99.
struct StateRates {
    Decimal icms;
    Decimal fcp;
};

// What a stored item asks outside the model.
class ItemRoutines {
public:
    virtual ~ItemRoutines() = default;
    // The state rates for the row's state and origin (CHK00084 "4").
    virtual StateRates state_rates(const InvoiceRow& row) = 0;
    // Fills the entry's benefit code, IPI framework code, relief reason,
    // deferral and tax-total percentages (CHK00171 "2").
    virtual void tax_benefit(const InvoiceRow& row, ItemEntry& entry) = 0;
};

// The two routines through their programs: CHK00084 "4" (the emitter's
// state, the row's state and origin, the invoice's ST registration) and
// CHK00171 "2" (the row's classification and fiscal code). Their result
// codes are not acted on: an item they do not answer keeps no FCP rate,
// benefit or relief reason.
class CalledItemRoutines : public ItemRoutines {
public:
    // `tail`: the run's company, unit, database type and two handles.
    CalledItemRoutines(std::string_view emitter_uf, std::span<const ArgView, 5> tail);
    StateRates state_rates(const InvoiceRow& row) override;
    void tax_benefit(const InvoiceRow& row, ItemEntry& e) override;

private:
    Text<2> emitter_uf_;
    ArgView tail_[5];
};

// Why a line could not be stored.
enum class StoreResult { stored, skipped, too_many_items, too_many_rate_pairs };

class ItemModel {
public:
    ItemModel();
    // Every entry, count, total and work amount to its initial value.
    void clear();

    // Stores the row: a product or service line ("P", "S") as the next item,
    // another line ("O") into the entry of its rate pair; any other kind is
    // skipped. `tax_regime` "1" (Simples Nacional) stores no situation bases.
    StoreResult store(const InvoiceRow& row, ItemRoutines& routines, char tax_regime);
    // Apportions every other line over its items (after the last row).
    void apportion_other_lines();
    // Prepares the ICMS fields of every item (the invoice's totals are
    // summed from the groups they make: nfe_totals.hpp).
    void prepare_icms(char tax_regime);

    std::size_t item_count() const { return item_count_; }
    std::size_t other_count() const { return other_count_; }
    ItemEntry& item(std::size_t n) { return items_[n - 1]; }  // 1-based
    const ItemEntry& item(std::size_t n) const { return items_[n - 1]; }
    const OtherLineEntry& other(std::size_t n) const { return others_[n - 1]; }
    // The invoice's SUFRAMA rate (99V99), taken from the first row.
    void set_suframa_rate(const Decimal& rate) { suframa_rate_ = rate; }

    // The share computation and apportionment of one other line (1-based);
    // exposed for the tests.
    void apportion(std::size_t other_line);

private:
    void store_item(ItemEntry& e, const InvoiceRow& row, ItemRoutines& routines, char tax_regime);
    StoreResult store_other(const InvoiceRow& row);
    void situation_bases(ItemEntry& e, const InvoiceRow& row, const StateRates& rates);
    void prepare_item(ItemEntry& e, char tax_regime);

    std::array<ItemEntry, kMaxItems> items_;
    std::array<OtherLineEntry, kMaxOtherLines> others_;
    std::size_t item_count_ = 0;
    std::size_t other_count_ = 0;
    Decimal suframa_rate_;
};

// Why the invoice cannot state the destination state's share (`shares`:
// the invoice is an interstate sale to a final consumer who pays no ICMS):
// an item without an interstate rate, or with one the authority does not
// take (4, 7 or 12 %), named with its line. None otherwise.
std::optional<std::string> destination_share_refusal(const ItemModel& items, bool shares);

}  // namespace erp::sls
