// The run-parameter record of the NF-e generators' runs on a database: the
// emitter INDUSTRIA DE TESTE S.A. of Campinas (SP) under the normal regime,
// in production, its files into `folder`, the invoices `listed` as
// "S 0000000123". A test or benchmark sets its own values on top.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "pgms/SLS/nfe_parameters.hpp"

namespace erp::sls::nfe_record_rig {

inline NfeRunParameters run_parameters(const std::string& folder, const std::vector<std::string>& listed) {
    NfeRunParameters p;
    p.heading_text.set("INDUSTRIA DE TESTE S.A. - MATRIZ");
    p.xml_folder.set(folder);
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
    p.emitter_ie_flag.set("S");
    p.invoice_count.set(fmt::format("{:03}", listed.size()));
    for (std::size_t i = 0; i < listed.size() && i < kMaxListedInvoices; ++i) {
        p.invoices[i].type.set(listed[i].substr(0, 1));
        p.invoices[i].number.set(listed[i].substr(2));
    }
    return p;
}

// The record as the parameter file holds it.
inline std::string record_of(const NfeRunParameters& p) {
    return std::string(reinterpret_cast<const char*>(&p), sizeof p);
}

}  // namespace erp::sls::nfe_record_rig
