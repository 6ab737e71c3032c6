// Rows of the tables that the document detail readers hand to their callers
// (the electronic-invoice generators and the fiscal file): an invoice line's
// import declarations (CHK00112) and their additions (CHK00118), the
// documents an invoice or receiving note refers to (CHK00183) and the
// rate-difference adjustment rows of a document (CHK00170). Dates are day,
// month, year.
#pragma once

#include <cstddef>

#include "pgms/common/invoice_codes.hpp"
#include "runtime/fields/field.hpp"

namespace erp::chk {

// One import declaration of an invoice line (VNDANFDI).
struct ImportDeclarationEntry {
    Text<15> number;            // ANFDI_NUM_GUIA
    Text<1> kind;               // ANFDI_TIPO_GUIA
    Num<8> date;                // ANFDI_DATA_GUIA
    Num<8> clearance_date;      // ANFDI_DATA_DESEMB
    Text<20> clearance_place;   // ANFDI_LOCAL_DESEMB
    Text<2> clearance_state;    // ANFDI_UF_DESEMB
    Text<2> transport_route;    // ANFDI_VIA_TRANSP
    Num<10, 2> afrmm;           // ANFDI_VALOR_AFRMM
    Num<1> import_kind;         // ANFDI_TIPO_IMPO
    Num<14> third_party_cnpj;   // ANFDI_CNPJ_TERC
    Text<2> third_party_state;  // ANFDI_UF_TERC
    Text<1> exporter_type;      // ANFDI_TIPO_EXP
    Num<5> exporter;            // ANFDI_COD_EXP
};
static_assert(sizeof(ImportDeclarationEntry) == 91);
static_assert(offsetof(ImportDeclarationEntry, date) == 16);
static_assert(offsetof(ImportDeclarationEntry, clearance_place) == 32);
static_assert(offsetof(ImportDeclarationEntry, afrmm) == 56);
static_assert(offsetof(ImportDeclarationEntry, import_kind) == 68);
static_assert(offsetof(ImportDeclarationEntry, third_party_cnpj) == 69);
static_assert(offsetof(ImportDeclarationEntry, exporter) == 86);
inline constexpr std::size_t kImportDeclarationRows = 50;

// One addition of an import declaration (VNDANFAI).
struct AdditionEntry {
    Num<3> addition;            // ANFAI_NRO_ADICAO
    Num<5> sequence;            // ANFAI_SEQ_ADICAO
    Text<1> manufacturer_type;  // ANFAI_TIPO_FABR
    Num<5> manufacturer;        // ANFAI_COD_FABR
    Text<20> drawback;          // ANFAI_DRAWBACK
    Num<10, 2> discount;        // ANFAI_VALOR_DESC
};
static_assert(sizeof(AdditionEntry) == 46);
static_assert(offsetof(AdditionEntry, manufacturer) == 9);
static_assert(offsetof(AdditionEntry, drawback) == 14);
static_assert(offsetof(AdditionEntry, discount) == 34);
inline constexpr std::size_t kAdditionRows = 90;

// One document that an invoice or receiving note refers to: an invoice, or
// a receiving note (reference type "N").
struct ReferencedDocumentEntry {
    Text<1> reference_type;     // ANFRF_TIPO_NREF / ANRRF_TIPO_NREF
    Num<10> reference;          // ANFRF_NUM_NREF / ANRRF_NUM_NREF
    Text<10> document_number;   // the fiscal document number
    Num<8> issue_date;
    Text<3> document_type;
    Text<3> series;
    Text<2> state;
    Text<44> access_key;
    Text<1> partner_type;
    Num<5> partner;
    Num<15> cnpj;               // AEMPR_CGC
    Num<11> cpf;                // AEMPR_CPF
    Text<1> cnpj_or_cpf;        // AEMPR_CGC_CPF
    Text<15> state_registration;
    Text<1> issuer;             // "0" for an invoice; ATNFC_EMISSOR for a note
    Text<2> model;              // ATINF_MODELO / ATNFC_SINTEGRA
    Text<3> sintegra_series;    // COD_SERIE_SINTEGRA
    Num<3> nfe_series;          // COD_SERIE_NFE
    Text<1> icms_taxpayer;      // AEMDF_CONTB_ICMS

    // "N": the document is a receiving note, its fiscal number in
    // document_number.
    bool references_note() const { return reference_type == "N"; }
    // By its model: an NF-e or NFC-e (referenced by its access key), a model
    // 1, 1A or 2 invoice, a rural producer's invoice.
    bool electronic_invoice() const { return pgms::electronic_model(model.view()); }
    bool paper_invoice() const { return model == "01" || model == "1A" || model == "02"; }
    bool model_1a() const { return model == "1A"; }
    bool rural_producer_invoice() const { return model == "04"; }
    // A note's fiscal number as an invoice reference states it: nine
    // digits, the last nine of a number that fills all ten.
    std::string_view note_fiscal_number() const {
        const std::string_view t = document_number.view();
        return t[9] != ' ' ? t.substr(1, 9) : t.substr(0, 9);
    }
    // "F": the issuer is a person, named by the CPF.
    bool issuer_is_person() const { return cnpj_or_cpf == "F"; }
    // "N": the issuer pays no ICMS.
    bool issuer_not_icms_taxpayer() const { return icms_taxpayer == "N"; }
};
static_assert(sizeof(ReferencedDocumentEntry) == 139);
static_assert(offsetof(ReferencedDocumentEntry, document_number) == 11);
static_assert(offsetof(ReferencedDocumentEntry, issue_date) == 21);
static_assert(offsetof(ReferencedDocumentEntry, state) == 35);
static_assert(offsetof(ReferencedDocumentEntry, access_key) == 37);
static_assert(offsetof(ReferencedDocumentEntry, partner_type) == 81);
static_assert(offsetof(ReferencedDocumentEntry, cnpj) == 87);
static_assert(offsetof(ReferencedDocumentEntry, cpf) == 102);
static_assert(offsetof(ReferencedDocumentEntry, state_registration) == 114);
static_assert(offsetof(ReferencedDocumentEntry, issuer) == 129);
static_assert(offsetof(ReferencedDocumentEntry, model) == 130);
static_assert(offsetof(ReferencedDocumentEntry, sintegra_series) == 132);
static_assert(offsetof(ReferencedDocumentEntry, nfe_series) == 135);
static_assert(offsetof(ReferencedDocumentEntry, icms_taxpayer) == 138);
inline constexpr std::size_t kReferencedDocumentRows = 30;

// One adjustment row of the fiscal file: a rate difference, its FCP share
// (code ending in "006"), or an ICMS or ST row.
struct AdjustmentRow {
    Text<10> code;              // ACOFI_COD_AJ_DIF
    Text<8> caller_text;        // left blank; the fiscal file's own rows use it
    Text<16> item;              // receiving-note item of difference and FCP rows
    Num<10, 2> base;
    Num<2, 2> rate;
    Num<10, 2> value;
    Num<10, 2> other_value;
};
static_assert(sizeof(AdjustmentRow) == 74);
static_assert(offsetof(AdjustmentRow, caller_text) == 10);
static_assert(offsetof(AdjustmentRow, item) == 18);
static_assert(offsetof(AdjustmentRow, base) == 34);
static_assert(offsetof(AdjustmentRow, rate) == 46);
static_assert(offsetof(AdjustmentRow, value) == 50);
static_assert(offsetof(AdjustmentRow, other_value) == 62);
inline constexpr std::size_t kAdjustmentRows = 900;

}  // namespace erp::chk
