// The run-parameter record VNDLCNFE of the electronic-invoice generators
// (the XML file of SLSI0001, the text layout): written by the requesting
// screen, one record of 2379 characters, read once at the start of a run.
#pragma once

#include <cstddef>
#include <string_view>

#include "runtime/fields/field.hpp"

namespace erp::sls {

// One listed invoice: its type (ANFCD_TIPO_NOTA) and number (ANFCD_NUM_NOTA).
struct ListedInvoice {
    Text<1> type;     // a letter; blank, no invoice
    Text<10> number;  // ten digits; anything else is refused

    bool untyped() const { return type.view() == " "; }
};
static_assert(sizeof(ListedInvoice) == 11);

inline constexpr std::size_t kMaxListedInvoices = 100;
// The log line of a record that lists more invoices than it holds.
inline constexpr std::string_view kListTooLong = "A LISTA TEM MAIS DE 100 NOTAS FISCAIS";

struct NfeRunParameters {
    Text<80> heading_text;           // line 1 of the log report
    Text<256> xml_folder;            // folder of the XML files (one trailing "\" or "/" dropped)
    Text<512> reserved1;
    Text<1> danfe_format;            // tpImp
    Text<1> emission_type;           // tpEmis; "1" normal emission
    Text<1> environment_type;        // tpAmb
    Text<1> tax_regime;              // "1" Simples Nacional
    Text<3> utc_offset;              // sign and two digits: "-03"
    Text<15> exempt_ie_text;         // a registration equal to it is "ISENTO"
    Text<1> single_control_series;   // "S": every control number from "NFI"
    Text<23> reserved2;
    Text<1> billing_flag;
    Text<55> emitter_name;
    Text<1> reserved3;
    Text<14> emitter_cnpj;
    Text<11> emitter_cpf;
    Text<1> emitter_person_type;     // "F" natural person
    Text<15> emitter_ie;
    Text<2> emitter_uf;
    Text<2> emitter_uf_code;         // positions 1-2 of the access key
    Text<2> emitter_country;
    Text<80> emitter_country_name;
    Num<5> emitter_country_code;
    Text<20> emitter_trade_name;
    Text<15> emitter_im;
    Text<40> emitter_street;
    Text<5> emitter_number;
    Text<10> emitter_complement;
    Text<30> emitter_district;
    Text<8> emitter_cep;
    Text<30> emitter_municipality;
    Text<7> emitter_municipality_code;
    Text<20> emitter_phone;
    Text<7> emitter_cnae;
    Text<1> emitter_ie_flag;
    Text<3> invoice_count;           // three digits
    ListedInvoice invoices[kMaxListedInvoices];

    bool normal_emission() const { return emission_type.view() == "1"; }
    // tpAmb "2": the authority's test environment.
    bool homologation() const { return environment_type.view() == "2"; }
    bool simples_nacional() const { return tax_regime.view() == "1"; }
    bool one_control_series() const { return single_control_series.view() == "S"; }
    bool emitter_natural_person() const { return emitter_person_type.view() == "F"; }
    // "N": the emitter's IE is not written.
    bool emitter_ie_omitted() const { return emitter_ie_flag.view() == "N"; }
};
static_assert(sizeof(NfeRunParameters) == 2379);
static_assert(offsetof(NfeRunParameters, xml_folder) == 80 && offsetof(NfeRunParameters, danfe_format) == 848 &&
              offsetof(NfeRunParameters, utc_offset) == 852 && offsetof(NfeRunParameters, exempt_ie_text) == 855 &&
              offsetof(NfeRunParameters, single_control_series) == 870 &&
              offsetof(NfeRunParameters, billing_flag) == 894 && offsetof(NfeRunParameters, emitter_name) == 895 &&
              offsetof(NfeRunParameters, emitter_cnpj) == 951 && offsetof(NfeRunParameters, emitter_ie) == 977 &&
              offsetof(NfeRunParameters, emitter_uf) == 992 && offsetof(NfeRunParameters, emitter_country) == 996 &&
              offsetof(NfeRunParameters, emitter_country_code) == 1078 &&
              offsetof(NfeRunParameters, emitter_trade_name) == 1083 &&
              offsetof(NfeRunParameters, emitter_street) == 1118 &&
              offsetof(NfeRunParameters, emitter_municipality_code) == 1241 &&
              offsetof(NfeRunParameters, emitter_phone) == 1248 && offsetof(NfeRunParameters, emitter_cnae) == 1268 &&
              offsetof(NfeRunParameters, emitter_ie_flag) == 1275 &&
              offsetof(NfeRunParameters, invoice_count) == 1276 && offsetof(NfeRunParameters, invoices) == 1279);

// One XML file written by a run, recorded against its invoice at the end.
struct WrittenFile {
    Text<1> invoice_type;
    Num<10> invoice_number;
    Text<1> spare_flag;        // always a blank
    Num<10> control_number;
    Num<8> issue_date;         // day, month, year
};
static_assert(sizeof(WrittenFile) == 30);

// The session an invoice is written in: the routine tail of every call.
struct NfeSession {
    Text<2> company;
    Text<8> unit;
    Text<15> database_type;
    char env[4] = {};
    char conn[4] = {};
};

}  // namespace erp::sls
