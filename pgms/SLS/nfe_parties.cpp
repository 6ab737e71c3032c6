// The party groups of the NF-e XML file (nfe_parties.hpp).
#include "pgms/SLS/nfe_parties.hpp"

#include <array>
#include <string>

#include "pgms/SLS/SLSI0001.hpp"
#include "pgms/SLS/nfe_text.hpp"
#include "pgms/common/invoice_codes.hpp"
#include "pgms/common/other_address_call.hpp"
#include "pgms/common/result_code.hpp"
#include "routines/CHK/CHK00099.hpp"
#include "routines/CHK/CHK00197.hpp"
#include "runtime/call/program.hpp"
#include "runtime/fields/digits.hpp"

namespace erp::sls {

namespace {

constexpr std::string_view kHomologationCnpj = "99999999000191";
constexpr std::string_view kHomologationName = "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
constexpr std::string_view kEmailPurpose = "NFE-ENVIO%";
constexpr std::string_view kForeignMunicipalityCode = "9999999", kForeignMunicipality = "EXTERIOR",
                           kForeignState = "EX";

bool blank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

void identity(NfeSlot& s, std::string_view tag, std::string_view value) {
    s.set(value);
    s.tag = tag;
}

// Present unless blank.
void optional_text(NfeSlot& s, std::string_view v) {
    if (blank(v)) s.omit();
    else s.set(v);
}

// cPais: the last four digits of a five-digit code; none for "00000".
void country_code(NfeSlot& s, std::string_view code5) {
    if (code5 == "00000") s.omit();
    else s.set(country_code_digits(code5));
}

void phone(NfeSlot& s, std::string_view field) {
    const std::string d = digits_of(field, 14);
    if (d.empty()) s.omit();
    else s.set(d);
}

std::string five_digits(const Decimal& v) {
    Num<5> n(v);
    return n.str();
}

// The translation of one output field, in place.
template <class T>
void clean(T& field) {
    clean_text(field.bytes());
}

}  // namespace

EmitWork prepare_emitter_texts(const NfeRunParameters& p) {
    EmitWork w;
    if (p.emitter_natural_person()) identity(w.identity, "CPF", p.emitter_cpf.view());
    else identity(w.identity, "CNPJ", p.emitter_cnpj.view());
    w.name.set(p.emitter_name.view());
    optional_text(w.trade_name, p.emitter_trade_name.view());
    w.street.set(p.emitter_street.view());
    w.number.set(p.emitter_number.view());
    optional_text(w.complement, p.emitter_complement.view());
    w.district.set(p.emitter_district.view());
    w.municipality_code.set(p.emitter_municipality_code.view());
    w.municipality.set(p.emitter_municipality.view());
    w.state.set(p.emitter_uf.view());
    w.cep.set(p.emitter_cep.view());
    country_code(w.country_code, p.emitter_country_code.view());
    optional_text(w.country_name, p.emitter_country_name.view().substr(0, 60));
    phone(w.phone, p.emitter_phone.view());
    if (p.emitter_ie_omitted()) w.ie.set("");
    else if (p.emitter_ie.view() == p.exempt_ie_text.view()) w.ie.set("ISENTO");
    else w.ie.set(digits_of(p.emitter_ie.view(), 14));
    w.iest.omit();
    w.im.omit();
    w.cnae.omit();
    w.crt.set(p.tax_regime.view());
    return w;
}

void prepare_emitter_registrations(EmitWork& w, const NfeRunParameters& p, const RegistrationTotals& totals,
                                   std::string_view st_registration) {
    // The schema takes the ST registration as digits only.
    const std::string st = digits_of(st_registration, 14);
    if (!totals.st.is_zero() && !blank(st_registration) && !st.empty()) w.iest.set(st);
    else w.iest.omit();
    w.im.omit();
    w.cnae.omit();
    if (!totals.icms.is_zero() && !totals.iss.is_zero() && !blank(p.emitter_im.view())) {
        w.im.set(p.emitter_im.view());
        const std::string_view cnae = p.emitter_cnae.view();
        if (!blank(cnae) && cnae != "0000000") w.cnae.set(cnae);
    }
}

DestWork prepare_recipient_texts(const InvoiceRow& row, const NfeRunParameters& p, const PartyCopy& party,
                                 const NfeSession& session) {
    DestWork w;
    const bool domestic = party.country.view() == p.emitter_country.view();
    const std::string_view cgc = row.text(col::AEMPR_CGC);
    if (p.homologation()) identity(w.identity, "CNPJ", kHomologationCnpj);
    else if (pgms::person_partner(row.text(col::AEMPR_CGC_CPF))) identity(w.identity, "CPF", row.text(col::AEMPR_CPF));
    else if (!is_zero(cgc, Blank::not_zero)) identity(w.identity, "CNPJ", cnpj_digits(cgc));
    else if (domestic) identity(w.identity, "CNPJ", "");
    else identity(w.identity, "idEstrangeiro", "");

    w.name.set(p.homologation() ? kHomologationName : row.text(col::AEMPR_RAZAO_SOCIAL));
    w.street.set(row.text(col::AEMPR_RUA_AV));
    w.number.set(five_digits(row.value(col::AEMPR_NRO)));
    optional_text(w.complement, row.text(col::AEMPR_COMPL));
    w.district.set(row.text(col::AEMPR_BAIRRO_DIST));
    w.municipality_code.set(domestic ? row.text(col::COD_MUNIC_IBGE) : kForeignMunicipalityCode);
    w.municipality.set(domestic ? row.text(col::AEMPR_CIDADE) : kForeignMunicipality);
    w.state.set(domestic ? row.text(col::ANFCD_UF) : kForeignState);
    const Decimal cep = row.value(col::AEMPR_CEP);
    if (cep.is_zero()) w.cep.omit();
    else w.cep.set(Num<8>(cep).str());
    country_code(w.country_code, row.text(col::COD_PAIS_IBGE));
    optional_text(w.country_name, row.text(col::DESCRICAO_PAIS).substr(0, 60));
    phone(w.phone, row.text(col::AEMPR_FONE_CONT1));

    const std::string_view ie = row.text(col::AEMPR_INSC_EST);
    const bool not_contributor = pgms::not_icms_taxpayer(row.text(col::AEMDF_CONTB_ICMS));
    const bool exempt = ie == p.exempt_ie_text.view();
    w.ind_ie.set(not_contributor ? "9" : exempt ? "2" : "1");
    if (not_contributor || exempt || blank(ie)) w.ie.omit();
    else w.ie.set(digits_of(ie, 14));
    optional_text(w.isuf, row.text(col::ANFCD_SUFRAMA).substr(0, 9));
    w.im.omit();

    Text<1> code("3");
    Text<1> type = party.type;
    Num<5> party_code = party.code;
    Text<20> purpose(kEmailPurpose);
    Text<50> email;
    Text<500> text;
    Num<5> result;
    NfeSession s = session;
    call(routines::CHK00197, code, type, party_code, purpose, email, text, result, s.company, s.unit,
         s.database_type, s.env, s.conn);
    if (succeeded(result)) {
        clean(email);
        optional_text(w.email, email.view());
    } else {
        w.email.omit();
    }
    return w;
}

void prepare_recipient_registration(DestWork& w, const RegistrationTotals& totals, const PartyCopy& party) {
    if (!totals.icms.is_zero() && !totals.iss.is_zero() && !blank(party.municipal_registration.view()))
        w.im.set(party.municipal_registration.view());
    else
        w.im.omit();
}

bool names_address(std::string_view address_code) { return address_code != "00" && !blank(address_code); }

OtherAddress read_other_address(const Text<1>& party_type, const Num<5>& party_code, std::string_view address_code,
                                const NfeRunParameters& p, const NfeSession& session) {
    NfeSession s = session;
    Text<1> type = party_type;
    Num<5> code_of_party = party_code;
    Text<2> code(address_code);
    OtherAddress a;
    Num<5> result;
    pgms::call_other_address({
        .type = type,
        .code = code_of_party,
        .address_code = code,
        .street = a.street,
        .number = a.number,
        .complement = a.complement,
        .district = a.district,
        .postal_code = a.cep,
        .city = a.city,
        .state = a.state,
        .country = a.country,
        .person_type = a.person,
        .cnpj = a.cnpj,
        .cpf = a.cpf,
        .state_registration = a.registration,
        .result = result,
        .tail = {arg(s.database_type), arg(s.env), arg(s.conn)},
    });
    a.abroad = a.country.view() != p.emitter_country.view();
    if (!a.abroad) {
        Text<1> fn("1");
        Text<80> text;
        Num<5> result2;
        call(routines::CHK00099, fn, a.state, a.city, text, a.city_code, result2, s.database_type, s.env,
             s.conn);
    }
    return a;
}

AddressWork read_party_address(const PartyCopy& party, std::string_view address_code, const NfeRunParameters& p,
                               const NfeSession& session) {
    OtherAddress a = read_other_address(party.type, party.code, address_code, p, session);
    AddressWork w;
    if (a.natural_person()) identity(w.identity, "CPF", a.cpf.view());
    else if (!is_zero(a.cnpj.view(), Blank::not_zero)) identity(w.identity, "CNPJ", cnpj_digits(a.cnpj.view()));
    else identity(w.identity, "CNPJ", "");
    clean(a.street);
    w.street.set(a.street.view());
    w.number.set(a.number.view());
    clean(a.complement);
    optional_text(w.complement, a.complement.view());
    clean(a.district);
    w.district.set(a.district.view());
    if (!a.abroad) {
        w.municipality_code.set(a.city_code.view());
        clean(a.city);
        w.municipality.set(a.city.view());
        w.state.set(a.state.view());
    } else {
        w.municipality_code.set(kForeignMunicipalityCode);
        w.municipality.set(kForeignMunicipality);
        w.state.set(kForeignState);
    }
    return w;
}

namespace {

using E = EmitWork;
constexpr NfePiece<E> kEmitPieces[] = {
    {Put::markup, "<emit>"},
    {Put::element, "CNPJ", &E::identity},
    {Put::element, "xNome", &E::name, 60},
    {Put::optional, "xFant", &E::trade_name, 60},
    {Put::markup, "<enderEmit>"},
    {Put::element, "xLgr", &E::street, 60},
    {Put::element, "nro", &E::number, 60},
    {Put::optional, "xCpl", &E::complement, 60},
    {Put::element, "xBairro", &E::district, 60},
    {Put::element, "cMun", &E::municipality_code, 7},
    {Put::element, "xMun", &E::municipality, 60},
    {Put::element, "UF", &E::state, 2},
    {Put::element, "CEP", &E::cep, 8},
    {Put::optional, "cPais", &E::country_code, 4},
    {Put::optional, "xPais", &E::country_name, 60},
    {Put::optional, "fone", &E::phone, 14},
    {Put::markup, "</enderEmit>"},
    {Put::element, "IE", &E::ie, 14},
    {Put::optional, "IEST", &E::iest, 14},
    {Put::optional, "IM", &E::im, 15},
    {Put::optional, "CNAE", &E::cnae, 7},
    {Put::element, "CRT", &E::crt, 1},
    {Put::markup, "</emit>"},
};

using D = DestWork;
constexpr NfePiece<D> kDestPieces[] = {
    {Put::markup, "<dest>"},
    {Put::element, "CNPJ", &D::identity, 20},
    {Put::element, "xNome", &D::name, 60},
    {Put::markup, "<enderDest>"},
    {Put::element, "xLgr", &D::street, 60},
    {Put::element, "nro", &D::number, 60},
    {Put::optional, "xCpl", &D::complement, 60},
    {Put::element, "xBairro", &D::district, 60},
    {Put::element, "cMun", &D::municipality_code, 7},
    {Put::element, "xMun", &D::municipality, 60},
    {Put::element, "UF", &D::state, 2},
    {Put::optional, "CEP", &D::cep, 8},
    {Put::optional, "cPais", &D::country_code, 4},
    {Put::optional, "xPais", &D::country_name, 60},
    {Put::optional, "fone", &D::phone, 14},
    {Put::markup, "</enderDest>"},
    {Put::element, "indIEDest", &D::ind_ie, 1},
    {Put::optional, "IE", &D::ie, 14},
    {Put::optional, "ISUF", &D::isuf, 9},
    {Put::optional, "IM", &D::im, 15},
    {Put::optional, "email", &D::email, 60},
    {Put::markup, "</dest>"},
};

using A = AddressWork;
constexpr NfePiece<A> kAddressPieces[] = {
    {Put::element, "CNPJ", &A::identity},
    {Put::element, "xLgr", &A::street, 60},
    {Put::element, "nro", &A::number, 60},
    {Put::optional, "xCpl", &A::complement, 60},
    {Put::element, "xBairro", &A::district, 60},
    {Put::element, "cMun", &A::municipality_code, 7},
    {Put::element, "xMun", &A::municipality, 60},
    {Put::element, "UF", &A::state, 2},
};

}  // namespace

void write_emit(files::XmlWriter& xml, const EmitWork& w) { assemble<E>(xml, w, kEmitPieces); }

void write_dest(files::XmlWriter& xml, const DestWork& w) { assemble<D>(xml, w, kDestPieces); }

void write_address(files::XmlWriter& xml, std::string_view group, const AddressWork& w) {
    xml.markup("<");
    xml.markup(group);
    xml.markup(">");
    assemble<A>(xml, w, kAddressPieces);
    xml.markup("</");
    xml.markup(group);
    xml.markup(">");
}

}  // namespace erp::sls
