#include "pgms/CSG/cost_queries.hpp"

namespace erp::csg {

namespace {

// The 24 value columns of each query, in cost-table order (component, then
// currency slot).
constexpr std::string_view kTransactionSums =
    "SUM(ATRNS_VALOR_MAP_01),SUM(ATRNS_VALOR_MAP_02),SUM(ATRNS_VALOR_MAP_03),SUM(ATRNS_VALOR_MOD_01),"
    "SUM(ATRNS_VALOR_MOD_02),SUM(ATRNS_VALOR_MOD_03),SUM(ATRNS_VALOR_CIF_01),SUM(ATRNS_VALOR_CIF_02),"
    "SUM(ATRNS_VALOR_CIF_03),SUM(ATRNS_VALOR_BEN_01),SUM(ATRNS_VALOR_BEN_02),SUM(ATRNS_VALOR_BEN_03),"
    "SUM(ATRNS_VALOR_CEP_01),SUM(ATRNS_VALOR_CEP_02),SUM(ATRNS_VALOR_CEP_03),SUM(ATRNS_VALOR_CEI_01),"
    "SUM(ATRNS_VALOR_CEI_02),SUM(ATRNS_VALOR_CEI_03),SUM(ATRNS_VALOR_CGQ_01),SUM(ATRNS_VALOR_CGQ_02),"
    "SUM(ATRNS_VALOR_CGQ_03),SUM(ATRNS_VALOR_DBD_01),SUM(ATRNS_VALOR_DBD_02),SUM(ATRNS_VALOR_DBD_03),";

constexpr std::string_view kDebitSums =
    "SUM(AVDOP_VAL_MAP1),SUM(AVDOP_VAL_MAP2),SUM(AVDOP_VAL_MAP3),SUM(AVDOP_VAL_MOD1),"
    "SUM(AVDOP_VAL_MOD2),SUM(AVDOP_VAL_MOD3),SUM(AVDOP_VAL_CIF1),SUM(AVDOP_VAL_CIF2),"
    "SUM(AVDOP_VAL_CIF3),SUM(AVDOP_VAL_BEN1),SUM(AVDOP_VAL_BEN2),SUM(AVDOP_VAL_BEN3),"
    "SUM(AVDOP_VAL_CEP1),SUM(AVDOP_VAL_CEP2),SUM(AVDOP_VAL_CEP3),SUM(AVDOP_VAL_CEI1),"
    "SUM(AVDOP_VAL_CEI2),SUM(AVDOP_VAL_CEI3),SUM(AVDOP_VAL_CGQ1),SUM(AVDOP_VAL_CGQ2),"
    "SUM(AVDOP_VAL_CGQ3),SUM(AVDOP_VAL_DBD1),SUM(AVDOP_VAL_DBD2),SUM(AVDOP_VAL_DBD3)";

constexpr std::string_view kOutsideSums =
    "SUM(ABENE_VALOR_MAP1),SUM(ABENE_VALOR_MAP2),SUM(ABENE_VALOR_MAP3),SUM(ABENE_VALOR_MOD1),"
    "SUM(ABENE_VALOR_MOD2),SUM(ABENE_VALOR_MOD3),SUM(ABENE_VALOR_CIF1),SUM(ABENE_VALOR_CIF2),"
    "SUM(ABENE_VALOR_CIF3),SUM(ABENE_VALOR_BEN1),SUM(ABENE_VALOR_BEN2),SUM(ABENE_VALOR_BEN3),"
    "SUM(ABENE_VALOR_CEP1),SUM(ABENE_VALOR_CEP2),SUM(ABENE_VALOR_CEP3),SUM(ABENE_VALOR_CEI1),"
    "SUM(ABENE_VALOR_CEI2),SUM(ABENE_VALOR_CEI3),SUM(ABENE_VALOR_CGQ1),SUM(ABENE_VALOR_CGQ2),"
    "SUM(ABENE_VALOR_CGQ3),SUM(ABENE_VALOR_DBD1),SUM(ABENE_VALOR_DBD2),SUM(ABENE_VALOR_DBD3)";

constexpr std::string_view kHistoryValues =
    "ADOPH_VALOR_MAP_01,ADOPH_VALOR_MAP_02,ADOPH_VALOR_MAP_03,ADOPH_VALOR_MOD_01,ADOPH_VALOR_MOD_02,ADOPH_VALOR_MOD_03,"
    "ADOPH_VALOR_CIF_01,ADOPH_VALOR_CIF_02,ADOPH_VALOR_CIF_03,ADOPH_VALOR_BEN_01,ADOPH_VALOR_BEN_02,ADOPH_VALOR_BEN_03,"
    "ADOPH_VALOR_CEP_01,ADOPH_VALOR_CEP_02,ADOPH_VALOR_CEP_03,ADOPH_VALOR_CEI_01,ADOPH_VALOR_CEI_02,ADOPH_VALOR_CEI_03,"
    "ADOPH_VALOR_CGQ_01,ADOPH_VALOR_CGQ_02,ADOPH_VALOR_CGQ_03,ADOPH_VALOR_DBD_01,ADOPH_VALOR_DBD_02,ADOPH_VALOR_DBD_03 ";

constexpr std::string_view kPaidOutSums =
    "SUM(CUSTO_SAI_OP_MAP_1),SUM(CUSTO_SAI_OP_MAP_2),SUM(CUSTO_SAI_OP_MAP_3),SUM(CUSTO_SAI_OP_MOD_1),"
    "SUM(CUSTO_SAI_OP_MOD_2),SUM(CUSTO_SAI_OP_MOD_3),SUM(CUSTO_SAI_OP_CIF_1),SUM(CUSTO_SAI_OP_CIF_2),"
    "SUM(CUSTO_SAI_OP_CIF_3),SUM(CUSTO_SAI_OP_BEN_1),SUM(CUSTO_SAI_OP_BEN_2),SUM(CUSTO_SAI_OP_BEN_3),"
    "SUM(CUSTO_SAI_OP_CEP_1),SUM(CUSTO_SAI_OP_CEP_2),SUM(CUSTO_SAI_OP_CEP_3),SUM(CUSTO_SAI_OP_CEI_1),"
    "SUM(CUSTO_SAI_OP_CEI_2),SUM(CUSTO_SAI_OP_CEI_3),SUM(CUSTO_SAI_OP_CGQ_1),SUM(CUSTO_SAI_OP_CGQ_2),"
    "SUM(CUSTO_SAI_OP_CGQ_3),SUM(CUSTO_SAI_OP_DBD_1),SUM(CUSTO_SAI_OP_DBD_2),SUM(CUSTO_SAI_OP_DBD_3)";

constexpr std::string_view kZeroValues = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

// The order number's condition of each detail query after the six
// selection conditions, and the rest of its statement.
constexpr std::string_view kRequisitionJoins =
    "ACALO_EMPRESA = AOPSF_EMPRESA AND ACALO_UNIDADE = AOPSF_UNIDADE AND ACALO_NUM_OP =  AOPSF_NUM_OP AND "
    "AALOC_EMPRESA = ACALO_EMPRESA AND AALOC_UNIDADE = ACALO_UNIDADE AND AALOC_NUM_OP = ACALO_NUM_OP AND "
    "AALOC_LISTA = ACALO_LISTA AND AALOC_LINHA = ACALO_LINHA AND AALOC_COMPL = ACALO_COMPLEMENTO AND "
    "ATRNS_EMPRESA = ACALO_EMPRESA AND ATRNS_UNIDADE = ACALO_UNIDADE AND ATRNS_COD_ITEM = ACALO_COD_ITEM AND "
    "ATRNS_DOCUMENTO = ACALO_DOCUMENTO AND ATRNS_NUM_DOCUM = ACALO_NUM_DOCUM AND "
    "ATRNS_LOCALIZACAO = ACALO_LOCALIZACAO AND ATRNS_LOTE = ACALO_LOTE AND ATRNS_SINAL <> ' ' AND "
    "AITCD_COD_ITEM = ATRNS_COD_ITEM GROUP BY AOPSF_NUM_OP,ACALO_COD_ITEM,ACALO_DOCUMENTO,ACALO_NUM_DOCUM,"
    "ACALO_SOMA,AALOC_ORIGEM,ATRNS_DATA,ATRNS_HORA,AITCD_DESCRICAO,AITCD_UNID_MEDIDA,ATRNS_LOTE UNION "
    "SELECT '7',AOPSF_NUM_OP,AOPTR_COD_ITEM,AOPTR_DOCUMENTO,AOPTR_NUM_DOCUM,'S','P',ATRNS_DATA,ATRNS_HORA,"
    "SUM(ATRNS_QTD_ESTOQUE),";
constexpr std::string_view kTransferJoins =
    "AOPTR_EMPRESA = AOPSF_EMPRESA AND AOPTR_UNIDADE = AOPSF_UNIDADE AND AOPTR_NUM_OP = AOPSF_NUM_OP AND "
    "ATRNS_EMPRESA = AOPTR_EMPRESA AND ATRNS_UNIDADE = AOPTR_UNIDADE AND ATRNS_COD_ITEM = AOPTR_COD_ITEM AND "
    "ATRNS_DOCUMENTO = AOPTR_DOCUMENTO AND ATRNS_NUM_DOCUM = AOPTR_NUM_DOCUM AND "
    "ATRNS_LOCALIZACAO = AOPTR_LOCALIZACAO AND ATRNS_LOTE = AOPTR_LOTE AND ATRNS_SINAL <> ' ' AND "
    "AITCD_COD_ITEM = ATRNS_COD_ITEM GROUP BY AOPSF_NUM_OP,AOPTR_COD_ITEM,AOPTR_DOCUMENTO,AOPTR_NUM_DOCUM,"
    "ATRNS_DATA,ATRNS_HORA,AITCD_DESCRICAO,AITCD_UNID_MEDIDA,ATRNS_LOTE ORDER BY 2,1,8,9";
constexpr std::string_view kDebitJoins =
    "AVDOP_EMPRESA = AOPSF_EMPRESA AND AVDOP_UNIDADE = AOPSF_UNIDADE AND AVDOP_NUM_OP = AOPSF_NUM_OP AND "
    "ADBOP_EMPRESA = AVDOP_EMPRESA AND ADBOP_UNIDADE = AVDOP_UNIDADE AND ADBOP_NUMERO = AVDOP_NUM_DOC "
    "GROUP BY AOPSF_NUM_OP,ADBOP_NUMERO,ADBOP_DATA_CAD,ADBOP_HORA_CAD,ADBOP_ORGAO,ADBOP_MATRICULA,"
    "ADBOP_COMP_CUSTO UNION SELECT '5',AOPSF_NUM_OP,ABENE_NUM_NRM,ANRMI_LINHA_NRM,ABENE_DATA_CAD,"
    "ABENE_HORA_CAD,ANRMC_NUM_NF,AEMPR_NOME_ABREV,'        ','               ','000',";
constexpr std::string_view kOutsideJoins =
    "ABENE_EMPRESA = AOPSF_EMPRESA AND ABENE_UNIDADE = AOPSF_UNIDADE AND ABENE_NUM_OP = AOPSF_NUM_OP AND "
    "ANRMI_EMPRESA = ABENE_EMPRESA AND ANRMI_UNIDADE = ABENE_UNIDADE AND ANRMI_NUM_NRM = ABENE_NUM_NRM AND "
    "ANRMI_LINHA_NRM = ABENE_LINHA_NRM AND ANRMC_EMPRESA = ANRMI_EMPRESA AND ANRMC_UNIDADE = ANRMI_UNIDADE AND "
    "ANRMC_NUM_NRM = ANRMI_NUM_NRM AND AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR "
    "GROUP BY AOPSF_NUM_OP,ABENE_NUM_NRM,ANRMI_LINHA_NRM,ABENE_DATA_CAD,ABENE_HORA_CAD,ANRMC_NUM_NF,"
    "AEMPR_NOME_ABREV ORDER BY 2,1,5,6,3,4";
constexpr std::string_view kBookingColumns =
    "AOPSF_NUM_OP,AAPON_MAQUINA,AAPON_DATA_INICIO,AAPON_HORA_INICIO,AAPON_NUM_OPERACAO,AAPON_SUBCENTRO,"
    "AAPON_ATIVIDADE,AAPOD_DATA_APON,AAPOD_QTD_HORAS,";
constexpr std::string_view kBookingDetails =
    "AAPON_NUM_OP = AOPSF_NUM_OP AND AAPOD_MAQUINA = AAPON_MAQUINA AND AAPOD_DATA_INICIO = AAPON_DATA_INICIO "
    "AND AAPOD_HORA_INICIO = AAPON_HORA_INICIO AND ";
constexpr std::string_view kCostedBookings =
    "ADOPH_EMPRESA = AOPSF_EMPRESA AND ADOPH_UNIDADE = AOPSF_UNIDADE AND ADOPH_NUM_OP = AAPON_NUM_OP AND "
    "((ADOPH_DATA = AAPOD_DATA_PROJ AND ADOPH_HORA = AAPOD_HORA_PROJ) OR "
    "(ADOPH_DATA = AAPOD_DATA_REAL AND ADOPH_HORA = AAPOD_HORA_REAL))";
constexpr std::string_view kStandardSelect =
    " UNION SELECT '3',AOPSF_NUM_OP,'               ',APAAP_DATA,APAAP_HORA,APAAP_OPERACAO,APAAP_SUBCENTRO,"
    "'   ',APAAP_DATA,APAAP_QTD_HORAS,ADOPH_DOCUMENTO,ADOPH_DATA,ADOPH_HORA,";
constexpr std::string_view kPostingOfOrder =
    "APAAP_EMPRESA = AOPSF_EMPRESA AND APAAP_UNIDADE = AOPSF_UNIDADE AND APAAP_NUM_OP = AOPSF_NUM_OP";

// The numbers of a fetched row through STDR0018 into their fields.
template <class Number, class FetchedText>
void convert_all(Number (&numbers)[kCostPositions], const FetchedText (&texts)[kCostPositions]) {
    for (std::size_t i = 0; i < kCostPositions; ++i) numbers[i].set(converted(texts[i].view()));
}

}  // namespace

// ---------------------------------------------------------------- materials

db::SqlBuilder material_statement(const SelectionConditions& where, std::string_view company,
                                  std::string_view unit) {
    db::SqlBuilder sql(kStatementSize);
    sql << "SELECT '1',AOPSF_NUM_OP,ACALO_COD_ITEM,ACALO_DOCUMENTO,ACALO_NUM_DOCUM,ACALO_SOMA,AALOC_ORIGEM,"
           "ATRNS_DATA,ATRNS_HORA,SUM(ATRNS_QTD_ESTOQUE),"
        << db::Literal(kTransactionSums)
        << "AITCD_DESCRICAO,AITCD_UNID_MEDIDA,ATRNS_LOTE FROM CPRAOPSF,CSTACALO,ADMAALOC,ADMATRNS,ENGAITCD ";
    append_order_where(sql, where, company, unit, Form::first);
    sql << db::Literal(kRequisitionJoins) << db::Literal(kTransactionSums)
        << "AITCD_DESCRICAO,AITCD_UNID_MEDIDA,ATRNS_LOTE FROM CPRAOPSF,CPRAOPTR,ADMATRNS,ENGAITCD ";
    append_order_where(sql, where, company, unit, Form::first);
    sql << db::Literal(kTransferJoins);
    return sql;
}

void bind_material(db::Query& query, CostQueryRow& row) {
    query.bind(row.section.bytes());
    query.bind(row.order.bytes(), db::Kind::Digits);
    query.bind(row.item.bytes());
    query.bind(row.document_type.bytes());
    query.bind(row.document_number.bytes());
    query.bind(row.sum_flag.bytes());
    query.bind(row.origin.bytes());
    query.bind(row.date.bytes(), db::Kind::Digits);
    query.bind(row.time.bytes(), db::Kind::Digits);
    query.bind(row.quantity_text.bytes());
    for (auto& t : row.value_text) query.bind(t.bytes());
    query.bind(row.description.bytes());
    query.bind(row.unit.bytes());
    query.bind(row.batch.bytes());
}

void convert_material(CostQueryRow& row) {
    row.quantity.set(converted(row.quantity_text.view()));
    convert_all(row.value, row.value_text);
    if (row.section == "1") {
        row.quantity.set(-row.quantity.value());
        for (auto& v : row.value) v.set(-v.value());
    }
}

// ---------------------------------------------------------------- debits

db::SqlBuilder debit_statement(const SelectionConditions& where, std::string_view company, std::string_view unit) {
    db::SqlBuilder sql(kStatementSize);
    sql << "SELECT '4',AOPSF_NUM_OP,ADBOP_NUMERO,'000',ADBOP_DATA_CAD,ADBOP_HORA_CAD,'          ',"
           "'                    ',ADBOP_ORGAO,ADBOP_MATRICULA,ADBOP_COMP_CUSTO,"
        << db::Literal(kDebitSums) << " FROM CPRAOPSF,CSTAVDOP,CSTADBOP ";
    append_order_where(sql, where, company, unit, Form::first);
    sql << db::Literal(kDebitJoins) << db::Literal(kOutsideSums)
        << " FROM CPRAOPSF,CSTABENE,ADMANRMI,ADMANRMC,SUPAEMPR ";
    append_order_where(sql, where, company, unit, Form::first);
    sql << db::Literal(kOutsideJoins);
    return sql;
}

void bind_debit(db::Query& query, CostQueryRow& row) {
    query.bind(row.section.bytes());
    query.bind(row.order.bytes(), db::Kind::Digits);
    query.bind(row.debit_number.bytes(), db::Kind::Digits);
    query.bind(row.line.bytes(), db::Kind::Digits);
    query.bind(row.date.bytes(), db::Kind::Digits);
    query.bind(row.time.bytes(), db::Kind::Digits);
    query.bind(row.invoice.bytes());
    query.bind(row.supplier.bytes());
    query.bind(row.organ.bytes());
    query.bind(row.registration.bytes());
    query.bind(row.component.bytes());
    for (auto& t : row.value_text) query.bind(t.bytes());
}

void convert_debit(CostQueryRow& row) { convert_all(row.value, row.value_text); }

// ---------------------------------------------------------------- times

db::SqlBuilder booked_time_statement(const SelectionConditions& where, std::string_view company,
                                     std::string_view unit, db::FieldBytes database_type) {
    db::SqlBuilder sql(kStatementSize);
    sql << "SELECT '2'," << db::Literal(kBookingColumns) << "ADOPH_DOCUMENTO,ADOPH_DATA,ADOPH_HORA,"
        << db::Literal(kHistoryValues) << "FROM CPRAOPSF,CPRAAPON,CPRAAPOD,CSTADOPH ";
    append_order_where(sql, where, company, unit, Form::first);
    sql << db::Literal(kBookingDetails) << db::Literal(kCostedBookings);
    // Bookings of accountable activities that no costing run has reached.
    sql << " UNION SELECT '2'," << db::Literal(kBookingColumns) << "'     ','00000000','0000000000',"
        << db::Literal(kZeroValues) << " FROM CPRAOPSF,CPRAAPON,CPRAAPOD,GRLAATIV ";
    append_order_where(sql, where, company, unit, Form::first);
    sql << db::Literal(kBookingDetails)
        << "AAPOD_DATA_PROJ = '00000000' AND AAPOD_DATA_REAL = '00000000' AND AATIV_EMPRESA = ";
    sql.text(company);
    sql << " AND AATIV_UNIDADE = ";
    sql.text(unit);
    sql << " AND AATIV_CODIGO = AAPON_ATIVIDADE AND AATIV_CONTAB = 'S'";
    // Standard times, with the cost history of their posting when it exists.
    sql << db::Literal(kStandardSelect) << db::Literal(kHistoryValues);
    if (db::uses_left_outer_join(database_type)) {
        sql << "FROM CPRAOPSF,CPRAPAAP " << db::outer_join(database_type)
            << " CSTADOPH ON ADOPH_EMPRESA = APAAP_EMPRESA AND ADOPH_UNIDADE = APAAP_UNIDADE AND "
               "ADOPH_NUM_OP = APAAP_NUM_OP AND ADOPH_DATA = APAAP_DATA_CONT AND ADOPH_HORA = APAAP_HORA_CONT ";
        append_order_where(sql, where, company, unit, Form::first);
        sql << db::Literal(kPostingOfOrder);
    } else {
        const db::Literal mark = db::outer_join(database_type);
        sql << "FROM CPRAOPSF,CPRAPAAP,CSTADOPH ";
        append_order_where(sql, where, company, unit, Form::first);
        sql << db::Literal(kPostingOfOrder) << " AND ADOPH_EMPRESA " << mark << " = APAAP_EMPRESA AND ADOPH_UNIDADE "
            << mark << " = APAAP_UNIDADE AND ADOPH_NUM_OP " << mark << " = APAAP_NUM_OP AND ADOPH_DATA " << mark
            << " = APAAP_DATA_CONT AND ADOPH_HORA " << mark << " = APAAP_HORA_CONT";
    }
    sql << " ORDER BY 2,1,12,13,6";
    return sql;
}

void bind_booked_time(db::Query& query, CostQueryRow& row) {
    query.bind(row.section.bytes());
    query.bind(row.order.bytes(), db::Kind::Digits);
    query.bind(row.machine.bytes());
    query.bind(row.start_date.bytes(), db::Kind::Digits);
    query.bind(row.start_time.bytes(), db::Kind::Digits);
    query.bind(row.operation.bytes(), db::Kind::Digits);
    query.bind(row.subcentre.bytes());
    query.bind(row.activity.bytes());
    query.bind(row.booking_date.bytes(), db::Kind::Digits);
    query.bind(row.hours_text.bytes());
    query.bind(row.costing_document.bytes());
    query.bind(row.accounting_date.bytes(), db::Kind::Digits);
    query.bind(row.accounting_time.bytes(), db::Kind::Digits);
    for (auto& t : row.amount_text) query.bind(t.bytes());
}

void convert_booked_time(CostQueryRow& row) {
    row.hours.set(converted(row.hours_text.view()));
    convert_all(row.amount, row.amount_text);
}

// ---------------------------------------------------------------- paid out

db::SqlBuilder paid_out_statement(const SelectionConditions& where, std::string_view company,
                                  std::string_view unit, db::FieldBytes database_type) {
    db::SqlBuilder sql(kStatementSize);
    sql << "SELECT '8',AOPSF_NUM_OP," << db::Literal(kPaidOutSums);
    if (db::uses_left_outer_join(database_type)) {
        sql << " FROM CPRAOPSF " << db::outer_join(database_type)
            << " CSGV0005 ON EMPRESA = AOPSF_EMPRESA AND UNIDADE = AOPSF_UNIDADE AND NUMERO_OP = AOPSF_NUM_OP ";
        append_order_where(sql, where, company, unit, Form::second);
    } else {
        const db::Literal mark = db::outer_join(database_type);
        sql << " FROM CPRAOPSF,CSGV0005 ";
        append_order_where(sql, where, company, unit, Form::first);
        sql << "EMPRESA " << mark << " = AOPSF_EMPRESA AND UNIDADE " << mark << " = AOPSF_UNIDADE AND NUMERO_OP "
            << mark << " = AOPSF_NUM_OP";
    }
    sql << " GROUP BY AOPSF_NUM_OP ORDER BY 2,1";
    return sql;
}

void bind_paid_out(db::Query& query, CostQueryRow& row) {
    query.bind(row.section.bytes());
    query.bind(row.order.bytes(), db::Kind::Digits);
    for (auto& t : row.paid_text) query.bind(t.bytes());
}

void convert_paid_out(CostQueryRow& row) { convert_all(row.paid, row.paid_text); }

}  // namespace erp::csg
