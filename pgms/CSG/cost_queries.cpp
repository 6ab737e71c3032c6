#include "pgms/CSG/cost_queries.hpp"

#include <functional>
#include <optional>
#include <type_traits>

#include "runtime/db/statement.hpp"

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
constexpr std::string_view kRequisitionOfOrder =
    "ACALO_EMPRESA = AOPSF_EMPRESA AND ACALO_UNIDADE = AOPSF_UNIDADE AND ACALO_NUM_OP =";
constexpr std::string_view kRequisitionJoins =
    "AOPSF_NUM_OP AND "
    "AALOC_EMPRESA = ACALO_EMPRESA AND AALOC_UNIDADE = ACALO_UNIDADE AND AALOC_NUM_OP = ACALO_NUM_OP AND "
    "AALOC_LISTA = ACALO_LISTA AND AALOC_LINHA = ACALO_LINHA AND AALOC_COMPL = ACALO_COMPLEMENTO AND "
    "ATRNS_EMPRESA = ACALO_EMPRESA AND ATRNS_UNIDADE = ACALO_UNIDADE AND ATRNS_COD_ITEM = ACALO_COD_ITEM AND "
    "ATRNS_DOCUMENTO = ACALO_DOCUMENTO AND ATRNS_NUM_DOCUM = ACALO_NUM_DOCUM AND "
    "ATRNS_LOCALIZACAO = ACALO_LOCALIZACAO AND ATRNS_LOTE = ACALO_LOTE AND ATRNS_SINAL <> ' ' AND "
    "AITCD_COD_ITEM = ATRNS_COD_ITEM GROUP BY AOPSF_NUM_OP,ACALO_COD_ITEM,ACALO_DOCUMENTO,ACALO_NUM_DOCUM,"
    "ACALO_SOMA,AALOC_ORIGEM,ATRNS_DATA,ATRNS_HORA,AITCD_DESCRICAO,AITCD_UNID_MEDIDA,ATRNS_LOTE UNION "
    "SELECT '7',AOPSF_NUM_OP,AOPTR_COD_ITEM,AOPTR_DOCUMENTO,AOPTR_NUM_DOCUM,'S','P',ATRNS_DATA,ATRNS_HORA,"
    "SUM(ATRNS_QTD_ESTOQUE),";
constexpr std::string_view kTransferOfOrder =
    "AOPTR_EMPRESA = AOPSF_EMPRESA AND AOPTR_UNIDADE = AOPSF_UNIDADE AND AOPTR_NUM_OP =";
constexpr std::string_view kTransferJoins =
    "AOPSF_NUM_OP AND "
    "ATRNS_EMPRESA = AOPTR_EMPRESA AND ATRNS_UNIDADE = AOPTR_UNIDADE AND ATRNS_COD_ITEM = AOPTR_COD_ITEM AND "
    "ATRNS_DOCUMENTO = AOPTR_DOCUMENTO AND ATRNS_NUM_DOCUM = AOPTR_NUM_DOCUM AND "
    "ATRNS_LOCALIZACAO = AOPTR_LOCALIZACAO AND ATRNS_LOTE = AOPTR_LOTE AND ATRNS_SINAL <> ' ' AND "
    "AITCD_COD_ITEM = ATRNS_COD_ITEM GROUP BY AOPSF_NUM_OP,AOPTR_COD_ITEM,AOPTR_DOCUMENTO,AOPTR_NUM_DOCUM,"
    "ATRNS_DATA,ATRNS_HORA,AITCD_DESCRICAO,AITCD_UNID_MEDIDA,ATRNS_LOTE ORDER BY 2,1,";
constexpr std::string_view kDebitJoins =
    "AVDOP_EMPRESA = AOPSF_EMPRESA AND AVDOP_UNIDADE = AOPSF_UNIDADE AND AVDOP_NUM_OP = AOPSF_NUM_OP AND "
    "ADBOP_EMPRESA = AVDOP_EMPRESA AND ADBOP_UNIDADE = AVDOP_UNIDADE AND ADBOP_NUMERO = AVDOP_NUM_DOC "
    "GROUP BY AOPSF_NUM_OP,ADBOP_NUMERO,ADBOP_DATA_CAD,ADBOP_HORA_CAD,ADBOP_ORGAO,ADBOP_MATRICULA";
constexpr std::string_view kOutsideSelect =
    " UNION SELECT '5',AOPSF_NUM_OP,ABENE_NUM_NRM,ANRMI_LINHA_NRM,ABENE_DATA_CAD,"
    "ABENE_HORA_CAD,ANRMC_NUM_NF,AEMPR_NOME_ABREV,'        ','               ',";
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
                                  std::string_view unit, CostVariant variant) {
    const bool components = variant == CostVariant::components;
    db::SqlBuilder sql(kStatementSize);
    sql << "SELECT '1',AOPSF_NUM_OP,ACALO_COD_ITEM,ACALO_DOCUMENTO,ACALO_NUM_DOCUM,ACALO_SOMA,AALOC_ORIGEM,"
           "ATRNS_DATA,ATRNS_HORA,SUM(ATRNS_QTD_ESTOQUE),"
        << db::Literal(kTransactionSums)
        << "AITCD_DESCRICAO,AITCD_UNID_MEDIDA,ATRNS_LOTE FROM CPRAOPSF,CSTACALO,ADMAALOC,ADMATRNS,ENGAITCD ";
    append_order_where(sql, where, company, unit, Form::first);
    sql << db::Literal(kRequisitionOfOrder) << (components ? db::Literal("  ") : db::Literal(" ")) << db::Literal(kRequisitionJoins)
        << db::Literal(kTransactionSums)
        << "AITCD_DESCRICAO,AITCD_UNID_MEDIDA,ATRNS_LOTE FROM CPRAOPSF,CPRAOPTR,ADMATRNS,ENGAITCD ";
    append_order_where(sql, where, company, unit, Form::first);
    sql << db::Literal(kTransferOfOrder) << (components ? db::Literal(" ") : db::Literal("  ")) << db::Literal(kTransferJoins)
        << (components ? db::Literal("8,9") : db::Literal("6,7,3,5"));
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
    if (row.requisitions_section()) {
        row.quantity.set(-row.quantity.value());
        for (auto& v : row.value) v.set(-v.value());
    }
}

// ---------------------------------------------------------------- debits

db::SqlBuilder debit_statement(const SelectionConditions& where, std::string_view company, std::string_view unit,
                               CostVariant variant) {
    const bool components = variant == CostVariant::components;
    db::SqlBuilder sql(kStatementSize);
    sql << "SELECT '4',AOPSF_NUM_OP,ADBOP_NUMERO,'000',ADBOP_DATA_CAD,ADBOP_HORA_CAD,'          ',"
           "'                    ',ADBOP_ORGAO,ADBOP_MATRICULA,"
        << (components ? db::Literal("ADBOP_COMP_CUSTO,") : db::Literal("")) << db::Literal(kDebitSums) << " FROM CPRAOPSF,CSTAVDOP,CSTADBOP ";
    append_order_where(sql, where, company, unit, Form::first);
    sql << db::Literal(kDebitJoins) << (components ? db::Literal(",ADBOP_COMP_CUSTO") : db::Literal("")) << db::Literal(kOutsideSelect)
        << (components ? db::Literal("'000',") : db::Literal("")) << db::Literal(kOutsideSums)
        << " FROM CPRAOPSF,CSTABENE,ADMANRMI,ADMANRMC,SUPAEMPR ";
    append_order_where(sql, where, company, unit, Form::first);
    sql << db::Literal(kOutsideJoins);
    return sql;
}

void bind_debit(db::Query& query, CostQueryRow& row, CostVariant variant) {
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
    if (variant == CostVariant::components) query.bind(row.component.bytes());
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

// ---------------------------------------------------------------- the steps and their writers

namespace {

// The 24 amounts of a row into a record of CSGI0003, one to one.
template <class Amount>
void set_amounts(CostWorkRecord& rec, const Amount (&amounts)[kCostPositions]) {
    for (std::size_t i = 0; i < kCostPositions; ++i) rec.cost[i].set(amounts[i].value());
}

// The eight amounts of slot s (1-3) added up, MAP first: positions s,
// s + 3, ..., s + 21.
template <class Amount>
Decimal slot_sum(const Amount (&amounts)[kCostPositions], std::size_t s) {
    Decimal sum;
    for (std::size_t c = 0; c < kComponents; ++c) sum += amounts[3 * c + (s - 1)].value();
    return sum;
}

// Into a record of CSGI0004: per slot the sum of its eight amounts, its
// integer digits beyond ten dropped as the field stores it.
template <class Amount>
void set_amounts(CurrencyWorkRecord& rec, const Amount (&amounts)[kCostPositions]) {
    for (std::size_t s = 1; s <= kSlots; ++s) rec.amount(s).set(slot_sum(amounts, s));
}

// The balance of CSGI0003: per position the magnitude of the order's
// total (zero without a totals record) less the amount paid out.
void set_balance(CostWorkRecord& rec, const CostWorkRecord* totals, const Num<10, 2> (&paid)[kCostPositions]) {
    Num<10, 2> total[kCostPositions];
    if (totals)
        for (std::size_t i = 0; i < kCostPositions; ++i) total[i].set(totals->cost[i].value());
    for (std::size_t i = 0; i < kCostPositions; ++i) rec.cost[i].set(total[i].value() - paid[i].value());
}

// The balance of CSGI0004: per slot the magnitude of the order's slot
// total less the sum of the slot's eight amounts paid out.
void set_balance(CurrencyWorkRecord& rec, const CurrencyWorkRecord* totals,
                 const Num<10, 2> (&paid)[kCostPositions]) {
    for (std::size_t s = 1; s <= kSlots; ++s) {
        Num<10, 2> total;
        if (totals) total.set(totals->amount(s).value());
        rec.amount(s).set(total.value() - slot_sum(paid, s));
    }
}

template <class Record>
class QuerySteps {
public:
    static constexpr CostVariant kVariant =
        std::is_same_v<Record, CurrencyWorkRecord> ? CostVariant::currencies : CostVariant::components;

    QuerySteps(pgms::BatchRun& run, const SelectionConditions& where, BasicCostWorkFile<Record>& work,
               CostQueryRow& row)
        : run_(run), where_(where), work_(work), row_(row) {}

    void run() {
        select_order_headers();
        run_detail_step(
            "MATERIAIS E TRANSFERENCIAS",
            [this] { return material_statement(where_, company(), unit(), kVariant); },
            [](db::Query& q, CostQueryRow& r) { bind_material(q, r); }, convert_material,
            &QuerySteps::write_material_rows);
        run_detail_step(
            "DEBITOS DIRETOS E BENEFICIAMENTO", [this] { return debit_statement(where_, company(), unit(), kVariant); },
            [](db::Query& q, CostQueryRow& r) { bind_debit(q, r, kVariant); }, convert_debit,
            &QuerySteps::write_debit_rows);
        run_detail_step(
            "HORAS APONTADAS E PADRAO",
            [this] { return booked_time_statement(where_, company(), unit(), database_type()); },
            [](db::Query& q, CostQueryRow& r) { bind_booked_time(q, r); }, convert_booked_time,
            &QuerySteps::write_time_rows);
        select_cost_paid_out();
    }

private:
    std::string_view company() const { return run_.company().str(); }
    std::string_view unit() const { return run_.unit().str(); }
    std::string_view database_type() const { return run_.database_type().str(); }

    // SELECT-ORDER-HEADERS: sections '0' and '6'.
    void select_order_headers() {
        run_query_step(run_, {.name = "ORDENS DE PRODUCAO",
                              .statement =
                                  [this] { return order_header_statement(where_, company(), unit(), database_type()); },
                              .bind = [this](db::Query& q) { bind_order_header(q, row_); },
                              .clear = [this] { row_.clear_order_header(); },
                              .convert = [this] { convert_order_header(row_); },
                              .write = [this] { return write_order_header_rows(); }});
    }

    // WRITE-ORDER-HEADER-ROWS: the header record, then the totals record
    // with the same header fields; a key already written is kept.
    std::size_t write_order_header_rows() {
        std::size_t written = 0;
        for (const char section : {'0', '6'}) {
            set_total_key(section);
            written += work_.write_new(run_, [&](Record& rec) {
                rec.item.set(row_.item.view());
                rec.revision.set(row_.revision.view());
                rec.application.set(row_.application.view());
                rec.to_make.set(row_.to_make.value());
                rec.made.set(row_.made.value());
                rec.description.set(row_.description.view());
                rec.unit.set(row_.unit.view());
                rec.batch.set(row_.batch.view());
                if (section == '6') set_amounts(rec, row_.total);
            });
        }
        return written;
    }

    // A detail step: its rows are numbered from 1 in fetch order.
    void run_detail_step(std::string_view name, std::function<db::SqlBuilder()> statement,
                         void (*bind)(db::Query&, CostQueryRow&), void (*convert)(CostQueryRow&),
                         std::size_t (QuerySteps::*write)()) {
        work_.record.running.set(Decimal(0));
        run_query_step(run_, {.name = name,
                              .statement = std::move(statement),
                              .bind = [this, bind](db::Query& q) { bind(q, row_); },
                              .clear = [this] { row_.clear(); },
                              .convert = [this, convert] { convert(row_); },
                              .write = [this, write] { return (this->*write)(); }});
    }

    // The key of a detail row: the next running number of its step.
    void set_detail_key(std::string_view date, std::string_view time) {
        Record& r = work_.record;
        r.running.set(r.running.value() + Decimal(1));
        r.order.set(row_.order.view());
        r.section.set(row_.section.view());
        r.date.set(date);
        r.time.set(time);
    }

    void set_total_key(char section) {
        Record& r = work_.record;
        r.order.set(row_.order.view());
        r.section.set(std::string_view(&section, 1));
        r.date.set("00000000");
        r.time.set("0000000000");
        r.running.set(Decimal(1));
    }

    // WRITE-MATERIAL-ROWS.
    std::size_t write_material_rows() {
        set_detail_key(row_.date.view(), row_.time.view());
        return work_.write_new(run_, [&](Record& rec) {
            rec.material.set(row_.item.view());
            rec.description.set(row_.description.view());
            rec.unit.set(row_.unit.view());
            rec.quantity.set(row_.quantity.value());
            rec.document_type.set(row_.document_type.view());
            rec.document_number.set(row_.document_number.view());
            rec.origin.set(row_.origin.view());
            rec.batch.set(row_.batch.view());
            rec.sum_flag.set(row_.sum_flag.view());
            set_amounts(rec, row_.value);
        });
    }

    // WRITE-DEBIT-ROWS: the document number and line as fetched.
    std::size_t write_debit_rows() {
        set_detail_key(row_.date.view(), row_.time.view());
        return work_.write_new(run_, [&](Record& rec) {
            text_store(rec.debit_number.bytes(), row_.debit_number.view());
            text_store(rec.note_line.bytes(), row_.line.view());
            rec.invoice.set(row_.invoice.view());
            rec.supplier.set(row_.supplier.view());
            rec.organ.set(row_.organ.view());
            rec.registration.set(row_.registration.view());
            if constexpr (kVariant == CostVariant::components) rec.component.set(row_.component.view());
            set_amounts(rec, row_.value);
        });
    }

    // WRITE-TIME-ROWS: keyed by the accounting date and time; hours and
    // amounts as fetched.
    std::size_t write_time_rows() {
        set_detail_key(row_.accounting_date.view(), row_.accounting_time.view());
        return work_.write_new(run_, [&](Record& rec) {
            text_store(rec.operation.bytes(), row_.operation.view());
            rec.subcentre.set(row_.subcentre.view());
            rec.hours.set(row_.hours.value());
            rec.costing_document.set(row_.costing_document.view());
            text_store(rec.booking_date.bytes(), row_.booking_date.view());
            rec.activity.set(row_.activity.view());
            rec.machine.set(row_.machine.view());
            set_amounts(rec, row_.amount);
        });
    }

    // SELECT-COST-PAID-OUT: sections '8' and '9', one of each per order.
    void select_cost_paid_out() {
        run_query_step(run_, {.name = "CUSTO SAIDO DA OP",
                              .statement =
                                  [this] { return paid_out_statement(where_, company(), unit(), database_type()); },
                              .bind = [this](db::Query& q) { bind_paid_out(q, row_); },
                              .clear = [this] { row_.clear(); },
                              .convert = [this] { convert_paid_out(row_); },
                              .write = [this] { return write_paid_out_rows(); }});
    }

    // WRITE-PAID-OUT-ROWS: the paid-out record, then the balance from the
    // order's totals record (none: zero totals) less what was paid out.
    std::size_t write_paid_out_rows() {
        set_total_key('8');
        std::size_t written = work_.write_new(run_, [&](Record& rec) { set_amounts(rec, row_.paid); });
        set_total_key('6');
        std::optional<Record> totals;
        if (work_.read_existing(run_)) totals = work_.record;
        set_total_key('9');
        written += work_.write_new(run_, [&](Record& rec) { set_balance(rec, totals ? &*totals : nullptr, row_.paid); });
        return written;
    }

    pgms::BatchRun& run_;
    const SelectionConditions& where_;
    BasicCostWorkFile<Record>& work_;
    CostQueryRow& row_;
};

}  // namespace

template <class Record>
void run_cost_queries(pgms::BatchRun& run, const SelectionConditions& where, BasicCostWorkFile<Record>& work,
                      CostQueryRow& row) {
    QuerySteps<Record>(run, where, work, row).run();
}

template void run_cost_queries(pgms::BatchRun&, const SelectionConditions&, CostWorkFile&, CostQueryRow&);
template void run_cost_queries(pgms::BatchRun&, const SelectionConditions&, CurrencyWorkFile&, CostQueryRow&);

}  // namespace erp::csg
