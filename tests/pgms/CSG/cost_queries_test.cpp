// The detail statements of the cost reports byte for byte in both
// dialects, and the conversions of their fetched numbers.
#include <gtest/gtest.h>

#include <string>

#include "pgms/CSG/cost_queries.hpp"

namespace erp::csg::cost_queries_test {
namespace {

const char* const kComponents[] = {"MAP", "MOD", "CIF", "BEN", "CEP", "CEI", "CGQ", "DBD"};

// The 24 value columns: `before` component `middle` slot `after`, joined
// by commas.
std::string columns(const std::string& before, const std::string& middle, const std::string& after) {
    std::string out;
    for (const char* c : kComponents)
        for (const char* s : {"1", "2", "3"}) {
            if (!out.empty()) out += ",";
            out += before + c + middle + s + after;
        }
    return out;
}

const std::string kCompanyUnit = "WHERE AOPSF_EMPRESA = '01' AND AOPSF_UNIDADE = 'MATRIZ  ' AND ";

// No range applied and both status flags: the conditions add nothing.
SelectionConditions no_conditions() {
    CostReportParameters p;
    p.open_orders.set("1");
    p.closed_orders.set("1");
    SelectionConditions w;
    EXPECT_EQ(w.build(p), 0);
    return w;
}

// Every range applied with different first and last values, open orders
// only: each condition fills its area.
SelectionConditions every_condition() {
    CostReportParameters p;
    p.order_range.set("1");
    p.first_order.set("0000000001");
    p.last_order.set("0000000999");
    p.application_range.set("1");
    p.first_application.set("A");
    p.last_application.set("Z");
    p.item_range.set("1");
    p.first_item.set("A");
    p.last_item.set("Z");
    p.emission_range.set("1");
    p.first_emission.set("01012026");
    p.last_emission.set("31122026");
    p.end_range.set("1");
    p.first_end.set("01012026");
    p.last_end.set("31122026");
    p.open_orders.set("1");
    SelectionConditions w;
    EXPECT_EQ(w.build(p), 0);
    return w;
}

TEST(CostQueries, MaterialStatementInEveryDialect) {
    const std::string sums = columns("SUM(ATRNS_VALOR_", "_0", ")") + ",";
    const std::string expected =
        "SELECT '1',AOPSF_NUM_OP,ACALO_COD_ITEM,ACALO_DOCUMENTO,ACALO_NUM_DOCUM,ACALO_SOMA,AALOC_ORIGEM,ATRNS_DATA,"
        "ATRNS_HORA,SUM(ATRNS_QTD_ESTOQUE)," +
        sums +
        "AITCD_DESCRICAO,AITCD_UNID_MEDIDA,ATRNS_LOTE FROM CPRAOPSF,CSTACALO,ADMAALOC,ADMATRNS,ENGAITCD " +
        kCompanyUnit +
        "ACALO_EMPRESA = AOPSF_EMPRESA AND ACALO_UNIDADE = AOPSF_UNIDADE AND ACALO_NUM_OP =  AOPSF_NUM_OP AND "
        "AALOC_EMPRESA = ACALO_EMPRESA AND AALOC_UNIDADE = ACALO_UNIDADE AND AALOC_NUM_OP = ACALO_NUM_OP AND "
        "AALOC_LISTA = ACALO_LISTA AND AALOC_LINHA = ACALO_LINHA AND AALOC_COMPL = ACALO_COMPLEMENTO AND "
        "ATRNS_EMPRESA = ACALO_EMPRESA AND ATRNS_UNIDADE = ACALO_UNIDADE AND ATRNS_COD_ITEM = ACALO_COD_ITEM AND "
        "ATRNS_DOCUMENTO = ACALO_DOCUMENTO AND ATRNS_NUM_DOCUM = ACALO_NUM_DOCUM AND ATRNS_LOCALIZACAO = "
        "ACALO_LOCALIZACAO AND ATRNS_LOTE = ACALO_LOTE AND ATRNS_SINAL <> ' ' AND AITCD_COD_ITEM = ATRNS_COD_ITEM "
        "GROUP BY AOPSF_NUM_OP,ACALO_COD_ITEM,ACALO_DOCUMENTO,ACALO_NUM_DOCUM,ACALO_SOMA,AALOC_ORIGEM,ATRNS_DATA,"
        "ATRNS_HORA,AITCD_DESCRICAO,AITCD_UNID_MEDIDA,ATRNS_LOTE UNION SELECT '7',AOPSF_NUM_OP,AOPTR_COD_ITEM,"
        "AOPTR_DOCUMENTO,AOPTR_NUM_DOCUM,'S','P',ATRNS_DATA,ATRNS_HORA,SUM(ATRNS_QTD_ESTOQUE)," +
        sums + "AITCD_DESCRICAO,AITCD_UNID_MEDIDA,ATRNS_LOTE FROM CPRAOPSF,CPRAOPTR,ADMATRNS,ENGAITCD " +
        kCompanyUnit +
        "AOPTR_EMPRESA = AOPSF_EMPRESA AND AOPTR_UNIDADE = AOPSF_UNIDADE AND AOPTR_NUM_OP = AOPSF_NUM_OP AND "
        "ATRNS_EMPRESA = AOPTR_EMPRESA AND ATRNS_UNIDADE = AOPTR_UNIDADE AND ATRNS_COD_ITEM = AOPTR_COD_ITEM AND "
        "ATRNS_DOCUMENTO = AOPTR_DOCUMENTO AND ATRNS_NUM_DOCUM = AOPTR_NUM_DOCUM AND ATRNS_LOCALIZACAO = "
        "AOPTR_LOCALIZACAO AND ATRNS_LOTE = AOPTR_LOTE AND ATRNS_SINAL <> ' ' AND AITCD_COD_ITEM = ATRNS_COD_ITEM "
        "GROUP BY AOPSF_NUM_OP,AOPTR_COD_ITEM,AOPTR_DOCUMENTO,AOPTR_NUM_DOCUM,ATRNS_DATA,ATRNS_HORA,"
        "AITCD_DESCRICAO,AITCD_UNID_MEDIDA,ATRNS_LOTE ORDER BY 2,1,8,9";
    // With every condition empty it reads every order of the company and unit.
    EXPECT_EQ(material_statement(no_conditions(), "01", "MATRIZ  ").str(), expected);
    // Both copies of the conditions stand right after the unit.
    const std::string text = material_statement(every_condition(), "01", "MATRIZ  ").str();
    EXPECT_EQ(text.size(), expected.size() + 2 * 442);
    const std::size_t first = text.find("'MATRIZ  ' AND  AOPSF_NUM_OP >= '0000000001' AND AOPSF_NUM_OP <= ");
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.find("'MATRIZ  ' AND  AOPSF_NUM_OP >= ", first + 1), std::string::npos);
    // CSGI0004: one blank after the requisitions' "=", two after the
    // transfers', and fetched by sum flag, origin, item and document.
    std::string currencies = expected;
    const auto replace = [&](std::string_view from, std::string_view to) {
        const std::size_t at = currencies.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        currencies.replace(at, from.size(), to);
    };
    replace("ACALO_NUM_OP =  AOPSF_NUM_OP", "ACALO_NUM_OP = AOPSF_NUM_OP");
    replace("AOPTR_NUM_OP = AOPSF_NUM_OP", "AOPTR_NUM_OP =  AOPSF_NUM_OP");
    replace("ORDER BY 2,1,8,9", "ORDER BY 2,1,6,7,3,5");
    EXPECT_EQ(material_statement(no_conditions(), "01", "MATRIZ  ", CostVariant::currencies).str(), currencies);
}

TEST(CostQueries, DebitStatementInEveryDialect) {
    const std::string expected =
        "SELECT '4',AOPSF_NUM_OP,ADBOP_NUMERO,'000',ADBOP_DATA_CAD,ADBOP_HORA_CAD,'          ',"
        "'                    ',ADBOP_ORGAO,ADBOP_MATRICULA,ADBOP_COMP_CUSTO," +
        columns("SUM(AVDOP_VAL_", "", ")") + " FROM CPRAOPSF,CSTAVDOP,CSTADBOP " + kCompanyUnit +
        "AVDOP_EMPRESA = AOPSF_EMPRESA AND AVDOP_UNIDADE = AOPSF_UNIDADE AND AVDOP_NUM_OP = AOPSF_NUM_OP AND "
        "ADBOP_EMPRESA = AVDOP_EMPRESA AND ADBOP_UNIDADE = AVDOP_UNIDADE AND ADBOP_NUMERO = AVDOP_NUM_DOC GROUP BY "
        "AOPSF_NUM_OP,ADBOP_NUMERO,ADBOP_DATA_CAD,ADBOP_HORA_CAD,ADBOP_ORGAO,ADBOP_MATRICULA,ADBOP_COMP_CUSTO UNION "
        "SELECT '5',AOPSF_NUM_OP,ABENE_NUM_NRM,ANRMI_LINHA_NRM,ABENE_DATA_CAD,ABENE_HORA_CAD,ANRMC_NUM_NF,"
        "AEMPR_NOME_ABREV,'        ','               ','000'," +
        columns("SUM(ABENE_VALOR_", "", ")") + " FROM CPRAOPSF,CSTABENE,ADMANRMI,ADMANRMC,SUPAEMPR " + kCompanyUnit +
        "ABENE_EMPRESA = AOPSF_EMPRESA AND ABENE_UNIDADE = AOPSF_UNIDADE AND ABENE_NUM_OP = AOPSF_NUM_OP AND "
        "ANRMI_EMPRESA = ABENE_EMPRESA AND ANRMI_UNIDADE = ABENE_UNIDADE AND ANRMI_NUM_NRM = ABENE_NUM_NRM AND "
        "ANRMI_LINHA_NRM = ABENE_LINHA_NRM AND ANRMC_EMPRESA = ANRMI_EMPRESA AND ANRMC_UNIDADE = ANRMI_UNIDADE AND "
        "ANRMC_NUM_NRM = ANRMI_NUM_NRM AND AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = ANRMC_FORNECEDOR GROUP BY "
        "AOPSF_NUM_OP,ABENE_NUM_NRM,ANRMI_LINHA_NRM,ABENE_DATA_CAD,ABENE_HORA_CAD,ANRMC_NUM_NF,AEMPR_NOME_ABREV "
        "ORDER BY 2,1,5,6,3,4";
    EXPECT_EQ(debit_statement(no_conditions(), "01", "MATRIZ  ").str(), expected);
    EXPECT_EQ(debit_statement(every_condition(), "01", "MATRIZ  ").str().size(), expected.size() + 2 * 442);
    // CSGI0004: no component column, grouped without it, and no "'000',"
    // in the outside-processing columns.
    std::string currencies = expected;
    const std::pair<std::string_view, std::string_view> changes[] = {
        {"ADBOP_MATRICULA,ADBOP_COMP_CUSTO,SUM", "ADBOP_MATRICULA,SUM"},
        {"ADBOP_MATRICULA,ADBOP_COMP_CUSTO UNION", "ADBOP_MATRICULA UNION"},
        {"'               ','000',", "'               ',"}};
    for (const auto& [from, to] : changes) {
        const std::size_t at = currencies.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        currencies.replace(at, from.size(), to);
    }
    EXPECT_EQ(debit_statement(no_conditions(), "01", "MATRIZ  ", CostVariant::currencies).str(), currencies);
}

std::string booked_times(const std::string& standard_from_where, const std::string& standard_tail) {
    const std::string booking =
        "AOPSF_NUM_OP,AAPON_MAQUINA,AAPON_DATA_INICIO,AAPON_HORA_INICIO,AAPON_NUM_OPERACAO,AAPON_SUBCENTRO,"
        "AAPON_ATIVIDADE,AAPOD_DATA_APON,AAPOD_QTD_HORAS,";
    const std::string details =
        "AAPON_NUM_OP = AOPSF_NUM_OP AND AAPOD_MAQUINA = AAPON_MAQUINA AND AAPOD_DATA_INICIO = AAPON_DATA_INICIO "
        "AND AAPOD_HORA_INICIO = AAPON_HORA_INICIO AND ";
    const std::string amounts = columns("ADOPH_VALOR_", "_0", "") + " ";
    return "SELECT '2'," + booking + "ADOPH_DOCUMENTO,ADOPH_DATA,ADOPH_HORA," + amounts +
           "FROM CPRAOPSF,CPRAAPON,CPRAAPOD,CSTADOPH " + kCompanyUnit + details +
           "ADOPH_EMPRESA = AOPSF_EMPRESA AND ADOPH_UNIDADE = AOPSF_UNIDADE AND ADOPH_NUM_OP = AAPON_NUM_OP AND "
           "((ADOPH_DATA = AAPOD_DATA_PROJ AND ADOPH_HORA = AAPOD_HORA_PROJ) OR (ADOPH_DATA = AAPOD_DATA_REAL AND "
           "ADOPH_HORA = AAPOD_HORA_REAL)) UNION SELECT '2'," +
           booking + "'     ','00000000','0000000000',0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0" +
           " FROM CPRAOPSF,CPRAAPON,CPRAAPOD,GRLAATIV " + kCompanyUnit + details +
           "AAPOD_DATA_PROJ = '00000000' AND AAPOD_DATA_REAL = '00000000' AND AATIV_EMPRESA = '01' AND "
           "AATIV_UNIDADE = 'MATRIZ  ' AND AATIV_CODIGO = AAPON_ATIVIDADE AND AATIV_CONTAB = 'S' UNION SELECT '3',"
           "AOPSF_NUM_OP,'               ',APAAP_DATA,APAAP_HORA,APAAP_OPERACAO,APAAP_SUBCENTRO,'   ',APAAP_DATA,"
           "APAAP_QTD_HORAS,ADOPH_DOCUMENTO,ADOPH_DATA,ADOPH_HORA," +
           amounts + standard_from_where + kCompanyUnit +
           "APAAP_EMPRESA = AOPSF_EMPRESA AND APAAP_UNIDADE = AOPSF_UNIDADE AND APAAP_NUM_OP = AOPSF_NUM_OP" +
           standard_tail + " ORDER BY 2,1,12,13,6";
}

TEST(CostQueries, BookedTimeStatementInBothDialects) {
    const std::string join = booked_times(
        "FROM CPRAOPSF,CPRAPAAP LEFT OUTER JOIN CSTADOPH ON ADOPH_EMPRESA = APAAP_EMPRESA AND ADOPH_UNIDADE = "
        "APAAP_UNIDADE AND ADOPH_NUM_OP = APAAP_NUM_OP AND ADOPH_DATA = APAAP_DATA_CONT AND ADOPH_HORA = "
        "APAAP_HORA_CONT ",
        "");
    const std::string mark = booked_times(
        "FROM CPRAOPSF,CPRAPAAP,CSTADOPH ",
        " AND ADOPH_EMPRESA (+) = APAAP_EMPRESA AND ADOPH_UNIDADE (+) = APAAP_UNIDADE AND ADOPH_NUM_OP (+) = "
        "APAAP_NUM_OP AND ADOPH_DATA (+) = APAAP_DATA_CONT AND ADOPH_HORA (+) = APAAP_HORA_CONT");
    EXPECT_EQ(join.size(), 2828u);
    EXPECT_EQ(mark.size(), 2833u);
    const SelectionConditions none = no_conditions();
    for (const char* type : {"SQLSERVER", "SYBASESRV", "SYBASEANY"})
        EXPECT_EQ(booked_time_statement(none, "01", "MATRIZ  ", Text<15>(type)).str(), join) << type;
    EXPECT_EQ(booked_time_statement(none, "01", "MATRIZ  ", Text<15>("ORACLE")).str(), mark);
    EXPECT_EQ(booked_time_statement(none, "01", "MATRIZ  ", Text<15>("SQLSERVERX")).str(), mark);
    // Every condition, each filling its area: three times 442 more.
    const SelectionConditions all = every_condition();
    EXPECT_EQ(booked_time_statement(all, "01", "MATRIZ  ", Text<15>("SYBASEANY")).str().size(), 2828u + 1326u);
    EXPECT_EQ(booked_time_statement(all, "01", "MATRIZ  ", Text<15>("ORACLE")).str().size(), 2833u + 1326u);
}

TEST(CostQueries, PaidOutStatementTakesTheSecondFormAfterAnOuterJoin) {
    CostReportParameters p;
    p.order_range.set("1");
    p.first_order.set("0000000101");
    p.last_order.set("0000000102");
    p.open_orders.set("1");
    SelectionConditions w;
    ASSERT_EQ(w.build(p), 0);
    const std::string select = "SELECT '8',AOPSF_NUM_OP," + columns("SUM(CUSTO_SAI_OP_", "_", ")");
    EXPECT_EQ(paid_out_statement(w, "01", "MATRIZ  ", Text<15>("SQLSERVER")).str(),
              select +
                  " FROM CPRAOPSF LEFT OUTER JOIN CSGV0005 ON EMPRESA = AOPSF_EMPRESA AND UNIDADE = AOPSF_UNIDADE "
                  "AND NUMERO_OP = AOPSF_NUM_OP WHERE AOPSF_EMPRESA = '01' AND AOPSF_UNIDADE = 'MATRIZ  '  AND "
                  "AOPSF_NUM_OP >= '0000000101' AND AOPSF_NUM_OP <= '0000000102'  AND AOPSF_DATA_EFET <> '00000000' "
                  "AND AOPSF_DATA_TER = '00000000'  GROUP BY AOPSF_NUM_OP ORDER BY 2,1");
    EXPECT_EQ(paid_out_statement(w, "01", "MATRIZ  ", Text<15>("INFORMIX")).str(),
              select +
                  " FROM CPRAOPSF,CSGV0005 WHERE AOPSF_EMPRESA = '01' AND AOPSF_UNIDADE = 'MATRIZ  ' AND  "
                  "AOPSF_NUM_OP >= '0000000101' AND AOPSF_NUM_OP <= '0000000102' AND  AOPSF_DATA_EFET <> '00000000' "
                  "AND AOPSF_DATA_TER = '00000000' AND EMPRESA (+) = AOPSF_EMPRESA AND UNIDADE (+) = AOPSF_UNIDADE "
                  "AND NUMERO_OP (+) = AOPSF_NUM_OP GROUP BY AOPSF_NUM_OP ORDER BY 2,1");
    EXPECT_EQ(paid_out_statement(no_conditions(), "01", "MATRIZ  ", Text<15>("SYBASEANY")).str(),
              select +
                  " FROM CPRAOPSF LEFT OUTER JOIN CSGV0005 ON EMPRESA = AOPSF_EMPRESA AND UNIDADE = AOPSF_UNIDADE "
                  "AND NUMERO_OP = AOPSF_NUM_OP WHERE AOPSF_EMPRESA = '01' AND AOPSF_UNIDADE = 'MATRIZ  ' "
                  " GROUP BY AOPSF_NUM_OP ORDER BY 2,1");
}

TEST(CostQueries, ConversionsDropDigitsAndSignsAsTheirFieldsDo) {
    CostQueryRow row;
    // A requisition changes sign; a transfer keeps it. Decimals beyond the
    // field are dropped, not rounded.
    for (const char* section : {"1", "7"}) {
        row.clear();
        row.section.set(section);
        row.quantity_text.set("-5.000");
        row.value_text[0].set("-12.345");
        row.value_text[1].set("12.345");
        // A NULL sum arrives blank.
        convert_material(row);
        const int sign = section[0] == '1' ? -1 : 1;
        EXPECT_EQ(row.quantity.value(), Decimal::parse("5") * Decimal(-sign)) << section;
        EXPECT_EQ(row.value[0].value(), Decimal::parse("12.34") * Decimal(-sign)) << section;
        EXPECT_EQ(row.value[1].value(), Decimal::parse("12.34") * Decimal(sign)) << section;
        EXPECT_EQ(row.value[2].value(), Decimal(0)) << section;
    }
    // Debits keep their signs.
    row.clear();
    row.value_text[23].set("-7.509");
    convert_debit(row);
    EXPECT_EQ(row.value[23].value(), Decimal::parse("-7.50"));
    // Times: magnitudes, the hours' integer digits beyond six dropped.
    row.clear();
    row.hours_text.set("1234567.50");
    row.amount_text[0].set("-3.25");
    row.amount_text[1].set("12345678901.999");
    convert_booked_time(row);
    EXPECT_EQ(row.hours.view(), "23456750");
    EXPECT_EQ(row.amount[0].value(), Decimal::parse("3.25"));
    EXPECT_EQ(row.amount[1].value(), Decimal::parse("2345678901.99"));
    // Paid out: magnitudes; blank text is zero.
    row.clear();
    row.paid_text[4].set("-20.00");
    convert_paid_out(row);
    EXPECT_EQ(row.paid[4].value(), Decimal(20));
    EXPECT_EQ(row.paid[5].value(), Decimal(0));
}

}  // namespace
}  // namespace erp::csg
