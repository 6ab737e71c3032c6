// Copies of invoice rows inside the database, for the copy writers: the
// rows of a table that belong to one invoice (or one packing list) are
// inserted again into the same table with some columns changed (the invoice
// type and number, a date) and every other column as the source row holds
// it:
//
//   INSERT INTO T (A,B,C) SELECT A,'0000000124',C FROM T WHERE ...
//
// A column that a later schema adds to the table and that its list here does
// not name is left empty in the copy.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "pgms/common/writer.hpp"

namespace erp::pgms {

// INSERT INTO {target} (A,B,...) SELECT a,b,... FROM {source} WHERE {where}:
// each column of `columns` with the value or source column it takes.
inline void insert_select(WriterFrame& f, db::Literal target, Columns columns, db::Literal source,
                          Columns where) {
    f.statement([&](db::SqlBuilder& sql) {
        sql << "INSERT INTO " << target << " (";
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i) sql << ",";
            sql << columns[i].name;
        }
        sql << ") SELECT ";
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i) sql << ",";
            pgms::put(sql, columns[i].value);
        }
        sql << " FROM " << source << " WHERE ";
        pgms::put_assignments(sql, where, " AND ");
    });
}

// Copies the rows of {table} that `where` selects into the same table: each
// column takes the value `changed` gives it, or else its own.
template <std::size_t N>
void copy_rows(WriterFrame& f, db::Literal table, const std::array<db::Literal, N>& columns,
               Columns changed, Columns where) {
    std::vector<Column> values;
    for (const db::Literal& name : columns) {
        Column c{name, pgms::constant(name)};
        for (const Column& v : changed)
            if (v.name.text() == name.text()) c.value = v.value;
        values.push_back(c);
    }
    insert_select(f, table, values, table, where);
}

// The columns of the invoice header and of the invoice lines.
inline constexpr std::array<db::Literal, 87> kInvoiceHeaderColumns = {{
    "ANFCD_EMPRESA", "ANFCD_UNIDADE", "ANFCD_TIPO_NOTA", "ANFCD_NUM_NOTA", "ANFCD_TIPO_EMPR",
    "ANFCD_CLIENTE", "ANFCD_DATA_EMISSAO", "ANFCD_NATU_OPER", "ANFCD_TIPO_OPER", "ANFCD_TIPO_NF",
    "ANFCD_SERIE_NF", "ANFCD_SUB_SERIE", "ANFCD_SUFRAMA", "ANFCD_INSC_FAZENDA", "ANFCD_UF",
    "ANFCD_DATA_CAD", "ANFCD_DATA_ENT_SAI", "ANFCD_FRETE", "ANFCD_COND_PGTO", "ANFCD_VIA_TRNS",
    "ANFCD_TIPO_TRANSP", "ANFCD_TRANSP", "ANFCD_REDESPACHO", "ANFCD_LOCALIZACAO", "ANFCD_OBS_TRNS",
    "ANFCD_END_ENTR", "ANFCD_END_COBR", "ANFCD_END_RETI", "ANFCD_PERC_SUB", "ANFCD_PERC_ICMS",
    "ANFCD_PERC_ISS", "ANFCD_PERC_SUF", "ANFCD_PERC_PIS", "ANFCD_PERC_COFINS", "ANFCD_PERC_IRRF",
    "ANFCD_TOT_NOTA", "ANFCD_TOT_DUPL", "ANFCD_FLAG_NOTA", "ANFCD_FLAG_RSCD", "ANFCD_FLAG_CTB",
    "ANFCD_FLAG_IMPS", "ANFCD_NUM_NRM", "ANFCD_NRO_LINHAS", "ANFCD_NRO_SERVIC", "ANFCD_NRO_OBSERV",
    "ANFCD_ABT_QTD_PED", "ANFCD_ABT_VLR_PED", "ANFCD_CONTROLE", "ANFCD_SELO", "ANFCD_CHAVE_NFE",
    "ANFCD_RECIBO_NFE", "ANFCD_LOTE_NFE", "ANFCD_PROTOCOLO", "ANFCD_PROTOCOLO_CAN",
    "ANFCD_PROTOCOLO_INU", "ANFCD_TPEMI_NFE", "ANFCD_STS_NFE", "ANFCD_DATA_AUTO", "ANFCD_HORA_AUTO",
    "ANFCD_MATR_AUTO", "ANFCD_BASE_SUB", "ANFCD_BASE_IPI", "ANFCD_BASE_ICMS", "ANFCD_BASE_ISS",
    "ANFCD_BASE_SUF", "ANFCD_BASE_PIS", "ANFCD_BASE_COFINS", "ANFCD_BASE_IRRF", "ANFCD_VALOR_IPI",
    "ANFCD_VALOR_ICMS", "ANFCD_VALOR_SUB", "ANFCD_VALOR_ISS", "ANFCD_VALOR_DSC", "ANFCD_VALOR_SUF",
    "ANFCD_VALOR_FRETE", "ANFCD_VALOR_SEG", "ANFCD_VALOR_II", "ANFCD_VALOR_PIS",
    "ANFCD_VALOR_COFINS", "ANFCD_VALOR_IRRF", "ANFCD_VALOR_PISRF", "ANFCD_VALOR_COFRF",
    "ANFCD_VALOR_ISSRF", "ANFCD_TOT_SERVIC", "ANFCD_TOT_PRODUT", "ANFCD_TIPO_REPRE", "ANFCD_REPRE"}};
inline constexpr std::array<db::Literal, 87> kInvoiceLineColumns = {{
    "ANFLN_EMPRESA", "ANFLN_UNIDADE", "ANFLN_TIPO_NOTA", "ANFLN_NUM_NOTA", "ANFLN_LINHA_NOTA",
    "ANFLN_PEDIDO", "ANFLN_LINHA_PED", "ANFLN_ENTRE_PED", "ANFLN_PRODUTO", "ANFLN_REVISAO",
    "ANFLN_UNID_MEDIDA", "ANFLN_COD_FISCAL", "ANFLN_COD_ORIG", "ANFLN_COD_TRIB", "ANFLN_CST_IPI",
    "ANFLN_CST_PIS", "ANFLN_CST_COFINS", "ANFLN_CST_ISS", "ANFLN_CSOSN", "ANFLN_NBMSH",
    "ANFLN_DET_ESP", "ANFLN_IND_APUR", "ANFLN_IND_TOT", "ANFLN_MOD_BCICMS", "ANFLN_MOD_BCST",
    "ANFLN_DESTINO", "ANFLN_COMISSAO", "ANFLN_APLICACAO", "ANFLN_AFM", "ANFLN_DATA_COTA",
    "ANFLN_PERC_IPI", "ANFLN_PERC_ICMS", "ANFLN_PERC_FCP", "ANFLN_PERC_DIF", "ANFLN_PERC_ISS",
    "ANFLN_PERC_DSPFIN", "ANFLN_PERC_MVAST", "ANFLN_PERC_SUBST", "ANFLN_PERC_PIS",
    "ANFLN_PERC_PISST", "ANFLN_PERC_COFINS", "ANFLN_PERC_COFST", "ANFLN_PERC_IRRF",
    "ANFLN_PERC_CREDSN", "ANFLN_RED_BCICMS", "ANFLN_RED_BCST", "ANFLN_USA_ROMANEI", "ANFLN_QTD_IMP",
    "ANFLN_QTD_ENTR", "ANFLN_VALOR_UNIT", "ANFLN_VALOR_ENTR", "ANFLN_TIPO_LINHA", "ANFLN_BASE_IPI",
    "ANFLN_BASE_ICMS", "ANFLN_BASE_DIF", "ANFLN_BASE_ISS", "ANFLN_BASE_DSPFIN", "ANFLN_BASE_SUBST",
    "ANFLN_BASE_PIS", "ANFLN_BASE_PISST", "ANFLN_BASE_COFINS", "ANFLN_BASE_COFST", "ANFLN_BASE_II",
    "ANFLN_BASE_IRRF", "ANFLN_VALOR_IPI", "ANFLN_VALOR_ICMS", "ANFLN_VALOR_DIF", "ANFLN_VALOR_ISS",
    "ANFLN_VALOR_DSC", "ANFLN_VALOR_FRETE", "ANFLN_VALOR_SEGURO", "ANFLN_VALOR_DSPFIN",
    "ANFLN_VALOR_DSPIPI", "ANFLN_VALOR_SUBST", "ANFLN_VALOR_PIS", "ANFLN_VALOR_PISST",
    "ANFLN_VALOR_COFINS", "ANFLN_VALOR_COFST", "ANFLN_VALOR_CREDSN", "ANFLN_VALOR_DSPADU",
    "ANFLN_VALOR_II", "ANFLN_VALOR_IOF", "ANFLN_VALOR_IRRF", "ANFLN_VALOR_PISRF",
    "ANFLN_VALOR_COFRF", "ANFLN_VALOR_ISSRF", "ANFLN_VALOR_LINHA"}};

// The names of the four key columns by which a table addresses the rows of
// one invoice: company, unit, invoice type, invoice number.
using InvoiceKey = std::array<db::Literal, 4>;
inline constexpr InvoiceKey kInvoiceHeaderKey = {
    {"ANFCD_EMPRESA", "ANFCD_UNIDADE", "ANFCD_TIPO_NOTA", "ANFCD_NUM_NOTA"}};
inline constexpr InvoiceKey kInvoiceLineKey = {
    {"ANFLN_EMPRESA", "ANFLN_UNIDADE", "ANFLN_TIPO_NOTA", "ANFLN_NUM_NOTA"}};

// Copies the rows of the invoice `type`, `number` of the caller's company and
// unit to the invoice `new_type`, `new_number`; `more` changes further
// columns of the copies.
template <std::size_t N>
void copy_invoice_rows(WriterFrame& f, db::Literal table, const std::array<db::Literal, N>& columns,
                       const InvoiceKey& key, const ArgView& type, const ArgView& number,
                       const ArgView& new_type, const ArgView& new_number,
                       std::initializer_list<Column> more = {}) {
    std::vector<Column> changed = {{key[2], pgms::text(new_type)}, {key[3], pgms::digits(new_number)}};
    changed.insert(changed.end(), more.begin(), more.end());
    const Column where[] = {{key[0], pgms::text(f.company())},
                            {key[1], pgms::text(f.unit())},
                            {key[2], pgms::text(type)},
                            {key[3], pgms::digits(number)}};
    copy_rows(f, table, columns, changed, where);
}

}  // namespace erp::pgms
