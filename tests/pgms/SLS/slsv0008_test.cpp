// SLSV0008: the invoice lines reader, on both back ends.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "pgms/SLS/SLSV0008.hpp"
#include "routines/CHK/CHK00005.hpp"
#include "routines/CHK/CHK00215.hpp"
#include "routines/CHK/CHK00250.hpp"
#include "routines/STDR/STDR0029.hpp"
#include "routines/STDR/STDR0033.hpp"
#include "runtime/db/odbc.hpp"
#include "runtime/fields/charset.hpp"
#include "tests/pgms/LKP/reader_test.hpp"

namespace erp::sls::slsv0008_test {
namespace {

using erp::lkp::testing::hashes;
using erp::lkp::testing::pad;
using erp::lkp::testing::zeros;
using erp::lkp::testing::ReaderDbTest;

constexpr std::string_view kOrderLink = routines::CHK00215;
constexpr std::string_view kSourceKey = routines::CHK00005;

// Customer C 00001, operation type VEN, payment terms 30 of company 01, unit
// UNID01; items ITEM-A, EMB, FRETE01, SEGURO and SEGUR with their fiscal
// class and destination RV (NOPE has no item data).
//
// Output invoices (S): 12345 with lines 00 (no row), 01 (with an order), 02
// (another charge), 05 (freight) and 07 (its item missing); 101 to 110 in
// the states the header refuses or hands back; 200 without lines; 400 with
// a line whose order number is blank; 500 whose second line's discount
// exceeds its value. Input invoice (E) 12345: charge lines of each kind.
const char* const kRows = R"SQL(
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL, AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_PAIS) VALUES ('C', '00001', '012345678000195', '00000000000', 'J', 'CLIENTE UM LTDA                                        ', 'CLIENTE UM          ', '123456789012345', 'AT', 'BR');
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO, ATINF_DUPLICATA, ATINF_ICMS, ATINF_ISS, ATINF_IPI, ATINF_SUFRAMA) VALUES ('01', 'UNID01  ', 'VEN', '55', 'S', 'S', 'N', 'S', 'N');
INSERT INTO GRLACPAG (ACPAG_EMPRESA, ACPAG_UNIDADE, ACPAG_PRAZO_PAG, ACPAG_DESC_ABREV, ACPAG_PERC_DSPFIN) VALUES ('01', 'UNID01  ', '30', '30 DIAS             ', 1.5);
INSERT INTO GRLATPVE (ATPVE_CODIGO, ATPVE_ABREVIADA) VALUES ('RV', 'REVENDA             ');
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_COD_REDU) VALUES ('01', 'UNID01  ', '73181500       ', '07');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('ITEM-A          ', 'PARAFUSO SEXTAVADO                                     ', 'LB', 'PC  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('EMB             ', 'EMBALAGEM                                              ', 'LB', 'UN  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('FRETE01         ', 'FRETE                                                  ', 'LB', 'UN  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('SEGURO          ', 'SEGURO                                                 ', 'LB', 'UN  ');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES ('SEGUR           ', 'OUTRA                                                  ', 'LB', 'UN  ');
INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA) VALUES ('01', 'UNID01  ', 'ITEM-A          ', 'N');
INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA) VALUES ('01', 'UNID01  ', 'EMB             ', 'N');
INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA) VALUES ('01', 'UNID01  ', 'FRETE01         ', 'N');
INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA) VALUES ('01', 'UNID01  ', 'SEGURO          ', 'N');
INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA) VALUES ('01', 'UNID01  ', 'SEGUR           ', 'N');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_CLASS_FISCAL) VALUES ('01', 'UNID01  ', 'ITEM-A          ', '73181500       ');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_CLASS_FISCAL) VALUES ('01', 'UNID01  ', 'EMB             ', '73181500       ');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_CLASS_FISCAL) VALUES ('01', 'UNID01  ', 'FRETE01         ', '73181500       ');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_CLASS_FISCAL) VALUES ('01', 'UNID01  ', 'SEGURO          ', '73181500       ');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_CLASS_FISCAL) VALUES ('01', 'UNID01  ', 'SEGUR           ', '73181500       ');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_NATU_OPER, ANFCD_TIPO_OPER, ANFCD_SUFRAMA, ANFCD_INSC_FAZENDA, ANFCD_UF, ANFCD_DATA_CAD, ANFCD_FRETE, ANFCD_COND_PGTO, ANFCD_VIA_TRNS, ANFCD_TRANSP, ANFCD_REDESPACHO, ANFCD_LOCALIZACAO, ANFCD_END_ENTR, ANFCD_END_COBR, ANFCD_PERC_SUF, ANFCD_PERC_IRRF, ANFCD_FLAG_NOTA, ANFCD_NRO_LINHAS, ANFCD_NRO_SERVIC, ANFCD_NRO_OBSERV, ANFCD_ABT_QTD_PED, ANFCD_ABT_VLR_PED, ANFCD_STS_NFE, ANFCD_BASE_SUF, ANFCD_BASE_IRRF, ANFCD_VALOR_SUF, ANFCD_VALOR_IRRF, ANFCD_VALOR_PISRF, ANFCD_VALOR_COFRF, ANFCD_TOT_DUPL, ANFCD_REPRE) VALUES
  ('01', 'UNID01  ', 'S', '0000012345', 'C', '00001', '20240131', '5102    ', 'VEN', '200012345      ', 'ISENTO         ', 'AM', '20240201', 'CF', '30', '01', '00007', '00008', 'RES-1     ', '01', '02', 123.45, 7.5, ' ', '03', '00', '01', 'S', 'N', ' ', 1000.00, 500.5, -12.5, 7.51, 3.25, 15, 220, '00042');
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR, ANFCD_CLIENTE, ANFCD_TIPO_OPER, ANFCD_COND_PGTO, ANFCD_FLAG_NOTA, ANFCD_STS_NFE) VALUES
  ('01', 'UNID01  ', 'S', '0000000101', 'C', '00001', 'VEN', '30', 'I', 'D'),
  ('01', 'UNID01  ', 'S', '0000000102', 'C', '00001', 'VEN', '30', ' ', 'I'),
  ('01', 'UNID01  ', 'S', '0000000103', 'C', '00001', 'VEN', '30', ' ', 'C'),
  ('01', 'UNID01  ', 'S', '0000000104', 'C', '00001', 'VEN', '30', 'K', ' '),
  ('01', 'UNID01  ', 'S', '0000000105', 'C', '00001', 'VEN', '30', 'I', 'P'),
  ('01', 'UNID01  ', 'S', '0000000106', 'C', '00001', 'VEN', '30', ' ', 'P'),
  ('01', 'UNID01  ', 'S', '0000000107', 'C', '00001', 'VEN', '30', ' ', 'E'),
  ('01', 'UNID01  ', 'S', '0000000108', 'C', '00001', 'VEN', '30', ' ', 'A'),
  ('01', 'UNID01  ', 'S', '0000000109', 'C', '00001', 'VEN', '99', ' ', ' '),
  ('01', 'UNID01  ', 'S', '0000000110', 'C', '00001', 'VEN', '30', NULL, NULL),
  ('01', 'UNID01  ', 'S', '0000000200', 'C', '00001', 'VEN', '30', ' ', ' '),
  ('01', 'UNID01  ', 'E', '0000012345', 'C', '00001', 'VEN', '30', ' ', ' ');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PEDIDO, ANFLN_LINHA_PED, ANFLN_ENTRE_PED, ANFLN_PRODUTO, ANFLN_REVISAO, ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_CST_IPI, ANFLN_CST_PIS, ANFLN_CST_COFINS, ANFLN_CST_ISS, ANFLN_CSOSN, ANFLN_NBMSH, ANFLN_DET_ESP, ANFLN_IND_APUR, ANFLN_IND_TOT, ANFLN_MOD_BCICMS, ANFLN_MOD_BCST, ANFLN_DESTINO, ANFLN_COMISSAO, ANFLN_APLICACAO, ANFLN_AFM, ANFLN_DATA_COTA,
  ANFLN_PERC_IPI, ANFLN_PERC_ICMS, ANFLN_PERC_ISS, ANFLN_PERC_DSPFIN, ANFLN_PERC_MVAST, ANFLN_PERC_SUBST, ANFLN_PERC_PIS, ANFLN_PERC_PISST, ANFLN_PERC_COFINS, ANFLN_PERC_COFST, ANFLN_PERC_CREDSN, ANFLN_RED_BCICMS, ANFLN_RED_BCST, ANFLN_USA_ROMANEI, ANFLN_QTD_IMP, ANFLN_QTD_ENTR, ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, ANFLN_TIPO_LINHA,
  ANFLN_BASE_IPI, ANFLN_BASE_ICMS, ANFLN_BASE_ISS, ANFLN_BASE_DSPFIN, ANFLN_BASE_SUBST, ANFLN_BASE_PIS, ANFLN_BASE_PISST, ANFLN_BASE_COFINS, ANFLN_BASE_COFST, ANFLN_BASE_II,
  ANFLN_VALOR_IPI, ANFLN_VALOR_ICMS, ANFLN_VALOR_ISS, ANFLN_VALOR_DSC, ANFLN_VALOR_FRETE, ANFLN_VALOR_SEGURO, ANFLN_VALOR_DSPFIN, ANFLN_VALOR_DSPIPI, ANFLN_VALOR_SUBST, ANFLN_VALOR_PIS, ANFLN_VALOR_PISST, ANFLN_VALOR_COFINS, ANFLN_VALOR_COFST, ANFLN_VALOR_CREDSN, ANFLN_VALOR_DSPADU, ANFLN_VALOR_II, ANFLN_VALOR_IOF, ANFLN_VALOR_LINHA) VALUES
  ('01', 'UNID01  ', 'S', '0000012345', '01', '0000000077', '01', '001', 'ITEM-A          ', 'A1', 'CX  ', '5102', '0', '00', '50', '01', '01', 'R', '101', '73181500       ', 'S', '0', '1', '3', '4', 'RV', 2.5, 'APP1           ', 'AFM1           ', '20240131',
   7.5, 18, 2, 1.5, 40, 12, 1.65, 0.5, 7.6, 3, 123.45, 33.33, 10, 'R', 10, 2.5, 12.123456789, 121.23, 'P',
   121.23, 100, 3, 4, 5, 6, 7, 8, 9, 10,
   11, 12, 13, 10, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 1.999, -12.5, 140);
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PEDIDO, ANFLN_PRODUTO, ANFLN_DESTINO, ANFLN_TIPO_LINHA, ANFLN_USA_ROMANEI, ANFLN_VALOR_ENTR, ANFLN_VALOR_DSC, ANFLN_BASE_ICMS, ANFLN_VALOR_LINHA) VALUES
  ('01', 'UNID01  ', 'S', '0000012345', '00', '0000000000', 'ITEM-A          ', 'RV', 'P', ' ', 1000, 0, 1000, 1000),
  ('01', 'UNID01  ', 'S', '0000012345', '02', '0000000000', 'EMB             ', 'RV', 'O', 'S', 50, 0, 0, 50),
  ('01', 'UNID01  ', 'S', '0000012345', '05', '0000000000', 'FRETE01         ', 'RV', 'O', 'r', 30, 0, 0, 30),
  ('01', 'UNID01  ', 'S', '0000012345', '07', '0000000000', 'NOPE            ', 'RV', 'P', ' ', 70, 0, 70, 70),
  ('01', 'UNID01  ', 'S', '0000000400', '01', '          ', 'ITEM-A          ', 'RV', 'P', ' ', 10, 0, 0, 10),
  ('01', 'UNID01  ', 'S', '0000000500', '01', '0000000000', 'ITEM-A          ', 'RV', 'P', ' ', 100, 10, 100, 100),
  ('01', 'UNID01  ', 'S', '0000000500', '02', '0000000000', 'ITEM-A          ', 'RV', 'P', ' ', 3, 5, 3, 3),
  ('01', 'UNID01  ', 'S', '0000000500', '03', '0000000000', 'ITEM-A          ', 'RV', 'P', ' ', 20, 0, 20, 20),
  ('01', 'UNID01  ', 'E', '0000012345', '01', '0000000000', 'SEGURO          ', 'RV', 'O', ' ', 20, 0, 0, 20),
  ('01', 'UNID01  ', 'E', '0000012345', '02', '0000000000', 'SEGUR           ', 'RV', 'O', ' ', 5, 0, 0, 5),
  ('01', 'UNID01  ', 'E', '0000012345', '03', '0000000000', 'FRETE01         ', 'RV', 'P', ' ', 40, 0, 0, 40),
  ('01', 'UNID01  ', 'E', '0000012345', '04', '0000000000', 'FRETE01         ', 'RV', 'O', ' ', 7, 0, 0, 7);
)SQL";

std::string_view bytes_of(const LineRow& row) {
    return {reinterpret_cast<const char*>(&row), sizeof row};
}

class Slsv0008 : public ReaderDbTest {
protected:
    std::string fixture_sql() const override {
        // PostgreSQL keeps two decimals in a DECIMAL(12,2) column: one
        // column holds a third, as a value stored by another program could.
        std::string sql = GetParam() == erp::testing::Backend::PostgreSQL
                              ? "ALTER TABLE VNDANFLN ALTER COLUMN ANFLN_VALOR_II TYPE DECIMAL(12,3);\n"
                              : "";
        return sql + kRows;
    }

    // A call whose every byte is '#' (what the reader must not write), with
    // the operation, the invoice, the caller, RESULT-CODE "99999" and the
    // session. Before "WIN-SLSP0008" the caller zeroes the totals and
    // counters; its rows stay '#', so the defaults show alone.
    std::unique_ptr<InvoiceLinesCall> call(std::string_view op, std::string_view type = "S",
                                           std::string_view number = "0000012345",
                                           std::string_view db_type = "SYBASEANY      ") {
        auto c = std::make_unique<InvoiceLinesCall>();
        std::memset(static_cast<void*>(c.get()), '#', sizeof *c);
        c->operation_code.set(op);
        c->invoice_type.set(type);
        std::memcpy(c->invoice_number.data(), number.data(), 10);
        c->user_id.set("ANA");
        c->caller_program_id.set("SLSP0008");
        std::memcpy(c->result_code.data(), "99999", 5);
        c->company.set("01");
        c->unit.set("UNID01  ");
        c->database_type.set(db_type);
        std::memcpy(c->henv.data(), database().env_handle, 4);
        std::memcpy(c->hdbc.data(), database().conn_handle, 4);
        if (op == "WIN-SLSP0008") {
            for (auto* f : {&c->icms_base_total, &c->freight_total, &c->insurance_total,
                            &c->other_charges_total, &c->lines_value_total})
                f->set(Decimal());
            c->last_line_number.set(Decimal());
            c->lines_read.set(Decimal());
        }
        return c;
    }
    static std::string bytes(const InvoiceLinesCall& c) {
        return std::string(reinterpret_cast<const char*>(&c), sizeof c);
    }
    // The defaults of row n over a row the caller filled with '#'.
    static std::string default_row(std::size_t n, std::string_view today) {
        std::string row = hashes(kLineRowWidth);
        char number[3];
        std::snprintf(number, sizeof number, "%02zu", n);
        row.replace(0, 2, number);
        row[offsetof(LineRow, anfln_cst_iss)] = 'N';
        row[offsetof(LineRow, anfln_det_esp)] = ' ';
        row[offsetof(LineRow, anfln_ind_tot)] = '1';
        row[offsetof(LineRow, anfln_mod_bcicms)] = '3';
        row[offsetof(LineRow, anfln_mod_bcst)] = '4';
        row.replace(offsetof(LineRow, anfln_data_cota), 8, today);
        row[offsetof(LineRow, packing_list_flag)] = '0';
        row.replace(offsetof(LineRow, anfln_qtd_imp), 11, "00000001000");
        row[offsetof(LineRow, anfln_tipo_linha)] = 'P';
        return row;
    }
    // Today on the server, day-month-year.
    std::string today() {
        char stamp[21];
        char company[2] = {'0', '1'}, unit[8] = {'U', 'N', 'I', 'D', '0', '1', ' ', ' '};
        erp::call(routines::STDR0033, stamp, company, unit, db->database_type, db->env_handle,
                  db->conn_handle);
        return std::string(stamp + 6, 2) + std::string(stamp + 4, 2) + std::string(stamp, 4);
    }
};

// ------------------------------------------------------------ statements

TEST_P(Slsv0008, StatementTexts) {
    auto c = call("NUMERO-NFF");
    auto args = c->arguments();
    lkp::NoteReading r(Args(args.data(), args.size()), kSlsv0008Tail);
    const std::string header = invoice_header_statement(r).str();
    EXPECT_EQ(header,
              "SELECT ANFCD_CLIENTE,ANFCD_DATA_EMISSAO,ANFCD_TIPO_EMPR,ANFCD_NATU_OPER,ANFCD_SUFRAMA,ANFCD_INSC_FAZENDA,ANFCD_UF,ANFCD_DATA_CAD,ANFCD_FRETE,ANFCD_COND_PGTO,ANFCD_VIA_TRNS,ANFCD_TRANSP,ANFCD_REDESPACHO,ANFCD_LOCALIZACAO,ANFCD_END_ENTR,ANFCD_END_COBR,ANFCD_PERC_SUF,ANFCD_PERC_IRRF,ANFCD_FLAG_NOTA,ANFCD_NRO_LINHAS,ANFCD_NRO_SERVIC,ANFCD_NRO_OBSERV,ANFCD_ABT_QTD_PED,ANFCD_ABT_VLR_PED,ANFCD_STS_NFE,ANFCD_BASE_SUF,ANFCD_BASE_IRRF,ANFCD_VALOR_SUF,ANFCD_VALOR_IRRF,ANFCD_VALOR_PISRF,ANFCD_VALOR_COFRF,ANFCD_VALOR_ISSRF,ANFCD_TOT_DUPL,ANFCD_REPRE,AEMPR_CGC,AEMPR_CPF,AEMPR_CGC_CPF,AEMPR_RAZAO_SOCIAL,AEMPR_NOME_ABREV,AEMPR_INSC_EST,AEMPR_STATUS,AEMPR_PAIS,ATINF_DUPLICATA,ATINF_ICMS,ATINF_ISS,ATINF_IPI,ATINF_SUFRAMA,ACPAG_PERC_DSPFIN FROM VNDANFCD,SUPAEMPR,GRLATINF,GRLACPAG WHERE ANFCD_EMPRESA = '"
              "01' AND ANFCD_UNIDADE = 'UNID01  ' AND ANFCD_TIPO_NOTA = 'S' AND ANFCD_NUM_NOTA = '0000012345"
              "' AND AEMPR_TIPO = ANFCD_TIPO_EMPR AND AEMPR_CODIGO = ANFCD_CLIENTE AND ATINF_EMPRESA = ANFCD_EMPRESA AND ATINF_UNIDADE = ANFCD_UNIDADE AND ATINF_TIPO_NOTA = ANFCD_TIPO_OPER AND ACPAG_EMPRESA = ANFCD_EMPRESA AND ACPAG_UNIDADE = ANFCD_UNIDADE AND ACPAG_PRAZO_PAG = ANFCD_COND_PGTO");
    EXPECT_EQ(header.size(), 1167u);
    const std::string lines = invoice_lines_statement(r).str();
    EXPECT_EQ(lines,
              "SELECT ANFLN_LINHA_NOTA,ANFLN_PEDIDO,ANFLN_LINHA_PED,ANFLN_ENTRE_PED,ANFLN_PRODUTO,ANFLN_REVISAO,ANFLN_UNID_MEDIDA,ANFLN_COD_FISCAL,ANFLN_COD_ORIG,ANFLN_COD_TRIB,ANFLN_CST_IPI,ANFLN_CST_PIS,ANFLN_CST_COFINS,ANFLN_CST_ISS,ANFLN_CSOSN,ANFLN_NBMSH,ANFLN_DET_ESP,ANFLN_IND_APUR,ANFLN_IND_TOT,ANFLN_MOD_BCICMS,ANFLN_MOD_BCST,ANFLN_DESTINO,ANFLN_COMISSAO,ANFLN_APLICACAO,ANFLN_AFM,ANFLN_DATA_COTA,ANFLN_PERC_IPI,ANFLN_PERC_ICMS,ANFLN_PERC_ISS,ANFLN_PERC_DSPFIN,ANFLN_PERC_MVAST,ANFLN_PERC_SUBST,ANFLN_PERC_PIS,ANFLN_PERC_PISST,ANFLN_PERC_COFINS,ANFLN_PERC_COFST,ANFLN_PERC_CREDSN,ANFLN_RED_BCICMS,ANFLN_RED_BCST,ANFLN_USA_ROMANEI,ANFLN_QTD_IMP,ANFLN_QTD_ENTR,ANFLN_VALOR_UNIT,ANFLN_VALOR_ENTR,ANFLN_TIPO_LINHA,ANFLN_BASE_IPI,ANFLN_BASE_ICMS,ANFLN_BASE_ISS,ANFLN_BASE_DSPFIN,ANFLN_BASE_SUBST,ANFLN_BASE_PIS,ANFLN_BASE_PISST,ANFLN_BASE_COFINS,ANFLN_BASE_COFST,ANFLN_BASE_II,ANFLN_VALOR_IPI,ANFLN_VALOR_ICMS,ANFLN_VALOR_ISS,ANFLN_VALOR_DSC,ANFLN_VALOR_FRETE,ANFLN_VALOR_SEGURO,ANFLN_VALOR_DSPFIN,ANFLN_VALOR_DSPIPI,ANFLN_VALOR_SUBST,ANFLN_VALOR_PIS,ANFLN_VALOR_PISST,ANFLN_VALOR_COFINS,ANFLN_VALOR_COFST,ANFLN_VALOR_CREDSN,ANFLN_VALOR_DSPADU,ANFLN_VALOR_II,ANFLN_VALOR_IOF,ANFLN_VALOR_LINHA,AITCD_DESCRICAO,AITCD_UNID_MEDIDA,AITCD_STS_DOCUM,AITDT_PROCEDENCIA,ADCIT_CLASS_FISCAL,ACLFI_COD_REDU,ATPVE_ABREVIADA FROM VNDANFLN,ENGAITDT,ENGAITCD,CSTADCIT,GRLACLFI,GRLATPVE WHERE ANFLN_EMPRESA = '"
              "01' AND ANFLN_UNIDADE = 'UNID01  ' AND ANFLN_TIPO_NOTA = 'S' AND ANFLN_NUM_NOTA = '0000012345"
              "' AND AITDT_EMPRESA = ANFLN_EMPRESA AND AITDT_UNIDADE = ANFLN_UNIDADE AND AITDT_COD_ITEM = ANFLN_PRODUTO AND AITCD_COD_ITEM = AITDT_COD_ITEM AND ADCIT_EMPRESA = ANFLN_EMPRESA AND ADCIT_UNIDADE = ANFLN_UNIDADE AND ADCIT_COD_ITEM = ANFLN_PRODUTO AND ACLFI_EMPRESA = ADCIT_EMPRESA AND ACLFI_UNIDADE = ADCIT_UNIDADE AND ACLFI_CLASS_FISCAL = ADCIT_CLASS_FISCAL AND ATPVE_CODIGO = ANFLN_DESTINO ORDER BY ANFLN_LINHA_NOTA");
    EXPECT_EQ(lines.size(), 1889u);

    // A quote in a key field stays data.
    c->unit.set("UN'D");
    EXPECT_NE(invoice_header_statement(r).str().find("ANFCD_UNIDADE = 'UN''D    ' AND"), std::string::npos);
}

// Only "SQLSERVER" asks for the static cursor, one request a statement.
TEST_P(Slsv0008, StaticCursorOnlyForSqlServer) {
    // The routines the reader calls are left out of the count.
    RecordingFake order_link{std::string(kOrderLink)}, source_key{std::string(kSourceKey)};
    RecordingFake lock{routines::CHK00250};
    RecordingFake date{routines::STDR0033, [](Args a) {
                           std::memcpy(a[0].data, "20240131120000000000 ", 21);
                           return 0;
                       }};
    for (const auto& [type, requests] :
         {std::pair<std::string_view, std::size_t>{"SYBASEANY      ", 0}, {"SYBASESRV      ", 0}, {"SQLSERVER      ", 2}}) {
        const std::size_t before = db::static_cursor_requests();
        auto header = call("NUMERO-NFF", "S", "0000000200", type);
        call_slsv0008(*header);
        auto lines = call("WIN-SLSP0008", "S", "0000000200", type);
        call_slsv0008(*lines);
        EXPECT_EQ(db::static_cursor_requests() - before, requests) << type;
    }
}

// The operation code matches over its 18 characters, case included.
TEST_P(Slsv0008, UnknownOperationsChangeNothing) {
    for (std::string_view op : {"numero-nff", "NUMERO-NFFX", "WIN-SLSP00080", " NUMERO-NFF", ""}) {
        auto c = call(op);
        const std::string before = bytes(*c);
        call_slsv0008(*c);
        EXPECT_EQ(c->result_code.view(), "00000") << op;
        std::memcpy(c->result_code.data(), "99999", 5);
        EXPECT_EQ(bytes(*c), before) << op;
    }
    EXPECT_TRUE(locks().empty());
}

// ------------------------------------------------------------ NUMERO-NFF

TEST_P(Slsv0008, HeaderHandedBackAndLocked) {
    auto c = call("NUMERO-NFF");
    call_slsv0008(*c);
    EXPECT_EQ(c->result_code.view(), "00000");
    EXPECT_EQ(c->customer_type.view(), "C");
    EXPECT_EQ(c->customer_code.view(), "00001");
    EXPECT_EQ(c->customer_id_kind.view(), "J");
    EXPECT_EQ(c->customer_cnpj.view(), "012345678000195");
    EXPECT_EQ(c->customer_cpf.view(), "00000000000");
    EXPECT_EQ(c->customer_name.view(), pad("CLIENTE UM LTDA", 55));
    EXPECT_EQ(c->customer_short_name.view(), pad("CLIENTE UM", 20));
    EXPECT_EQ(c->customer_state_registration.view(), "123456789012345");
    EXPECT_EQ(c->customer_status.view(), "AT");
    EXPECT_EQ(c->customer_country.view(), "BR");
    EXPECT_EQ(c->suframa_registration.view(), pad("200012345", 15));
    EXPECT_EQ(c->tax_office_registration.view(), pad("ISENTO", 15));
    EXPECT_EQ(c->invoice_state.view(), "AM");
    EXPECT_EQ(c->issue_date.view(), "31012024");
    EXPECT_EQ(c->operation_nature.view(), pad("5102", 8));
    EXPECT_EQ(std::string(c->type_instalments_flag.view()) + std::string(c->type_icms_flag.view()) +
                  std::string(c->type_iss_flag.view()) + std::string(c->type_ipi_flag.view()) +
                  std::string(c->type_suframa_flag.view()),
              "SSNSN");
    EXPECT_EQ(c->entry_date.view(), "01022024");
    EXPECT_EQ(c->freight_terms.view(), "CF");
    EXPECT_EQ(c->payment_terms.view(), "30");
    EXPECT_EQ(c->financial_charge_percent.view(), "0150");
    EXPECT_EQ(c->transport_mode.view(), "01");
    EXPECT_EQ(c->carrier_code.view(), "00007");
    EXPECT_EQ(c->redispatch_carrier_code.view(), "00008");
    EXPECT_EQ(c->invoice_location.view(), pad("RES-1", 10));
    EXPECT_EQ(c->delivery_address_code.view(), "01");
    EXPECT_EQ(c->billing_address_code.view(), "02");
    EXPECT_EQ(c->suframa_percent.view(), "2345");  // 123.45: the hundreds cut off
    EXPECT_EQ(c->irrf_percent.view(), "0750");     // 7.5
    EXPECT_EQ(c->invoice_flag.view(), " ");
    EXPECT_EQ(c->line_count.view(), "03");
    EXPECT_EQ(c->service_count.view(), "00");
    EXPECT_EQ(c->observation_count.view(), "01");
    EXPECT_EQ(c->deduct_order_quantity.view(), "S");
    EXPECT_EQ(c->deduct_order_value.view(), "N");
    EXPECT_EQ(c->nfe_status.view(), " ");
    EXPECT_EQ(c->suframa_base.view(), "000000100000");
    EXPECT_EQ(c->irrf_base.view(), "000000050050");
    EXPECT_EQ(c->suframa_value.view(), "000000001250");  // -12.5: the sign dropped
    EXPECT_EQ(c->irrf_value.view(), "000000000751");
    EXPECT_EQ(c->pis_withheld.view(), "000000000325");
    EXPECT_EQ(c->cofins_withheld.view(), "000000001500");
    EXPECT_EQ(c->iss_withheld.view(), zeros(12));  // NULL
    EXPECT_EQ(c->instalments_total.view(), "000000022000");
    EXPECT_EQ(c->representative_code.view(), "00042");
    // The line fields, the counters and the caller's fields are not touched.
    EXPECT_EQ(c->icms_base_total.view(), hashes(12));
    EXPECT_EQ(c->freight_total.view(), hashes(12));
    EXPECT_EQ(c->last_line_number.view(), hashes(2));
    EXPECT_EQ(bytes_of(c->line(1)), hashes(kLineRowWidth));
    EXPECT_EQ(c->maintenance_mode.view(), "#");
    EXPECT_EQ(c->user_id.view(), pad("ANA", 15));
    EXPECT_EQ(locks(), std::vector<std::string>{"VNDANFCD" + pad("S0000012345", 80) + "|" + pad("ANA", 15) + "SLSP0008"});
    EXPECT_EQ(reported(), 0u);

    // The same user and program read it again: the lock is confirmed.
    auto again = call("NUMERO-NFF");
    call_slsv0008(*again);
    EXPECT_EQ(again->result_code.view(), "00000");
    EXPECT_EQ(locks().size(), 1u);
}

TEST_P(Slsv0008, HeaderHeldElsewhereIsFilledWithTheLockMessage) {
    ASSERT_EQ(database().exec("INSERT INTO GRLABLOQ VALUES ('VNDANFCD', '" + pad("S0000012345", 80) +
                              "', 'BETO           ', 'SLSP0008', 'outro-servidor:1:3');"),
              "");
    auto c = call("NUMERO-NFF");
    call_slsv0008(*c);
    EXPECT_EQ(c->result_code.view(), "00001");
    EXPECT_EQ(c->customer_name.view(), pad("CLIENTE UM LTDA", 55));
    EXPECT_EQ(c->instalments_total.view(), "000000022000");
    EXPECT_TRUE(locks().empty());
}

// Refused headers hand nothing back and take no lock; the states the
// refusals do not name are handed back.
TEST_P(Slsv0008, HeaderRefusalsInOrder) {
    struct Case {
        std::string_view number, result;
    };
    const Case cases[] = {
        {"0000000101", "01713"},  // denied, with a flag: the status comes first
        {"0000000102", "01447"},  // number voided
        {"0000000103", "01456"},  // cancelled
        {"0000000104", "00847"},  // flag set, status blank
        {"0000000105", "00847"},  // authorised, with a flag: the flag comes first
        {"0000000106", "01448"},  // authorised
        {"0000000107", "01449"},  // sent
        {"0000000109", "00374"},  // its payment terms are not registered
        {"0000099999", "00374"},  // no such invoice
        {"00000ABCDE", "01599"},  // a number that cannot be one
    };
    for (const Case& k : cases) {
        auto c = call("NUMERO-NFF", "S", k.number);
        const std::string before = bytes(*c);
        call_slsv0008(*c);
        EXPECT_EQ(c->result_code.view(), k.result) << k.number;
        std::memcpy(c->result_code.data(), "99999", 5);
        EXPECT_EQ(bytes(*c), before) << k.number << ": nothing handed back";
    }
    EXPECT_TRUE(locks().empty());

    for (std::string_view number : {"0000000108", "0000000110"}) {  // status A; flag and status NULL
        auto c = call("NUMERO-NFF", "S", number);
        call_slsv0008(*c);
        EXPECT_EQ(c->result_code.view(), "00000") << number;
        EXPECT_EQ(c->customer_code.view(), "00001") << number;
        EXPECT_EQ(c->invoice_flag.view(), " ") << number;
    }
    EXPECT_EQ(locks().size(), 2u);
    EXPECT_EQ(reported(), 0u);
}

// The refusals' messages as the user reads them, in the order they are
// tested, with the load's own failure and the lock's.
TEST_P(Slsv0008, MessageTexts) {
    const std::pair<int, std::string_view> texts[] = {
        {374, "Nota Fiscal não Cadastrada"},
        {1713, "Nota Fiscal está Denegada"},
        {1447, "Número de Nota Fiscal está Inutilizado"},
        {1456, "Nota Fiscal Cancelada"},
        {847, "Nota Fiscal já Impressa, Cancelada ou Confirmada"},
        {1448, "Nota Fiscal está Autorizada"},
        {1449, "Nota Fiscal enviada, Favor Verificar o seu Retorno"},
        {1599, "Falha na Leitura do Registro selecionado"},
        {1, "Registro Sendo Utilizado por outro usuário"},
    };
    std::vector<int> order;
    for (const InvoiceRefusal& k : kInvoiceRefusals) order.push_back(k.message);
    EXPECT_EQ(order, (std::vector<int>{1713, 1447, 1456, 847, 1448, 1449}));
    for (const auto& [number, text] : texts) {
        Num<5> code;
        code.set(Decimal(number));
        Text<62> shown;
        erp::call(routines::STDR0029, code, shown);
        EXPECT_EQ(shown.view(), pad(utf8_to_latin1(text), 62)) << number;
    }
}

// ---------------------------------------------------------- WIN-SLSP0008

TEST_P(Slsv0008, LinesIntoTheRowsOfTheirNumbers) {
    RecordingFake order_link{std::string(kOrderLink)}, source_key{std::string(kSourceKey)};
    auto c = call("WIN-SLSP0008");
    c->icms_base_total.set(Decimal(1));  // the caller's value is added to
    call_slsv0008(*c);
    EXPECT_EQ(c->result_code.view(), "00000");
    EXPECT_EQ(c->last_line_number.view(), "05");
    EXPECT_EQ(c->lines_read.view(), "03");  // line 00 has no row; line 07's item is missing
    EXPECT_EQ(c->icms_base_total.view(), "000000010100");
    EXPECT_EQ(c->lines_value_total.view(), "000000022000");
    EXPECT_EQ(c->freight_total.view(), "000000003000");
    EXPECT_EQ(c->insurance_total.view(), zeros(12));
    EXPECT_EQ(c->other_charges_total.view(), "000000005000");

    const std::string today = this->today();
    const LineRow& one = c->line(1);
    EXPECT_EQ(bytes_of(one),
              lkp::testing::cat(
                  {"01", "0000000077", "01", "001", "ITEM-A          ", "A1", pad("PARAFUSO SEXTAVADO", 55), "PC  ",
                   "LB", "N", "73181500       ", "07",
                   "0000000000", "00", "0000000000", "000", "00000000000",  // the per-line step's fields
                   "CX  ", "5102", "0", "00", "50", "01", "01", "R", "101", "73181500       ", "S", "0", "1",
                   "3", "4", "RV", pad("REVENDA", 20), "0250", "APP1           ", "AFM1           ",
                   "31012024",
                   "0750", "1800",
                   "0824",  // 10.00 of 121.23 is 8.2487 percent, cut
                   "0200", "0150", "4000", "1200", "0165", "0050", "0760", "0300",
                   "12345", "03333", "01000",
                   "1",  // packing list "R"
                   "00000010000", "00000002500", "00000012123456789", "000000012123", "P",
                   "000000012123", "000000010000", "000000000300", "000000000400", "000000000500",
                   "000000000600", "000000000700", "000000000800", "000000000900", "000000001000",
                   "000000001100", "000000001200", "000000001300", "000000001000", "000000001400",
                   "000000001500", "000000001600", "000000001700", "000000001800", "000000001900",
                   "000000002000", "000000002100", "000000002200", "000000002300", "000000002400",
                   "000000000199",  // 1.999 cut, not rounded
                   "000000001250",  // -12.5, sign dropped
                   "000000014000", "X"}));
    // Charge lines: their own columns, defaults replaced; "S" and "r" are no
    // packing list.
    EXPECT_EQ(c->line(2).anfln_produto.view(), pad("EMB", 16));
    EXPECT_EQ(c->line(2).anfln_tipo_linha.view(), "O");
    EXPECT_EQ(c->line(2).packing_list_flag.view(), "0");
    EXPECT_EQ(c->line(2).anfln_qtd_imp.view(), zeros(11));  // NULL
    EXPECT_EQ(c->line(2).anfln_data_cota.view(), "00000000");
    EXPECT_EQ(c->line(2).line_discount_percent.view(), "0000");
    EXPECT_EQ(c->line(5).packing_list_flag.view(), "0");
    EXPECT_EQ(c->line(5).row_loaded_flag.view(), "X");
    // Rows without a line: the defaults alone, the rest as the caller left it.
    for (std::size_t n : {3, 4, 6, 7, 99}) EXPECT_EQ(bytes_of(c->line(n)), default_row(n, today)) << n;
    EXPECT_EQ(reported(), 0u);
}

TEST_P(Slsv0008, AnInvoiceWithoutLinesGetsTheDefaultsOnly) {
    RecordingFake order_link{std::string(kOrderLink)}, source_key{std::string(kSourceKey)};
    auto c = call("WIN-SLSP0008", "S", "0000000200");
    call_slsv0008(*c);
    EXPECT_EQ(c->result_code.view(), "00000");
    const std::string today = this->today();
    for (std::size_t n = 1; n <= kInvoiceLineRows; ++n) EXPECT_EQ(bytes_of(c->line(n)), default_row(n, today)) << n;
    for (const auto* f : {&c->icms_base_total, &c->freight_total, &c->insurance_total, &c->other_charges_total,
                          &c->lines_value_total})
        EXPECT_EQ(f->view(), zeros(12));
    EXPECT_EQ(c->last_line_number.view(), "00");
    EXPECT_EQ(c->lines_read.view(), "00");
    EXPECT_EQ(c->customer_code.view(), hashes(5));
    EXPECT_TRUE(order_link.calls().empty());
    EXPECT_TRUE(source_key.calls().empty());
}

// Charge lines add into the total their item code begins with; other lines
// into none. An input invoice gets no per-line step.
TEST_P(Slsv0008, ChargeTotalsOfAnInputInvoice) {
    RecordingFake order_link{std::string(kOrderLink)}, source_key{std::string(kSourceKey)};
    auto c = call("WIN-SLSP0008", "E");
    call_slsv0008(*c);
    EXPECT_EQ(c->result_code.view(), "00000");
    EXPECT_EQ(c->insurance_total.view(), "000000002000");      // SEGURO
    EXPECT_EQ(c->other_charges_total.view(), "000000000500");  // SEGUR: only a beginning of SEGURO
    EXPECT_EQ(c->freight_total.view(), "000000000700");        // FRETE01 "O"; the "P" line adds nothing
    EXPECT_EQ(c->lines_value_total.view(), "000000007200");
    EXPECT_EQ(c->lines_read.view(), "04");
    EXPECT_TRUE(order_link.calls().empty());
    EXPECT_TRUE(source_key.calls().empty());
    for (std::size_t n = 1; n <= 4; ++n) EXPECT_EQ(c->line(n).source_key_number.view(), zeros(10)) << n;
}

// Output invoices: a loaded row with a sales order gets its order link, one
// without gets its source key; rows without a line get nothing. The first
// message of the source-key routine is the answer.
TEST_P(Slsv0008, PerLineStepOfAnOutputInvoice) {
    RecordingFake order_link(std::string(kOrderLink), [](Args a) {
        std::memcpy(a[3].data, "0000000999", 10);
        std::memcpy(a[4].data, "07", 2);
        return 0;
    });
    RecordingFake source_key(std::string(kSourceKey), [](Args a) {
        std::memcpy(a[1].data, "0000000555", 10);
        std::memcpy(a[2].data, "003", 3);
        std::memcpy(a[6].data, "00000002500", 11);
        std::memcpy(a[7].data, std::string_view(a[5].data, 2) == "02" ? "00123" : "00000", 5);
        return 0;
    });
    auto c = call("WIN-SLSP0008");
    call_slsv0008(*c);
    EXPECT_EQ(c->result_code.view(), "00123") << "row 02's message, not row 05's 00000";

    ASSERT_EQ(order_link.calls().size(), 1u);
    const auto& link = order_link.calls()[0].args;
    ASSERT_EQ(link.size(), 10u);
    EXPECT_EQ(link[0] + link[1] + link[2] + link[3] + link[4] + link[5] + link[6] + link[7],
              "S000001234501" + zeros(10) + "00" + "01" + "UNID01  " + "SYBASEANY      ");
    ASSERT_EQ(source_key.calls().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& key = source_key.calls()[i].args;
        ASSERT_EQ(key.size(), 13u);
        EXPECT_EQ(key[0] + key[1] + key[2] + key[3] + key[4] + key[5] + key[6] + key[7] + key[8] + key[9],
                  "1" + zeros(10) + "000" + "S" + "0000012345" + (i == 0 ? "02" : "05") + zeros(11) + "00000" +
                      "01" + "UNID01  ")
            << i;
    }
    EXPECT_EQ(c->line(1).order_link_number.view(), "0000000999");
    EXPECT_EQ(c->line(1).order_link_sequence.view(), "07");
    EXPECT_EQ(c->line(1).source_key_number.view(), zeros(10));
    for (std::size_t n : {2, 5}) {
        EXPECT_EQ(c->line(n).source_key_number.view(), "0000000555") << n;
        EXPECT_EQ(c->line(n).source_key_code.view(), "003") << n;
        EXPECT_EQ(c->line(n).source_quantity.view(), "00000002500") << n;
        EXPECT_EQ(c->line(n).order_link_number.view(), zeros(10)) << n;
    }
    EXPECT_EQ(c->line(3).source_key_number.view(), hashes(10));

    // A blank order number counts as an order: the link, and no source key.
    order_link.clear();
    source_key.clear();
    auto blank = call("WIN-SLSP0008", "S", "0000000400");
    call_slsv0008(*blank);
    EXPECT_EQ(blank->result_code.view(), "00000");
    EXPECT_EQ(order_link.calls().size(), 1u);
    EXPECT_TRUE(source_key.calls().empty());
}

// A line whose discount percent does not fit its field stops the load with
// 01599: the rows placed before stay, that line is neither placed, counted
// nor added, and the load reads no further.
TEST_P(Slsv0008, ALineThatDoesNotFitStopsTheLoad) {
    RecordingFake order_link{std::string(kOrderLink)};
    RecordingFake source_key(std::string(kSourceKey), [](Args a) {
        std::memcpy(a[7].data, "00000", 5);
        return 0;
    });
    auto c = call("WIN-SLSP0008", "S", "0000000500");
    call_slsv0008(*c);
    EXPECT_EQ(c->result_code.view(), "01599") << "not hidden by the per-line step's 00000";
    EXPECT_EQ(c->lines_read.view(), "01");
    EXPECT_EQ(c->last_line_number.view(), "01");
    EXPECT_EQ(c->icms_base_total.view(), "000000010000");
    EXPECT_EQ(c->lines_value_total.view(), "000000010000");
    EXPECT_EQ(c->line(1).row_loaded_flag.view(), "X");
    EXPECT_EQ(c->line(1).line_discount_percent.view(), "1000");  // 10.00 of 100.00
    const std::string today = this->today();
    for (std::size_t n : {2, 3}) EXPECT_EQ(bytes_of(c->line(n)), default_row(n, today)) << n;
    EXPECT_EQ(source_key.calls().size(), 1u) << "the placed row still gets its step";
}

// A lines statement the database refuses is reported and answers 01599;
// every row keeps its defaults and the totals the caller's zeros.
TEST_P(Slsv0008, ARefusedStatementAnswersTheReadFailure) {
    ASSERT_EQ(database().exec("DROP TABLE GRLATPVE;"), "");
    RecordingFake order_link{std::string(kOrderLink)}, source_key{std::string(kSourceKey)};
    auto c = call("WIN-SLSP0008");
    call_slsv0008(*c);
    EXPECT_EQ(c->result_code.view(), "01599");
    EXPECT_GT(reported(), 0u);
    EXPECT_EQ(c->lines_read.view(), "00");
    EXPECT_EQ(c->lines_value_total.view(), zeros(12));
    const std::string today = this->today();
    EXPECT_EQ(bytes_of(c->line(1)), default_row(1, today));
    EXPECT_TRUE(source_key.calls().empty());
}

ERP_DB_TEST_ON_BOTH_BACKENDS(Slsv0008);

}  // namespace
}  // namespace erp::sls
