// REFERENCE-ROW and REFERENCE-TABLE: the documents a receiving note refers
// to, as the referenced-documents reader MTLV0009 fills them and the
// referenced-documents screen MTLP0009 shows and edits them. A default-built
// row is the cleared form: texts blank, digits zero, no stored mark.
//
// Every field is a char array, so these structs have alignment 1; their
// sizes and the row's offsets are checked below.
#pragma once

#include <cstddef>
#include <string_view>

#include "pgms/LKP/reader_frame.hpp"
#include "pgms/shared/session_areas.hpp"
#include "routines/MTL/MTLV0009.hpp"
#include "runtime/fields/field.hpp"

namespace erp::mtl {

inline constexpr std::string_view kMtlv0009Path = routines::MTLV0009;

// REFERENCE-ROW, 155 bytes: one referenced invoice (kind "E" or "S") or
// receiving note (kind "N").
struct ReferenceEntry {
    Text<1> kind;               //   0 ANRRF_TIPO_NREF
    Num<10> number;             //   1 ANRRF_NUM_NREF
    Text<10> fiscal_number;     //  11 the invoice's number, or the note's ANRMC_NUM_NF
    Num<8> issue_date;          //  21 DDMMYYYY
    Text<3> document_type;      //  29 ANFCD_TIPO_OPER / ANRMC_TIPO_NF
    Text<3> series;             //  32
    Text<2> state;              //  35 the invoice's state, or the note supplier's
    Text<44> access_key;        //  37
    Text<1> party_type;         //  81
    Num<5> party_code;          //  82
    Num<15> cnpj;               //  87
    Num<11> cpf;                // 102
    Text<1> tax_id_kind;        // 113 AEMPR_CGC_CPF
    Text<15> state_registration;// 114
    Text<20> party_short_name;  // 129
    Text<2> fiscal_model;       // 149 ATINF_MODELO / ATNFC_SINTEGRA
    Num<3> nfe_series;          // 151 COD_SERIE_NFE
    Text<1> stored_mark;        // 154 "X" a reference of the list, else blank

    bool listed() const { return stored_mark == "X"; }
};
static_assert(sizeof(ReferenceEntry) == 155);
static_assert(offsetof(ReferenceEntry, fiscal_number) == 11);
static_assert(offsetof(ReferenceEntry, access_key) == 37);
static_assert(offsetof(ReferenceEntry, tax_id_kind) == 113);
static_assert(offsetof(ReferenceEntry, nfe_series) == 151);
static_assert(offsetof(ReferenceEntry, stored_mark) == 154);

inline constexpr std::size_t kReferenceRows = 30;

// REFERENCE-TABLE, 4650 bytes: rows 1 to REFERENCE-COUNT in use.
struct ReferenceTable : RecordBytes<ReferenceTable> {
    ReferenceEntry rows[kReferenceRows];
};
static_assert(sizeof(ReferenceTable) == 4650);

// The positions of USER-ID, CALLER-ID, RECORD-MODE and RESULT-CODE among the
// reader's 17 parameters: USER-ID and CALLER-ID follow RESULT-CODE.
inline constexpr lkp::NoteTail kMtlv0009Tail = {11, 12, 9, 10};

// The reader's statements, built from the keys of a call: the note's header
// with its supplier, the note's references with their documents, and the
// count of the note's references.
db::SqlBuilder note_header_statement(lkp::Reading& r);
db::SqlBuilder references_statement(lkp::Reading& r);
db::SqlBuilder reference_count_statement(lkp::Reading& r);

}  // namespace erp::mtl
