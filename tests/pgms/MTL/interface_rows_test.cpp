// The INSERT statements of the receiving interface rows: column lists,
// value forms and widths, statement lengths.
#include <gtest/gtest.h>

#include <string>

#include "pgms/MTL/interface_rows.hpp"
#include "tests/support/test_fields.hpp"

namespace erp::mtl::interface_rows_test {
namespace {

const RowKey kKey{"01", "MATRIZ  ", "20240531", "1405090001", "ANA            "};

using erp::testing::pad;

TEST(InterfaceRows, LotInstallmentAndReferenceStatementsAreExactly) {
    db::SqlBuilder sql;
    LotRow lot;
    lot.linha.set("007");
    lot.lote_item.set("LOTE-9");
    lot.data_fab.set("20240101");
    lot.data_val.set("00000000");
    lot.qtd_recebida.set(Decimal(123456, 5));  // 1.23456: decimals are cut, never rounded
    lot_statement(sql, kKey, lot);
    EXPECT_EQ(sql.str(),
              "INSERT INTO UTLWRELT (WRELT_EMPRESA,WRELT_UNIDADE,WRELT_DATA,WRELT_HORA,WRELT_LINHA,WRELT_LOTE_ITEM,"
              "WRELT_DATA_FAB,WRELT_DATA_VAL,WRELT_QTD_RECEBIDA,WRELT_MATRICULA,WRELT_STATUS) VALUES ('01','MATRIZ  ',"
              "'20240531','1405090001','007','LOTE-9         ','20240101','00000000',00000001.234,'ANA            ','  ')");
    EXPECT_EQ(sql.size(), 309u);

    InstallmentRow dup;
    dup.data_dup.set("20240531");
    dup.doc_dup.set("DPL");
    dup.valor_dup.set(Decimal(12345, 1));  // 1234.5
    dup.num_dup.set("4521/1");
    sql.clear();
    installment_statement(sql, kKey, 7, dup);
    // The bill numbers without their trailing blanks.
    EXPECT_EQ(sql.str(),
              "INSERT INTO UTLWREDP (WREDP_EMPRESA,WREDP_UNIDADE,WREDP_DATA,WREDP_HORA,WREDP_LINHA,WREDP_DATA_DUP,"
              "WREDP_DOC_DUP,WREDP_VALOR_DUP,WREDP_MATRICULA,WREDP_STATUS,WREDP_NUM_DUP,WREDP_NUM_FAT) VALUES "
              "('01','MATRIZ  ','20240531','1405090001','007','20240531','DPL  ',0000001234.50,'ANA            ','  ',"
              "'4521/1','')");
    EXPECT_EQ(sql.size(), 309u);

    ReferenceRow ref;
    ref.refnfe.set("35240512345678000195550010000001231000001234");
    sql.clear();
    reference_statement(sql, kKey, ref);
    EXPECT_EQ(sql.str(),
              "INSERT INTO UTLWRERF (WRERF_EMPRESA,WRERF_UNIDADE,WRERF_DATA,WRERF_HORA,WRERF_REFNFE,WRERF_MATRICULA,"
              "WRERF_STATUS) VALUES ('01','MATRIZ  ','20240531','1405090001',"
              "'35240512345678000195550010000001231000001234','ANA            ','  ')");
    EXPECT_EQ(sql.size(), 233u);
}

// The receiving screen moves the file by the stored path: one of 100
// characters is kept whole, a longer one is refused, never cut.
TEST(InterfaceRows, AnAttachmentPathPastItsColumnIsRefusedNotCut) {
    HeaderRow h;
    db::SqlBuilder fits;
    header_statement(fits, kKey, h, std::string(100, 'a'));
    EXPECT_NE(fits.str().find(std::string(100, 'a')), std::string::npos);
    db::SqlBuilder past;
    EXPECT_THROW(header_statement(past, kKey, h, std::string(101, 'a')), db::SqlValueError);
}

TEST(InterfaceRows, HeaderStatementNamesItsColumnsAndKeepsEveryWidth) {
    HeaderRow h;
    h.tipo_empresa.set("F");
    h.cod_empresa.set("00000");
    h.cgc_empresa.set("012345678000195");
    h.ie.set("ISENTO");
    h.valor_nota.set(Decimal(12345, 1));
    h.valor_frete.set(Decimal(1, 2));
    h.perc_irrf.set(Decimal(18));
    db::SqlBuilder sql;
    header_statement(sql, kKey, h, "/imp/ESPERA/NOTA.XML");
    const std::string s = sql.str();
    EXPECT_EQ(s.substr(0, s.find(") VALUES (") + 10),
              "INSERT INTO UTLWRENF (WRENF_EMPRESA,WRENF_UNIDADE,WRENF_DATA,WRENF_HORA,WRENF_TIPO_EMPRESA,"
              "WRENF_COD_EMPRESA,WRENF_TIPO_CGC_CPF,WRENF_CGC_EMPRESA,WRENF_CPF_EMPRESA,WRENF_UF,WRENF_IE,WRENF_IEST,"
              "WRENF_IM,WRENF_CNAE,WRENF_CRT,WRENF_MOD,WRENF_TIPO_NF,WRENF_SERIE_NF,WRENF_NUMERO_NF,"
              "WRENF_DATA_EMISSAO,WRENF_DATA_CHEGADA,WRENF_HORA_CHEGADA,WRENF_NTOP,WRENF_COND_ENTREGA,"
              "WRENF_CHAVE_NFE,WRENF_NPROT,WRENF_BASE_IRRF,WRENF_BASE_INSS,WRENF_BASE_CSLL,WRENF_BASE_ISSRF,"
              "WRENF_BASE_PISRF,WRENF_BASE_COFRF,WRENF_VALOR_IRRF,WRENF_VALOR_INSS,WRENF_VALOR_CSLL,"
              "WRENF_VALOR_ISSRF,WRENF_VALOR_PISRF,WRENF_VALOR_COFRF,WRENF_VALOR_DESP1,WRENF_VALOR_DESP2,"
              "WRENF_VALOR_DESP3,WRENF_VALOR_FRETE,WRENF_VALOR_SEGURO,WRENF_VALOR_NOTA,WRENF_VALOR_ITEM,"
              "WRENF_PERC_IRRF,WRENF_PERC_INSS,WRENF_PERC_CSLL,WRENF_PERC_ISSRF,WRENF_PERC_PISRF,WRENF_PERC_COFRF,"
              "WRENF_TPNF,WRENF_IDDEST,WRENF_FINNFE,WRENF_INDFINAL,WRENF_MODFRETE,WRENF_CGC_FRETE,WRENF_CPF_FRETE,"
              "WRENF_UF_FRETE,WRENF_INFADFISCO,WRENF_INFCPL,WRENF_ANEXO,WRENF_MATRICULA,WRENF_STATUS) VALUES (");
    EXPECT_EQ(s.size(), 1812u) << "both long texts empty";
    const std::string values = s.substr(s.find(") VALUES (") + 10);
    EXPECT_TRUE(values.starts_with("'01','MATRIZ  ','20240531','1405090001','F','00000',' ','012345678000195',"
                                   "'           ','  ','ISENTO         ','               ',"))
        << values;
    // Amounts, then rates, then texts; the two empty long texts.
    EXPECT_NE(values.find("'," + std::string("0000000000.00,") + "0000000000.00,"), std::string::npos);
    EXPECT_NE(values.find(",0000000000.01,0000000000.00,0000001234.50,0000000000.00,18.00,00.00,"), std::string::npos)
        << values;
    EXPECT_NE(values.find(",00.00,' ',' ',' ',' ',' ','              ','           ','  ','','','/imp/ESPERA/NOTA.XML"),
              std::string::npos)
        << values;
    EXPECT_TRUE(values.ends_with("'" + pad("/imp/ESPERA/NOTA.XML", 100) + "','ANA            ','  ')"));
}

TEST(InterfaceRows, LongTextsAreWrittenUpToTheirFirstZeroByte) {
    struct Case {
        const char* what;
        std::string fisco, cpl;
        std::size_t length;      // of the header statement
        std::string fragment;    // in its values
    };
    const std::vector<Case> cases = {
        {"short texts", "FISCO", "COMPLEMENTAR", 1812 + 5 + 12, "','FISCO','COMPLEMENTAR','"},
        {"full fields, no zero byte", std::string(2000, 'F'), std::string(5000, 'C'), 1812 + 7000,
         "'" + std::string(2000, 'F') + "','" + std::string(5000, 'C') + "'"},
        {"an apostrophe stays data", "", "D'AGUA", 1812 + 7, "','','D''AGUA','"},
        {"trailing blanks kept", "A  ", "", 1812 + 3, "','A  ','','"},
    };
    for (const Case& c : cases) {
        HeaderRow h;
        h.infadfisco.set(c.fisco);
        h.infcpl.set(c.cpl);
        db::SqlBuilder sql;
        header_statement(sql, kKey, h, "");
        EXPECT_EQ(sql.size(), c.length) << c.what;
        EXPECT_NE(sql.str().find(c.fragment), std::string::npos) << c.what;
    }
    // The value ends at the first zero byte, whatever follows it.
    LongText<10> t;
    t.set(std::string("AB\0CD", 5));
    EXPECT_EQ(t.text(), "AB");
}

TEST(InterfaceRows, LineStatementForAnNfeItemAndACteFreightLine) {
    LineRow item;
    item.linha.set("012");
    item.tipo_item.set("I");
    item.numero_ocs.set("0000000000");
    item.linha_oc.set("00");
    item.parcela_oc.set("00");
    item.codigo_item.set("PROD-1");
    item.item_cotado.set("PROD-1");
    item.data_cota.set("00000000");
    item.ucom.set("UN");
    item.qtd_recebida.set(Decimal(25, 1));
    item.qtd_bruta.set(Decimal(25, 1));
    item.valor_unit.set(Decimal(4, 0));
    item.valor_item.set(Decimal(10));
    item.indtot.set("1");
    item.valor_icms.set(Decimal(20));
    item.perc_icms.set(Decimal(2000, 2));
    item.cfop.set("5102");
    item.nbmsh.set("73181500");
    item.infadprod.set("Lote \"A\"");
    item.valor_frete.set(Decimal(788));
    db::SqlBuilder sql;
    line_statement(sql, kKey, item);
    const std::string s = sql.str();
    EXPECT_EQ(s.size(), 1711u + 8);
    EXPECT_EQ(s.substr(0, s.find(") VALUES (") + 10),
              "INSERT INTO UTLWRELN (WRELN_EMPRESA,WRELN_UNIDADE,WRELN_DATA,WRELN_HORA,WRELN_LINHA,WRELN_TIPO_ITEM,"
              "WRELN_TIPO_OC,WRELN_NUMERO_OCS,WRELN_LINHA_OC,WRELN_PARCELA_OC,WRELN_CODIGO_ITEM,WRELN_ITEM_COTADO,"
              "WRELN_DATA_COTA,WRELN_uCom,WRELN_QTD_RECEBIDA,WRELN_QTD_BRUTA,WRELN_VALOR_UNIT,WRELN_VALOR_ITEM,"
              "WRELN_indTot,WRELN_BASE_FCP,WRELN_BASE_FCPST,WRELN_BASE_PIS,WRELN_BASE_COFINS,WRELN_BASE_ISS,"
              "WRELN_BASE_IPI,WRELN_BASE_ICMS,WRELN_BASE_DESC,WRELN_BASE_SUBT,WRELN_VALOR_FCP,WRELN_VALOR_FCPST,"
              "WRELN_VALOR_PIS,WRELN_VALOR_COFINS,WRELN_VALOR_ISS,WRELN_VALOR_ICMS,WRELN_VALOR_IPI,WRELN_VALOR_SUBT,"
              "WRELN_VALOR_DESC,WRELN_PERC_FCP,WRELN_PERC_FCPST,WRELN_PERC_PIS,WRELN_PERC_COFINS,WRELN_PERC_ISS,"
              "WRELN_PERC_IPI,WRELN_PERC_ICMS,WRELN_PERC_DESC,WRELN_PERC_SUBT,WRELN_CFOP,WRELN_COD_ORIGEM,"
              "WRELN_COD_TRIB,WRELN_CSOSN,WRELN_NBMSH,WRELN_CEST,WRELN_EXTIPI,WRELN_CST_IPI,WRELN_CST_PIS,"
              "WRELN_CST_COF,WRELN_XPED,WRELN_NITEMPED,WRELN_INFADPROD,WRELN_MATRICULA,WRELN_STATUS,"
              "WRELN_VALOR_FRETE,WRELN_VALOR_SEGURO,WRELN_VALOR_OUTRO) VALUES (");
    EXPECT_NE(s.find("'012','I',' ','0000000000','00','00','" + pad("PROD-1", 16) + "','" + pad("PROD-1", 50) +
                     "','00000000','UN  ',00000002.500,00000002.500,0000000004.00,0000000010.00,'1',"),
              std::string::npos)
        << s;
    EXPECT_NE(s.find(",0000000020.00,0000000000.00,0000000000.00,0000000000.00,00.00,00.00,00.00,00.00,00.00,00.00,"
                     "20.00,00.00,00.00,'5102',' ','  ','   ','73181500       ',"),
              std::string::npos)
        << s;
    EXPECT_TRUE(s.ends_with(",'Lote \"A\"','ANA            ','  ',0000000788.00,0000000000.00,0000000000.00)")) << s;

    // The CT-e line: 500 blanks of additional information.
    LineRow freight;
    freight.infadprod.set(std::string(500, ' '));
    sql.clear();
    line_statement(sql, kKey, freight);
    EXPECT_EQ(sql.size(), 1711u + 500);
    // The CFDI writes WRELN_uCom at six characters.
    sql.clear();
    line_statement(sql, kKey, LineRow{}, StatementWidths{15, 6});
    EXPECT_EQ(sql.size(), 1713u);
    EXPECT_NE(sql.str().find(",'        ','      ',00000000.000,"), std::string::npos) << sql.str();
}

TEST(InterfaceRows, TheCfdiHeaderWritesTheStateRegistrationsAtFourteen) {
    HeaderRow h;
    h.ie.set("123456789012345");
    db::SqlBuilder sql;
    header_statement(sql, kKey, h, "", StatementWidths{14, 6});
    EXPECT_EQ(sql.size(), 1810u);
    EXPECT_NE(sql.str().find(",'12345678901234','              ',"), std::string::npos);
}

TEST(InterfaceRows, AValueThatIsNotItsKindIsRefusedBeforeAnySql) {
    LotRow lot;
    lot.qtd_recebida.b[0] = 'X';
    db::SqlBuilder sql;
    EXPECT_THROW(lot_statement(sql, kKey, lot), db::SqlValueError);
}

}  // namespace
}  // namespace erp::mtl
