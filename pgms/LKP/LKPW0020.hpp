// LKPW0020 item sales data: the data block of its screen "PGMS\LKP\LKPW0020".
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/LKP/window_frame.hpp"
#include "routines/LKP/LKPW0020.hpp"

namespace erp::lkp {

// SCREEN-DATA-BLOCK of LKPW0020, 574 characters: the item, its invoicing
// data and its sales parameters in the order of the reader LKPR0020.
struct ItemSalesWindow : RecordBytes<ItemSalesWindow> {
    WindowHead head;              //    0
    Text<1> call_mode;            //  162 copy of the caller's START-MODE
    Text<16> item;                //  163 key, positions 2-17
    Text<55> description;         //  179 "INICIALIZA"
    Text<1> origin;               //  234
    Text<2> document_status;      //  235
    Text<4> unit;                 //  237
    Text<10> sales_family;        //  241 "CARREGA-DADOS": invoicing data (VNDADFIT)
    Text<4> species;              //  251 sales parameters (VNDAVITM)
    Text<20> species_name;        //  255
    Text<16> external_code;       //  275
    Text<16> bar_code;            //  291
    Text<55> sales_description;   //  307
    Num<1> traceability;          //  362 "1" when ADFIT_RASTRO_NFE is "S"
    Num<1> detail_flag;           //  363 "1" when ADFIT_DET_ESP is "K"
    Text<13> anvisa_code;         //  364
    Num<10, 2> price_pmc;         //  377
    Num<10, 2> price_pmv;         //  389
    Num<4> packaging;             //  401
    Text<1> group;                //  405
    Num<8, 3> net_weight;         //  406
    Num<8, 3> gross_weight;       //  417
    Num<2, 2> discount;           //  428 AVITM_PERC_DESC
    Num<2, 2> commission;         //  432 AVITM_PERC_COMI
    Num<2, 2> icms;               //  436 AVITM_PERC_ICMS
    Num<2, 2> icms_reduction;     //  440 AVITM_TAXA_ICMS_RE
    Num<2, 2> icms_complement;    //  444 AVITM_TAXA_ICMS_CP
    Num<1> special_icms;          //  448 "1" when AVITM_RECO_ESP_ICM is "S"
    Num<8> last_update;           //  449 day, month, year
    Text<110> accounts;           //  457 ten ledger accounts of 11
    Text<1> sales_origin;         //  567 AVITM_COD_ORIG
    Text<2> sales_code;           //  568 AVITM_COD_VENDA
    Text<4> type_topic;           //  570 AVITM_TIPO and AVITM_TOPICO
};
static_assert(sizeof(ItemSalesWindow) == 574);
static_assert(offsetof(ItemSalesWindow, item) == 163);
static_assert(offsetof(ItemSalesWindow, accounts) == 457);

inline constexpr std::string_view kItemSalesScreenset = "PGMS\\LKP\\LKPW0020";
inline constexpr std::string_view kItemSalesPath = routines::LKPW0020;

}  // namespace erp::lkp
