-- The registers and purchase-order tables that the shared checks read:
-- invoice types of receiving notes and of invoices, fiscal series, the
-- documents an invoice refers to, purchase orders (header and lines), status
-- codes, quality requirements of items and the qualifications suppliers
-- hold, item stock parameters, and the quotation value components.
-- Codes, numbers that travel as zero-padded digits and dates (year, month,
-- day) are CHAR of their width; amounts, rates and quantities are DECIMAL.

-- Invoice types of receiving notes, per company and unit: the document code,
-- the purpose ("4" a return), the issuer ("0" own issue), the Sintegra
-- code, a short description and whether the note makes payables.
CREATE TABLE GRLATNFC (
  ATNFC_EMPRESA     CHAR(2) NOT NULL,
  ATNFC_UNIDADE     CHAR(8) NOT NULL,
  ATNFC_TIPO_NOTA   CHAR(3) NOT NULL,
  ATNFC_DOCUMENTO   CHAR(5),
  ATNFC_FINALIDADE  CHAR(1),
  ATNFC_EMISSOR     CHAR(1),
  ATNFC_SINTEGRA    CHAR(2),
  ATNFC_DESC_ABREV  CHAR(20),
  ATNFC_DUPLICATA   CHAR(1),
  PRIMARY KEY (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA)
);

-- Fiscal series with their codes in the electronic-invoice and Sintegra
-- layouts and a short description. Readers match the series alone; nothing keeps a series from being
-- registered twice.
CREATE TABLE GRLASERI (
  SERIE_NOTA_FISCAL   CHAR(3) NOT NULL,
  COD_SERIE_NFE       CHAR(3),
  COD_SERIE_SINTEGRA  CHAR(3),
  ABREVIADA_SERIE     CHAR(20)
);

-- Operation types of invoices, per company and unit, with the fiscal model
-- and the flags of what an invoice of the type carries: instalments, ICMS,
-- ISS, IPI and the SUFRAMA discount ("S" or "N").
CREATE TABLE GRLATINF (
  ATINF_EMPRESA    CHAR(2) NOT NULL,
  ATINF_UNIDADE    CHAR(8) NOT NULL,
  ATINF_TIPO_NOTA  CHAR(3) NOT NULL,
  ATINF_MODELO     CHAR(2),
  ATINF_DUPLICATA  CHAR(1),
  ATINF_ICMS       CHAR(1),
  ATINF_ISS        CHAR(1),
  ATINF_IPI        CHAR(1),
  ATINF_SUFRAMA    CHAR(1),
  ATINF_FINALIDADE   CHAR(1),
  ATINF_INDPRES      CHAR(1),
  ATINF_PERC_REDUTOR DECIMAL(5,2),
  PRIMARY KEY (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA)
);

-- Documents an invoice refers to: another invoice by its type and number, or
-- a receiving note (reference type "N").
CREATE TABLE VNDANFRF (
  ANFRF_EMPRESA    CHAR(2)  NOT NULL,
  ANFRF_UNIDADE    CHAR(8)  NOT NULL,
  ANFRF_TIPO_NOTA  CHAR(1)  NOT NULL,
  ANFRF_NUM_NOTA   CHAR(10) NOT NULL,
  ANFRF_TIPO_NREF  CHAR(1)  NOT NULL,
  ANFRF_NUM_NREF   CHAR(10) NOT NULL,
  PRIMARY KEY (ANFRF_EMPRESA, ANFRF_UNIDADE, ANFRF_TIPO_NOTA, ANFRF_NUM_NOTA, ANFRF_TIPO_NREF, ANFRF_NUM_NREF)
);

-- Purchase orders: header and lines. A closing date of "00000000" is an open
-- order; an authorization date of "00000000" an order not authorized.
CREATE TABLE SUPAOCCD (
  AOCCD_EMPRESA       CHAR(2)  NOT NULL,
  AOCCD_UNIDADE       CHAR(8)  NOT NULL,
  AOCCD_TIPO_OC       CHAR(1)  NOT NULL,
  AOCCD_OC            CHAR(10) NOT NULL,
  AOCCD_TIPO_FORN     CHAR(1),
  AOCCD_FORN          CHAR(5),
  AOCCD_DATA_EMISSAO  CHAR(8),
  AOCCD_DATA_AUTO     CHAR(8),
  AOCCD_DATA_FECHA    CHAR(8),
  AOCCD_PRAZO_PAG     CHAR(2),
  AOCCD_LOCAL_ENTR    CHAR(2),
  AOCCD_LOCAL_FATUR   CHAR(2),
  AOCCD_LOCAL_COBR    CHAR(2),
  AOCCD_COND_TRANSP   CHAR(3),
  AOCCD_TRANS         CHAR(5),
  AOCCD_COMPRADOR     CHAR(2),
  PRIMARY KEY (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC)
);

-- The unit value and its two signed adjustments keep four decimals; the
-- price of a line is their sum.
CREATE TABLE SUPAOCIT (
  AOCIT_EMPRESA       CHAR(2)  NOT NULL,
  AOCIT_UNIDADE       CHAR(8)  NOT NULL,
  AOCIT_TIPO_OC       CHAR(1)  NOT NULL,
  AOCIT_OC            CHAR(10) NOT NULL,
  AOCIT_LINHA_OC      CHAR(2)  NOT NULL,
  AOCIT_ITEM          CHAR(16),
  AOCIT_APLICACAO     CHAR(15),
  AOCIT_UM_COMPRA     CHAR(4),
  AOCIT_FCNV_EST_CMP  DECIMAL(15,7),
  AOCIT_MOEDA         CHAR(5),
  AOCIT_VALOR_UNI     DECIMAL(14,4),
  AOCIT_VALOR_1       DECIMAL(14,4),
  AOCIT_VALOR_2       DECIMAL(14,4),
  AOCIT_DATA_BASE     CHAR(8),
  PRIMARY KEY (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC)
);

-- Status codes of business partners; ASTEM_INATIVO "N" is an active status.
CREATE TABLE GRLASTEM (
  ASTEM_CODIGO   CHAR(2) NOT NULL PRIMARY KEY,
  ASTEM_INATIVO  CHAR(1)
);

-- Quality requirements of an item (not per company or unit), the register of
-- requirements (AREQG_QUAL_FORN "S": one a supplier must be qualified for)
-- and the qualifications a supplier holds in a company and unit.
CREATE TABLE ENGAITRQ (
  AITRQ_COD_ITEM    CHAR(16) NOT NULL,
  AITRQ_REQUISITOS  CHAR(5)  NOT NULL,
  PRIMARY KEY (AITRQ_COD_ITEM, AITRQ_REQUISITOS)
);

CREATE TABLE GRLAREQG (
  AREQG_REQ_QUAL   CHAR(5) NOT NULL PRIMARY KEY,
  AREQG_QUAL_FORN  CHAR(1)
);

CREATE TABLE SUPAEMRQ (
  EMPRESA        CHAR(2) NOT NULL,
  UNIDADE        CHAR(8) NOT NULL,
  TIPO_EMPRESA   CHAR(1) NOT NULL,
  COD_EMPRESA    CHAR(5) NOT NULL,
  REQ_QUALIDADE  CHAR(5) NOT NULL,
  PRIMARY KEY (EMPRESA, UNIDADE, TIPO_EMPRESA, COD_EMPRESA, REQ_QUALIDADE)
);

-- Stock parameters of an item per company and unit.
CREATE TABLE ADMAPEST (
  APEST_EMPRESA       CHAR(2)  NOT NULL,
  APEST_UNIDADE       CHAR(8)  NOT NULL,
  APEST_COD_ITEM      CHAR(16) NOT NULL,
  APEST_PERC_ACT_REC  DECIMAL(5,2),
  APEST_PED_MULTIPLO  DECIMAL(11,3),
  APEST_LT_ECONOMICO  DECIMAL(11,3),
  APEST_ESTQ_MINIMO   DECIMAL(11,3),
  APEST_PONTO_RESSUP  DECIMAL(11,3),
  APEST_PRZ_ENTREGA   DECIMAL(4,0),
  APEST_CICLO_FAB     DECIMAL(4,0),
  APEST_PLANEJADOR    CHAR(2) DEFAULT '  ',
  PRIMARY KEY (APEST_EMPRESA, APEST_UNIDADE, APEST_COD_ITEM)
);

-- The ten value components of a quotation (AITFR_VALOR_01 to _10 of
-- SUPAITFR): name and the two price flags ("S": added to the price of a
-- quotation whose payment term's type is not "0", or is "0").
CREATE TABLE SUPACPVL (
  ACPVL_CODIGO  CHAR(2) NOT NULL PRIMARY KEY,
  ACPVL_NOME    CHAR(15),
  ACPVL_FLAG_1  CHAR(1),
  ACPVL_FLAG_2  CHAR(1)
);
