-- The payment terms' full text and installments (what CHK00240 answers
-- for a term of GRLAPZPG).
CREATE TABLE GRLAPZPX (
  APZPX_PRAZO_PAG  CHAR(2)  NOT NULL PRIMARY KEY,
  APZPX_DESCRICAO  CHAR(80),
  APZPX_QTD_PARC   CHAR(2),
  APZPX_DIAS_01    CHAR(3),
  APZPX_DIAS_02    CHAR(3),
  APZPX_DIAS_03    CHAR(3),
  APZPX_DIAS_04    CHAR(3),
  APZPX_DIAS_05    CHAR(3),
  APZPX_DIAS_06    CHAR(3)
);

-- Guide codes of the import guides of an order installment (SUPAOCDI).
CREATE TABLE SUPAGUIA (
  AGUIA_CODIGO     CHAR(10) NOT NULL PRIMARY KEY,
  AGUIA_DESCRICAO  CHAR(20)
);

-- Customs brokers of the import guides.
CREATE TABLE SUPADESP (
  ADESP_CODIGO  CHAR(10) NOT NULL PRIMARY KEY,
  ADESP_NOME    CHAR(20)
);

-- CF documents: the header of a document whose items' purchase data the
-- buyers keep, per company and unit.
CREATE TABLE SUPACFCD (
  ACFCD_EMPRESA    CHAR(2)  NOT NULL,
  ACFCD_UNIDADE    CHAR(8)  NOT NULL,
  ACFCD_NUMERO     CHAR(10) NOT NULL,
  ACFCD_TIPO_FORN  CHAR(1),
  ACFCD_FORN       CHAR(5),
  ACFCD_TEXTO      CHAR(20),
  ACFCD_DATA       CHAR(8),
  PRIMARY KEY (ACFCD_EMPRESA, ACFCD_UNIDADE, ACFCD_NUMERO)
);

-- The lines of a CF document: one item each, with its purchase unit,
-- stock-to-purchase factor, currency, unit value, two additional values,
-- rate, reference and lead time.
CREATE TABLE SUPACFIT (
  ACFIT_EMPRESA     CHAR(2)  NOT NULL,
  ACFIT_UNIDADE     CHAR(8)  NOT NULL,
  ACFIT_NUMERO      CHAR(10) NOT NULL,
  ACFIT_ITEM        CHAR(16) NOT NULL,
  ACFIT_CODIGO      CHAR(2),
  ACFIT_FLAG        CHAR(1),
  ACFIT_UM_COMPRA   CHAR(4),
  ACFIT_FCNV        DECIMAL(15,7),
  ACFIT_MOEDA       CHAR(5),
  ACFIT_VALOR_UNI   DECIMAL(12,2),
  ACFIT_VALOR_1     DECIMAL(12,2),
  ACFIT_VALOR_2     DECIMAL(12,2),
  ACFIT_ALIQUOTA    DECIMAL(4,2),
  ACFIT_REFERENCIA  CHAR(2),
  ACFIT_PRAZO       CHAR(3),
  ACFIT_NUMERO_AUX  CHAR(3),
  ACFIT_USUARIO     CHAR(15),
  PRIMARY KEY (ACFIT_EMPRESA, ACFIT_UNIDADE, ACFIT_NUMERO, ACFIT_ITEM)
);

-- The references of an item (the reference list of a CF line) are those
-- of ENGAITRF, 71-purchase-order-deliveries.sql.
