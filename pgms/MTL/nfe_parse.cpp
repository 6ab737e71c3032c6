#include "pgms/MTL/nfe_parse.hpp"

#include "messages/2100.hpp"
#include "pgms/MTL/nfe_parser.hpp"

namespace erp::mtl {

namespace {

// Message numbers of the NF-e groups: missing, too long.
enum : int {
    kIdeMissing = 1589, kIdeTooLong = 1590, kEmitMissing = 1591, kEmitTooLong = 1660,
    kDestMissing = 1592, kDestTooLong = 1661, kDetMissing = 1593, kDetTooLong = 1662,
    kTotalMissing = 1594, kTotalTooLong = 1663, kTranspTooLong = 1664, kCobrTooLong = 1665,
    kInfAdicTooLong = 1666, kProtNfeMissing = 1595, kProtNfeTooLong = 1667, kDupTooLong = 1668,
};

// The text of the child `name` of `from`, not counted in any group's size.
std::optional<std::string_view> uncounted(pugi::xml_node from, const char* name) {
    const pugi::xml_node n = from ? from.child(name) : pugi::xml_node{};
    if (!n) return std::nullopt;
    return std::string_view(n.child_value());
}

}  // namespace

void DocumentParser::too_wide(std::string_view name) {
    if (value_fault_) return;
    value_fault_ = true;
    faults_.push_back(Fault::own(value_too_wide_line(name, item_)));
}

bool parse_document(XmlDocument& xml, std::string_view bytes, ParsedDocument& doc, std::vector<Fault>& faults) {
    doc = ParsedDocument{};
    if (!xml.load(bytes)) {
        faults.push_back(Fault::own(xml.refusal()));
        return false;
    }
    // The kind is the document's own root: an authorised NF-e (nfeProc
    // holding NFe and protNFe) or a bare NFe, the same for a CT-e. An
    // element of those names deeper in the tree (the cargo's NF-e keys of a
    // CT-e, infDoc/infNFe) never decides it.
    const pugi::xml_node root = xml.root();
    const std::string_view name = root.name();
    DocumentParser parser(doc, faults);
    const auto document = [&](const char* proc, const char* bare, const char* inf, pugi::xml_node& found) {
        if (name == bare) found = child_of(root, inf);
        else if (name == proc) found = child_of(child_of(root, bare), inf);
        return static_cast<bool>(found);
    };
    pugi::xml_node inf;
    if (document("nfeProc", "NFe", "infNFe", inf)) {
        doc.type = 'N';
        parser.parse_nfe(inf, name == "nfeProc" ? root : pugi::xml_node{});
        return true;
    }
    if (document("cteProc", "CTe", "infCte", inf)) {
        doc.type = 'C';
        parser.parse_cte(inf, name == "cteProc" ? root : pugi::xml_node{});
        return true;
    }
    faults.push_back(Fault::of(messages::kNotNfeOrCteFile));
    return false;
}

void DocumentParser::parse_nfe(pugi::xml_node inf, pugi::xml_node proc) {
    group(child_of(inf, "ide"), kIdeMissing, kIdeLimit, kIdeTooLong, [&](XmlGroup& g) { parse_nfe_ide(g); });
    group(child_of(inf, "emit"), kEmitMissing, kEmitLimit, kEmitTooLong, [&](XmlGroup& g) { parse_nfe_emit(g); });
    group(child_of(inf, "dest"), kDestMissing, kDestLimit, kDestTooLong, [&](XmlGroup& g) { parse_dest(g); });

    // The items in document order, at most 998: a document with more is
    // refused, never cut. An item too long ends the items.
    pugi::xml_node det = child_of(inf, "det");
    if (!det) faults_.push_back(Fault::of(kDetMissing));
    const std::size_t dets = count_named(det, "det");
    for (; det && d_.items.size() < kMaxItems; det = det.next_sibling("det")) {
        if (!parse_item(det)) {
            faults_.push_back(Fault::of(kDetTooLong));
            break;
        }
    }
    item_.clear();
    if (dets > kMaxItems) faults_.push_back(Fault::own(more_than_line(kMaxItems, "ITENS", dets)));

    group(child_of(inf, "total"), kTotalMissing, kTotalLimit, kTotalTooLong, [&](XmlGroup& g) { parse_total(g); });
    group(child_of(inf, "transp"), 0, kTranspLimit, kTranspTooLong, [&](XmlGroup& g) { parse_transp(g); });
    // The dups are measured one by one (their own limit); their message
    // follows every group's, as they are parsed after all groups.
    std::vector<Fault> later;
    group(child_of(inf, "cobr"), 0, kCobrLimit, kCobrTooLong, [&](XmlGroup& g) {
        const std::size_t before = faults_.size();
        parse_cobr(g);
        later.assign(faults_.begin() + static_cast<std::ptrdiff_t>(before), faults_.end());
        faults_.resize(before);
    });
    group(child_of(inf, "infAdic"), 0, kInfAdicLimit, kInfAdicTooLong, [&](XmlGroup& g) { parse_infadic(g); });
    group(proc ? child_of(proc, "protNFe") : pugi::xml_node{}, kProtNfeMissing, kProtocolLimit, kProtNfeTooLong,
          [&](XmlGroup& g) { parse_protocol(g, "chNFe", d_.protocol_nfe_key); });
    faults_.insert(faults_.end(), later.begin(), later.end());
}

void DocumentParser::parse_nfe_ide(XmlGroup& g) {
    d_.cfop.clear();
    text(g, {"mod"}, d_.model);
    digits(g, {"serie"}, d_.series);
    digits(g, {"nNF"}, d_.number);
    date(g, {"dhEmi"}, d_.issue_date);
    date(g, {"dhSaiEnt"}, d_.exit_entry_date, true);
    text(g, {"tpNF"}, d_.operation_type, "0");
    d_.direction.clear();
    if (g.element({"tpNF"})) {
        if (d_.operation_type == "0") d_.direction.set("E");
        else if (d_.operation_type == "1") d_.direction.set("S");
    }
    text(g, {"idDest"}, d_.destination_kind, "1");
    text(g, {"tpAmb"}, d_.environment, "1");
    text(g, {"finNFe"}, d_.purpose, "1");
    text(g, {"indFinal"}, d_.final_consumer, "1");

    // Referenced keys: every NFref/refNFe in document order, then every
    // NFref/refCTe, 30 at most: more refuse the document. They count towards
    // their own limit only.
    std::string key;
    std::size_t keys = 0;
    for (const char* name : {"refNFe", "refCTe"}) {
        for (pugi::xml_node ref = g.node().child("NFref"); ref; ref = ref.next_sibling("NFref")) {
            for (pugi::xml_node k = ref.child(name); k; k = k.next_sibling(name)) {
                if (++keys > kMaxReferencedKeys) continue;
                xml_latin1(k.child_value(), key);
                put_text(d_.references.emplace_back().bytes(), key);
            }
        }
    }
    if (keys > kMaxReferencedKeys)
        faults_.push_back(Fault::own(more_than_line(kMaxReferencedKeys, "CHAVES REFERENCIADAS", keys)));
}

void DocumentParser::parse_nfe_emit(XmlGroup& g) {
    text(g, {"CNPJ"}, d_.issuer_cnpj, "00000000000000");
    text(g, {"CPF"}, d_.issuer_cpf, "00000000000");
    text(g, {"enderEmit", "UF"}, d_.issuer_state);
    text(g, {"IE"}, d_.issuer_ie);
    text(g, {"IEST"}, d_.issuer_iest);
    text(g, {"IM"}, d_.issuer_im);
    text(g, {"CNAE"}, d_.issuer_cnae);
    text(g, {"CRT"}, d_.issuer_crt, "3");
}

void DocumentParser::parse_dest(XmlGroup& g) {
    text(g, {"CNPJ"}, d_.recipient_cnpj, "00000000000000");
    text(g, {"CPF"}, d_.recipient_cpf, "00000000000");
}

bool DocumentParser::parse_item(pugi::xml_node det) {
    XmlGroup g(det);
    ParsedItem& it = d_.items.emplace_back();
    if (auto v = g.attribute("nItem")) put_digits(it.number.bytes(), v->substr(0, 3), DigitsCheck::as_given);
    item_.assign(it.number.view());

    const pugi::xml_node prod = g.enter({"prod"});
    text_in(g, prod, "cProd", it.product_code);
    text_in(g, prod, "NCM", it.ncm);
    text_in(g, prod, "CEST", it.cest, "0000000");
    text_in(g, prod, "EXTIPI", it.extipi);
    text_in(g, prod, "CFOP", it.cfop);
    // The document takes the CFOP of item 001, or, until item 001 comes, of
    // the first item whose CFOP is not blank.
    if (it.number == "001" || d_.cfop == "") d_.cfop.set(it.cfop.view());
    text_in(g, prod, "uCom", it.commercial_unit);
    number_in(g, prod, "qCom", it.commercial_quantity);
    number_in(g, prod, "vUnCom", it.commercial_unit_value);
    number_in(g, prod, "vProd", it.product_value);
    // The item's own charges, read outside the group's size: the limits
    // measure the values the import has always read.
    number_value(uncounted(prod, "vFrete"), it.freight, "vFrete");
    number_value(uncounted(prod, "vSeg"), it.insurance, "vSeg");
    number_value(uncounted(prod, "vOutro"), it.other, "vOutro");
    number_value(uncounted(prod, "vDesc"), it.discount, "vDesc");
    text_in(g, prod, "indTot", it.total_indicator, "1");
    text_in(g, prod, "xPed", it.order_number);
    text_in(g, prod, "nItemPed", it.order_item);

    // Lots: every prod/rastro, 50 at most (more refuse the document); they
    // count towards no size.
    if (prod) {
        for (pugi::xml_node r = prod.child("rastro"); r && it.lots.size() < kMaxLots; r = r.next_sibling("rastro"))
            parse_lot(r, it);
        if (const std::size_t lots = count_named(prod.child("rastro"), "rastro"); lots > kMaxLots)
            faults_.push_back(Fault::own(more_than_line(kMaxLots, "LOTES NO ITEM " + item_, lots)));
    }

    parse_item_icms(g, it);
    parse_item_taxes(g, it);

    if (auto v = g.value({"infAdProd"})) it.additional_info.assign(v->substr(0, 500));
    return g.size() <= kItemLimit;
}

void DocumentParser::parse_lot(pugi::xml_node rastro, ParsedItem& item) {
    XmlGroup g(rastro);
    ParsedLot& lot = item.lots.emplace_back();
    text(g, {"nLote"}, lot.number);
    number(g, {"qLote"}, lot.quantity, "qLote");
    date(g, {"dFab"}, lot.manufacture_date);
    date(g, {"dVal"}, lot.expiry_date);
}

void DocumentParser::parse_item_icms(XmlGroup& g, ParsedItem& it) {
    // ICMS/<variant>: whichever variant the item carries.
    if (!g.element({"imposto", "ICMS"})) {
        it.icms_origin.clear();
        it.icms_cst.clear();
        it.icms_csosn.set("000");
        return;
    }
    const pugi::xml_node v = g.enter({"imposto", "ICMS", "*"});
    text_in(g, v, "orig", it.icms_origin, "0");
    text_in(g, v, "CST", it.icms_cst, "00");
    text_in(g, v, "CSOSN", it.icms_csosn, "000");
    number_in(g, v, "vBC", it.icms_base);
    number_in(g, v, "pICMS", it.icms_rate);
    number_in(g, v, "vICMS", it.icms_value);
    number_in(g, v, "vBCFCP", it.fcp_base);
    number_in(g, v, "pFCP", it.fcp_rate);
    number_in(g, v, "vFCP", it.fcp_value);
    number_in(g, v, "vBCST", it.icms_st_base);
    number_in(g, v, "pICMSST", it.icms_st_rate);
    number_in(g, v, "vICMSST", it.icms_st_value);
    number_in(g, v, "vBCFCPST", it.fcp_st_base);
    number_in(g, v, "pFCPST", it.fcp_st_rate);
    number_in(g, v, "vFCPST", it.fcp_st_value);
}

void DocumentParser::parse_item_taxes(XmlGroup& g, ParsedItem& it) {
    struct Tax {
        const char* group;
        const char* variants;
        const char* rate;
        const char* value;
        Text<2>& cst;
        Num<10, 2>& base;
        Num<2, 2>& rate_field;
        Num<10, 2>& value_field;
    };
    const Tax taxes[] = {
        {"IPI", "IPITrib|IPINT", "pIPI", "vIPI", it.ipi_cst, it.ipi_base, it.ipi_rate, it.ipi_value},
        {"PIS", "PISAliq|PISQtde|PISNT|PISOutr", "pPIS", "vPIS", it.pis_cst, it.pis_base, it.pis_rate,
         it.pis_value},
        {"COFINS", "COFINSAliq|COFINSQtde|COFINSNT|COFINSOutr", "pCOFINS", "vCOFINS", it.cofins_cst,
         it.cofins_base, it.cofins_rate, it.cofins_value},
    };
    for (const Tax& t : taxes) {
        t.base.clear();
        t.rate_field.clear();
        t.value_field.clear();
        if (!g.element({"imposto", t.group})) {
            t.cst.clear();
            continue;
        }
        const pugi::xml_node v = g.enter({"imposto", t.group, t.variants});
        text_in(g, v, "CST", t.cst, "00");
        number_in(g, v, "vBC", t.base);
        number_in(g, v, t.rate, t.rate_field);
        number_in(g, v, t.value, t.value_field);
    }
}

void DocumentParser::parse_total(XmlGroup& g) {
    number(g, {"ICMSTot", "vProd"}, d_.total_products, "vProd");
    number(g, {"ICMSTot", "vFrete"}, d_.total_freight, "vFrete");
    number(g, {"ICMSTot", "vSeg"}, d_.total_insurance, "vSeg");
    number(g, {"ICMSTot", "vOutro"}, d_.total_other, "vOutro");
    number(g, {"ICMSTot", "vNF"}, d_.total_invoice, "vNF");
    number(g, {"retTrib", "vRetPIS"}, d_.retained_pis, "vRetPIS");
    number(g, {"retTrib", "vRetCOFINS"}, d_.retained_cofins, "vRetCOFINS");
    number(g, {"retTrib", "vRetCSLL"}, d_.retained_csll, "vRetCSLL");
    number(g, {"retTrib", "vBCIRRF"}, d_.irrf_base, "vBCIRRF");
    number(g, {"retTrib", "vIRRF"}, d_.irrf_value, "vIRRF");
    number(g, {"retTrib", "vBCRetPrev"}, d_.retained_social_security_base, "vBCRetPrev");
    number(g, {"retTrib", "vRetPrev"}, d_.retained_social_security_value, "vRetPrev");
}

void DocumentParser::parse_transp(XmlGroup& g) {
    text(g, {"modFrete"}, d_.freight_mode, "0");
    text(g, {"transporta", "CNPJ"}, d_.carrier_cnpj, "00000000000000");
    text(g, {"transporta", "CPF"}, d_.carrier_cpf, "00000000000");
    text(g, {"transporta", "UF"}, d_.carrier_state);
}

void DocumentParser::parse_cobr(XmlGroup& g) {
    // The bill numbers, read outside the sizes as the item charges are.
    std::string latin1;
    if (auto v = uncounted(g.node().child("fat"), "nFat")) {
        xml_latin1(*v, latin1);
        put_text(d_.bill_number.bytes(), latin1);
    }
    // Each dup is measured against its own limit; one too long ends the
    // dups (those before it, and itself, are kept). More than 20 refuse the
    // document.
    for (pugi::xml_node dup = g.node().child("dup"); dup && d_.dups.size() < kMaxDups;
         dup = dup.next_sibling("dup")) {
        XmlGroup dg(dup);
        ParsedDup& p = d_.dups.emplace_back();
        date(dg, {"dVenc"}, p.due_date);
        if (auto v = uncounted(dup, "nDup")) {
            xml_latin1(*v, latin1);
            put_text(p.number.bytes(), latin1);
        }
        number(dg, {"vDup"}, p.value, "vDup");
        if (dg.size() > kDupLimit) {
            faults_.push_back(Fault::of(kDupTooLong));
            break;
        }
    }
    if (const std::size_t dups = count_named(g.node().child("dup"), "dup"); dups > kMaxDups)
        faults_.push_back(Fault::own(more_than_line(kMaxDups, "PARCELAS", dups)));
}

void DocumentParser::parse_infadic(XmlGroup& g) {
    if (auto v = g.value({"infAdFisco"})) d_.fiscal_info.assign(v->substr(0, 2000));
    if (auto v = g.value({"infCpl"})) d_.complementary_info.assign(v->substr(0, 5000));
}

void DocumentParser::parse_protocol(XmlGroup& g, const char* key_name, Text<44>& key) {
    text(g, {"infProt", "tpAmb"}, d_.protocol_environment, "0");
    text(g, {"infProt", key_name}, key, std::string(44, '0'));
    text(g, {"infProt", "nProt"}, d_.protocol_number, "000000000000000");
    text(g, {"infProt", "cStat"}, d_.protocol_status, "000");
}

}  // namespace erp::mtl
