// TLSP0002's validation run: what the files of its steps share (private to
// pgms/TLS/validation*.cpp): the program's lock, the messages the checks log,
// the code tables, the cursors' columns and the helpers that bind and move
// the fetched fields.
//
// Every value of a cursor's condition, a status update, a log delete and a
// log insert goes through the statement builder's typed values, so that a
// lot number or an item code holding an apostrophe, and message texts
// holding one, are stored as they are.
//
// A fetch that fails on the lines, lots or instalments of an invoice ends
// that cursor as the end of the rows does, but the invoice's header is then
// left without status, so that the next run checks the invoice again: an
// invoice never ends "OK" with rows of it left unchecked.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "pgms/TLS/validation.hpp"
#include "pgms/common/tax_id_text.hpp"
#include "pgms/common/writer.hpp"
#include "routines/CHK/CHK00090.hpp"
#include "routines/CHK/CHK00092.hpp"
#include "routines/CHK/CHK00135.hpp"
#include "routines/CHK/CHK00137.hpp"
#include "runtime/call/program.hpp"
#include "runtime/db/sql.hpp"
#include "runtime/fields/charset.hpp"
#include "runtime/fields/date.hpp"
#include "runtime/fields/digits.hpp"

namespace erp::tls {

namespace {

constexpr std::string_view kProgramId = "TLSP0002";
constexpr std::string_view kInterfaceLock = "UTLWRECE";


// The public code tables a line's codes are checked against, with the words
// that name them and the answer each routine gives a code it does not know.
constexpr LineCodeTable kTablePisSituations{routines::CHK00137, "SITUAÇÃO TRIBUTÁRIA PIS", 1438,
                                                       false};
constexpr LineCodeTable kTableCofinsSituations{routines::CHK00137, "SITUAÇÃO TRIBUTÁRIA COFINS",
                                                          1438, false};
constexpr LineCodeTable kTableIpiSituations{routines::CHK00135, "SITUAÇÃO TRIBUTÁRIA IPI", 1438,
                                                       false};
constexpr LineCodeTable kTableOrigins{routines::CHK00092, "ORIGEM DA MERCADORIA", 1325, true};
constexpr LineCodeTable kTableIcmsSituations{routines::CHK00090, "SITUAÇÃO TRIBUTÁRIA ICMS", 3,
                                                        true};

// The 63 columns of the header cursor, in the order of INTERFACE-HEADER-ROW.
constexpr db::Literal kHeaderColumns =
    "WRENF_EMPRESA,WRENF_UNIDADE,WRENF_DATA,WRENF_HORA,WRENF_TIPO_EMPRESA,WRENF_COD_EMPRESA,"
    "WRENF_TIPO_CGC_CPF,WRENF_CGC_EMPRESA,WRENF_CPF_EMPRESA,WRENF_UF,WRENF_IE,WRENF_IEST,WRENF_IM,"
    "WRENF_CNAE,WRENF_CRT,WRENF_MOD,WRENF_TIPO_NF,WRENF_SERIE_NF,WRENF_NUMERO_NF,WRENF_DATA_EMISSAO,"
    "WRENF_DATA_CHEGADA,WRENF_HORA_CHEGADA,WRENF_NTOP,WRENF_COND_ENTREGA,WRENF_CHAVE_NFE,WRENF_NPROT,"
    "WRENF_BASE_IRRF,WRENF_BASE_INSS,WRENF_BASE_CSLL,WRENF_BASE_ISSRF,WRENF_BASE_PISRF,WRENF_BASE_COFRF,"
    "WRENF_VALOR_IRRF,WRENF_VALOR_INSS,WRENF_VALOR_CSLL,WRENF_VALOR_ISSRF,WRENF_VALOR_PISRF,"
    "WRENF_VALOR_COFRF,WRENF_VALOR_DESP1,WRENF_VALOR_DESP2,WRENF_VALOR_DESP3,WRENF_VALOR_FRETE,"
    "WRENF_VALOR_SEGURO,WRENF_VALOR_NOTA,WRENF_VALOR_ITEM,WRENF_PERC_IRRF,WRENF_PERC_INSS,"
    "WRENF_PERC_CSLL,WRENF_PERC_ISSRF,WRENF_PERC_PISRF,WRENF_PERC_COFRF,WRENF_TPNF,WRENF_IDDEST,"
    "WRENF_FINNFE,WRENF_INDFINAL,WRENF_MODFRETE,WRENF_CGC_FRETE,WRENF_CPF_FRETE,WRENF_UF_FRETE,"
    "WRENF_INFADFISCO,WRENF_INFCPL,WRENF_ANEXO,WRENF_MATRICULA";

// The 48 columns of the line cursor.
constexpr db::Literal kLineColumns =
    "WRELN_LINHA,WRELN_TIPO_ITEM,WRELN_TIPO_OC,WRELN_NUMERO_OCS,WRELN_LINHA_OC,WRELN_PARCELA_OC,"
    "WRELN_CODIGO_ITEM,WRELN_ITEM_COTADO,WRELN_DATA_COTA,WRELN_uCom,WRELN_QTD_RECEBIDA,WRELN_QTD_BRUTA,"
    "WRELN_VALOR_ITEM,WRELN_indTot,WRELN_BASE_PIS,WRELN_BASE_COFINS,WRELN_BASE_ISS,WRELN_BASE_IPI,"
    "WRELN_BASE_ICMS,WRELN_BASE_DESC,WRELN_BASE_SUBT,WRELN_VALOR_PIS,WRELN_VALOR_COFINS,WRELN_VALOR_ISS,"
    "WRELN_VALOR_ICMS,WRELN_VALOR_IPI,WRELN_VALOR_SUBT,WRELN_VALOR_DESC,WRELN_PERC_PIS,WRELN_PERC_COFINS,"
    "WRELN_PERC_ISS,WRELN_PERC_IPI,WRELN_PERC_ICMS,WRELN_PERC_DESC,WRELN_PERC_SUBT,WRELN_CFOP,"
    "WRELN_COD_ORIGEM,WRELN_COD_TRIB,WRELN_CSOSN,WRELN_NBMSH,WRELN_CEST,WRELN_EXTIPI,WRELN_CST_IPI,"
    "WRELN_CST_PIS,WRELN_CST_COF,WRELN_XPED,WRELN_NITEMPED,WRELN_INFADPROD";

template <class F>
std::span<char> bytes(F& f) {
    return {f.data(), f.size()};
}

// Digits fetched from a column narrower than their field (the carrier's
// CNPJ: 14 digits into 15) come left-aligned with blanks after them: they
// are moved to the right and filled with zeros on the left.
inline void right_align(std::span<char> field) {
    std::size_t n = field.size();
    while (n > 0 && field[n - 1] == ' ') --n;
    if (n == field.size()) return;
    std::memmove(field.data() + (field.size() - n), field.data(), n);
    std::memset(field.data(), '0', field.size() - n);
}

// YYYYMMDD as DDMMYYYY.
template <class F>
Num<8> dmy(const F& ymd) {
    static_assert(F::size() == 8, "an eight-digit date");
    Num<8> out;
    store_at(out.bytes(), 0, ymd_to_dmy(ymd.view()));
    return out;
}

// STDR0033's stamp (21 bytes): the date, year, month, day, then the time.
struct DateTimeStamp {
    Num<8> date;
    Text<13> time;
};
static_assert(sizeof(DateTimeStamp) == 21);

// DDMMYYYY as YYYYMMDD.
inline Num<8> ymd(const Num<8>& dmy) {
    Num<8> out;
    store_at(out.bytes(), 0, dmy_to_ymd(dmy.view()));
    return out;
}

// Only '0's: a blank field is not zero.
template <class F>
bool all_zero(const F& f) {
    return is_zero(f.view(), Blank::not_zero);
}

}  // namespace

// Binds the fields in order, each as text or digits (the binding itself in
// validation_header.cpp, so this header does not read the statement
// interface).
struct Binder {
    db::Query& q;
    std::vector<std::span<char>> digit_fields;
    template <class F>
    Binder& t(F& f) {
        return text(bytes(f));
    }
    template <class F>
    Binder& d(F& f) {
        return digits(bytes(f));
    }
    Binder& text(std::span<char> field);
    Binder& digits(std::span<char> field);
};

}  // namespace erp::tls
