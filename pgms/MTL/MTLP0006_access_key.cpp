// MTLP0006, the receiving-note screen: the access key of a supplier's NF-e
// or CT-e (document models "55" and "57"): its parts from the header
// fields as the events change them, its check digit, and the key stored
// with the header.
#include "pgms/MTL/MTLP0006_screen.hpp"
#include "pgms/common/access_key.hpp"
#include "pgms/common/date_text.hpp"

namespace erp::mtl::mtlp0006_local {

namespace {

// The key's year and month (AAMM) of a day-first issue date.
std::string key_year_month_of(std::string_view dmy) {
    return std::string(pgms::dmy_short_year(dmy)) + std::string(pgms::dmy_month(dmy));
}

}  // namespace

// The access key stored with the header: the key fields for document
// models "55" and "57", blank otherwise.
void MTLP0006::assemble_key() {
    if (electronic()) {
        key_work_ = f().access_key;
        n().nfe_access_key = key_work_;
    } else {
        n().nfe_access_key.clear();
    }
}

bool MTLP0006::electronic() {
    const std::string_view model = n().invoice_type_sintegra.view();
    return model == "55" || model == "57";
}

void MTLP0006::field_part(std::size_t at, std::string_view digits) {
    store_at(f().access_key.bytes(), at, digits);
}

// The company's own state and tax id.
void MTLP0006::own_company_in_key() {
    key_part(kKeyState, company_state_code_.view());
    key_part(kKeyTaxId, cnpj_digits(f().company_tax_id));
}

// The issuer's tax id in the key, as the issuer's own NF-e carries it:
// an individual ("F") gives its 11-digit CPF after three zeros; a
// company ("J", or the kind left blank) digits 2-15 of its 15-digit
// CNPJ field.
std::string MTLP0006::supplier_tax_id() {
    if (n().individual_supplier()) return "000" + std::string(n().supplier_cpf.view());
    return std::string(cnpj_digits(n().supplier_cnpj));
}

// The supplier's invoice number reduced to its last nine digits.
std::string MTLP0006::key_number() {
    std::string digits(9, '0');
    std::size_t free = 9;
    const std::string_view number = n().supplier_invoice_number.view();
    for (std::size_t i = number.size(); i-- > 0 && free > 0;)
        if (number[i] >= '0' && number[i] <= '9') digits[--free] = number[i];
    return digits;
}

void MTLP0006::key_from_header() {
    key_work_.set(std::string(44, '0'));
    if (n().own_issue()) {
        own_company_in_key();
    } else {
        key_part(kKeyState, n().supplier_state_ibge.view());
        key_part(kKeyTaxId, supplier_tax_id());
    }
    const std::string_view issue = n().nrm_issue_date.view();
    key_part(kKeyMonth, key_year_month_of(issue));
    key_part(kKeyModel, n().invoice_type_sintegra.view());
    key_part(kKeySeries, n().invoice_series_nfe.view());
    key_part(kKeyNumber, key_number());
    key_part(kKeyEmission, "1");
    call(kCheckDigit, f().routine_function_code, key_work_);
}

// The nine fields into the work key, the check digit computed and shown.
void MTLP0006::recompute_digit() {
    key_work_ = f().access_key;
    call(kCheckDigit, f().routine_function_code, key_work_);
    f().access_key.data()[kKeyDigit] = key_work_.data()[kKeyDigit];
}

// "PER-EMI-CHV": the typed year and month, checked as the first day of
// that month.
void MTLP0006::key_month() {
    if (!key_event()) return;
    const std::string_view key = f().access_key.view();
    Num<8> date;
    put_digits(date,
               "01" + std::string(pgms::key_issue_month(key)) + "20" + std::string(pgms::key_issue_short_year(key)),
               DigitsCheck::as_given);
    call(kDateCheck, date, result());
    if (ok()) recompute_digit();
}

// "TPEMIS-NF" and "CODIGO-NF": the typed part.
void MTLP0006::key_typed() {
    if (key_event()) recompute_digit();
}

// The parts the header events change, for the events that change them.
void MTLP0006::key_number_changed() {
    if (!key_event()) return;
    field_part(kKeyNumber, key_number());
    recompute_digit();
}

void MTLP0006::key_series_changed() {
    if (!key_event()) return;
    field_part(kKeySeries, n().invoice_series_nfe.view());
    recompute_digit();
}

void MTLP0006::key_issue_changed() {
    if (!key_event()) return;
    const std::string_view issue = n().nrm_issue_date.view();
    field_part(kKeyMonth, key_year_month_of(issue));
    recompute_digit();
}

}  // namespace erp::mtl::mtlp0006_local
