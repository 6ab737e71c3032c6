#include "pgms/ZEL/cfdi_reader.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

#include "pgms/MTL/xml_group.hpp"
#include "pgms/MTL/xml_values.hpp"
#include "pgms/common/date_text.hpp"

namespace erp::zel {

using mtl::Fault;
using mtl::XmlGroup;

namespace {

// The attribute names of one CFDI version.
struct Names {
    const char* date;
    const char* folio;
    const char* series;
    const char* total;
    const char* quantity;
    const char* amount;
    const char* identification;
    const char* unit_value;
    const char* tax;
    const char* rate;
    std::string_view iva;      // the tax code of IVA
    bool rate_is_fraction;     // 0.160000 for 16 %
    bool taxes_required;       // the document's cfdi:Impuestos
};

constexpr Names kNames32{"fecha", "folio", "serie",    "total",          "cantidad", "importe", "noIdentificacion",
                         "valorUnitario", "impuesto",  "tasa",     "IVA",     false, true};
constexpr Names kNames33{"Fecha", "Folio", "Serie",    "Total",          "Cantidad", "Importe", "NoIdentificacion",
                         "ValorUnitario", "Impuesto",  "TasaOCuota", "002",   true, false};

// What the reader takes from one file.
struct Concept {
    Text<16> identification;
    mtl::Quantity quantity;
    mtl::Amount unit_value;
    mtl::Amount amount;
    // 3.3 and 4.0: the concept's own IVA transfer as the document states it.
    bool iva = false;
    mtl::Amount iva_base;
    mtl::Rate iva_rate;
    mtl::Amount iva_value;
};

// The lines of our own.
constexpr const char* kNoUuid = "CFDI sem UUID do timbre fiscal: não timbrado";

// A fiscal UUID as SAT stamps it: 8-4-4-4-12 hexadecimal digits.
bool is_uuid(std::string_view s) {
    if (s.size() != 36) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (s[i] != '-') return false;
        } else if (!std::isxdigit(static_cast<unsigned char>(s[i]))) {
            return false;
        }
    }
    return true;
}

class CfdiParser {
public:
    explicit CfdiParser(std::vector<Fault>& faults) : faults_(faults) {}

    // Parses the document under `root` (empty: no cfdi:Comprobante).
    // False when the root names a version that is not read.
    bool parse(pugi::xml_node root);

    Text<10> series;
    mtl::Amount total;
    std::vector<Concept> concepts;
    bool iva = false;          // 3.2: the first transfer is IVA at a rate other than zero
    mtl::Rate iva_rate;
    bool concept_taxes = false;  // 3.3 and 4.0: each concept carries its own IVA
    std::string uuid;          // the stamp's UUID in capitals; empty when the document has none
    Text<8> date;              // the document's date (Fecha), else the stamp's (FechaTimbrado); YYYYMMDD
    Text<10> folio;            // the document's Folio, blank when it has none

private:
    // A single group: missing (a required group records `missing`, 0 for an
    // optional one), or measured against its limit after `parse`.
    template <class Parse>
    void group(pugi::xml_node node, int missing, std::size_t limit, int too_long, Parse parse) {
        if (!node) {
            if (missing != 0) faults_.push_back(Fault::of(missing));
            return;
        }
        XmlGroup g(node);
        parse(g);
        if (g.size() > limit) faults_.push_back(Fault::of(too_long));
    }
    // A number into `field`, cut to its decimals (rounded half up when
    // `round`); a value too wide for the field records one line (the first
    // such value of the document).
    template <int I, int D>
    void number(std::optional<std::string_view> v, Num<I, D>& field, const char* name, std::string_view item = {},
                bool round = false) {
        field.clear();
        if (!v) return;
        if (auto n = round ? mtl::to_rounded_number(*v, I, D) : mtl::to_number(*v, I, D)) field.set(*n);
        else too_wide(name, item);
    }
    // An amount: rounded.
    template <int I, int D>
    void amount(std::optional<std::string_view> v, Num<I, D>& field, const char* name, std::string_view item = {}) {
        number(v, field, name, item, true);
    }
    void too_wide(std::string_view name, std::string_view item) {
        if (value_fault_) return;
        value_fault_ = true;
        value_faults_.push_back(Fault::own(mtl::value_too_wide_line(name, item)));
    }

    void parse_root(XmlGroup& g);
    void parse_concepts(pugi::xml_node root);
    void parse_concept_iva(pugi::xml_node concept_node, Concept& k, std::string_view item);
    void parse_stamp(XmlGroup& g);
    void parse_taxes(XmlGroup& g);
    void parse_transfer(XmlGroup& g);

    std::vector<Fault>& faults_;
    const Names* names_ = &kNames32;
    std::vector<Fault> tax_faults_;    // retentions and transfers: after the complement
    std::vector<Fault> value_faults_;  // values too wide: after every group
    bool value_fault_ = false;
};

bool CfdiParser::parse(pugi::xml_node root) {
    if (root) {
        // The version decides the names; the root's attributes are measured
        // with the group.
        const pugi::xml_attribute v32 = root.attribute("version");
        const pugi::xml_attribute v33 = root.attribute("Version");
        if (v32 && std::strcmp(v32.value(), "3.2") == 0) {
            names_ = &kNames32;
        } else if (v33 && (std::strcmp(v33.value(), "3.3") == 0 || std::strcmp(v33.value(), "4.0") == 0)) {
            names_ = &kNames33;
            concept_taxes = true;
        } else {
            const char* shown = v33 ? v33.value() : v32 ? v32.value() : "";
            const std::string version = mtl::xml_latin1(std::string_view(shown).substr(0, 20));
            faults_.push_back(Fault::own(version.empty() ? "CFDI sem atributo de versão"
                                                         : "Versão de CFDI não lida: " + version));
            return false;
        }
    }
    group(root, kComprobanteMissing, kComprobanteLimit, kComprobanteTooLong, [&](XmlGroup& g) { parse_root(g); });
    const auto child = [&](std::string_view name) { return root ? mtl::child_of(root, name) : pugi::xml_node{}; };
    group(child("cfdi:Emisor"), kEmisorMissing, kEmisorLimit, kEmisorTooLong, [](XmlGroup&) {});
    group(child("cfdi:Receptor"), kReceptorMissing, kReceptorLimit, kReceptorTooLong, [](XmlGroup&) {});
    parse_concepts(child("cfdi:Conceptos"));
    group(child("cfdi:Impuestos"), names_->taxes_required || !root ? kImpuestosMissing : 0, kImpuestosLimit,
          kImpuestosTooLong, [&](XmlGroup& g) { parse_taxes(g); });
    group(child("cfdi:Complemento"), 0, kComplementoLimit, kComplementoTooLong, [&](XmlGroup& g) { parse_stamp(g); });
    // Not stamped by SAT, so not a valid CFDI; and without its UUID a copy
    // under another name could not be told from the original.
    if (root && uuid.empty()) faults_.push_back(Fault::own(kNoUuid));
    faults_.insert(faults_.end(), tax_faults_.begin(), tax_faults_.end());
    faults_.insert(faults_.end(), value_faults_.begin(), value_faults_.end());
    return true;
}

// A CFDI date-time ("2017-05-10T12:30:00") as YYYYMMDD; empty when it is
// not one.
std::string cfdi_ymd(std::string_view v) {
    if (v.size() < 10 || v[4] != '-' || v[7] != '-') return {};
    std::string ymd = pgms::ymd_of_dashed(v);
    if (!std::all_of(ymd.begin(), ymd.end(), [](char c) { return c >= '0' && c <= '9'; })) return {};
    const int month = (ymd[4] - '0') * 10 + (ymd[5] - '0'), day = (ymd[6] - '0') * 10 + (ymd[7] - '0');
    if (month < 1 || month > 12 || day < 1 || day > 31) return {};
    return ymd;
}

void CfdiParser::parse_root(XmlGroup& g) {
    g.attribute(names_ == &kNames32 ? "version" : "Version");
    if (auto v = g.attribute(names_->date)) {
        const std::string ymd = cfdi_ymd(*v);
        if (ymd.empty()) faults_.push_back(Fault::own("Data do CFDI inválida: " + mtl::xml_latin1(v->substr(0, 30))));
        else date.set(ymd);
    }
    if (auto v = g.attribute(names_->folio)) {
        std::string_view f = *v;
        while (!f.empty() && f.front() == ' ') f.remove_prefix(1);
        while (!f.empty() && f.back() == ' ') f.remove_suffix(1);
        // Kept whole or refused: a folio cut would name another document.
        if (f.size() > folio.size()) too_wide(names_->folio, {});
        else mtl::put_text(folio.bytes(), mtl::xml_latin1(f));
    }
    if (auto v = g.attribute(names_->series)) mtl::put_text(series.bytes(), *v);
    amount(g.attribute(names_->total), total, names_->total);
}

// The UUID of the complement's tfd:TimbreFiscalDigital, measured with the
// complement.
void CfdiParser::parse_stamp(XmlGroup& g) {
    const pugi::xml_node stamp = mtl::child_of(g.node(), "tfd:TimbreFiscalDigital");
    if (!stamp) return;
    XmlGroup e(stamp);
    // The stamp's date stands for a document without its own.
    if (auto v = e.attribute("FechaTimbrado"))
        if (date.trimmed().empty()) {
            const std::string ymd = cfdi_ymd(*v);
            if (!ymd.empty()) date.set(ymd);
        }
    if (auto v = e.attribute("UUID")) {
        if (is_uuid(*v)) {
            uuid.assign(*v);
            for (char& c : uuid) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        } else {
            faults_.push_back(Fault::own("UUID do CFDI inválido: " + std::string(v->substr(0, 36))));
            uuid = "-";  // refused already: no second line
        }
    }
    g.add(e.size());
}

void CfdiParser::parse_concepts(pugi::xml_node conceptos) {
    pugi::xml_node c = conceptos ? mtl::child_of(conceptos, "cfdi:Concepto") : pugi::xml_node{};
    if (!c) {
        faults_.push_back(Fault::of(kConceptMissing));
        return;
    }
    const std::size_t count = mtl::count_named(c, "cfdi:Concepto");
    for (; c && concepts.size() < kMaxConcepts; c = c.next_sibling("cfdi:Concepto")) {
        char item[24];
        std::snprintf(item, sizeof item, "%03zu", concepts.size() + 1);
        Concept& k = concepts.emplace_back();
        XmlGroup g(c);
        number(g.attribute(names_->quantity), k.quantity, names_->quantity, item);
        amount(g.attribute(names_->amount), k.amount, names_->amount, item);
        if (auto v = g.attribute(names_->identification)) mtl::put_text(k.identification.bytes(), *v);
        number(g.attribute(names_->unit_value), k.unit_value, names_->unit_value, item);
        // The concept's taxes are read apart: they do not count towards the
        // concept's size.
        if (concept_taxes) parse_concept_iva(c, k, item);
        // A concept too long ends the concepts; it still becomes a line.
        if (g.size() > kConceptLimit) {
            faults_.push_back(Fault::of(kConceptTooLong));
            break;
        }
    }
    // More concepts than lines refuse the document rather than drop some.
    if (count > kMaxConcepts) faults_.push_back(Fault::own(mtl::more_than_line(kMaxConcepts, "CONCEITOS", count)));
}

// 3.3 and 4.0: the concept's first cfdi:Impuestos/cfdi:Traslados/
// cfdi:Traslado of IVA ("002") at a rate ("Tasa"), as it is written: its
// Base, its TasaOCuota x 100 as the rate and its Importe, each rounded half
// up to cents. A concept without one has no IVA.
void CfdiParser::parse_concept_iva(pugi::xml_node concept_node, Concept& k, std::string_view item) {
    const pugi::xml_node list = mtl::child_of(mtl::child_of(concept_node, "cfdi:Impuestos"), "cfdi:Traslados");
    for (pugi::xml_node t = mtl::child_of(list, "cfdi:Traslado"); t; t = t.next_sibling("cfdi:Traslado")) {
        if (std::strcmp(t.attribute("Impuesto").value(), "002") != 0 ||
            std::strcmp(t.attribute("TipoFactor").value(), "Tasa") != 0)
            continue;
        XmlGroup e(t);
        k.iva = true;
        amount(e.attribute("Base"), k.iva_base, "Base", item);
        k.iva_rate.clear();
        if (auto v = e.attribute("TasaOCuota")) {
            const auto fraction = mtl::to_number(*v, 3, 10);
            const Decimal percent = fraction ? (*fraction * Decimal(100)).rounded(2) : Decimal();
            if (fraction && mtl::fits(percent, 2)) k.iva_rate.set(percent);
            else too_wide("TasaOCuota", item);
        }
        amount(e.attribute("Importe"), k.iva_value, "Importe", item);
        return;
    }
}

void CfdiParser::parse_taxes(XmlGroup& g) {
    // The retentions are measured by their tags; nothing is read of them.
    if (pugi::xml_node wrap = g.enter({"cfdi:Retenciones"})) {
        std::size_t n = 0;
        for (pugi::xml_node r = mtl::child_of(wrap, "cfdi:Retencion"); r && n < kMaxTaxElements;
             r = r.next_sibling("cfdi:Retencion"), ++n) {
            XmlGroup e(r);
            g.add(e.size());
            if (e.size() > kTaxElementLimit) {
                tax_faults_.push_back(Fault::of(kRetentionTooLong));
                break;
            }
        }
    }
    if (pugi::xml_node wrap = g.enter({"cfdi:Traslados"})) {
        std::size_t n = 0;
        for (pugi::xml_node t = mtl::child_of(wrap, "cfdi:Traslado"); t && n < kMaxTaxElements;
             t = t.next_sibling("cfdi:Traslado"), ++n) {
            XmlGroup e(t);
            if (n == 0) {
                parse_transfer(e);
            } else {
                e.attribute(names_->tax);
                e.attribute(names_->rate);
            }
            g.add(e.size());
            if (e.size() > kTaxElementLimit) {
                tax_faults_.push_back(Fault::of(kTransferTooLong));
                break;
            }
        }
    }
}

// The first transfer: its tax (the first three characters, compared as
// written) and its rate in percent, kept with its last two integer digits
// and two decimals.
void CfdiParser::parse_transfer(XmlGroup& e) {
    Text<3> tax;
    if (auto v = e.attribute(names_->tax)) mtl::put_text(tax.bytes(), *v);
    Num<5, 6> rate;
    if (names_->rate_is_fraction) {
        Num<3, 6> fraction;
        number(e.attribute(names_->rate), fraction, names_->rate);
        rate.set(fraction.value() * Decimal(100));
    } else {
        number(e.attribute(names_->rate), rate, names_->rate);
    }
    // 116.00 keeps 16.00, as the two integer digits of the line's rate do.
    const Decimal percent = rate.value().truncated(2);
    iva_rate.set(percent - Decimal(percent.truncated(0).to_int64() / 100 * 100));
    iva = tax == names_->iva && !iva_rate.value().is_zero();
    if (!iva) iva_rate.clear();
}

void derive(const CfdiParser& p, std::string_view run_date, mtl::PreparedRows& rows) {
    mtl::HeaderRow& h = rows.header;
    h.tipo_empresa.set("F");
    h.cod_empresa.set("00000");
    h.cgc_empresa.set("000000000000000");
    h.cpf_empresa.set("00000000000");
    h.crt.set("3");
    h.serie_nf.set(p.series.view());
    // The folio, else the UUID's first group (its first eight digits): a
    // number that tells the document apart on the receiving screens.
    if (p.folio.view() != std::string_view("          ")) h.numero_nf = p.folio;
    else h.numero_nf.set(std::string_view(p.uuid).substr(0, 8));
    h.data_emissao.set(p.date.view() == std::string_view("        ") ? std::string_view("00000000") : p.date.view());
    h.data_chegada.set(run_date);
    h.hora_chegada.set("0000000000");
    // The fiscal UUID where an NF-e keeps its access key.
    h.chave_nfe.set(p.uuid);
    h.valor_nota = p.total;
    h.tpnf.set("S");
    h.iddest.set("1");
    h.finnfe.set("1");
    h.indfinal.set("0");
    h.modfrete.set("9");
    h.cgc_frete.set("00000000000000");
    h.cpf_frete.set("00000000000");

    rows.lines.resize(p.concepts.size());
    for (std::size_t j = 0; j < p.concepts.size(); ++j) {
        const Concept& k = p.concepts[j];
        mtl::LineRow& l = rows.lines[j].row;
        char n[24];
        std::snprintf(n, sizeof n, "%03zu", j + 1);
        l.linha.set(n);
        l.tipo_item.set("I");
        l.numero_ocs.set("0000000000");
        l.linha_oc.set("00");
        l.parcela_oc.set("00");
        l.item_cotado.set(k.identification.view());
        l.data_cota.set("00000000");
        l.qtd_recebida = k.quantity;
        l.qtd_bruta = k.quantity;
        l.valor_unit = k.unit_value;
        l.valor_item = k.amount;
        l.indtot.set("1");
        if (p.concept_taxes) {
            if (k.iva) {
                l.base_ipi = k.iva_base;
                l.perc_ipi = k.iva_rate;
                l.valor_ipi = k.iva_value;
            }
        } else if (p.iva) {
            l.base_ipi = k.amount;
            l.perc_ipi = p.iva_rate;
            // base x rate / 100, cut to cents
            const Decimal product = k.amount.value() * p.iva_rate.value();
            l.valor_ipi.set(Decimal(product.units(), product.scale() + 2).truncated(2));
        }
        l.csosn.set("000");
    }

    mtl::InstallmentRow& dup = rows.installments.emplace_back();
    dup.data_dup.set("00000000");
    dup.doc_dup.set("DPL");
    dup.valor_dup = p.total;
}

}  // namespace

mtl::ReadResult read_cfdi_document(const mtl::ReadInput& in, mtl::XmlDocument& xml) {
    mtl::ReadResult out;
    if (!xml.load(in.bytes)) {
        out.faults.push_back(Fault::own(xml.refusal()));
        return out;
    }
    pugi::xml_node root = xml.root();
    if (std::strcmp(root.name(), "cfdi:Comprobante") != 0) root = {};
    CfdiParser parser(out.faults);
    if (!parser.parse(root)) return out;
    derive(parser, in.run_date, out.rows);
    // The frame refuses a UUID already in the interface.
    if (out.faults.empty()) out.access_key = parser.uuid;
    return out;
}

mtl::DocumentReader cfdi_document_reader() {
    auto xml = std::make_shared<mtl::XmlDocument>();
    return [xml](const mtl::ReadInput& in) { return read_cfdi_document(in, *xml); };
}

mtl::ImportSpec cfdi_import_spec() {
    mtl::ImportSpec spec;
    spec.program_id = "ZELI0001";
    spec.version = "01.00";
    spec.file_limit = 100;
    spec.error_limit = 100;
    spec.printed_limit = 99;
    spec.reader = cfdi_document_reader();
    spec.key_name = "UUID";
    return spec;
}

}  // namespace erp::zel
