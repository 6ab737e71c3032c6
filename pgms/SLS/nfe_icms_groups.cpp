// The ICMS groups of the NF-e item (nfe_icms_groups.hpp).
//
// Two families share one work record and one way of writing: the nine
// groups by situation code read the ICMS fields the item's preparation
// left in the entry; the six Simples Nacional groups read the line's own
// bases, rates and amounts. A family is a table of sources (which entry
// value feeds each element, and to which optional sequence the element
// belongs) and a table of sequences (their controlling values, and the
// sequence that encloses them); a group is its piece list and the
// sequences it writes whatever their values.
#include "pgms/SLS/nfe_icms_groups.hpp"

#include <array>
#include <span>
#include <string_view>

#include "pgms/SLS/SLSI0001.hpp"
#include "pgms/SLS/nfe_tax_groups.hpp"
#include "pgms/SLS/nfe_text.hpp"
#include "pgms/common/invoice_codes.hpp"

namespace erp::sls {

namespace {

// Every element an ICMS group can hold.
struct IcmsWork {
    NfeSlot orig, cst, csosn, mod_bc, p_red_bc, v_bc, p_icms, v_icms_op, p_dif, v_icms_dif, v_icms, v_bc_fcp, p_fcp,
        v_fcp, p_fcp_dif, v_fcp_dif, v_fcp_efet, mod_bc_st, p_mva_st, p_red_bc_st, v_bc_st, p_icms_st, v_icms_st,
        v_bc_fcp_st, p_fcp_st, v_fcp_st, v_icms_deson, mot_des_icms, v_icms_st_deson, mot_des_icms_st, v_bc_st_ret,
        p_st, v_icms_substituto, v_icms_st_ret, v_bc_fcp_st_ret, p_fcp_st_ret, v_fcp_st_ret, p_red_bc_efet, v_bc_efet,
        p_icms_efet, v_icms_efet, p_cred_sn, v_cred_icms_sn;
};
using W = IcmsWork;

// The optional sequences. `none`: a child outside every sequence.
enum class Seq : unsigned char {
    none, own, red_bc, fcp, st, mva_st, red_bc_st, fcp_st, relief, st_relief, fcp_dif, fcp_efet, st_ret, substituto,
    fcp_st_ret, efet, credit, count
};
constexpr unsigned bit(Seq s) { return 1u << static_cast<unsigned>(s); }

using Number = Decimal (*)(const ItemEntry&);
using Code = std::string_view (*)(const ItemEntry&);

template <auto M>
Decimal num(const ItemEntry& e) { return (e.*M).value(); }
template <auto M>
std::string_view code(const ItemEntry& e) { return (e.*M).view(); }

Decimal not_below_zero(const Decimal& v) { return v.is_negative() ? Decimal() : v; }

// The rate and the amount of the substitution less their FCP ST part; a
// part larger than the whole gives zero, never the difference without its
// sign. The prepared fields hold the differences of the lines' values.
Decimal prepared_st_rate(const ItemEntry& e) {
    return e.perc_subst.value() < e.item_fcp_st_rate.value() ? Decimal() : e.p_icms_st.value();
}
Decimal prepared_st_amount(const ItemEntry& e) {
    return e.value_subst.value() < e.fcp_st_value.value() ? Decimal() : e.v_icms_st.value();
}
Decimal prepared_retained_rate(const ItemEntry& e) {
    return e.perc_subst.value() < e.item_fcp_st_rate.value() ? Decimal() : e.p_st.value();
}
Decimal prepared_retained_amount(const ItemEntry& e) {
    return e.value_subst.value() < e.fcp_st_value.value() ? Decimal() : e.v_icms_st_ret.value();
}
Decimal line_st_rate(const ItemEntry& e) { return not_below_zero(e.perc_subst.value() - e.item_fcp_st_rate.value()); }
Decimal line_st_amount(const ItemEntry& e) { return not_below_zero(e.value_subst.value() - e.fcp_st_value.value()); }

// How a value is written: a code as stored, an amount in 16 characters, a
// rate or percentage in 8, a relief reason as its number in 2.
enum class Kind : unsigned char { code, amount, rate, reason };

struct Source {
    NfeSlot W::*slot;
    Seq seq;
    Kind kind;
    Number number = nullptr;
    Code text = nullptr;
};

// A sequence is written when one of its controls is not zero and the
// sequence that encloses it is written; listed after the one enclosing it.
struct Rule {
    Seq seq;
    Number control;
    Number other_control = nullptr;
    Seq parent = Seq::none;
};

struct Family {
    std::span<const Source> sources;
    std::span<const Rule> rules;
};

using I = ItemEntry;

// ---------------------------------------------------------------- by situation

constexpr Source kSituationSources[] = {
    {&W::orig, Seq::none, Kind::code, nullptr, &code<&I::origin>},
    {&W::cst, Seq::none, Kind::code, nullptr, &code<&I::cst>},
    {&W::mod_bc, Seq::own, Kind::code, nullptr, &code<&I::mod_bc>},
    {&W::p_red_bc, Seq::red_bc, Kind::rate, &num<&I::p_red_bc>},
    {&W::v_bc, Seq::own, Kind::amount, &num<&I::v_bc>},
    {&W::p_icms, Seq::own, Kind::rate, &num<&I::p_icms>},
    {&W::v_icms_op, Seq::none, Kind::amount, &num<&I::v_icms_op>},
    {&W::p_dif, Seq::none, Kind::rate, &num<&I::p_dif>},
    {&W::v_icms_dif, Seq::none, Kind::amount, &num<&I::v_icms_dif>},
    {&W::v_icms, Seq::own, Kind::amount, &num<&I::v_icms>},
    {&W::v_bc_fcp, Seq::fcp, Kind::amount, &num<&I::v_bc_fcp>},
    {&W::p_fcp, Seq::fcp, Kind::rate, &num<&I::p_fcp>},
    {&W::v_fcp, Seq::fcp, Kind::amount, &num<&I::v_fcp>},
    {&W::p_fcp_dif, Seq::fcp_dif, Kind::rate, &num<&I::p_fcp_dif>},
    {&W::v_fcp_dif, Seq::fcp_dif, Kind::amount, &num<&I::v_fcp_dif>},
    {&W::v_fcp_efet, Seq::fcp_efet, Kind::amount, &num<&I::v_fcp_efet>},
    {&W::mod_bc_st, Seq::st, Kind::code, nullptr, &code<&I::mod_bcst>},
    {&W::p_mva_st, Seq::mva_st, Kind::rate, &num<&I::p_mva_st>},
    {&W::p_red_bc_st, Seq::red_bc_st, Kind::rate, &num<&I::p_red_bc_st>},
    {&W::v_bc_st, Seq::st, Kind::amount, &num<&I::v_bc_st>},
    {&W::p_icms_st, Seq::st, Kind::rate, &prepared_st_rate},
    {&W::v_icms_st, Seq::st, Kind::amount, &prepared_st_amount},
    {&W::v_bc_fcp_st, Seq::fcp_st, Kind::amount, &num<&I::v_bc_fcp_st>},
    {&W::p_fcp_st, Seq::fcp_st, Kind::rate, &num<&I::p_fcp_st>},
    {&W::v_fcp_st, Seq::fcp_st, Kind::amount, &num<&I::v_fcp_st>},
    {&W::v_icms_deson, Seq::relief, Kind::amount, &num<&I::v_icms_deson>},
    {&W::mot_des_icms, Seq::relief, Kind::reason, &num<&I::mot_des_icms>},
    {&W::v_icms_st_deson, Seq::st_relief, Kind::amount, &num<&I::v_icms_st_deson>},
    {&W::mot_des_icms_st, Seq::st_relief, Kind::reason, &num<&I::mot_des_icms_st>},
    {&W::v_bc_st_ret, Seq::st_ret, Kind::amount, &num<&I::v_bc_st_ret>},
    {&W::p_st, Seq::st_ret, Kind::rate, &prepared_retained_rate},
    {&W::v_icms_substituto, Seq::substituto, Kind::amount, &num<&I::v_icms_substituto>},
    {&W::v_icms_st_ret, Seq::st_ret, Kind::amount, &prepared_retained_amount},
    {&W::v_bc_fcp_st_ret, Seq::fcp_st_ret, Kind::amount, &num<&I::v_bc_fcp_st_ret>},
    {&W::p_fcp_st_ret, Seq::fcp_st_ret, Kind::rate, &num<&I::p_fcp_st_ret>},
    {&W::v_fcp_st_ret, Seq::fcp_st_ret, Kind::amount, &num<&I::v_fcp_st_ret>},
    {&W::p_red_bc_efet, Seq::efet, Kind::rate, &num<&I::p_red_bc_efet>},
    {&W::v_bc_efet, Seq::efet, Kind::amount, &num<&I::v_bc_efet>},
    {&W::p_icms_efet, Seq::efet, Kind::rate, &num<&I::p_icms_efet>},
    {&W::v_icms_efet, Seq::efet, Kind::amount, &num<&I::v_icms_efet>},
};

// The own ICMS (ICMS90 only) holds its FCP and is written for either
// value; the substitution likewise holds its FCP ST.
constexpr Rule kSituationRules[] = {
    {Seq::own, &num<&I::v_icms>, &num<&I::v_fcp>},
    {Seq::red_bc, &num<&I::p_red_bc>, nullptr, Seq::own},
    {Seq::fcp, &num<&I::v_fcp>},
    {Seq::st, &num<&I::v_icms_st>, &num<&I::v_fcp_st>},
    {Seq::mva_st, &num<&I::p_mva_st>, nullptr, Seq::st},
    {Seq::red_bc_st, &num<&I::p_red_bc_st>, nullptr, Seq::st},
    {Seq::fcp_st, &num<&I::v_fcp_st>, nullptr, Seq::st},
    {Seq::relief, &num<&I::v_icms_deson>},
    {Seq::st_relief, &num<&I::v_icms_st_deson>},
    {Seq::fcp_dif, &num<&I::v_fcp_dif>},
    // What is left of the FCP once deferred goes with the deferred part,
    // zero or not.
    {Seq::fcp_efet, &num<&I::v_fcp_dif>, nullptr, Seq::fcp_dif},
    {Seq::st_ret, &num<&I::v_icms_st_ret>},
    {Seq::substituto, &num<&I::v_icms_substituto>, nullptr, Seq::st_ret},
    {Seq::fcp_st_ret, &num<&I::v_fcp_st_ret>},
    {Seq::efet, &num<&I::v_icms_efet>},
};

constexpr Family kSituation{kSituationSources, kSituationRules};

// ---------------------------------------------------------------- Simples Nacional

constexpr Source kSimplesSources[] = {
    {&W::orig, Seq::none, Kind::code, nullptr, &code<&I::origin>},
    {&W::csosn, Seq::none, Kind::code, nullptr, &code<&I::csosn>},
    {&W::mod_bc, Seq::own, Kind::code, nullptr, &code<&I::mod_bc>},
    {&W::v_bc, Seq::own, Kind::amount, &num<&I::base_icms>},
    {&W::p_red_bc, Seq::red_bc, Kind::rate, &num<&I::red_bc_icms>},
    {&W::p_icms, Seq::own, Kind::rate, &num<&I::perc_icms>},
    {&W::v_icms, Seq::own, Kind::amount, &num<&I::value_icms>},
    {&W::mod_bc_st, Seq::st, Kind::code, nullptr, &code<&I::mod_bcst>},
    {&W::p_mva_st, Seq::mva_st, Kind::rate, &num<&I::perc_mva_st>},
    {&W::p_red_bc_st, Seq::red_bc_st, Kind::rate, &num<&I::red_bc_st>},
    {&W::v_bc_st, Seq::st, Kind::amount, &num<&I::base_subst>},
    {&W::p_icms_st, Seq::st, Kind::rate, &line_st_rate},
    {&W::v_icms_st, Seq::st, Kind::amount, &line_st_amount},
    {&W::v_bc_fcp_st, Seq::fcp_st, Kind::amount, &num<&I::base_subst>},
    {&W::p_fcp_st, Seq::fcp_st, Kind::rate, &num<&I::item_fcp_st_rate>},
    {&W::v_fcp_st, Seq::fcp_st, Kind::amount, &num<&I::fcp_st_value>},
    {&W::p_cred_sn, Seq::credit, Kind::rate, &num<&I::perc_cred_sn>},
    {&W::v_cred_icms_sn, Seq::credit, Kind::amount, &num<&I::value_cred_sn>},
    {&W::v_bc_st_ret, Seq::st_ret, Kind::amount, &num<&I::base_subst>},
    {&W::p_st, Seq::st_ret, Kind::rate, &num<&I::perc_subst>},
    {&W::v_icms_st_ret, Seq::st_ret, Kind::amount, &num<&I::value_subst>},
    {&W::v_bc_fcp_st_ret, Seq::fcp_st_ret, Kind::amount, &num<&I::base_subst>},
    {&W::p_fcp_st_ret, Seq::fcp_st_ret, Kind::rate, &num<&I::item_fcp_st_rate>},
    {&W::v_fcp_st_ret, Seq::fcp_st_ret, Kind::amount, &num<&I::fcp_st_value>},
};

constexpr Rule kSimplesRules[] = {
    {Seq::own, &num<&I::value_icms>},
    {Seq::red_bc, &num<&I::red_bc_icms>, nullptr, Seq::own},
    {Seq::st, &num<&I::value_subst>, &num<&I::fcp_st_value>},
    {Seq::mva_st, &num<&I::perc_mva_st>, nullptr, Seq::st},
    {Seq::red_bc_st, &num<&I::red_bc_st>, nullptr, Seq::st},
    {Seq::fcp_st, &num<&I::fcp_st_value>, nullptr, Seq::st},
    {Seq::credit, &num<&I::value_cred_sn>},
    {Seq::st_ret, &num<&I::value_subst>},
    {Seq::fcp_st_ret, &num<&I::fcp_st_value>},
};

constexpr Family kSimples{kSimplesSources, kSimplesRules};

// ---------------------------------------------------------------- the groups

using P = NfePiece<W>;
constexpr P E(std::string_view tag, NfeSlot W::*slot) { return {Put::element, tag, slot}; }
constexpr P O(std::string_view tag, NfeSlot W::*slot) { return {Put::optional, tag, slot}; }
constexpr P M(std::string_view markup) { return {Put::markup, markup}; }

constexpr P kIcms00[] = {
    M("<ICMS><ICMS00>"), E("orig", &W::orig), E("CST", &W::cst), E("modBC", &W::mod_bc), E("vBC", &W::v_bc),
    E("pICMS", &W::p_icms), E("vICMS", &W::v_icms), O("pFCP", &W::p_fcp), O("vFCP", &W::v_fcp),
    M("</ICMS00></ICMS>"),
};
constexpr P kIcms10[] = {
    M("<ICMS><ICMS10>"), E("orig", &W::orig), E("CST", &W::cst), E("modBC", &W::mod_bc), E("vBC", &W::v_bc),
    E("pICMS", &W::p_icms), E("vICMS", &W::v_icms), O("vBCFCP", &W::v_bc_fcp), O("pFCP", &W::p_fcp),
    O("vFCP", &W::v_fcp), E("modBCST", &W::mod_bc_st), O("pMVAST", &W::p_mva_st), O("pRedBCST", &W::p_red_bc_st),
    E("vBCST", &W::v_bc_st), E("pICMSST", &W::p_icms_st), E("vICMSST", &W::v_icms_st),
    O("vBCFCPST", &W::v_bc_fcp_st), O("pFCPST", &W::p_fcp_st), O("vFCPST", &W::v_fcp_st),
    O("vICMSSTDeson", &W::v_icms_st_deson), O("motDesICMSST", &W::mot_des_icms_st), M("</ICMS10></ICMS>"),
};
constexpr P kIcms20[] = {
    M("<ICMS><ICMS20>"), E("orig", &W::orig), E("CST", &W::cst), E("modBC", &W::mod_bc),
    E("pRedBC", &W::p_red_bc), E("vBC", &W::v_bc), E("pICMS", &W::p_icms), E("vICMS", &W::v_icms),
    O("vBCFCP", &W::v_bc_fcp), O("pFCP", &W::p_fcp), O("vFCP", &W::v_fcp), O("vICMSDeson", &W::v_icms_deson),
    O("motDesICMS", &W::mot_des_icms), M("</ICMS20></ICMS>"),
};
constexpr P kIcms30[] = {
    M("<ICMS><ICMS30>"), E("orig", &W::orig), E("CST", &W::cst), E("modBCST", &W::mod_bc_st),
    O("pMVAST", &W::p_mva_st), O("pRedBCST", &W::p_red_bc_st), E("vBCST", &W::v_bc_st),
    E("pICMSST", &W::p_icms_st), E("vICMSST", &W::v_icms_st), O("vBCFCPST", &W::v_bc_fcp_st),
    O("pFCPST", &W::p_fcp_st), O("vFCPST", &W::v_fcp_st), O("vICMSDeson", &W::v_icms_deson),
    O("motDesICMS", &W::mot_des_icms), M("</ICMS30></ICMS>"),
};
constexpr P kIcms40[] = {
    M("<ICMS><ICMS40>"), E("orig", &W::orig), E("CST", &W::cst), O("vICMSDeson", &W::v_icms_deson),
    O("motDesICMS", &W::mot_des_icms), M("</ICMS40></ICMS>"),
};
constexpr P kIcms51[] = {
    M("<ICMS><ICMS51>"), E("orig", &W::orig), E("CST", &W::cst), E("modBC", &W::mod_bc),
    E("pRedBC", &W::p_red_bc), E("vBC", &W::v_bc), E("pICMS", &W::p_icms), E("vICMSOp", &W::v_icms_op),
    E("pDif", &W::p_dif), E("vICMSDif", &W::v_icms_dif), E("vICMS", &W::v_icms), E("vBCFCP", &W::v_bc_fcp),
    E("pFCP", &W::p_fcp), E("vFCP", &W::v_fcp), O("pFCPDif", &W::p_fcp_dif), O("vFCPDif", &W::v_fcp_dif),
    O("vFCPEfet", &W::v_fcp_efet), M("</ICMS51></ICMS>"),
};
constexpr P kIcms60[] = {
    M("<ICMS><ICMS60>"), E("orig", &W::orig), E("CST", &W::cst), O("vBCSTRet", &W::v_bc_st_ret),
    O("pST", &W::p_st), O("vICMSSubstituto", &W::v_icms_substituto), O("vICMSSTRet", &W::v_icms_st_ret),
    O("vBCFCPSTRet", &W::v_bc_fcp_st_ret), O("pFCPSTRet", &W::p_fcp_st_ret), O("vFCPSTRet", &W::v_fcp_st_ret),
    O("pRedBCEfet", &W::p_red_bc_efet), O("vBCEfet", &W::v_bc_efet), O("pICMSEfet", &W::p_icms_efet),
    O("vICMSEfet", &W::v_icms_efet), M("</ICMS60></ICMS>"),
};
constexpr P kIcms70[] = {
    M("<ICMS><ICMS70>"), E("orig", &W::orig), E("CST", &W::cst), E("modBC", &W::mod_bc),
    E("pRedBC", &W::p_red_bc), E("vBC", &W::v_bc), E("pICMS", &W::p_icms), E("vICMS", &W::v_icms),
    O("vBCFCP", &W::v_bc_fcp), O("pFCP", &W::p_fcp), O("vFCP", &W::v_fcp), E("modBCST", &W::mod_bc_st),
    O("pMVAST", &W::p_mva_st), O("pRedBCST", &W::p_red_bc_st), E("vBCST", &W::v_bc_st),
    E("pICMSST", &W::p_icms_st), E("vICMSST", &W::v_icms_st), O("vBCFCPST", &W::v_bc_fcp_st),
    O("pFCPST", &W::p_fcp_st), O("vFCPST", &W::v_fcp_st), O("vICMSDeson", &W::v_icms_deson),
    O("motDesICMS", &W::mot_des_icms), O("vICMSSTDeson", &W::v_icms_st_deson),
    O("motDesICMSST", &W::mot_des_icms_st), M("</ICMS70></ICMS>"),
};
constexpr P kIcms90[] = {
    M("<ICMS><ICMS90>"), E("orig", &W::orig), E("CST", &W::cst), O("modBC", &W::mod_bc), O("vBC", &W::v_bc),
    O("pRedBC", &W::p_red_bc), O("pICMS", &W::p_icms), O("vICMS", &W::v_icms), O("vBCFCP", &W::v_bc_fcp),
    O("pFCP", &W::p_fcp), O("vFCP", &W::v_fcp), O("modBCST", &W::mod_bc_st), O("pMVAST", &W::p_mva_st),
    O("pRedBCST", &W::p_red_bc_st), O("vBCST", &W::v_bc_st), O("pICMSST", &W::p_icms_st),
    O("vICMSST", &W::v_icms_st), O("vBCFCPST", &W::v_bc_fcp_st), O("pFCPST", &W::p_fcp_st),
    O("vFCPST", &W::v_fcp_st), O("vICMSDeson", &W::v_icms_deson), O("motDesICMS", &W::mot_des_icms),
    O("vICMSSTDeson", &W::v_icms_st_deson), O("motDesICMSST", &W::mot_des_icms_st), M("</ICMS90></ICMS>"),
};

constexpr P kSn101[] = {
    M("<ICMS><ICMSSN101>"), E("orig", &W::orig), E("CSOSN", &W::csosn), E("pCredSN", &W::p_cred_sn),
    E("vCredICMSSN", &W::v_cred_icms_sn), M("</ICMSSN101></ICMS>"),
};
constexpr P kSn102[] = {
    M("<ICMS><ICMSSN102>"), E("orig", &W::orig), E("CSOSN", &W::csosn), M("</ICMSSN102></ICMS>"),
};
constexpr P kSn201[] = {
    M("<ICMS><ICMSSN201>"), E("orig", &W::orig), E("CSOSN", &W::csosn), E("modBCST", &W::mod_bc_st),
    O("pMVAST", &W::p_mva_st), O("pRedBCST", &W::p_red_bc_st), E("vBCST", &W::v_bc_st),
    E("pICMSST", &W::p_icms_st), E("vICMSST", &W::v_icms_st), O("vBCFCPST", &W::v_bc_fcp_st),
    O("pFCPST", &W::p_fcp_st), O("vFCPST", &W::v_fcp_st), E("pCredSN", &W::p_cred_sn),
    E("vCredICMSSN", &W::v_cred_icms_sn), M("</ICMSSN201></ICMS>"),
};
constexpr P kSn202[] = {
    M("<ICMS><ICMSSN202>"), E("orig", &W::orig), E("CSOSN", &W::csosn), E("modBCST", &W::mod_bc_st),
    O("pMVAST", &W::p_mva_st), O("pRedBCST", &W::p_red_bc_st), E("vBCST", &W::v_bc_st),
    E("pICMSST", &W::p_icms_st), E("vICMSST", &W::v_icms_st), O("vBCFCPST", &W::v_bc_fcp_st),
    O("pFCPST", &W::p_fcp_st), O("vFCPST", &W::v_fcp_st), M("</ICMSSN202></ICMS>"),
};
constexpr P kSn500[] = {
    M("<ICMS><ICMSSN500>"), E("orig", &W::orig), E("CSOSN", &W::csosn), O("vBCSTRet", &W::v_bc_st_ret),
    O("pST", &W::p_st), O("vICMSSTRet", &W::v_icms_st_ret), O("vBCFCPSTRet", &W::v_bc_fcp_st_ret),
    O("pFCPSTRet", &W::p_fcp_st_ret), O("vFCPSTRet", &W::v_fcp_st_ret), M("</ICMSSN500></ICMS>"),
};
constexpr P kSn900[] = {
    M("<ICMS><ICMSSN900>"), E("orig", &W::orig), E("CSOSN", &W::csosn), O("modBC", &W::mod_bc),
    O("vBC", &W::v_bc), O("pRedBC", &W::p_red_bc), O("pICMS", &W::p_icms), O("vICMS", &W::v_icms),
    O("modBCST", &W::mod_bc_st), O("pMVAST", &W::p_mva_st), O("pRedBCST", &W::p_red_bc_st),
    O("vBCST", &W::v_bc_st), O("pICMSST", &W::p_icms_st), O("vICMSST", &W::v_icms_st),
    O("vBCFCPST", &W::v_bc_fcp_st), O("pFCPST", &W::p_fcp_st), O("vFCPST", &W::v_fcp_st),
    O("pCredSN", &W::p_cred_sn), O("vCredICMSSN", &W::v_cred_icms_sn), M("</ICMSSN900></ICMS>"),
};

// Every element of a group has its source in the group's family.
consteval bool sourced(std::span<const P> pieces, std::span<const Source> sources) {
    for (const P& p : pieces) {
        if (p.put == Put::markup) continue;
        bool found = false;
        for (const Source& s : sources) found = found || s.slot == p.slot;
        if (!found) return false;
    }
    return true;
}
static_assert(sourced(kIcms00, kSituationSources) && sourced(kIcms10, kSituationSources) &&
              sourced(kIcms20, kSituationSources) && sourced(kIcms30, kSituationSources) &&
              sourced(kIcms40, kSituationSources) && sourced(kIcms51, kSituationSources) &&
              sourced(kIcms60, kSituationSources) && sourced(kIcms70, kSituationSources) &&
              sourced(kIcms90, kSituationSources));
static_assert(sourced(kSn101, kSimplesSources) && sourced(kSn102, kSimplesSources) &&
              sourced(kSn201, kSimplesSources) && sourced(kSn202, kSimplesSources) &&
              sourced(kSn500, kSimplesSources) && sourced(kSn900, kSimplesSources));

constexpr const Source& source_of(const Family& family, NfeSlot W::*slot) {
    for (const Source& s : family.sources)
        if (s.slot == slot) return s;
    return family.sources.front();  // not reached: every element has its source (sourced())
}

constexpr std::size_t kMostPieces = 32;

struct Group {
    const Family& family;
    std::span<const P> pieces;
    unsigned always = 0;  // the sequences written whatever their values
    // The sequences whose controls decide what the group writes: those of
    // its optional elements and the ones enclosing them. The others are
    // never looked at.
    unsigned read = 0;
    // Each piece's source, by its place in the family's list.
    std::array<unsigned char, kMostPieces> source{};
};

// A group with what it reads worked out once, when the program is built.
consteval Group group(const Family& family, std::span<const P> pieces, unsigned always = 0) {
    Group g{family, pieces, always};
    if (pieces.size() > kMostPieces) throw "a group of more pieces than the table holds";
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].put == Put::markup) continue;
        const Source& s = source_of(family, pieces[i].slot);
        g.source[i] = static_cast<unsigned char>(&s - family.sources.data());
        if (pieces[i].put == Put::optional) g.read |= bit(s.seq);
    }
    // A rule comes after the one enclosing it: walked backwards, every
    // enclosing sequence of a sequence read is read too.
    for (std::size_t r = family.rules.size(); r-- > 0;)
        if ((g.read & bit(family.rules[r].seq)) != 0) g.read |= bit(family.rules[r].parent);
    return g;
}

constexpr Group kSituationGroups[] = {
    group(kSituation, kIcms00),
    group(kSituation, kIcms10, bit(Seq::st)),
    group(kSituation, kIcms20),
    group(kSituation, kIcms30, bit(Seq::st)),
    group(kSituation, kIcms40),
    group(kSituation, kIcms51),
    group(kSituation, kIcms60),
    group(kSituation, kIcms70, bit(Seq::st)),
    group(kSituation, kIcms90),
};

struct SimplesChoice {
    std::string_view csosn;
    Group group;
};
constexpr SimplesChoice kSimplesGroups[] = {
    {"101", group(kSimples, kSn101, bit(Seq::credit))},
    {"102", group(kSimples, kSn102)},
    {"103", group(kSimples, kSn102)},
    {"300", group(kSimples, kSn102)},
    {"400", group(kSimples, kSn102)},
    {"201", group(kSimples, kSn201, bit(Seq::st) | bit(Seq::credit))},
    {"202", group(kSimples, kSn202, bit(Seq::st))},
    {"203", group(kSimples, kSn202, bit(Seq::st))},
    {"500", group(kSimples, kSn500)},
    {"900", group(kSimples, kSn900)},
};

const Group* simples_group(std::string_view csosn) {
    for (const SimplesChoice& c : kSimplesGroups)
        if (c.csosn == csosn) return &c.group;
    return nullptr;
}

std::string formatted(const Source& s, const ItemEntry& e) {
    switch (s.kind) {
        case Kind::code: return std::string(s.text(e));
        case Kind::amount: return number_text('3', s.number(e), 16);
        case Kind::rate: return number_text('3', s.number(e), 8);
        case Kind::reason: return number_text('1', s.number(e), 2);
    }
    return {};
}

using Written = std::array<bool, static_cast<std::size_t>(Seq::count)>;

// The sequences of the group that the item's values write.
Written written_sequences(const Group& g, const ItemEntry& e) {
    Written on{};
    on[static_cast<std::size_t>(Seq::none)] = true;
    for (const Rule& r : g.family.rules) {
        if ((g.read & bit(r.seq)) == 0) continue;
        const bool written = (g.always & bit(r.seq)) != 0 || !r.control(e).is_zero() ||
                             (r.other_control != nullptr && !r.other_control(e).is_zero());
        on[static_cast<std::size_t>(r.seq)] = written && on[static_cast<std::size_t>(r.parent)];
    }
    return on;
}

// Calls `fn(piece, source)` for every piece of the group that is written,
// in order: its markup (with no source) and each child whose sequence is
// written.
template <class Fn>
void for_each_written(const Group& g, const ItemEntry& e, Fn fn) {
    const Written on = written_sequences(g, e);
    for (std::size_t i = 0; i < g.pieces.size(); ++i) {
        const P& p = g.pieces[i];
        if (p.put == Put::markup) {
            fn(p, nullptr);
            continue;
        }
        const Source& s = g.family.sources[g.source[i]];
        if (p.put == Put::optional && !on[static_cast<std::size_t>(s.seq)]) continue;
        fn(p, &s);
    }
}

// Appends the group to `text`; only the values written are formatted.
void write_group(const Group& g, const ItemEntry& e, std::string& text) {
    text.reserve(text.size() + 640);
    NfeLine line{text};
    for_each_written(g, e, [&](const P& p, const Source* s) {
        if (s == nullptr) line.markup(p.tag);
        else line.element(p.tag, formatted(*s, e));
    });
}

constexpr NfeStep kSituationSteps[] = {NfeStep::icms00, NfeStep::icms10, NfeStep::icms20,
                                       NfeStep::icms30, NfeStep::icms40, NfeStep::icms51,
                                       NfeStep::icms60, NfeStep::icms70, NfeStep::icms90};
static_assert(std::size(kSituationSteps) == std::size(kSituationGroups));

const Group* group_of(NfeStep step, const ItemEntry& e) {
    if (step == NfeStep::icms_sn) return simples_group(e.csosn.view());
    for (std::size_t k = 0; k < std::size(kSituationSteps); ++k)
        if (kSituationSteps[k] == step) return &kSituationGroups[k];
    return nullptr;
}

}  // namespace

bool icms_child_written(NfeStep step, const ItemEntry& e, std::string_view tag) {
    const Group* g = group_of(step, e);
    if (g == nullptr) return false;
    bool written = false;
    for_each_written(*g, e, [&](const P& p, const Source* s) { written = written || (s != nullptr && p.tag == tag); });
    return written;
}

IcmsGroupAmounts icms_group_amounts(char tax_regime, const ItemEntry& e) {
    IcmsGroupAmounts a;
    const Group* g = group_of(icms_step(tax_regime, e.cst.view()), e);
    if (g == nullptr) return a;
    // The amount each written child shows, as the file shows it.
    const auto shown = [](const Source& s, const ItemEntry& item) { return s.number(item).truncated(2); };
    const std::pair<NfeSlot W::*, Decimal IcmsGroupAmounts::*> summed[] = {
        {&W::v_bc, &IcmsGroupAmounts::v_bc},
        {&W::v_icms, &IcmsGroupAmounts::v_icms},
        {&W::v_icms_deson, &IcmsGroupAmounts::v_icms_deson},
        {&W::v_fcp, &IcmsGroupAmounts::v_fcp},
        {&W::v_bc_st, &IcmsGroupAmounts::v_bc_st},
        {&W::v_icms_st, &IcmsGroupAmounts::v_st},
        {&W::v_fcp_st, &IcmsGroupAmounts::v_fcp_st},
        {&W::v_fcp_st_ret, &IcmsGroupAmounts::v_fcp_st_ret},
    };
    for_each_written(*g, e, [&](const P& p, const Source* s) {
        if (s == nullptr) return;
        for (const auto& [slot, total] : summed)
            if (p.slot == slot) a.*total += shown(*s, e);
    });
    return a;
}

namespace {

void append_icms_element(NfeStep step, const ItemEntry& e, std::string& text) {
    if (const Group* g = group_of(step, e)) write_group(*g, e, text);
}

}  // namespace

std::string icms_element(NfeStep step, const ItemEntry& e) {
    std::string text;
    append_icms_element(step, e, text);
    return text;
}

std::optional<std::string> icms_refusal(const ItemModel& items, char tax_regime) {
    for (std::size_t n = 1; n <= items.item_count(); ++n) {
        const ItemEntry& e = items.item(n);
        if (!e.value_iss.value().is_zero()) continue;
        const std::string line(e.line_number.view());
        // The goods' origin is one of the table's nine codes, 0 to 8.
        const char origin = e.origin.view()[0];
        if (origin < '0' || origin > '8')
            return "LINHA " + line + ": ORIGEM DA MERCADORIA " + std::string(e.origin.view()) + " INVALIDA";
        if (pgms::simples_nacional(tax_regime)) {
            if (simples_group(e.csosn.view()) == nullptr)
                return "LINHA " + line + ": CSOSN " + std::string(e.csosn.view()) + " SEM GRUPO NA NF-E";
        } else if (!icms_situation_has_group(e.cst.view())) {
            return "LINHA " + line + ": CST DO ICMS " + std::string(e.cst.view()) + " SEM GRUPO NA NF-E";
        }
    }
    return std::nullopt;
}

std::optional<std::string> items_refusal(const ItemModel& items, char tax_regime, const std::string& stored_fault,
                                         bool destination_shares) {
    if (auto why = service_form_refusal(items)) return why;
    if (!stored_fault.empty()) return stored_fault;
    if (auto why = product_value_refusal(items)) return why;
    if (auto why = contribution_refusal(items)) return why;
    if (auto why = ipi_refusal(items)) return why;
    if (auto why = icms_refusal(items, tax_regime)) return why;
    return destination_share_refusal(items, destination_shares);
}

void install_icms_steps(NfeSteps& steps) {
    for (NfeStep step : kSituationSteps)
        steps[static_cast<std::size_t>(step)] = [step](NfeStepContext& c) {
            append_icms_element(step, c.generator.item_model().item(c.item), *c.icms_line);
        };
    steps[static_cast<std::size_t>(NfeStep::icms_sn)] = [](NfeStepContext& c) {
        append_icms_element(NfeStep::icms_sn, c.generator.item_model().item(c.item), *c.icms_line);
    };
}

}  // namespace erp::sls
