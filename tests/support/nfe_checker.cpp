// The outside check of NF-e files (nfe_checker.hpp).
#include "tests/support/nfe_checker.hpp"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <optional>
#include <regex>
#include <utility>

#include "tests/support/nfe_schema.hpp"
#include "tests/support/tax_id.hpp"

namespace erp::testing::nfe_check {

namespace {

// ---------------------------------------------------------------- a small tree

struct Node {
    std::string name, text;
    std::map<std::string, std::string> attributes;
    std::vector<Node> kids;

    const Node* child(std::string_view n) const {
        for (const Node& k : kids)
            if (k.name == n) return &k;
        return nullptr;
    }
    std::vector<const Node*> all(std::string_view n) const {
        std::vector<const Node*> out;
        for (const Node& k : kids)
            if (k.name == n) out.push_back(&k);
        return out;
    }
    // The node at a path "a/b/c"; a "*" step takes the first child whatever
    // its name.
    const Node* at(std::string_view path) const {
        const Node* n = this;
        while (n != nullptr && !path.empty()) {
            const std::size_t slash = path.find('/');
            const std::string_view step = path.substr(0, slash);
            n = step == "*" ? (n->kids.empty() ? nullptr : &n->kids.front()) : n->child(step);
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        }
        return n;
    }
    std::string value(std::string_view path) const {
        const Node* n = at(path);
        return n ? n->text : std::string();
    }
};

Node tree_of(const xmlNode* x) {
    Node n;
    n.name = reinterpret_cast<const char*>(x->name);
    for (const xmlAttr* a = x->properties; a != nullptr; a = a->next) {
        xmlChar* v = xmlNodeGetContent(reinterpret_cast<const xmlNode*>(a));
        n.attributes[reinterpret_cast<const char*>(a->name)] = v ? reinterpret_cast<const char*>(v) : "";
        xmlFree(v);
    }
    for (const xmlNode* c = x->children; c != nullptr; c = c->next) {
        if (c->type == XML_ELEMENT_NODE) n.kids.push_back(tree_of(c));
        else if (c->type == XML_TEXT_NODE && c->content) n.text += reinterpret_cast<const char*>(c->content);
    }
    return n;
}

std::optional<Node> parse(std::string_view xml) {
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "nfe.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr) return std::nullopt;
    Node root = tree_of(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    return root;
}

// ---------------------------------------------------------------- numbers

// An amount in cents; a text that is not a number of at most two
// decimals gives nothing.
std::optional<std::int64_t> cents(std::string_view s) {
    if (s.empty()) return 0;
    bool negative = false;
    if (s.front() == '-') {
        negative = true;
        s.remove_prefix(1);
    }
    std::int64_t whole = 0, fraction = 0;
    std::size_t i = 0, decimals = 0;
    bool digits = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, digits = true) whole = whole * 10 + (s[i] - '0');
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++decimals) fraction = fraction * 10 + (s[i] - '0');
    }
    if (!digits || i != s.size() || decimals > 2) return std::nullopt;
    if (decimals == 1) fraction *= 10;
    const std::int64_t v = whole * 100 + fraction;
    return negative ? -v : v;
}

std::string money(std::int64_t c) {
    const std::int64_t a = c < 0 ? -c : c;
    std::string s = std::to_string(a / 100) + "." + (a % 100 < 10 ? "0" : "") + std::to_string(a % 100);
    return c < 0 ? "-" + s : s;
}

// Any decimal number; nothing for a text that is not one.
std::optional<long double> number(std::string_view s) {
    if (s.empty()) return 0.0L;
    static const std::regex re(R"(-?[0-9]+(\.[0-9]+)?)");
    if (!std::regex_match(s.begin(), s.end(), re)) return std::nullopt;
    return std::stold(std::string(s));
}

struct Problems {
    std::string text;
    void add(const std::string& where, const std::string& what) { text += where + ": " + what + "\n"; }
};

// ---------------------------------------------------------------- XML rules

std::string padded(const std::string& s, std::size_t n) {
    return s.size() >= n ? s : std::string(n - s.size(), '0') + s;
}

void check_key(const Node& inf, Problems& p) {
    const std::string id = inf.attributes.count("Id") ? inf.attributes.at("Id") : "";
    const std::string key = id.size() > 3 ? id.substr(3) : "";
    if (id.rfind("NFe", 0) != 0 || key.size() != 44 || key.find_first_not_of("0123456789") != std::string::npos) {
        p.add("chave", "Id \"" + id + "\" is not NFe and 44 digits");
        return;
    }
    const Node* ide = inf.child("ide");
    const Node* emit = inf.child("emit");
    if (!ide || !emit) return;
    const std::string dh = ide->value("dhEmi");
    const std::string party = emit->child("CNPJ") ? emit->value("CNPJ") : padded(emit->value("CPF"), 14);
    const std::string expected = padded(ide->value("cUF"), 2) + (dh.size() >= 7 ? dh.substr(2, 2) + dh.substr(5, 2) : "") +
                                 party + ide->value("mod") + padded(ide->value("serie"), 3) +
                                 padded(ide->value("nNF"), 9) + ide->value("tpEmis") + padded(ide->value("cNF"), 8) +
                                 ide->value("cDV");
    if (expected != key) p.add("chave", key + " does not hold the ide and emit values " + expected);
    if (access_key_digit(std::string_view(key).substr(0, 43)) != key[43])
        p.add("chave", "check digit " + std::string(1, key[43]) + " is not " +
                           std::string(1, access_key_digit(std::string_view(key).substr(0, 43))));
    // Rejection 897: the numeric code equal to the invoice's number, or one
    // of the sequences the authority lists.
    static const std::set<std::string> kListed = {
        "00000000", "11111111", "22222222", "33333333", "44444444", "55555555", "66666666",
        "77777777", "88888888", "99999999", "12345678", "23456789", "34567890", "45678901",
        "56789012", "67890123", "78901234", "89012345", "90123456", "01234567"};
    const std::string code = padded(ide->value("cNF"), 8);
    if (code == padded(ide->value("nNF"), 8)) p.add("chave", "cNF " + code + " is the invoice's number");
    if (kListed.count(code)) p.add("chave", "cNF " + code + " is a sequence the authority rejects");
    // A referenced NF-e is named by its whole key.
    for (const Node* ref : ide->all("NFref"))
        if (const Node* key_ref = ref->child("refNFe"); key_ref && key_ref->text.size() != 44)
            p.add("NFref", "refNFe \"" + key_ref->text + "\" is not a key of 44 digits");
}

// The sums over the items that the totals must equal.
struct Sums {
    std::map<std::string, std::int64_t> v;
    std::int64_t& operator[](const std::string& k) { return v[k]; }
};

std::int64_t amount_of(const Node* n, std::string_view path, Problems& p, const std::string& where) {
    if (n == nullptr) return 0;
    const Node* x = n->at(path);
    if (x == nullptr) return 0;
    const auto c = cents(x->text);
    if (!c) {
        p.add(where, std::string(path) + " \"" + x->text + "\" is not an amount");
        return 0;
    }
    return *c;
}

// A decimal text as an integer scaled by 10^scale; nothing for a text that
// is not an unsigned decimal of at most `scale` decimals.
std::optional<__int128> scaled(std::string_view s, int scale) {
    __int128 v = 0;
    int decimals = -1;
    if (s.empty()) return std::nullopt;
    for (char c : s) {
        if (c == '.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        if (decimals >= 0 && ++decimals > scale) return std::nullopt;
    }
    for (int d = decimals < 0 ? 0 : decimals; d < scale; ++d) v *= 10;
    return v;
}

// Rules 629 and 630: an item's vProd is qCom x vUnCom, and qTrib x vUnTrib,
// rounded to the cent (quantities of up to 4 decimals, unit values of up
// to 10).
void check_item_values(const Node& inf, Problems& p) {
    for (const Node* det : inf.all("det")) {
        const std::string where = "det " + (det->attributes.count("nItem") ? det->attributes.at("nItem") : "?");
        const Node* prod = det->child("prod");
        if (prod == nullptr) continue;
        const auto v_prod = cents(prod->value("vProd"));
        if (!v_prod) continue;  // named by the amounts' check
        for (const auto& [qty, unit] : {std::pair<const char*, const char*>{"qCom", "vUnCom"}, {"qTrib", "vUnTrib"}}) {
            const auto q = scaled(prod->value(qty), 4);
            const auto u = scaled(prod->value(unit), 10);
            if (!q || !u) {
                p.add(where, std::string(qty) + " \"" + prod->value(qty) + "\" or " + unit + " \"" +
                                 prod->value(unit) + "\" is not a quantity or unit value");
                continue;
            }
            // q x u carries 14 decimals; half a cent is 5 x 10^11 of them.
            const __int128 product = *q * *u;
            const __int128 rounded = (product + 500'000'000'000) / 1'000'000'000'000;
            if (rounded != *v_prod)
                p.add(where, "vProd " + money(*v_prod) + " is not " + qty + " " + prod->value(qty) + " x " + unit +
                                 " " + prod->value(unit) + " = " + money(static_cast<std::int64_t>(rounded)));
        }
    }
}

// Every date of the file exists: an element whose text begins "YYYY-MM-DD"
// (dhEmi, dhSaiEnt, dVenc, dDI, dDesemb, dFab, dVal, ...) names a day of
// the calendar.
void check_dates(const Node& n, Problems& p) {
    static const std::regex date_re(R"(([0-9]{4})-([0-9]{2})-([0-9]{2})(T.*)?)");
    std::smatch m;
    if (n.kids.empty() && std::regex_match(n.text, m, date_re)) {
        const int year = std::stoi(m[1].str()), month = std::stoi(m[2].str()), day = std::stoi(m[3].str());
        static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        const int last = month >= 1 && month <= 12 ? kDays[month - 1] + (month == 2 && leap ? 1 : 0) : 0;
        if (day < 1 || day > last) p.add(n.name, "\"" + n.text + "\" is not a date");
    }
    for (const Node& k : n.kids) check_dates(k, p);
}

// CFOP: 1, 2, 3 enter; 5, 6, 7 leave; the second of each for another
// state, the third for abroad (the authority rejects an item whose CFOP
// does not fit the invoice's tpNF or idDest).
void check_cfop(const std::string& cfop, const std::string& tp_nf, const std::string& id_dest,
                const std::string& where, Problems& p) {
    const char d = cfop.empty() ? ' ' : cfop[0];
    if ((tp_nf == "1" && (d < '5' || d > '7')) || (tp_nf == "0" && (d < '1' || d > '3')))
        p.add(where, "CFOP " + cfop + " does not fit tpNF " + tp_nf);
    const char place = d >= '5' ? static_cast<char>(d - 4) : d;
    if (!id_dest.empty() && place != id_dest[0]) p.add(where, "CFOP " + cfop + " does not fit idDest " + id_dest);
}

void check_items(const Node& inf, Problems& p) {
    const Node* total = inf.child("total");
    if (total == nullptr) {
        p.add("total", "missing");
        return;
    }
    const Node* icms_tot = total->child("ICMSTot");
    const Node* issqn_tot = total->child("ISSQNtot");
    const Node* ide = inf.child("ide");
    const std::string tp_nf = ide ? ide->value("tpNF") : "";
    const std::string id_dest = ide ? ide->value("idDest") : "";
    Sums s;
    bool import_cfop = false;
    for (const Node* det : inf.all("det")) {
        const std::string where = "det " + (det->attributes.count("nItem") ? det->attributes.at("nItem") : "?");
        const Node* prod = det->child("prod");
        const Node* imposto = det->child("imposto");
        if (!prod || !imposto) {
            p.add(where, "prod or imposto missing");
            continue;
        }
        const bool service = imposto->child("ISSQN") != nullptr;
        const std::int64_t v_prod = amount_of(prod, "vProd", p, where);
        if (prod->value("indTot") == "1") s[service ? "vServ" : "vProd"] += v_prod;
        for (const char* f : {"vFrete", "vSeg", "vDesc", "vOutro"}) s[f] += amount_of(prod, f, p, where);
        s["vTotTrib"] += amount_of(imposto, "vTotTrib", p, where);

        const std::string cfop = prod->value("CFOP");
        import_cfop = import_cfop || (!cfop.empty() && cfop[0] == '3');
        check_cfop(cfop, tp_nf, id_dest, where, p);

        if (const Node* icms = imposto->at("ICMS/*")) {
            for (const char* f : {"vBC", "vICMS", "vICMSDeson", "vFCP", "vBCST", "vFCPST", "vFCPSTRet"})
                s[f] += amount_of(icms, f, p, where);
            s["vST"] += amount_of(icms, "vICMSST", p, where);
            // The deferred FCP of ICMS 51: vFCPDif = vFCP x pFCPDif, vFCPEfet = vFCP - vFCPDif.
            if (icms->child("vFCPDif")) {
                const std::int64_t fcp = amount_of(icms, "vFCP", p, where);
                const std::int64_t dif = amount_of(icms, "vFCPDif", p, where);
                const long double rate = number(icms->value("pFCPDif")).value_or(0);
                if (std::llabs(dif - std::llround(fcp * rate / 100.0L)) > 1)
                    p.add(where, "vFCPDif " + money(dif) + " is not pFCPDif of vFCP " + money(fcp));
                if (!icms->child("vFCPEfet")) p.add(where, "vFCPDif without vFCPEfet");
                else if (amount_of(icms, "vFCPEfet", p, where) != fcp - dif)
                    p.add(where, "vFCPEfet is not vFCP less vFCPDif");
            }
        } else if (!service) {
            p.add(where, "neither ICMS nor ISSQN");
        }
        s["vIPI"] += amount_of(imposto, "IPI/IPITrib/vIPI", p, where);
        s["vII"] += amount_of(imposto, "II/vII", p, where);
        const std::string tot_pis = service ? "ISS.vPIS" : "vPIS", tot_cofins = service ? "ISS.vCOFINS" : "vCOFINS";
        s[tot_pis] += amount_of(imposto, "PIS/*/vPIS", p, where);
        s[tot_cofins] += amount_of(imposto, "COFINS/*/vCOFINS", p, where);
        if (imposto->value("PISST/indSomaPISST") == "1") s["PISST"] += amount_of(imposto, "PISST/vPIS", p, where);
        if (imposto->value("COFINSST/indSomaCOFINSST") == "1")
            s["COFINSST"] += amount_of(imposto, "COFINSST/vCOFINS", p, where);
        for (const char* f : {"vFCPUFDest", "vICMSUFDest", "vICMSUFRemet"})
            s[f] += amount_of(imposto->child("ICMSUFDest"), f, p, where);
        s["vIPIDevol"] += amount_of(det, "impostoDevol/IPI/vIPIDevol", p, where);
        if (service) {
            s["ISS.vBC"] += amount_of(imposto, "ISSQN/vBC", p, where);
            s["ISS.vISS"] += amount_of(imposto, "ISSQN/vISSQN", p, where);
        }
    }

    const auto expect_sum = [&](const Node* group, const std::string& field, const std::string& key) {
        const std::int64_t written = amount_of(group, field, p, "total");
        if (written != s[key])
            p.add("total", field + " " + money(written) + " is not the items' sum " + money(s[key]));
    };
    // ICMSTot: rule 564 and the item sums.
    for (const char* f : {"vBC", "vICMS", "vICMSDeson", "vFCPUFDest", "vICMSUFDest", "vICMSUFRemet", "vFCP", "vBCST",
                          "vST", "vFCPST", "vFCPSTRet", "vProd", "vFrete", "vSeg", "vDesc", "vII", "vIPI",
                          "vIPIDevol", "vPIS", "vCOFINS", "vOutro", "vTotTrib"})
        expect_sum(icms_tot, f, f);
    if (issqn_tot) {
        expect_sum(issqn_tot, "vServ", "vServ");
        expect_sum(issqn_tot, "vBC", "ISS.vBC");
        expect_sum(issqn_tot, "vISS", "ISS.vISS");
        expect_sum(issqn_tot, "vPIS", "ISS.vPIS");
        expect_sum(issqn_tot, "vCOFINS", "ISS.vCOFINS");
    } else if (s["vServ"] != 0) {
        p.add("total", "items in the service form without ISSQNtot");
    }

    // Rule 610: vNF from the totals; vICMSDeson may or may not be taken off.
    const auto t = [&](const char* f) { return amount_of(icms_tot, f, p, "total"); };
    const std::int64_t sum = t("vProd") - t("vDesc") + t("vST") + t("vFCPST") + t("vFrete") + t("vSeg") +
                             t("vOutro") + t("vII") + t("vIPI") + t("vIPIDevol") +
                             amount_of(issqn_tot, "vServ", p, "total") + s["PISST"] + s["COFINSST"];
    const std::int64_t v_nf = t("vNF");
    if (!import_cfop && v_nf != sum && v_nf != sum - t("vICMSDeson"))
        p.add("total", "vNF " + money(v_nf) + " is not the totals' sum " + money(sum - t("vICMSDeson")) +
                           (t("vICMSDeson") != 0 ? " (" + money(sum) + " without vICMSDeson)" : ""));

    // The FCP sentences of infAdFisco state the totals declared.
    const std::string fisco = inf.value("infAdic/infAdFisco");
    static const std::regex fcp_re(R"(Total FCP(ST)?= *(-?[0-9]+(\.[0-9]+)?))");
    for (std::sregex_iterator m(fisco.begin(), fisco.end(), fcp_re), end; m != end; ++m) {
        const std::string field = (*m)[1].matched ? "vFCPST" : "vFCP";
        const auto said = cents((*m)[2].str());
        if (!said || *said != t(field.c_str()))
            p.add("infAdFisco", "\"" + m->str() + "\" against " + field + " " + money(t(field.c_str())));
    }

    // The bill: installments summing to the net value, in the order of their
    // due dates, numbered in that order.
    if (const Node* cobr = inf.child("cobr")) {
        const Node* fat = cobr->child("fat");
        std::int64_t dups = 0;
        std::string last_due;
        int n = 0;
        for (const Node* dup : cobr->all("dup")) {
            ++n;
            dups += amount_of(dup, "vDup", p, "cobr");
            const std::string due = dup->value("dVenc");
            if (due < last_due) p.add("cobr", "dVenc " + due + " before " + last_due);
            last_due = due;
            const std::string expected = padded(std::to_string(n), 3);
            if (dup->value("nDup") != expected) p.add("cobr", "nDup " + dup->value("nDup") + " in place " + expected);
        }
        if (fat) {
            const std::int64_t orig = amount_of(fat, "vOrig", p, "cobr"), desc = amount_of(fat, "vDesc", p, "cobr"),
                               liq = amount_of(fat, "vLiq", p, "cobr");
            if (fat->child("vOrig") && fat->child("vLiq") && orig - desc != liq)
                p.add("cobr", "vLiq " + money(liq) + " is not vOrig less vDesc");
            if (n > 0 && fat->child("vLiq") && dups != liq)
                p.add("cobr", "the installments sum " + money(dups) + ", vLiq " + money(liq));
        }
    }
    // Payment: no more than the invoice without change; "without payment"
    // pays nothing.
    if (const Node* pag = inf.child("pag")) {
        std::int64_t paid = 0;
        for (const Node* d : pag->all("detPag")) {
            const std::int64_t v = amount_of(d, "vPag", p, "pag");
            paid += v;
            if (d->value("tPag") == "90" && v != 0) p.add("pag", "tPag 90 with vPag " + money(v));
        }
        if (paid - amount_of(pag, "vTroco", p, "pag") > v_nf)
            p.add("pag", "payments " + money(paid) + " above vNF " + money(v_nf) + " without change");
    }
}

// ---------------------------------------------------------------- text layout

// The fields of each record after its id, as the layout of the emission
// tool gives them. A name is the XML element it carries (compared where the
// record's XML group is known); "" a field that is not compared.
struct RecordLayout {
    std::string_view id;
    std::vector<std::string_view> fields;
};

const std::vector<RecordLayout>& layouts() {
    static const std::vector<RecordLayout> table = {
        {"NOTAFISCAL", {""}},
        {"A", {"versao", "Id", ""}},
        {"B", {"cUF", "", "natOp", "mod", "serie", "nNF", "dhEmi", "dhSaiEnt", "tpNF", "idDest", "cMunFG", "tpImp",
               "tpEmis", "", "tpAmb", "finNFe", "indFinal", "indPres", "", "", "", "", ""}},
        {"BA", {}},
        {"BA02", {"refNFe"}},
        {"BA03", {"cUF", "AAMM", "CNPJ", "mod", "serie", "nNF"}},
        {"BA10", {"cUF", "AAMM", "IE", "mod", "serie", "nNF"}},
        {"BA13", {"CNPJ"}},
        {"BA14", {"CPF"}},
        {"C", {"xNome", "xFant", "IE", "IEST", "IM", "CNAE", "CRT"}},
        {"C02", {"CNPJ"}},
        {"C02a", {"CPF"}},
        {"C05", {"xLgr", "nro", "xCpl", "xBairro", "cMun", "xMun", "UF", "CEP", "cPais", "xPais", "fone"}},
        {"E", {"xNome", "indIEDest", "IE", "ISUF", "IM", "email"}},
        {"E02", {"CNPJ"}},
        {"E03", {"CPF"}},
        {"E03a", {"idEstrangeiro"}},
        {"E05", {"xLgr", "nro", "xCpl", "xBairro", "cMun", "xMun", "UF", "CEP", "cPais", "xPais", "fone"}},
        {"F", {"xLgr", "nro", "xCpl", "xBairro", "cMun", "xMun", "UF"}},
        {"F02", {"CNPJ"}},
        {"F02a", {"CPF"}},
        {"G", {"xLgr", "nro", "xCpl", "xBairro", "cMun", "xMun", "UF"}},
        {"G02", {"CNPJ"}},
        {"G02a", {"CPF"}},
        {"H", {"nItem", "infAdProd"}},
        {"I", {"cProd", "", "", "xProd", "NCM", "EXTIPI", "CFOP", "uCom", "qCom", "vUnCom", "vProd", "", "", "uTrib",
               "qTrib", "vUnTrib", "vFrete", "vSeg", "vDesc", "vOutro", "indTot", "xPed", "nItemPed", "nFCI"}},
        {"I05c", {"CEST", "indEscala", "CNPJFab", "cBenef"}},
        {"I18", {"nDI", "dDI", "xLocDesemb", "UFDesemb", "dDesemb", "tpViaTransp", "vAFRMM", "tpIntermedio", "CNPJ",
                 "UFTerceiro", "cExportador"}},
        {"I25", {"nAdicao", "nSeqAdic", "cFabricante", "vDescDI", "nDraw"}},
        {"I80", {"nLote", "qLote", "dFab", "dVal", "cAgreg"}},
        {"K", {"cProdANVISA", "vPMC"}},
        {"M", {"vTotTrib"}},
        {"N", {}},
        {"N02", {"orig", "CST", "modBC", "vBC", "pICMS", "vICMS", "pFCP", "vFCP"}},
        {"N03", {"orig", "CST", "modBC", "vBC", "pICMS", "vICMS", "vBCFCP", "pFCP", "vFCP", "modBCST", "pMVAST",
                 "pRedBCST", "vBCST", "pICMSST", "vICMSST", "vBCFCPST", "pFCPST", "vFCPST"}},
        {"N04", {"orig", "CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS", "vBCFCP", "pFCP", "vFCP", "vICMSDeson",
                 "motDesICMS"}},
        {"N05", {"orig", "CST", "modBCST", "pMVAST", "pRedBCST", "vBCST", "pICMSST", "vICMSST", "vBCFCPST",
                 "pFCPST", "vFCPST", "vICMSDeson", "motDesICMS"}},
        {"N06", {"orig", "CST", "vICMSDeson", "motDesICMS"}},
        {"N07", {"orig", "CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMSOp", "pDif", "vICMSDif", "vICMS", "vBCFCP",
                 "pFCP", "vFCP", "pFCPDif", "vFCPDif", "vFCPEfet"}},
        {"N08", {"orig", "CST", "vBCSTRet", "pST", "vICMSSubstituto", "vICMSSTRet", "vBCFCPSTRet", "pFCPSTRet",
                 "vFCPSTRet", "pRedBCEfet", "vBCEfet", "pICMSEfet", "vICMSEfet"}},
        // The FCP fields of N09 stand at the end of its line.
        {"N09", {"orig", "CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS", "modBCST", "pMVAST", "pRedBCST", "vBCST",
                 "pICMSST", "vICMSST", "vICMSDeson", "motDesICMS", "vBCFCP", "pFCP", "vFCP", "vBCFCPST", "pFCPST",
                 "vFCPST"}},
        {"N10", {"orig", "CST", "modBC", "vBC", "pRedBC", "pICMS", "vICMS", "vBCFCP", "pFCP", "vFCP", "modBCST",
                 "pMVAST", "pRedBCST", "vBCST", "pICMSST", "vICMSST", "vBCFCPST", "pFCPST", "vFCPST", "vICMSDeson",
                 "motDesICMS"}},
        {"N10c", {"orig", "CSOSN", "pCredSN", "vCredICMSSN"}},
        {"N10d", {"orig", "CSOSN"}},
        {"N10e", {"orig", "CSOSN", "modBCST", "pMVAST", "pRedBCST", "vBCST", "pICMSST", "vICMSST", "vBCFCPST",
                  "pFCPST", "vFCPST", "pCredSN", "vCredICMSSN"}},
        {"N10f", {"orig", "CSOSN", "modBCST", "pMVAST", "pRedBCST", "vBCST", "pICMSST", "vICMSST", "vBCFCPST",
                  "pFCPST", "vFCPST"}},
        {"N10g", {"orig", "CSOSN", "vBCSTRet", "pST", "vICMSSTRet", "vBCFCPSTRet", "pFCPSTRet", "vFCPSTRet", "", "",
                  "", ""}},
        {"N10h", {"orig", "CSOSN", "modBC", "vBC", "pRedBC", "pICMS", "vICMS", "modBCST", "pMVAST", "pRedBCST",
                  "vBCST", "pICMSST", "vICMSST", "vBCFCPST", "pFCPST", "vFCPST", "pCredSN", "vCredICMSSN"}},
        {"NA", {"vBCUFDest", "vBCFCPUFDest", "pFCPUFDest", "pICMSUFDest", "pICMSInter", "pICMSInterPart", "",
                "vICMSUFDest", "vICMSUFRemet", "vFCPUFDest"}},
        {"O", {"CNPJProd", "cSelo", "qSelo", "cEnq"}},
        {"O07", {"CST", "vIPI"}},
        {"O08", {"CST"}},
        {"O10", {"vBC", "pIPI"}},
        {"P", {"vBC", "vDespAdu", "vII", "vIOF"}},
        {"Q", {}},
        {"Q02", {"CST", "vBC", "pPIS", "vPIS"}},
        {"Q03", {"CST", "qBCProd", "vAliqProd", "vPIS"}},
        {"Q04", {"CST"}},
        {"Q05", {"CST", "vPIS"}},
        {"Q07", {"vBC", "pPIS"}},
        {"R", {"vPIS"}},
        {"R02", {"vBC", "pPIS"}},
        {"S", {}},
        {"S02", {"CST", "vBC", "pCOFINS", "vCOFINS"}},
        {"S03", {"CST", "qBCProd", "vAliqProd", "vCOFINS"}},
        {"S04", {"CST"}},
        {"S05", {"CST", "vCOFINS"}},
        {"S07", {"vBC", "pCOFINS"}},
        {"T", {"vCOFINS"}},
        {"T02", {"vBC", "pCOFINS"}},
        {"U", {"vBC", "vAliq", "vISSQN", "cMunFG", "cListServ", "vDeducao", "vOutro", "vDescIncond", "vDescCond",
               "vISSRet", "indISS", "cServico", "cMun", "cPais", "nProcesso", "indIncentivo"}},
        {"UA", {"pDevol"}},
        {"UA03", {"vIPIDevol"}},
        {"W", {}},
        {"W02", {"vBC", "vICMS", "vICMSDeson", "vFCP", "vBCST", "vST", "vFCPST", "vFCPSTRet", "vProd", "vFrete",
                 "vSeg", "vDesc", "vII", "vIPI", "vIPIDevol", "vPIS", "vCOFINS", "vOutro", "vNF", "vTotTrib"}},
        {"W04c", {"vFCPUFDest"}},
        {"W04e", {"vICMSUFDest"}},
        {"W04g", {"vICMSUFRemet"}},
        {"W17", {"vServ", "vBC", "vISS", "vPIS", "vCOFINS", "dCompet", "vDeducao", "vOutro", "vDescIncond",
                 "vDescCond", "vISSRet", "cRegTrib"}},
        {"X", {"modFrete"}},
        {"X03", {"xNome", "IE", "xEnder", "xMun", "UF"}},
        {"X04", {"CNPJ"}},
        {"X05", {"CPF"}},
        {"X18", {"placa", "UF", "RNTC"}},
        {"X26", {"qVol", "esp", "marca", "nVol", "pesoL", "pesoB"}},
        {"Y", {}},
        {"Y02", {"nFat", "vOrig", "vDesc", "vLiq"}},
        {"Y07", {"nDup", "dVenc", "vDup"}},
        {"YA", {"vTroco"}},
        {"YA01", {"indPag", "tPag", "", "vPag"}},
        {"Z", {"infAdFisco", "infCpl"}},
        {"ZA", {"UFSaidaPais", "xLocExporta", "xLocDespacho"}},
    };
    return table;
}

const RecordLayout* layout_of(std::string_view id) {
    for (const RecordLayout& l : layouts())
        if (l.id == id) return &l;
    return nullptr;
}

struct Record {
    std::size_t line = 0;
    std::string id;
    std::vector<std::string> fields;  // UTF-8
    const RecordLayout* layout = nullptr;
};

std::string utf8_of(std::string_view latin1) {
    std::string out;
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string trimmed(std::string s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A text field against the XML element's text: numbers by value (an empty
// field is zero, as an element left out is), other texts as written once
// blanks at the ends are dropped (a "|" of the XML text is a blank in the
// text layout).
bool same_value(const std::string& text, const std::string& xml, std::string_view name = {}) {
    // Identities and codes are texts, whatever their digits: a zero CNPJ is
    // not a CNPJ left out.
    static const std::vector<std::string_view> codes = {"CNPJ", "CPF", "IE", "IEST", "CEP", "NCM", "CFOP",
                                                        "CST", "CSOSN", "cMun", "cMunFG", "cPais", "fone"};
    const bool code = std::find(codes.begin(), codes.end(), name) != codes.end();
    std::string x = xml;
    for (char& c : x)
        if (c == '|') c = ' ';
    x = trimmed(x);
    const std::string t = trimmed(text);
    if (t == x) return true;
    if (code) return false;
    const auto a = number(t), b = number(x);
    return a && b && std::fabs(static_cast<double>(*a - *b)) < 1e-6;
}

// Compares a record's named fields with the children of the XML group.
void compare(const Record& r, const Node* group, const std::string& where, Problems& p) {
    for (std::size_t i = 0; i < r.layout->fields.size() && i < r.fields.size(); ++i) {
        const std::string_view name = r.layout->fields[i];
        if (name.empty()) continue;
        const std::string xml = group ? group->value(name) : std::string();
        if (!same_value(r.fields[i], xml, name))
            p.add(where, "line " + std::to_string(r.line) + " " + r.id + " " + std::string(name) + " \"" + r.fields[i] +
                             "\", XML \"" + xml + "\"");
    }
}

// One invoice of the text file against its XML file.
void compare_invoice(const std::vector<Record>& records, const Node& inf, Problems& p) {
    const std::string where = "NF " + inf.value("ide/nNF");
    const Node* det = nullptr;
    std::size_t dup = 0;
    const std::vector<const Node*> dets = inf.all("det");
    std::vector<const Node*> all_dups;
    if (const Node* cobr = inf.child("cobr")) all_dups = cobr->all("dup");
    std::size_t item = 0, di = 0;
    bool item_had_icms = false, item_had_issqn = false;
    const auto end_item = [&] {
        if (det == nullptr) return;
        const Node* imposto = det->child("imposto");
        if (imposto && imposto->child("ICMS") && !item_had_icms)
            p.add(where, "item " + std::to_string(item) + ": XML has ICMS, text layout none");
        if (imposto && imposto->child("ISSQN") && !item_had_issqn)
            p.add(where, "item " + std::to_string(item) + ": XML has ISSQN, text layout no U");
    };
    for (const Record& r : records) {
        if (r.layout == nullptr) continue;
        const std::string& id = r.id;
        const Node* imposto = det ? det->child("imposto") : nullptr;
        if (id == "A") {
            const std::string key = inf.attributes.count("Id") ? inf.attributes.at("Id") : "";
            // The emission tool makes the key of an Id given as "NFe" alone.
            if (r.fields.size() > 1 && r.fields[1] != key && r.fields[1] != "NFe")
                p.add(where, "A Id " + r.fields[1] + ", XML " + key);
        } else if (id == "B") {
            compare(r, inf.child("ide"), where, p);
        } else if (id == "C" || id == "C02" || id == "C02a") {
            compare(r, inf.child("emit"), where, p);
        } else if (id == "C05") {
            compare(r, inf.at("emit/enderEmit"), where, p);
        } else if (id == "E" || id == "E02" || id == "E03" || id == "E03a") {
            compare(r, inf.child("dest"), where, p);
        } else if (id == "E05") {
            compare(r, inf.at("dest/enderDest"), where, p);
        } else if (id == "F" || id == "F02" || id == "F02a") {
            compare(r, inf.child("retirada"), where, p);
        } else if (id == "G" || id == "G02" || id == "G02a") {
            compare(r, inf.child("entrega"), where, p);
        } else if (id == "H") {
            end_item();
            det = item < dets.size() ? dets[item] : nullptr;
            ++item;
            item_had_icms = item_had_issqn = false;
            di = 0;
            if (det == nullptr) {
                p.add(where, "text layout item " + std::to_string(item) + " not in the XML file");
                continue;
            }
            if (r.fields.size() > 1 && !same_value(r.fields[1], det->value("infAdProd")))
                p.add(where, "item " + std::to_string(item) + " infAdProd \"" + r.fields[1] + "\", XML \"" +
                                 det->value("infAdProd") + "\"");
        } else if (id == "I" || id == "I05c") {
            compare(r, det ? det->child("prod") : nullptr, where + " item " + std::to_string(item), p);
        } else if (id == "I18") {
            const std::vector<const Node*> dis = det && det->child("prod") ? det->child("prod")->all("DI")
                                                                           : std::vector<const Node*>();
            compare(r, di < dis.size() ? dis[di] : nullptr, where + " item " + std::to_string(item), p);
            ++di;
        } else if (id == "M") {
            compare(r, imposto, where + " item " + std::to_string(item), p);
        } else if (id.size() >= 3 && id[0] == 'N' && id[1] >= '0' && id[1] <= '9') {
            item_had_icms = true;
            compare(r, imposto ? imposto->at("ICMS/*") : nullptr, where + " item " + std::to_string(item), p);
        } else if (id == "NA") {
            compare(r, imposto ? imposto->child("ICMSUFDest") : nullptr, where + " item " + std::to_string(item), p);
        } else if (id == "O07" || id == "O10") {
            compare(r, imposto ? imposto->at("IPI/IPITrib") : nullptr, where + " item " + std::to_string(item), p);
        } else if (id == "O08") {
            compare(r, imposto ? imposto->at("IPI/IPINT") : nullptr, where + " item " + std::to_string(item), p);
        } else if (id == "P") {
            compare(r, imposto ? imposto->child("II") : nullptr, where + " item " + std::to_string(item), p);
        } else if (id.size() == 3 && id[0] == 'Q') {
            compare(r, imposto ? imposto->at("PIS/*") : nullptr, where + " item " + std::to_string(item), p);
        } else if (id == "R" || id == "R02") {
            compare(r, imposto ? imposto->child("PISST") : nullptr, where + " item " + std::to_string(item), p);
        } else if (id.size() == 3 && id[0] == 'S') {
            compare(r, imposto ? imposto->at("COFINS/*") : nullptr, where + " item " + std::to_string(item), p);
        } else if (id == "T" || id == "T02") {
            compare(r, imposto ? imposto->child("COFINSST") : nullptr, where + " item " + std::to_string(item), p);
        } else if (id == "U") {
            item_had_issqn = true;
            if (imposto && !imposto->child("ISSQN"))
                p.add(where, "item " + std::to_string(item) + ": text layout U, XML no ISSQN");
            else
                compare(r, imposto ? imposto->child("ISSQN") : nullptr, where + " item " + std::to_string(item), p);
        } else if (id == "UA") {
            compare(r, det ? det->child("impostoDevol") : nullptr, where, p);
        } else if (id == "UA03") {
            compare(r, det ? det->at("impostoDevol/IPI") : nullptr, where, p);
        } else if (id == "W02" || id == "W04c" || id == "W04e" || id == "W04g") {
            end_item();
            det = nullptr;
            compare(r, inf.at("total/ICMSTot"), where, p);
        } else if (id == "W17") {
            compare(r, inf.at("total/ISSQNtot"), where, p);
        } else if (id == "X") {
            compare(r, inf.child("transp"), where, p);
        } else if (id == "X03" || id == "X04" || id == "X05") {
            compare(r, inf.at("transp/transporta"), where, p);
        } else if (id == "X18") {
            compare(r, inf.at("transp/veicTransp"), where, p);
        } else if (id == "Y02") {
            compare(r, inf.at("cobr/fat"), where, p);
        } else if (id == "Y07") {
            compare(r, dup < all_dups.size() ? all_dups[dup] : nullptr, where, p);
            ++dup;
        } else if (id == "YA01") {
            compare(r, inf.at("pag/detPag"), where, p);
        } else if (id == "ZA") {
            compare(r, inf.child("exporta"), where, p);
        }
    }
    end_item();
    if (item != dets.size())
        p.add(where, "text layout has " + std::to_string(item) + " items, XML " + std::to_string(dets.size()));
    if (dup != all_dups.size())
        p.add(where, "text layout has " + std::to_string(dup) + " installments, XML " + std::to_string(all_dups.size()));
}

}  // namespace

std::string xml_problems(std::string_view xml) {
    Problems p;
    const std::string schema = nfe_schema::problems(xml);
    if (!schema.empty()) p.add("schema", schema);
    const std::optional<Node> root = parse(xml);
    if (!root) {
        p.add("xml", "not well-formed");
        return p.text;
    }
    const Node* inf = root->child("infNFe");
    if (inf == nullptr) {
        p.add("xml", "no infNFe");
        return p.text;
    }
    check_key(*inf, p);
    check_items(*inf, p);
    check_item_values(*inf, p);
    check_dates(*inf, p);
    return p.text;
}

std::string text_problems(std::string_view text, const std::vector<std::string>& xml_files) {
    Problems p;
    // The records, by invoice (an invoice begins at its record A).
    std::vector<std::vector<Record>> invoices;
    std::size_t line_no = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++line_no;
        if (line.empty()) continue;
        Record r;
        r.line = line_no;
        std::size_t start = 0;
        bool first = true;
        while (true) {
            const std::size_t bar = line.find('|', start);
            const std::string piece = utf8_of(line.substr(start, bar == std::string_view::npos ? bar : bar - start));
            if (first) r.id = piece;
            else r.fields.push_back(piece);
            first = false;
            if (bar == std::string_view::npos) break;
            start = bar + 1;
        }
        r.layout = layout_of(r.id);
        const std::string where = "line " + std::to_string(line_no);
        if (r.layout == nullptr) {
            p.add(where, "record \"" + r.id + "\" is not in the layout");
        } else if (r.fields.size() != r.layout->fields.size()) {
            p.add(where, r.id + " has " + std::to_string(r.fields.size()) + " fields, its layout " +
                             std::to_string(r.layout->fields.size()));
            r.layout = nullptr;  // its values cannot be placed
        }
        if (r.id == "A") invoices.emplace_back();
        if (!invoices.empty()) invoices.back().push_back(std::move(r));
    }

    std::vector<Node> roots;
    for (const std::string& x : xml_files)
        if (std::optional<Node> n = parse(x)) roots.push_back(std::move(*n));
    for (const std::vector<Record>& inv : invoices) {
        std::string serie, nnf, tp_nf, id_dest;
        for (const Record& r : inv) {
            if (r.id == "B" && r.fields.size() > 9) {
                serie = r.fields[4];
                nnf = r.fields[5];
                tp_nf = r.fields[8];
                id_dest = r.fields[9];
            }
            // Each item's CFOP against its invoice, as in the XML file.
            if (r.id == "I" && r.layout != nullptr)
                check_cfop(r.fields[6], tp_nf, id_dest, "line " + std::to_string(r.line), p);
        }
        for (const Node& root : roots) {
            const Node* inf = root.child("infNFe");
            if (inf && inf->value("ide/serie") == serie && inf->value("ide/nNF") == nnf) compare_invoice(inv, *inf, p);
        }
    }
    return p.text;
}

}  // namespace erp::testing::nfe_check
