// The run-parameter record of the NF-e generators' runs on a database: the
// tests' emitter, its files into `folder`, the invoices `listed` as
// "S 0000000123". A test or benchmark sets its own values on top.
#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "pgms/SLS/nfe_parameters.hpp"
#include "pgms/SLS/nfe_row.hpp"
#include "tests/support/test_fields.hpp"

namespace erp::sls::nfe_record_rig {

// The first line takes the difference that a refusal on the invoice's value
// names ("TOTAL DA NF <by the groups> DIFERE DA SOMA DOS VALORES <lines>");
// false for any other refusal.
inline bool fit_line_values(std::vector<InvoiceRow>& rows, const std::string& refusal) {
    static const std::regex total(R"(TOTAL DA NF (\S+) DIFERE DA SOMA DOS VALORES (\S+))");
    std::smatch m;
    if (rows.empty() || !std::regex_match(refusal, m, total)) return false;
    std::string line(rows[0].text(col::ANFLN_VALOR_LINHA));
    line.erase(line.find_last_not_of(' ') + 1);
    const Decimal value =
        (line.empty() ? Decimal() : Decimal::parse(line)) + Decimal::parse(m[1].str()) - Decimal::parse(m[2].str());
    rows[0].put(col::ANFLN_VALOR_LINHA, value.str());
    return true;
}


// The emitter of the generators' tests: INDUSTRIA DE TESTE S.A., a company
// in Campinas (SP) under the normal regime, issuing normally in production.
inline void test_emitter(NfeRunParameters& p) {
    p.danfe_format.set("1");
    p.emission_type.set("1");
    p.environment_type.set("1");
    p.tax_regime.set("3");
    p.utc_offset.set("-03");
    p.exempt_ie_text.set("ISENTO");
    p.emitter_name.set("INDUSTRIA DE TESTE S.A.");
    p.emitter_cnpj.set("12345678000195");
    p.emitter_ie.set("123456789110");
    p.emitter_uf.set("SP");
    p.emitter_uf_code.set("35");
    p.emitter_country.set("BR");
    p.emitter_municipality.set("CAMPINAS");
    p.emitter_municipality_code.set("3509502");
}

inline NfeRunParameters run_parameters(const std::string& folder, const std::vector<std::string>& listed) {
    NfeRunParameters p;
    test_emitter(p);
    p.heading_text.set("INDUSTRIA DE TESTE S.A. - MATRIZ");
    p.xml_folder.set(folder);
    p.emitter_ie_flag.set("S");
    p.invoice_count.set(fmt::format("{:03}", listed.size()));
    for (std::size_t i = 0; i < listed.size() && i < kMaxListedInvoices; ++i) {
        p.invoices[i].type.set(listed[i].substr(0, 1));
        p.invoices[i].number.set(listed[i].substr(2));
    }
    return p;
}

// One referenced document as CHK00183 returns it (139 characters): kind,
// number, text, model, the issuer's person type, IE and no-IE mark; the
// date 15/02/2020, state 35, key, CNPJ, CPF and series "002" fixed.
struct ReferencedDocument {
    std::string_view kind, number, text, model, person, ie, no_ie;
};

// CHK00183's table of 30 entries (4170 characters) holding `refs` first.
inline std::string referenced_documents(std::initializer_list<ReferencedDocument> refs) {
    std::string t(4170, ' ');
    std::size_t i = 0;
    for (const ReferencedDocument& r : refs) {
        std::string e(139, ' ');
        const auto put = [&e](std::size_t at, std::size_t width, std::string_view v) {
            std::string f(v);
            f.resize(width, ' ');
            e.replace(at, width, f);
        };
        put(0, 1, r.kind);
        put(1, 10, r.number);
        put(11, 10, r.text);
        put(21, 8, "15022020");
        put(35, 2, "35");
        put(37, 44, "35200212345678000195550010000000011000000011");
        put(87, 15, "011222333000181");
        put(102, 11, "12345678909");
        put(113, 1, r.person);
        put(114, 15, r.ie);
        put(130, 2, r.model);
        put(135, 3, "002");
        put(138, 1, r.no_ie);
        t.replace(i++ * 139, 139, e);
    }
    return t;
}

// The record as the parameter file holds it.
using erp::testing::record_of;

}  // namespace erp::sls::nfe_record_rig
