// The fields MTLI0011 takes from one NF-e or CT-e, at the widths of the
// receiving interface, before the rows are derived from them
// (nfe_derive.hpp).
//
// Texts are blank-padded, digits zero-padded on the left, dates eight digits
// day, month, year as taken from the XML, numbers unsigned with their
// decimals cut. Each field starts at the value a file starts with; a parser
// puts its default in place when its group is present (defaults differ:
// an NF-e without tpAmb in ide reads "1", a missing protocol leaves "0").
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "runtime/fields/field.hpp"

namespace erp::mtl {

// Document limits.
inline constexpr std::size_t kMaxItems = 998;
inline constexpr std::size_t kMaxLots = 50;
inline constexpr std::size_t kMaxDups = 20;
inline constexpr std::size_t kMaxReferencedKeys = 30;

// Group limits: the longest group kept, counted as the group written
// compactly with only what the parsers read (xml_group.hpp).
inline constexpr std::size_t kIdeLimit = 2499, kEmitLimit = 899, kRemLimit = 899, kDestLimit = 799,
                             kItemLimit = 6799, kVPrestLimit = 799, kImpLimit = 499, kTotalLimit = 879,
                             kTranspLimit = 799, kCobrLimit = 999, kInfAdicLimit = 9949,
                             kProtocolLimit = 450, kDupLimit = 150;

struct ParsedLot {
    Text<15> number;
    Num<8, 3> quantity;
    Text<8> manufacture_date{"00000000"};
    Text<8> expiry_date{"00000000"};
};

struct ParsedItem {
    Text<3> number{"000"};
    Text<60> product_code;
    Text<8> ncm;
    Text<7> cest{"0000000"};
    Text<3> extipi;
    Text<4> cfop;
    Text<6> commercial_unit;
    Num<8, 3> commercial_quantity;
    Num<10, 2> commercial_unit_value;
    Num<10, 2> product_value;
    Text<1> total_indicator{"1"};
    Text<15> order_number;
    Text<6> order_item;
    std::vector<ParsedLot> lots;  // at most kMaxLots

    // ICMS: blank origin and CST when the item has no ICMS group.
    Text<1> icms_origin;
    Text<2> icms_cst;
    Text<3> icms_csosn{"000"};
    Num<10, 2> icms_base;
    Num<2, 2> icms_rate;
    Num<10, 2> icms_value;
    Num<10, 2> fcp_base;
    Num<2, 2> fcp_rate;
    Num<10, 2> fcp_value;
    Num<10, 2> icms_st_base;
    Num<2, 2> icms_st_rate;
    Num<10, 2> icms_st_value;
    Num<10, 2> fcp_st_base;
    Num<2, 2> fcp_st_rate;
    Num<10, 2> fcp_st_value;

    // IPI, PIS, COFINS: blank CST when the item has no such group.
    Text<2> ipi_cst;
    Num<10, 2> ipi_base;
    Num<2, 2> ipi_rate;
    Num<10, 2> ipi_value;
    Text<2> pis_cst;
    Num<10, 2> pis_base;
    Num<2, 2> pis_rate;
    Num<10, 2> pis_value;
    Text<2> cofins_cst;
    Num<10, 2> cofins_base;
    Num<2, 2> cofins_rate;
    Num<10, 2> cofins_value;

    // The item's own freight, insurance, other expenses and discount
    // (prod/vFrete, vSeg, vOutro, vDesc); zero when the item states none.
    Num<10, 2> freight;
    Num<10, 2> insurance;
    Num<10, 2> other;
    Num<10, 2> discount;

    std::string additional_info;  // det/infAdProd, at most 500 characters
};

struct ParsedDup {
    Text<8> due_date{"00000000"};
    Num<10, 2> value;
    Text<60> number;  // nDup
};

struct ParsedDocument {
    char type = ' ';  // 'N' NF-e, 'C' CT-e

    bool is_nfe() const { return type == 'N'; }

    // Identification.
    Text<8> cfop;  // NF-e: the CFOP of item 001 (or of the first item with one)
    Text<2> model;
    Text<3> series{"000"};
    Text<9> number{"000000000"};
    Text<9> cte_number{"000000000"};
    Text<8> issue_date{"00000000"};
    Text<8> exit_entry_date{"00000000"};
    Text<1> operation_type{"0"};
    Text<1> direction;  // "E", "S" or blank
    Text<1> destination_kind{"0"};
    Text<1> environment{"0"};
    Text<2> transport_mode{"00"};
    Text<1> service_type{"0"};
    Text<1> purpose;
    Text<1> cte_type{"0"};
    Text<1> final_consumer{"0"};
    std::vector<Text<44>> references;  // refNFe keys, then refCTe keys; at most 30
    Text<60> bill_number;  // cobr/fat/nFat

    // Parties.
    Text<14> issuer_cnpj{"00000000000000"};
    Text<11> issuer_cpf{"00000000000"};
    Text<2> issuer_state;
    Text<14> issuer_ie;
    Text<14> issuer_iest;
    Text<15> issuer_im;
    Text<7> issuer_cnae;
    Text<1> issuer_crt{"0"};
    Text<14> sender_cnpj{"00000000000000"};
    Text<11> sender_cpf{"00000000000"};
    Text<14> recipient_cnpj{"00000000000000"};
    Text<11> recipient_cpf{"00000000000"};

    // CT-e service value and tax.
    Num<10, 2> service_total;
    Num<10, 2> service_receivable;
    Text<2> cte_icms_cst;
    Num<10, 2> cte_icms_base;
    Num<2, 2> cte_icms_rate;
    Num<10, 2> cte_icms_value;

    std::vector<ParsedItem> items;  // at most kMaxItems

    // Totals and retained taxes.
    Num<10, 2> total_products;
    Num<10, 2> total_freight;
    Num<10, 2> total_insurance;
    Num<10, 2> total_other;
    Num<10, 2> total_invoice;
    Num<10, 2> retained_pis;
    Num<10, 2> retained_cofins;
    Num<10, 2> retained_csll;
    Num<10, 2> irrf_base;
    Num<10, 2> irrf_value;
    Num<10, 2> retained_social_security_base;
    Num<10, 2> retained_social_security_value;

    // Transport.
    Text<1> freight_mode;  // blank when the NF-e has no transp
    Text<14> carrier_cnpj{"00000000000000"};
    Text<11> carrier_cpf{"00000000000"};
    Text<2> carrier_state;

    std::vector<ParsedDup> dups;  // at most kMaxDups

    // Additional information, at most 2000 and 5000 characters.
    std::string fiscal_info;
    std::string complementary_info;

    // Protocol.
    Text<1> protocol_environment{"0"};
    Text<44> protocol_nfe_key;
    Text<44> protocol_cte_key;
    Text<15> protocol_number;
    Text<3> protocol_status;

    // tpNF as the company sees it: "E" an entry the company issued, "S" an
    // exit issued to the company.
    bool issued_by_company() const { return direction.view() == "E"; }
    bool issued_to_company() const { return direction.view() == "S"; }
    bool return_purpose() const { return purpose.view() == "4"; }  // finNFe 4: a return
    bool production_environment() const { return protocol_environment.view() == "1"; }
    // cStat 100 authorised, 150 authorised out of time.
    bool authorised() const { return protocol_status.view() == "100" || protocol_status.view() == "150"; }
};

}  // namespace erp::mtl
