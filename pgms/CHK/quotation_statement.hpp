// The statement of the latest quotations of an item: each qualified, active
// supplier's latest quotation (SUPAITFR) of the item since a date, with the
// supplier's short name, DILI and status (SUPAEMPR) and the payment term's
// short text and type (GRLAPZPG), in supplier order. The best-quotation
// search of CHK00050 (function "3") and the quotations of the requisition
// check prints (CHK00014) both read it.
#pragma once

#include <string_view>

#include "runtime/db/sql.hpp"

namespace erp::chk {

// Its columns, in select order: supplier type, supplier, quotation date,
// delivery term, supplier's item code, quantity, quoted value, the ten
// additional values, currency, payment term, short name, DILI, status,
// payment-term short text, payment-term type.
inline constexpr std::size_t kLatestQuotationColumns = 24;

// `since` is a date of eight digits day, month, year; the supplier type, code
// and date are joined with the concatenation operator of `database_type`.
// `buffer_size` bounds the text (SqlLengthError beyond it).
inline db::SqlBuilder latest_quotations_statement(std::string_view database_type, std::string_view company,
                                                  std::string_view unit, std::string_view item,
                                                  std::string_view since, std::size_t buffer_size) {
    const db::Literal op = db::concat_operator(database_type);
    db::SqlBuilder sql(buffer_size);
    const auto item_of_unit = [&] {
        sql << "AITFR_EMPRESA = ";
        sql.text(company) << " AND AITFR_UNIDADE = ";
        sql.text(unit) << " AND AITFR_ITEM = ";
        sql.text(item);
    };
    sql << "SELECT AITFR_TIPO_EMPR,AITFR_FORN,AITFR_DT_ULT_COTA,AITFR_PZ_ULT_ENTR,AITFR_ITEM_FORN,"
           "AITFR_QUANTIDADE,AITFR_VLR_ULT_COTA,AITFR_VALOR_01,AITFR_VALOR_02,AITFR_VALOR_03,"
           "AITFR_VALOR_04,AITFR_VALOR_05,AITFR_VALOR_06,AITFR_VALOR_07,AITFR_VALOR_08,"
           "AITFR_VALOR_09,AITFR_VALOR_10,AITFR_MOED_ULT_COT,AITFR_COND_PAG,AEMPR_NOME_ABREV,"
           "AEMPR_DILI,AEMPR_STATUS,APZPG_DESC_ABREV,APZPG_TIPO_PGTO FROM SUPAITFR,SUPAEMPR,"
           "GRLASTEM,GRLAPZPG WHERE ";
    item_of_unit();
    sql << " AND AEMPR_TIPO = AITFR_TIPO_EMPR AND AEMPR_CODIGO = AITFR_FORN AND APZPG_PRAZO_PAG = "
           "AITFR_COND_PAG AND ASTEM_CODIGO = AEMPR_STATUS AND ASTEM_INATIVO = 'N' AND "
           "AITFR_TIPO_EMPR"
        << op << "AITFR_FORN" << op << "AITFR_DT_ULT_COTA IN (SELECT AITFR_TIPO_EMPR" << op
        << "AITFR_FORN" << op << "MAX(AITFR_DT_ULT_COTA) FROM SUPAITFR WHERE ";
    item_of_unit();
    sql << " AND AITFR_DT_ULT_COTA >= ";
    sql.date_dmy(since)
        << " GROUP BY AITFR_TIPO_EMPR,AITFR_FORN) AND NOT EXISTS (SELECT * FROM ENGAITRQ,GRLAREQG "
           "WHERE AITRQ_COD_ITEM = ";
    sql.text(item)
        << " AND AREQG_REQ_QUAL = AITRQ_REQUISITOS AND AREQG_QUAL_FORN = 'S' AND NOT EXISTS "
           "(SELECT * FROM SUPAEMRQ WHERE SUPAEMRQ.EMPRESA = SUPAITFR.AITFR_EMPRESA AND "
           "SUPAEMRQ.UNIDADE = SUPAITFR.AITFR_UNIDADE AND SUPAEMRQ.TIPO_EMPRESA = "
           "SUPAITFR.AITFR_TIPO_EMPR AND SUPAEMRQ.COD_EMPRESA = SUPAITFR.AITFR_FORN AND "
           "SUPAEMRQ.REQ_QUALIDADE = GRLAREQG.AREQG_REQ_QUAL)) ORDER BY AITFR_TIPO_EMPR,AITFR_FORN";
    return sql;
}

}  // namespace erp::chk
