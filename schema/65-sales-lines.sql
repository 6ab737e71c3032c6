-- What the invoice lines screen's routines read beyond the sales orders,
-- items and partners: representatives' commissions, price lists, the text
-- lines of sales-order lines, ICMS base-reduction codes, the sales multiple
-- of an item, the nature of operation of a fiscal operation code and the
-- delivery and tax-substitution flags of a customer.
-- Codes, numbers that travel as zero-padded digits and dates (year, month,
-- day) are CHAR of their width; amounts, rates and quantities are DECIMAL.

-- Commission of a representative (CHK00062), by partner kind and code.
CREATE TABLE VNDAREPR (
  AREPR_TIPO       CHAR(1) NOT NULL,
  AREPR_CODIGO     CHAR(5) NOT NULL,
  AREPR_PERC_COMI  DECIMAL(4,2),
  PRIMARY KEY (AREPR_TIPO, AREPR_CODIGO)
);

-- Prices of a price list (CHK00072): the price of an item from a date on,
-- in the list's currency ("00000" the national currency).
CREATE TABLE VNDATBPR (
  ATBPR_EMPRESA  CHAR(2)  NOT NULL,
  ATBPR_UNIDADE  CHAR(8)  NOT NULL,
  ATBPR_TABELA   CHAR(5)  NOT NULL,
  ATBPR_COD_ITEM CHAR(16) NOT NULL,
  ATBPR_DATA     CHAR(8)  NOT NULL,
  ATBPR_MOEDA    CHAR(5),
  ATBPR_PRECO    DECIMAL(12,2),
  PRIMARY KEY (ATBPR_EMPRESA, ATBPR_UNIDADE, ATBPR_TABELA, ATBPR_COD_ITEM, ATBPR_DATA)
);

-- Text lines of a sales-order line (CHK00235), numbered 01 to 99.
CREATE TABLE VNDAPEOB (
  APEOB_EMPRESA    CHAR(2)  NOT NULL,
  APEOB_UNIDADE    CHAR(8)  NOT NULL,
  APEOB_PEDIDO     CHAR(10) NOT NULL,
  APEOB_LINHA      CHAR(2)  NOT NULL,
  APEOB_LINHA_OBS  CHAR(2)  NOT NULL,
  APEOB_DESCRICAO  CHAR(55),
  PRIMARY KEY (APEOB_EMPRESA, APEOB_UNIDADE, APEOB_PEDIDO, APEOB_LINHA, APEOB_LINHA_OBS)
);

-- ICMS base-reduction codes (CHK00023): the share of the base that is
-- taxed, in percent, for every rate or for one rate.
CREATE TABLE GRLARDBC (
  ARDBC_CODIGO     CHAR(1) NOT NULL,
  ARDBC_ALIQUOTA   DECIMAL(9,4) NOT NULL,
  ARDBC_PERC_BASE  DECIMAL(15,10),
  PRIMARY KEY (ARDBC_CODIGO, ARDBC_ALIQUOTA)
);

-- The quantity an item is sold in multiples of (CHK00016 function "4").
CREATE TABLE VNDAITMU (
  AITMU_EMPRESA   CHAR(2)  NOT NULL,
  AITMU_UNIDADE   CHAR(8)  NOT NULL,
  AITMU_COD_ITEM  CHAR(16) NOT NULL,
  AITMU_MULTIPLO  DECIMAL(11,3),
  PRIMARY KEY (AITMU_EMPRESA, AITMU_UNIDADE, AITMU_COD_ITEM)
);

-- Nature of operation a fiscal operation code belongs to (CHK00165).
CREATE TABLE GRLACFNT (
  ACFNT_EMPRESA   CHAR(2) NOT NULL,
  ACFNT_UNIDADE   CHAR(8) NOT NULL,
  ACFNT_CODIGO    CHAR(4) NOT NULL,
  ACFNT_NATUREZA  CHAR(8),
  PRIMARY KEY (ACFNT_EMPRESA, ACFNT_UNIDADE, ACFNT_CODIGO)
);

-- Flags of a customer (CHK00053 function "3"): the five delivery flags
-- ("0" in AEMFL_ENTR_PARC: no partial deliveries; "0" in AEMFL_ENTR_ANTEC:
-- no deliveries before their date) and whether the customer is subject to
-- ICMS tax substitution ("S").
CREATE TABLE VNDAEMFL (
  AEMFL_TIPO        CHAR(1) NOT NULL,
  AEMFL_CODIGO      CHAR(5) NOT NULL,
  AEMFL_FLAG1       CHAR(1),
  AEMFL_FLAG2       CHAR(1),
  AEMFL_ENTR_PARC   CHAR(1),
  AEMFL_FLAG4       CHAR(1),
  AEMFL_ENTR_ANTEC  CHAR(1),
  AEMFL_SUBST       CHAR(1),
  PRIMARY KEY (AEMFL_TIPO, AEMFL_CODIGO)
);
