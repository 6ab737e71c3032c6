// MTLP0006, the receiving-note screen: the supplier of a note, read by its
// code, CNPJ or CPF, with what a new note takes from it (its purchasing
// terms, its latest note's type and series) and its part of the access
// key.
#include "pgms/MTL/MTLP0006_screen.hpp"

#include "messages/0100.hpp"

namespace erp::mtl::mtlp0006_local {

// The supplier read of "COD-EMPRESA", "CGC-EMPRESA" and "CPF-EMPRESA".
void MTLP0006::supplier_read() {
    if (!ok()) return;
    Text<2> country;
    call(kPartner, f().partner_reader_code, n().supplier_type, n().supplier_code, n().supplier_cnpj,
         n().supplier_cpf, n().supplier_cnpj_cpf, supplier_name_, n().supplier_short_name, supplier_registration_,
         supplier_code2_, n().supplier_state, country, result(), area_->database_type, env_, conn_);
    if (!ok()) n().supplier_short_name.clear();  // no name beside a supplier that is not there
    work_.header.supplier_country.set(country.view());
    if (ok() && is_loaded() &&
        (n().supplier_type.view() != f().loaded_supplier_type.view() ||
         n().supplier_code.view() != f().loaded_supplier_code.view()))
        note_lines_check('A');
    if (ok() && is_new()) {
        Text<1> two("2");
        routine_function_code_call(two);
        Text<2> c2;
        Text<3> c3;
        Num<5> terms;
        Num<8> date;
        Num<10, 2> a1, a2;
        routine(kSupplierTerms, n().supplier_type, n().supplier_code, c2, c3, n().freight_terms, terms, date, a1,
                a2, result());
        set_result(0);  // a supplier without purchasing terms keeps the note's own
    }
    if (ok() && is_new()) {
        note_header_check('4');
        if (ok()) {
            note_type();
            series();
        } else {
            set_result(0);
        }
    }
    if (ok()) {
        Text<1> blank(" ");
        Text<80> state_name;
        Text<20> t20;
        Num<2> second;
        Text<15> t15;
        call(kStateCheck, blank, n().supplier_state, state_name, t20, n().supplier_state_ibge, second, t15,
             result(), area_->database_type, env_, conn_);
    }
    if (key_event() && n().supplier_issue()) {
        field_part(kKeyState, n().supplier_state_ibge.view());
        field_part(kKeyTaxId, supplier_tax_id());
        recompute_digit();
    }
}

// "COD-EMPRESA": a code typed names a registered supplier before the read
// takes anything from it.
void MTLP0006::supplier_by_code() {
    if (!supplier_registered(false)) {
        n().supplier_short_name.clear();  // no name beside a supplier that is not there
        return;
    }
    supplier_read();
}

// Whether the supplier code on screen names a registered supplier: read by
// that code into copies, so that nothing the note holds changes. A zero
// code is left to the reader, which takes the supplier from its tax
// number. Refused: 199 "Empresa inexistente no cadastro", named after the
// supplier when `named` (the save's check, which no field names).
bool MTLP0006::supplier_registered(bool named) {
    if (!ok()) return false;
    if (n().supplier_code.view().find_first_not_of('0') == std::string_view::npos) return true;
    Text<1> by_code("C");
    auto type = n().supplier_type;
    auto code = n().supplier_code;
    auto cnpj = n().supplier_cnpj;
    auto cpf = n().supplier_cpf;
    auto kind = n().supplier_cnpj_cpf;
    auto short_name = n().supplier_short_name;
    auto state = n().supplier_state;
    Text<55> name;
    Text<15> registration;
    Text<2> status, country;
    call(kPartner, by_code, type, code, cnpj, cpf, kind, name, short_name, registration, status, state, country,
         result(), area_->database_type, env_, conn_);
    if (ok()) return true;
    if (named && result_is(result(), messages::kCompanyNotFound))
        set_result(messages::kCompanyNotFound, "FORNECEDOR " + std::string(n().supplier_type.view()) + " " +
                                                   std::string(n().supplier_code.view()) + " NÃO CADASTRADO");
    return false;
}

void MTLP0006::supplier_by_cnpj() {
    if (!ok()) return;
    Num<14> cnpj;
    put_digits(cnpj, cnpj_digits(n().supplier_cnpj), DigitsCheck::as_given);
    call(kCnpjCheck, cnpj, result());
    supplier_by_tax_number();
}

void MTLP0006::supplier_by_cpf() {
    if (!ok()) return;
    call(kCpfCheck, n().supplier_cpf, result());
    supplier_by_tax_number();
}

// A tax number typed names the supplier when the reader reads by tax
// number: the code of the supplier shown before is let go, so the reader
// finds the one the number names and does not read the old one by its code
// over what was typed.
void MTLP0006::supplier_by_tax_number() {
    if (ok() && !f().partner_read_by_code()) n().supplier_code.clear();
    supplier_read();
}

// "COD-EMPRESA1".
void MTLP0006::supplier_flag() {
    if (!ok()) return;
    Text<1> one("1");
    call(kPartnerFlag, one, f().customer_flag, supplier_code2_, result(), area_->database_type, env_, conn_);
}

}  // namespace erp::mtl::mtlp0006_local
