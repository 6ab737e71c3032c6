// The party groups of the NF-e XML file: the issuer (emit), the recipient
// (dest), the pick-up place (retirada) and the delivery place (entrega).
// Each has a work record whose slots are prepared per invoice from the run
// parameters, the invoice's first row and three outside routines (the
// recipient's e-mail CHK00197 "3", a party's alternate address CHK00113,
// a municipality's code CHK00099 "1"); the groups are then written from
// their records by constant piece lists.
#pragma once

#include <span>
#include <string_view>

#include "pgms/SLS/nfe_assembler.hpp"
#include "pgms/SLS/nfe_parameters.hpp"
#include "pgms/SLS/nfe_row.hpp"
#include "pgms/SLS/nfe_text.hpp"
#include "runtime/fields/field.hpp"
#include "runtime/files/xml_writer.hpp"

namespace erp::sls {

struct NfeSession;

struct EmitWork {
    NfeSlot identity, name, trade_name, street, number, complement, district, municipality_code, municipality,
        state, cep, country_code, country_name, phone, ie, iest, im, cnae, crt;
};

struct DestWork {
    NfeSlot identity, name, street, number, complement, district, municipality_code, municipality, state, cep,
        country_code, country_name, phone, ind_ie, ie, isuf, im, email;
};

// A pick-up or delivery address.
struct AddressWork {
    NfeSlot identity, street, number, complement, district, municipality_code, municipality, state;
};

// The values of the invoice's party kept from its first row.
struct PartyCopy {
    Text<1> type;          // ANFCD_TIPO_EMPR
    Num<5> code;           // ANFCD_CLIENTE
    Text<2> country;       // AEMPR_PAIS
    Text<15> municipal_registration;  // AEMPR_INSC_MUN
};

// The invoice totals the registrations depend on.
struct RegistrationTotals {
    Decimal icms, st, iss;
};

// The issuer's texts, from the (cleaned) run parameters.
EmitWork prepare_emitter_texts(const NfeRunParameters& p);
// The ST registration (IEST, written as its digits), the municipal
// registration and CNAE, by the invoice's totals.
void prepare_emitter_registrations(EmitWork& w, const NfeRunParameters& p, const RegistrationTotals& totals,
                                   std::string_view st_registration);

// The recipient's texts from the invoice's first row; asks CHK00197 for
// its e-mail address.
DestWork prepare_recipient_texts(const InvoiceRow& row, const NfeRunParameters& p, const PartyCopy& party,
                                 const NfeSession& session);
void prepare_recipient_registration(DestWork& w, const RegistrationTotals& totals, const PartyCopy& party);

// Whether an address code names an address ("00" and blanks do not).
bool names_address(std::string_view address_code);

// Address `address_code` of a party as CHK00113 gives it (outputs blank or
// zero before the call, so a failed lookup gives blanks), with CHK00099's
// municipality code for an address in the issuer's country. Both
// generators format their pick-up and delivery places from it.
struct OtherAddress {
    Text<40> street;
    Num<5> number;
    Text<10> complement;
    Text<30> district;
    Num<8> cep;
    Text<30> city;
    Text<2> state, country;
    Text<1> person;
    Num<15> cnpj;
    Num<11> cpf;
    Text<15> registration;
    bool abroad = false;  // the country is not the issuer's
    Num<7> city_code;     // for an address at home

    bool natural_person() const { return person.view() == "F"; }
};
OtherAddress read_other_address(const Text<1>& party_type, const Num<5>& party_code, std::string_view address_code,
                                const NfeRunParameters& p, const NfeSession& session);

// Reads address `address_code` of the invoice's party (CHK00113, and
// CHK00099 for a domestic one); the routines' outputs start blank, so a
// failed lookup gives blanks.
AddressWork read_party_address(const PartyCopy& party, std::string_view address_code, const NfeRunParameters& p,
                               const NfeSession& session);

void write_emit(files::XmlWriter& xml, const EmitWork& w);
void write_dest(files::XmlWriter& xml, const DestWork& w);
// `group` is "retirada" or "entrega".
void write_address(files::XmlWriter& xml, std::string_view group, const AddressWork& w);

}  // namespace erp::sls
