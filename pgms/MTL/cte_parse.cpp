// The CT-e groups: identification, issuer, sender, recipient, the service
// value and its ICMS, and the protocol.
#include "pgms/MTL/nfe_parser.hpp"

namespace erp::mtl {

namespace {

enum : int {
    kIdeMissing = 1589, kIdeTooLong = 1590, kEmitMissing = 1591, kEmitTooLong = 1660,
    kDestMissing = 1592, kDestTooLong = 1661, kRemMissing = 2112, kRemTooLong = 2113,
    kProtCteMissing = 2114, kProtCteTooLong = 2115, kVPrestMissing = 2116, kVPrestTooLong = 2117,
    kImpMissing = 2118, kImpTooLong = 2119,
};

}  // namespace

void DocumentParser::parse_cte(pugi::xml_node inf, pugi::xml_node proc) {
    group(child_of(inf, "ide"), kIdeMissing, kIdeLimit, kIdeTooLong, [&](XmlGroup& g) { parse_cte_ide(g); });
    group(child_of(inf, "emit"), kEmitMissing, kEmitLimit, kEmitTooLong, [&](XmlGroup& g) { parse_cte_emit(g); });
    group(child_of(inf, "rem"), kRemMissing, kRemLimit, kRemTooLong, [&](XmlGroup& g) { parse_rem(g); });
    group(child_of(inf, "dest"), kDestMissing, kDestLimit, kDestTooLong, [&](XmlGroup& g) { parse_dest(g); });
    group(child_of(inf, "vPrest"), kVPrestMissing, kVPrestLimit, kVPrestTooLong,
          [&](XmlGroup& g) { parse_vprest(g); });
    group(child_of(inf, "imp"), kImpMissing, kImpLimit, kImpTooLong, [&](XmlGroup& g) { parse_cte_icms(g); });
    group(proc ? child_of(proc, "protCTe") : pugi::xml_node{}, kProtCteMissing, kProtocolLimit, kProtCteTooLong,
          [&](XmlGroup& g) { parse_protocol(g, "chCTe", d_.protocol_cte_key); });
}

void DocumentParser::parse_cte_ide(XmlGroup& g) {
    d_.direction.set("S");
    Text<4> cfop;
    text(g, {"CFOP"}, cfop);
    d_.cfop.set(cfop.view());
    text(g, {"mod"}, d_.model);
    digits(g, {"serie"}, d_.series);
    digits(g, {"nCT"}, d_.cte_number);
    date(g, {"dhEmi"}, d_.issue_date);
    text(g, {"tpAmb"}, d_.environment, "1");
    text(g, {"tpCTe"}, d_.cte_type, "0");
    text(g, {"modal"}, d_.transport_mode, "01");
    text(g, {"tpServ"}, d_.service_type, "1");
}

void DocumentParser::parse_cte_emit(XmlGroup& g) {
    text(g, {"CNPJ"}, d_.issuer_cnpj, "00000000000000");
    text(g, {"CPF"}, d_.issuer_cpf, "00000000000");
    text(g, {"IE"}, d_.issuer_ie);
}

void DocumentParser::parse_rem(XmlGroup& g) {
    text(g, {"CNPJ"}, d_.sender_cnpj, "00000000000000");
    text(g, {"CPF"}, d_.sender_cpf, "00000000000");
}

void DocumentParser::parse_vprest(XmlGroup& g) {
    number(g, {"vTPrest"}, d_.service_total, "vTPrest");
    number(g, {"vRec"}, d_.service_receivable, "vRec");
}

void DocumentParser::parse_cte_icms(XmlGroup& g) {
    // ICMS/<variant>: whichever variant the document carries.
    text(g, {"ICMS", "*", "CST"}, d_.cte_icms_cst, "00");
    number(g, {"ICMS", "*", "vBC"}, d_.cte_icms_base, "vBC");
    number(g, {"ICMS", "*", "pICMS"}, d_.cte_icms_rate, "pICMS");
    number(g, {"ICMS", "*", "vICMS"}, d_.cte_icms_value, "vICMS");
}

}  // namespace erp::mtl
