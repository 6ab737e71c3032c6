// MTLV0006: the receiving-note reader, on both back ends.
#include <cstring>
#include <string>
#include <vector>

#include "pgms/MTL/MTLV0006.hpp"
#include "routines/STDR/STDR0018.hpp"
#include "runtime/db/odbc.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::mtl::mtlv0006_test {
namespace {

using erp::lkp::testing::cat;
using erp::lkp::testing::hashes;
using erp::lkp::testing::pad;
using erp::lkp::testing::zeros;
using erp::lkp::testing::ReaderDbTest;

// The line and instalment tables that other changes bring to the schema;
// the columns here are those the reader reads.
const char* const kTables = R"SQL(
CREATE TABLE IF NOT EXISTS ADMANRMI (
  ANRMI_EMPRESA CHAR(2) NOT NULL, ANRMI_UNIDADE CHAR(8) NOT NULL, ANRMI_NUM_NRM CHAR(10) NOT NULL, ANRMI_LINHA_NRM CHAR(3) NOT NULL,
  ANRMI_TIPO CHAR(1), ANRMI_TIPO_OC CHAR(1), ANRMI_OC CHAR(10), ANRMI_LINHA_OC CHAR(2), ANRMI_PARCELA CHAR(2),
  ANRMI_COD_ITEM CHAR(16), ANRMI_REV_DESC CHAR(2), ANRMI_DATA_COTACAO CHAR(8), ANRMI_QTD_RECEBIDA DECIMAL(11,3),
  ANRMI_QTD_ACEITA DECIMAL(11,3), ANRMI_QTD_BRUTA DECIMAL(11,3), ANRMI_DATA_CONF CHAR(8), ANRMI_VLR_MATERIAL DECIMAL(12,2),
  ANRMI_CUSTO_MAT DECIMAL(12,2), ANRMI_PESO_MAT DECIMAL(11,3),
  ANRMI_BASE_PIS DECIMAL(12,2), ANRMI_BASE_COFINS DECIMAL(12,2), ANRMI_BASE_SUBT DECIMAL(12,2), ANRMI_BASE_IPI DECIMAL(12,2), ANRMI_BASE_ISS DECIMAL(12,2), ANRMI_BASE_ICM DECIMAL(12,2),
  ANRMI_VALOR_PIS DECIMAL(12,2), ANRMI_VALOR_COFINS DECIMAL(12,2), ANRMI_VALOR_SUBT DECIMAL(12,2), ANRMI_VALOR_IPI DECIMAL(12,2), ANRMI_VALOR_ISS DECIMAL(12,2), ANRMI_VALOR_ICM DECIMAL(12,2),
  ANRMI_PERC_PIS DECIMAL(5,2), ANRMI_PERC_COFINS DECIMAL(5,2), ANRMI_PERC_SUBT DECIMAL(5,2), ANRMI_PERC_IPI DECIMAL(5,2), ANRMI_PERC_ISS DECIMAL(5,2), ANRMI_PERC_ICM DECIMAL(5,2),
  ANRMI_LINHA_NF_AB CHAR(2), ANRMI_NUM_LANC CHAR(10), ANRMI_COD_FISCAL CHAR(4), ANRMI_COD_ORIG CHAR(1), ANRMI_COD_TRIB CHAR(2), ANRMI_NBMSH CHAR(15),
  ANRMI_CST_IPI CHAR(2), ANRMI_CST_PIS CHAR(2), ANRMI_CST_COFINS CHAR(2), ANRMI_APLICACAO CHAR(15), ANRMI_COD_PROJETO CHAR(50),
  PRIMARY KEY (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM)
);
CREATE TABLE IF NOT EXISTS SUPAOCPC (
  AOCPC_EMPRESA CHAR(2) NOT NULL, AOCPC_UNIDADE CHAR(8) NOT NULL, AOCPC_TIPO_OC CHAR(1) NOT NULL, AOCPC_OC CHAR(10) NOT NULL,
  AOCPC_LINHA_OC CHAR(2) NOT NULL, AOCPC_PARCELA CHAR(2) NOT NULL, AOCPC_DATA_CAD CHAR(8), AOCPC_DATA_CONT CHAR(8),
  AOCPC_DATA_NEC CHAR(8), AOCPC_DATA_PREV CHAR(8), AOCPC_DATA_FECH CHAR(8), AOCPC_QNT_ENC DECIMAL(11,3),
  AOCPC_QNT_REC DECIMAL(11,3), AOCPC_QNT_ACEITA DECIMAL(11,3), AOCPC_COD_PROJETO CHAR(50),
  PRIMARY KEY (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA)
);
)SQL";

// Notes of company 01, unit UNID01: 1 with purchase-order lines 1 and 2 (one
// order) and independent line 5; 2 without lines; 3 posted and booked; 4
// booked; 5 of an unregistered series; 6 whose third line's order another
// session holds; 10 with a factor of 0.3333333; 11 with a line 000.
const char* const kRows = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_NOME_ABREV, AEMPR_ESTADO) VALUES ('F', '00002', '123456780001990', '00000000000', 'J', 'FORN DOIS', 'SP');
INSERT INTO GRLAUFED VALUES ('SP', '35');
INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_DOCUMENTO, ATNFC_FINALIDADE, ATNFC_EMISSOR, ATNFC_SINTEGRA, ATNFC_DESC_ABREV, ATNFC_DUPLICATA) VALUES ('01', 'UNID01  ', 'NFE', '55   ', '1', '1', '55', 'NOTA FISCAL ELETR', 'S');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE, COD_SERIE_SINTEGRA, ABREVIADA_SERIE) VALUES ('001', '001', '1  ', 'SERIE UM');
INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_STATUS) VALUES ('APP1           ', 'A');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_DATA_CAD, ANRMC_DATA_CHE, ANRMC_HORA_CHE, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF, ANRMC_DATA_EMISSAO, ANRMC_NAT_OPER, ANRMC_COND_FRETE, ANRMC_CHAVE_NFE, ANRMC_BASE_IRRF, ANRMC_VALOR_INSS, ANRMC_VALOR_FRETE, ANRMC_VALOR_NF, ANRMC_NRO_LINHAS, ANRMC_PERC_IRRF, ANRMC_PERC_COFRF, ANRMC_FLAG_FRETE, ANRMC_FLAG_CTB, ANRMC_FLAG_LVF) VALUES
  ('01', 'UNID01  ', '0000000001', '20240314', '20240315', '0830000000', 'F', '00002', 'NFE', '001', '123       ', '20240313', '1102    ', 'CF', '11111111111111111111111111111111111111111111', 1000.50, -2.509, 35.00, 1500.00, 1234, 125.5, 1.50, 'S', 'N', 'S');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_VALOR_NF) VALUES ('01', 'UNID01  ', '0000000002', 'F', '00002', 'NFE', '001', 999.99);
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_FLAG_CTB, ANRMC_FLAG_LVF) VALUES ('01', 'UNID01  ', '0000000003', 'F', '00002', 'NFE', '001', 'S', 'L');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_FLAG_CTB, ANRMC_FLAG_LVF) VALUES ('01', 'UNID01  ', '0000000004', 'F', '00002', 'NFE', '001', 'N', 'L');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF) VALUES ('01', 'UNID01  ', '0000000005', 'F', '00002', 'NFE', '999');
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_FCNV_EST_CMP) VALUES ('01', 'UNID01  ', 'N', '0000000055', '01', 2.5);
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_FCNV_EST_CMP) VALUES ('01', 'UNID01  ', 'N', '0000000055', '02', 1);
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_FCNV_EST_CMP) VALUES ('01', 'UNID01  ', 'N', '0000000066', '01', 1);
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_FCNV_EST_CMP) VALUES ('01', 'UNID01  ', 'N', '0000000077', '01', 0.3333333);
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO, ANRMI_TIPO_OC, ANRMI_OC, ANRMI_LINHA_OC, ANRMI_PARCELA, ANRMI_COD_ITEM, ANRMI_REV_DESC, ANRMI_DATA_COTACAO, ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_QTD_BRUTA, ANRMI_DATA_CONF, ANRMI_VLR_MATERIAL, ANRMI_VALOR_ICM, ANRMI_VALOR_IPI, ANRMI_PERC_IPI, ANRMI_PERC_ICM, ANRMI_LINHA_NF_AB, ANRMI_NUM_LANC, ANRMI_COD_FISCAL, ANRMI_COD_ORIG, ANRMI_COD_TRIB, ANRMI_NBMSH, ANRMI_CST_IPI, ANRMI_CST_PIS, ANRMI_CST_COFINS,
  ANRMI_CUSTO_MAT, ANRMI_PESO_MAT, ANRMI_BASE_PIS, ANRMI_BASE_COFINS, ANRMI_BASE_SUBT, ANRMI_BASE_IPI, ANRMI_BASE_ISS, ANRMI_BASE_ICM, ANRMI_VALOR_PIS, ANRMI_VALOR_COFINS, ANRMI_VALOR_SUBT, ANRMI_VALOR_ISS, ANRMI_PERC_PIS, ANRMI_PERC_COFINS, ANRMI_PERC_SUBT, ANRMI_PERC_ISS, ANRMI_APLICACAO, ANRMI_COD_PROJETO) VALUES
  ('01', 'UNID01  ', '0000000001', '001', 'C', 'N', '0000000055', '01', '01', 'ITEM-A          ', 'A1', '20240301', 10.000, 9.000, 10.500, '20240315', 100.12, 18.00, 10.00, 10.00, 18.00, '01', '0000004321', '1102', '0', '00', '73181500       ', '50', '01', '01',
   90.00, 12.345, 100.00, 100.00, 0, 100.00, 0, 100.00, 1.65, 7.60, 0, 0, 1.65, 7.60, 0, 0, 'APP1           ', 'PROJ-1');
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO, ANRMI_TIPO_OC, ANRMI_OC, ANRMI_LINHA_OC, ANRMI_PARCELA, ANRMI_COD_ITEM, ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_QTD_BRUTA, ANRMI_VLR_MATERIAL, ANRMI_BASE_ICM, ANRMI_VALOR_ICM, ANRMI_VALOR_IPI, ANRMI_VALOR_ISS, ANRMI_APLICACAO) VALUES
  ('01', 'UNID01  ', '0000000001', '002', 'C', 'N', '0000000055', '02', '01', 'ITEM-B          ', 1, 1, 1, 50.00, 50.00, 9.00, 5.00, 2.50, 'APP9           ');
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO, ANRMI_TIPO_OC, ANRMI_OC, ANRMI_LINHA_OC, ANRMI_PARCELA, ANRMI_COD_ITEM, ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_QTD_BRUTA, ANRMI_VLR_MATERIAL, ANRMI_BASE_ICM, ANRMI_VALOR_ICM, ANRMI_VALOR_IPI, ANRMI_VALOR_ISS, ANRMI_APLICACAO) VALUES
  ('01', 'UNID01  ', '0000000001', '005', 'I', ' ', '0000000000', '00', '00', 'ITEM-C          ', 2.5, 2.5, 2.5, 25.25, 25.00, 4.50, 0, 0, 'APP1           ');
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO, ANRMI_TIPO_OC, ANRMI_OC, ANRMI_LINHA_OC, ANRMI_QTD_RECEBIDA) VALUES ('01', 'UNID01  ', '0000000006', '001', 'C', 'N', '0000000055', '01', 1);
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO, ANRMI_TIPO_OC, ANRMI_OC, ANRMI_LINHA_OC, ANRMI_QTD_RECEBIDA) VALUES ('01', 'UNID01  ', '0000000006', '002', 'C', 'N', '0000000055', '02', 1);
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO, ANRMI_TIPO_OC, ANRMI_OC, ANRMI_LINHA_OC, ANRMI_QTD_RECEBIDA) VALUES ('01', 'UNID01  ', '0000000006', '003', 'C', 'N', '0000000066', '01', 1);
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO, ANRMI_TIPO_OC, ANRMI_OC, ANRMI_LINHA_OC, ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_QTD_BRUTA) VALUES ('01', 'UNID01  ', '0000000010', '001', 'C', 'N', '0000000077', '01', 3.000, 3.000, 3.000);
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO) VALUES ('01', 'UNID01  ', '0000000011', '000', 'I');
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO) VALUES ('01', 'UNID01  ', '0000000011', '001', 'I');
INSERT INTO GRLABLOQ VALUES ('SUPAOCCD', 'N0000000066                                                                     ', 'BETO           ', 'MTLP0006', 'outro-servidor:1:3');
INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA, AOCPC_DATA_CAD, AOCPC_DATA_CONT, AOCPC_DATA_NEC, AOCPC_DATA_PREV, AOCPC_DATA_FECH, AOCPC_QNT_ENC, AOCPC_QNT_REC, AOCPC_QNT_ACEITA, AOCPC_COD_PROJETO) VALUES ('01', 'UNID01  ', 'N', '0000000055', '01', '01', '20240101', '20240110', '20240201', '20240215', '00000000', 10, 4.5, 4, 'PROJ-OC');
INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA, AOCPC_DATA_CAD, AOCPC_DATA_CONT, AOCPC_DATA_NEC, AOCPC_DATA_PREV, AOCPC_DATA_FECH, AOCPC_QNT_ENC, AOCPC_QNT_REC, AOCPC_QNT_ACEITA, AOCPC_COD_PROJETO) VALUES ('01', 'UNID01  ', 'N', '0000000055', '01', '02', '20240101', '20240110', '20240201', '20240215', '20240301', 10, 4, 4, ' ');
INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA, AOCPC_DATA_CAD, AOCPC_DATA_CONT, AOCPC_DATA_NEC, AOCPC_DATA_PREV, AOCPC_DATA_FECH, AOCPC_QNT_ENC, AOCPC_QNT_REC, AOCPC_QNT_ACEITA, AOCPC_COD_PROJETO) VALUES ('01', 'UNID01  ', 'N', '0000000055', '01', '03', '20240101', '20240110', '20240201', '20240215', NULL, 10, 10, 10, ' ');
INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA, AOCPC_DATA_CAD, AOCPC_DATA_CONT, AOCPC_DATA_NEC, AOCPC_DATA_PREV, AOCPC_DATA_FECH, AOCPC_QNT_ENC, AOCPC_QNT_REC, AOCPC_QNT_ACEITA, AOCPC_COD_PROJETO) VALUES ('01', 'UNID01  ', 'N', '0000000055', '01', '04', '20240101', '20240110', '20240201', '20240215', '00000000', 10, 12, 12, ' ');
INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '0000000001', '001', '04', 'QUARTA');
INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '0000000001', '001', '01', 'PRIMEIRA');
INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '0000000001', '001', '02', 'SEGUNDA');
INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '0000000001', '001', '00', 'SEM LUGAR');
INSERT INTO ADMANRMO VALUES ('01', 'UNID01  ', '0000000001', '002', '01', 'DA LINHA DOIS');
)SQL";

// Independent lines 1 to `count` of a note, and optionally a line `extra`.
std::string independent_lines(std::string_view note, int count, int extra = 0) {
    std::string sql;
    char line[12];
    for (int n = 1; n <= count || n == extra; n = n == count && extra ? extra : n + 1) {
        std::snprintf(line, sizeof line, "%03d", n);
        sql += "INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO, "
               "ANRMI_QTD_RECEBIDA) VALUES ('01', 'UNID01  ', '" + std::string(note) + "', '" + line + "', 'I', 1);\n";
        if (n == extra) break;
    }
    return sql;
}

class Mtlv0006 : public ReaderDbTest {
protected:
    std::string fixture_sql() const override {
        return std::string(kTables) + kRows + independent_lines("0000000007", 200) +
               independent_lines("0000000008", 201) + independent_lines("0000000009", 1, 201);
    }

    // A record whose every byte is '#' (no reader writes it), with the
    // operation, the note, the caller, RESULT-CODE "99999" and the session.
    std::unique_ptr<NrmReaderRecord> record(std::string_view op, std::string_view note = "0000000001",
                                            std::string_view type = "SYBASEANY      ") {
        auto r = std::make_unique<NrmReaderRecord>();
        std::memset(static_cast<void*>(r.get()), '#', sizeof *r);
        r->operation_code.set(op);
        r->nrm_number.bytes()[0] = '0';
        std::memcpy(r->nrm_number.data(), note.data(), 10);
        r->user_id.set("ANA");
        r->caller_id.set("MTLP0006");
        std::memcpy(r->result_code.data(), "99999", 5);
        r->company.set("01");
        r->unit.set("UNID01  ");
        r->database_type.set(type);
        std::memcpy(r->henv.data(), database().env_handle, 4);
        std::memcpy(r->hdbc.data(), database().conn_handle, 4);
        return r;
    }
    static std::string bytes(const NrmReaderRecord& r) {
        return std::string(reinterpret_cast<const char*>(&r), sizeof r);
    }
};

// ------------------------------------------------------------ statements

TEST_P(Mtlv0006, StatementTexts) {
    auto rec = record("NUMERO-NRM");
    rec->line_number.set(Decimal(7));
    rec->po_type.set("N");
    std::memcpy(rec->po_number.data(), "0000000055", 10);
    std::memcpy(rec->po_line.data(), "01", 2);
    std::memcpy(rec->po_instalment.data(), "02", 2);
    auto args = rec->arguments();
    lkp::NoteReading r(Args(args.data(), args.size()), kMtlv0006Tail);
    const std::string key = "ANRMI_EMPRESA = '01' AND ANRMI_UNIDADE = 'UNID01  ' AND ANRMI_NUM_NRM = '0000000001'";
    const std::string cols =
        "ANRMI_LINHA_NRM,ANRMI_TIPO,ANRMI_TIPO_OC,ANRMI_OC,ANRMI_LINHA_OC,ANRMI_PARCELA,ANRMI_COD_ITEM,"
        "ANRMI_REV_DESC,ANRMI_DATA_COTACAO,ANRMI_QTD_RECEBIDA,ANRMI_QTD_ACEITA,ANRMI_QTD_BRUTA,ANRMI_DATA_CONF,"
        "ANRMI_VLR_MATERIAL,ANRMI_VALOR_ICM,ANRMI_VALOR_IPI,ANRMI_PERC_IPI,ANRMI_PERC_ICM,ANRMI_LINHA_NF_AB,"
        "ANRMI_NUM_LANC,ANRMI_COD_FISCAL,ANRMI_COD_ORIG,ANRMI_COD_TRIB,ANRMI_NBMSH,ANRMI_CST_IPI,ANRMI_CST_PIS,"
        "ANRMI_CST_COFINS";
    EXPECT_EQ(header_statement(r).str(),
              "SELECT ANRMC_DATA_CAD,ANRMC_DATA_CHE,ANRMC_HORA_CHE,ANRMC_TIPO,ANRMC_FORNECEDOR,AEMPR_CGC,AEMPR_CPF,"
              "AEMPR_CGC_CPF,AEMPR_NOME_ABREV,AEMPR_ESTADO,COD_UF_IBGE,ANRMC_TIPO_NF,ANRMC_SERIE_NF,ANRMC_NUM_NF,"
              "ANRMC_DATA_EMISSAO,ANRMC_NAT_OPER,ANRMC_COND_FRETE,ANRMC_CHAVE_NFE,ANRMC_BASE_IRRF,ANRMC_BASE_INSS,"
              "ANRMC_BASE_CSLL,ANRMC_BASE_ISSRF,ANRMC_BASE_PISRF,ANRMC_BASE_COFRF,ANRMC_VALOR_IRRF,ANRMC_VALOR_INSS,"
              "ANRMC_VALOR_CSLL,ANRMC_VALOR_ISSRF,ANRMC_VALOR_PISRF,ANRMC_VALOR_COFRF,ANRMC_VALOR_DESP1,"
              "ANRMC_VALOR_DESP2,ANRMC_VALOR_DESP3,ANRMC_VALOR_FRETE,ANRMC_VALOR_SEGURO,ANRMC_VALOR_NF,"
              "ANRMC_NRO_LINHAS,ANRMC_PERC_IRRF,ANRMC_PERC_INSS,ANRMC_PERC_CSLL,ANRMC_PERC_ISSRF,ANRMC_PERC_PISRF,"
              "ANRMC_PERC_COFRF,ANRMC_FLAG_FRETE,ANRMC_FLAG_CTB,ANRMC_FLAG_LVF,ATNFC_DESC_ABREV,ATNFC_DOCUMENTO,"
              "ATNFC_DUPLICATA,ATNFC_EMISSOR,ATNFC_SINTEGRA,ABREVIADA_SERIE,COD_SERIE_NFE FROM "
              "ADMANRMC,SUPAEMPR,GRLAUFED,GRLATNFC,GRLASERI WHERE ANRMC_EMPRESA = '01' AND ANRMC_UNIDADE = "
              "'UNID01  ' AND ANRMC_NUM_NRM = '0000000001' AND AEMPR_TIPO = ANRMC_TIPO AND AEMPR_CODIGO = "
              "ANRMC_FORNECEDOR AND UNIDADE_FEDERACAO = AEMPR_ESTADO AND ATNFC_EMPRESA = ANRMC_EMPRESA AND "
              "ATNFC_UNIDADE = ANRMC_UNIDADE AND ATNFC_TIPO_NOTA = ANRMC_TIPO_NF AND SERIE_NOTA_FISCAL = "
              "ANRMC_SERIE_NF");
    EXPECT_EQ(totals_statement(r).str(),
              "SELECT SUM(ANRMI_BASE_PIS),SUM(ANRMI_BASE_COFINS),SUM(ANRMI_BASE_SUBT),SUM(ANRMI_BASE_ICM),"
              "SUM(ANRMI_BASE_IPI),SUM(ANRMI_BASE_ISS),SUM(ANRMI_VALOR_PIS),SUM(ANRMI_VALOR_COFINS),"
              "SUM(ANRMI_VALOR_SUBT),SUM(ANRMI_VALOR_ICM),SUM(ANRMI_VALOR_IPI),SUM(ANRMI_VALOR_ISS),ANRMC_VALOR_NF,"
              "SUM(ANRMI_VLR_MATERIAL) FROM ADMANRMC,ADMANRMI WHERE ANRMC_EMPRESA = '01' AND ANRMC_UNIDADE = "
              "'UNID01  ' AND ANRMC_NUM_NRM = '0000000001' AND ANRMI_EMPRESA = ANRMC_EMPRESA AND ANRMI_UNIDADE = "
              "ANRMC_UNIDADE AND ANRMI_NUM_NRM = ANRMC_NUM_NRM GROUP BY ANRMC_VALOR_NF ");
    const std::string lines = lines_statement(r).str();
    EXPECT_EQ(lines, "SELECT " + cols + ",AOCIT_FCNV_EST_CMP FROM ADMANRMI,SUPAOCIT WHERE " + key +
                         " AND ANRMI_TIPO = 'C' AND AOCIT_EMPRESA = ANRMI_EMPRESA AND AOCIT_UNIDADE = ANRMI_UNIDADE "
                         "AND AOCIT_TIPO_OC = ANRMI_TIPO_OC AND AOCIT_OC = ANRMI_OC AND AOCIT_LINHA_OC = "
                         "ANRMI_LINHA_OC UNION SELECT " + cols + ",1 FROM ADMANRMI WHERE " + key +
                         " AND ANRMI_TIPO = 'I' ORDER BY 1");
    EXPECT_EQ(lines.size(), 1302u);
    EXPECT_EQ(line_statement(r).str(),
              "SELECT ANRMI_CUSTO_MAT,ANRMI_PESO_MAT,ANRMI_BASE_PIS,ANRMI_BASE_COFINS,ANRMI_BASE_SUBT,"
              "ANRMI_BASE_IPI,ANRMI_BASE_ISS,ANRMI_BASE_ICM,ANRMI_VALOR_PIS,ANRMI_VALOR_COFINS,ANRMI_VALOR_SUBT,"
              "ANRMI_VALOR_ICM,ANRMI_VALOR_IPI,ANRMI_VALOR_ISS,ANRMI_PERC_PIS,ANRMI_PERC_COFINS,ANRMI_PERC_SUBT,"
              "ANRMI_PERC_IPI,ANRMI_PERC_ISS,ANRMI_PERC_ICM,ANRMI_APLICACAO,ANRMI_COD_PROJETO,AAPLC_STATUS FROM "
              "ADMANRMI LEFT OUTER JOIN GRLAAPLC ON AAPLC_CODIGO = ANRMI_APLICACAO WHERE " + key +
                  " AND ANRMI_LINHA_NRM = '007'");
    EXPECT_EQ(instalment_statement(r).str(),
              "SELECT AOCPC_DATA_NEC,AOCPC_DATA_PREV,AOCPC_DATA_CONT,AOCPC_DATA_FECH,AOCPC_QNT_ENC,AOCPC_QNT_REC,"
              "AOCPC_QNT_ACEITA,AOCPC_COD_PROJETO FROM SUPAOCPC WHERE AOCPC_EMPRESA = '01' AND AOCPC_UNIDADE = "
              "'UNID01  ' AND AOCPC_TIPO_OC = 'N' AND AOCPC_OC = '0000000055' AND AOCPC_LINHA_OC = '01' AND "
              "AOCPC_PARCELA = '02'");
    EXPECT_EQ(observations_statement(r).str(),
              "SELECT ANRMO_LINHA,ANRMO_OBSERVACAO FROM ADMANRMO WHERE ANRMO_EMPRESA = '01' AND ANRMO_UNIDADE = "
              "'UNID01  ' AND ANRMO_NUM_NRM = '0000000001' AND ANRMO_LINHA_NRM = '007' ORDER BY ANRMO_LINHA");
}

// Only "SQLSERVER" asks for the static cursor, one request a statement.
TEST_P(Mtlv0006, StaticCursorOnlyForSqlServer) {
    for (const auto& [type, requests] :
         {std::pair<std::string_view, std::size_t>{"SYBASEANY      ", 0}, {"SYBASESRV      ", 0}, {"SQLSERVER      ", 1}}) {
        auto rec = record("DIFERENCAS", "0000000001", type);
        const std::size_t before = db::static_cursor_requests();
        call_mtlv0006(*rec);
        EXPECT_EQ(db::static_cursor_requests() - before, requests) << type;
    }
}

// ------------------------------------------------------------ NUMERO-NRM

TEST_P(Mtlv0006, HeaderOfAFreeNote) {
    auto rec = record("NUMERO-NRM");
    EXPECT_EQ(call_mtlv0006(*rec), 0);
    EXPECT_EQ(rec->result_code.view(), "00000");
    EXPECT_EQ(rec->record_mode.view(), "A");
    EXPECT_EQ(rec->nrm_entry_date.view(), "14032024");
    EXPECT_EQ(rec->nrm_arrival_date.view(), "15032024");
    EXPECT_EQ(rec->nrm_arrival_time.view(), "0830000000");
    EXPECT_EQ(rec->nrm_issue_date.view(), "13032024");
    EXPECT_EQ(rec->supplier_type.view(), "F");
    EXPECT_EQ(rec->supplier_code.view(), "00002");
    EXPECT_EQ(rec->supplier_cnpj.view(), "123456780001990");
    EXPECT_EQ(rec->supplier_short_name.view(), pad("FORN DOIS", 20));
    EXPECT_EQ(rec->supplier_state_ibge.view(), "35");
    EXPECT_EQ(rec->invoice_type_name.view(), pad("NOTA FISCAL ELETR", 20));
    EXPECT_EQ(rec->invoice_type_payables.view(), "S");
    EXPECT_EQ(rec->invoice_series_name.view(), pad("SERIE UM", 20));
    EXPECT_EQ(rec->invoice_series_nfe.view(), "001");
    EXPECT_EQ(rec->freight_terms.view(), "CF");
    EXPECT_EQ(rec->nrm_base_irrf.view(), "000000100050");
    EXPECT_EQ(rec->nrm_value_inss.view(), "000000000250");  // -2.509: sign and third decimal dropped
    EXPECT_EQ(rec->nrm_value_csll.view(), zeros(12));         // NULL
    EXPECT_EQ(rec->nrm_line_count.view(), "234");             // 1234
    EXPECT_EQ(rec->nrm_rate_irrf.view(), "2550");             // 125.5
    EXPECT_EQ(rec->nrm_rate_cofrf.view(), "0150");
    EXPECT_EQ(rec->nrm_freight_flag.view(), "S");
    // The totals of lines 1, 2 and 5; item 57 from the totals statement.
    EXPECT_EQ(rec->total_base_icm.view(), "000000017500");
    EXPECT_EQ(rec->total_value_icm.view(), "000000003150");
    EXPECT_EQ(rec->total_value_ipi.view(), "000000001500");
    EXPECT_EQ(rec->total_value_iss.view(), "000000000250");
    EXPECT_EQ(rec->total_base_pis.view(), "000000010000");
    EXPECT_EQ(rec->total_value_material.view(), "000000017537");  // 100.12 + 50 + 25.25
    EXPECT_EQ(rec->nrm_value_invoice.view(), "000000150000");
    EXPECT_EQ(rec->last_line_number.view(), hashes(3)) << "the header does not read lines";
    EXPECT_EQ(locks(), std::vector<std::string>{"ADMANRMC" + pad("0000000001", 80) + "|" + pad("ANA", 15) + "MTLP0006"});
    EXPECT_EQ(reported(), 0u);

    // The same user and program read it again: confirmed.
    auto again = record("NUMERO-NRM");
    call_mtlv0006(*again);
    EXPECT_EQ(again->result_code.view(), "00000");
    EXPECT_EQ(locks().size(), 1u);
}

TEST_P(Mtlv0006, HeaderRefusals) {
    struct Case {
        std::string_view note, result;
        bool filled;
    };
    const Case cases[] = {
        {"0000000099", "00003", false},  // no such note
        {"0000000005", "00003", false},  // its series is not registered
        {"0000000003", "00876", true},   // posted, booked as well
        {"0000000004", "00618", true},   // booked
    };
    for (const Case& k : cases) {
        auto rec = record("NUMERO-NRM", k.note);
        const std::string before = bytes(*rec);
        call_mtlv0006(*rec);
        EXPECT_EQ(rec->result_code.view(), k.result) << k.note;
        if (!k.filled) {
            std::memcpy(rec->result_code.data(), "99999", 5);
            EXPECT_EQ(bytes(*rec), before) << k.note << ": nothing written, RECORD-MODE included";
        } else {
            EXPECT_EQ(rec->record_mode.view(), "A") << k.note;
            EXPECT_EQ(rec->supplier_code.view(), "00002") << k.note;
            EXPECT_EQ(rec->total_base_pis.view(), hashes(12)) << k.note << ": no totals";
        }
    }
    EXPECT_TRUE(locks().empty());
}

TEST_P(Mtlv0006, HeaderHeldByAnotherUser) {
    ASSERT_EQ(database().exec("INSERT INTO GRLABLOQ VALUES ('ADMANRMC', '" + pad("0000000001", 80) +
                              "', 'BETO           ', 'MTLP0006', 'outro-servidor:1:3');"),
              "");
    auto rec = record("NUMERO-NRM");
    call_mtlv0006(*rec);
    EXPECT_EQ(rec->result_code.view(), "00001");
    EXPECT_EQ(rec->record_mode.view(), "A");
    EXPECT_EQ(rec->nrm_value_invoice.view(), "000000150000") << "the header's value";
    EXPECT_EQ(rec->total_base_pis.view(), hashes(12));
    EXPECT_EQ(rec->total_value_material.view(), hashes(12));
}

// ------------------------------------------------------------ DIFERENCAS

TEST_P(Mtlv0006, LineTotals) {
    auto rec = record("DIFERENCAS");
    call_mtlv0006(*rec);
    EXPECT_EQ(rec->result_code.view(), "00000");
    EXPECT_EQ(rec->total_base_icm.view(), "000000017500");
    EXPECT_EQ(rec->total_value_cofins.view(), "000000000760");
    EXPECT_EQ(rec->total_value_material.view(), "000000017537");
    EXPECT_EQ(rec->nrm_value_invoice.view(), "000000150000");
    EXPECT_EQ(rec->record_mode.view(), "#");

    for (std::string_view op : {"DIFERENCAS", "NUMERO-NRM"}) {  // a note without lines
        auto none = record(op, "0000000002");
        call_mtlv0006(*none);
        EXPECT_EQ(none->result_code.view(), "00000") << op;
        const auto args = none->arguments();
        for (std::size_t n : {28, 29, 30, 31, 32, 33, 40, 41, 42, 43, 44, 45, 57, 58})
            EXPECT_EQ(args[n - 1].str(), zeros(12)) << op << " " << n;
    }
}

// ------------------------------------------------------------ LINHAS-NRM

TEST_P(Mtlv0006, LineList) {
    auto rec = record("LINHAS-NRM");
    call_mtlv0006(*rec);
    EXPECT_EQ(rec->result_code.view(), "00000");
    EXPECT_EQ(rec->line_table_count.view(), "003");
    EXPECT_EQ(rec->last_line_number.view(), "005");
    const LineEntry& one = rec->line(1);
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(&one), sizeof one),
              cat({"001", "C", "ITEM-A          ", "A1", "N", "0000000055", "01", "01", "01032024",
                   "000000025000000", "00000025000", "00000026250", "00000022500",  // x 2.5
                   "15032024", "000000010012", "1000", "000000001000", "1800", "000000001800", "01",
                   "0000004321", "1102", "0", "00", "73181500       ", "50", "01", "01", "X"}));
    const LineEntry& five = rec->line(5);
    EXPECT_EQ(five.row_line_type.view(), "I");
    EXPECT_EQ(five.row_conversion_factor.view(), "000000010000000");
    EXPECT_EQ(five.row_qty_received.view(), "00000002500");
    EXPECT_EQ(five.row_in_use_mark.view(), "X");
    for (std::size_t n : {3, 4, 6, 200}) {
        const LineEntry& e = rec->line(n);
        char number[4];
        std::snprintf(number, sizeof number, "%03zu", n);
        EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(&e), sizeof e),
                  std::string(number) + pad("", 20) + zeros(134) + pad("", 29))
            << n;
    }
    // One order for lines 1 and 2: asked twice, held once; none for line 5.
    EXPECT_EQ(locks(), std::vector<std::string>{"SUPAOCCD" + pad("N0000000055", 80) + "|" + pad("ANA", 15) + "MTLP0006"});
    EXPECT_EQ(reported(), 0u);
}

TEST_P(Mtlv0006, LineListEnds) {
    struct Case {
        std::string_view note, result, count, last;
        std::size_t marked;  // rows marked "X"
    };
    const Case cases[] = {
        {"0000000002", "00000", "000", "000", 0},    // no lines: 200 numbered empty rows
        {"0000000006", "00573", "002", "002", 2},    // the third line's order is held elsewhere
        {"0000000007", "00000", "200", "200", 200},  // 200 lines
        {"0000000008", "00597", "200", "200", 200},  // 201 lines
        {"0000000009", "00597", "001", "001", 1},    // a line 201
        {"0000000011", "00597", "000", "000", 0},    // a line 000
    };
    for (const Case& k : cases) {
        auto rec = record("LINHAS-NRM", k.note);
        call_mtlv0006(*rec);
        EXPECT_EQ(rec->result_code.view(), k.result) << k.note;
        EXPECT_EQ(rec->line_table_count.view(), k.count) << k.note;
        EXPECT_EQ(rec->last_line_number.view(), k.last) << k.note;
        std::size_t marked = 0;
        for (std::size_t n = 1; n <= kLineRows; ++n) {
            char number[4];
            std::snprintf(number, sizeof number, "%03zu", n);
            EXPECT_EQ(rec->line(n).row_line_number.view(), number);
            marked += rec->line(n).row_in_use_mark.view() == "X";
        }
        EXPECT_EQ(marked, k.marked) << k.note;
    }
    EXPECT_EQ(reported(), 0u);
}

// 3.000 x 0.3333333 = 0.9999999: rounded, not cut.
TEST_P(Mtlv0006, QuantityTimesFactorIsRounded) {
    auto rec = record("LINHAS-NRM", "0000000010");
    call_mtlv0006(*rec);
    EXPECT_EQ(rec->result_code.view(), "00000");
    EXPECT_EQ(rec->line(1).row_conversion_factor.view(), "000000003333333");
    EXPECT_EQ(rec->line(1).row_qty_received.view(), "00000001000");
    EXPECT_EQ(rec->line(1).row_qty_gross.view(), "00000001000");
    EXPECT_EQ(rec->line(1).row_qty_accepted.view(), "00000001000");
}

// A converter refusing a value mid-list: the list ends with 01599 and the
// rows placed before stay.
TEST_P(Mtlv0006, ConverterRefusalEndsTheListWithAFailure) {
    int conversions = 0;
    ScopedFake refusing(routines::STDR0018, [&](Args a) {
        std::memcpy(a[1].data, "000000000000000000", 18);
        return ++conversions > 9 ? 1 : 0;  // line 1 has nine numbers
    });
    auto rec = record("LINHAS-NRM");
    call_mtlv0006(*rec);
    EXPECT_EQ(rec->result_code.view(), "01599");
    EXPECT_EQ(rec->line_table_count.view(), "001");
    EXPECT_EQ(rec->line(1).row_in_use_mark.view(), "X");
    EXPECT_EQ(rec->line(2).row_in_use_mark.view(), " ");
}

TEST_P(Mtlv0006, DatabaseFailureEndsTheListWithAFailure) {
    ASSERT_EQ(database().exec("DROP TABLE SUPAOCIT;"), "");
    auto rec = record("LINHAS-NRM");
    call_mtlv0006(*rec);
    EXPECT_EQ(rec->result_code.view(), "01599");
    EXPECT_EQ(rec->line_table_count.view(), "000");
    EXPECT_GE(reported(), 1u);
}

// ------------------------------------------------------------ LINHA-NRM

TEST_P(Mtlv0006, LineDetail) {
    auto rec = record("LINHA-NRM");
    rec->line_number.set(Decimal(1));
    call_mtlv0006(*rec);
    EXPECT_EQ(rec->result_code.view(), "00000");
    EXPECT_EQ(rec->line_material_cost.view(), "000000009000");
    EXPECT_EQ(rec->line_material_weight.view(), "00000012345");
    EXPECT_EQ(rec->line_base_ipi.view(), "000000010000");
    EXPECT_EQ(rec->line_value_ipi.view(), "000000001000");  // position 82
    EXPECT_EQ(rec->line_value_iss.view(), "000000000000");  // position 83
    EXPECT_EQ(rec->line_value_icm.view(), "000000001800");  // position 84
    EXPECT_EQ(rec->line_value_cofins.view(), "000000000760");
    EXPECT_EQ(rec->line_rate_icm.view(), "1800");
    EXPECT_EQ(rec->line_application.view(), pad("APP1", 15));
    EXPECT_EQ(rec->application_status.view(), "A");
    EXPECT_EQ(rec->line_project.view(), pad("PROJ-1", 50));

    // Line 2's application is not registered: its amounts as stored, the
    // application without a status (a line is never shown as zeros for the
    // want of its application).
    auto unregistered = record("LINHA-NRM");
    unregistered->line_number.set(Decimal(2));
    call_mtlv0006(*unregistered);
    EXPECT_EQ(unregistered->result_code.view(), "00000");
    EXPECT_EQ(unregistered->line_base_icm.view(), "000000005000");
    EXPECT_EQ(unregistered->line_value_icm.view(), "000000000900");
    EXPECT_EQ(unregistered->line_value_ipi.view(), "000000000500");
    EXPECT_EQ(unregistered->line_application.view(), pad("APP9", 15));
    EXPECT_EQ(unregistered->application_status.view(), " ");

    // Line 9 does not exist: 71-93 cleared, the application and its status
    // included.
    auto none = record("LINHA-NRM");
    none->line_number.set(Decimal(9));
    call_mtlv0006(*none);
    EXPECT_EQ(none->result_code.view(), "00000");
    const auto args = none->arguments();
    for (std::size_t n = 71; n <= 90; ++n) EXPECT_EQ(args[n - 1].str(), zeros(args[n - 1].size)) << n;
    for (std::size_t n = 91; n <= 93; ++n) EXPECT_EQ(args[n - 1].str(), pad("", args[n - 1].size)) << n;
    EXPECT_EQ(none->line_observation_table.view(), hashes(5445));
}

// ------------------------------------------------------------ PARCELA-OC

TEST_P(Mtlv0006, Instalment) {
    struct Case {
        std::string_view instalment, result, received, open;
    };
    const Case cases[] = {
        {"01", "00000", "00000004500", "00000005500"},  // open
        {"02", "00438", "00000004000", "00000006000"},  // closed
        {"03", "00438", "00000010000", "00000000000"},  // fully received
        {"04", "00438", "00000012000", "00000000000"},  // received beyond the order
    };
    for (const Case& k : cases) {
        auto rec = record("PARCELA-OC");
        rec->po_type.set("N");
        std::memcpy(rec->po_number.data(), "0000000055", 10);
        std::memcpy(rec->po_line.data(), "01", 2);
        std::memcpy(rec->po_instalment.data(), k.instalment.data(), 2);
        call_mtlv0006(*rec);
        EXPECT_EQ(rec->result_code.view(), k.result) << k.instalment;
        EXPECT_EQ(rec->instalment_need_date.view(), "01022024") << k.instalment;
        EXPECT_EQ(rec->instalment_forecast_date.view(), "15022024");
        EXPECT_EQ(rec->instalment_contract_date.view(), "10012024");
        EXPECT_EQ(rec->instalment_ordered_qty.view(), "00000010000");
        EXPECT_EQ(rec->instalment_received_qty.view(), k.received) << k.instalment;
        EXPECT_EQ(rec->instalment_open_qty.view(), k.open) << k.instalment;
    }

    auto missing = record("PARCELA-OC");
    missing->po_type.set("N");
    std::memcpy(missing->po_number.data(), "0000000055", 10);
    std::memcpy(missing->po_line.data(), "01", 2);
    std::memcpy(missing->po_instalment.data(), "09", 2);
    call_mtlv0006(*missing);
    EXPECT_EQ(missing->result_code.view(), "00242");
    const auto args = missing->arguments();
    for (std::size_t n = 98; n <= 105; ++n) EXPECT_EQ(args[n - 1].str(), hashes(args[n - 1].size)) << n;
}

// --------------------------------------------------------- OBSERVACAO-LN

TEST_P(Mtlv0006, LineObservations) {
    auto rec = record("OBSERVACAO-LN");
    rec->line_number.set(Decimal(1));
    call_mtlv0006(*rec);
    EXPECT_EQ(rec->result_code.view(), "00000");
    const std::string_view t = rec->line_observation_table.view();
    EXPECT_EQ(t.substr(0, 55), pad("PRIMEIRA", 55));
    EXPECT_EQ(t.substr(55, 55), pad("SEGUNDA", 55));
    EXPECT_EQ(t.substr(110, 55), pad("", 55));
    EXPECT_EQ(t.substr(165, 55), pad("QUARTA", 55));
    EXPECT_EQ(t.substr(220), pad("", 5445 - 220)) << "the row 00 has no slot";
}

// ------------------------------------------------------------ dispatch

TEST_P(Mtlv0006, UnknownOperationChangesNothing) {
    for (std::string_view op : {"numero-nrm", "LINHAS", "GRAVA-NRM", ""}) {
        auto rec = record(op);
        const std::string before = bytes(*rec);
        call_mtlv0006(*rec);
        EXPECT_EQ(rec->result_code.view(), "00000") << op;
        std::memcpy(rec->result_code.data(), "99999", 5);
        EXPECT_EQ(bytes(*rec), before) << op;
    }
    EXPECT_TRUE(locks().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, Mtlv0006,
                         ::testing::Values(erp::testing::Backend::SQLite, erp::testing::Backend::PostgreSQL),
                         [](const auto& info) { return erp::testing::backend_name(info.param); });

}  // namespace
}  // namespace erp::mtl
