-- What the invoice header screen reads of a customer beyond its register
-- row: the commercial data of each company and unit (terms, carrier,
-- credit situation, category and standard text; the commission and price
-- list the invoice lines screen takes), the customer's further
-- addresses by code, and the credit situations with whether each one blocks
-- invoicing.
CREATE TABLE VNDAEMCM (
  AEMCM_EMPRESA      CHAR(2)  NOT NULL,
  AEMCM_UNIDADE      CHAR(8)  NOT NULL,
  AEMCM_TIPO         CHAR(1)  NOT NULL,
  AEMCM_CODIGO       CHAR(5)  NOT NULL,
  AEMCM_PERC_DESC    DECIMAL(4,2),
  AEMCM_COND_PGTO    CHAR(2),
  AEMCM_FRETE        CHAR(2),
  AEMCM_TRANSP       CHAR(5),
  AEMCM_SIT_CRED     CHAR(1),
  AEMCM_CATEGORIA    CHAR(2),
  AEMCM_TEXTO_FLAG   CHAR(1),
  AEMCM_TEXTO        CHAR(3),
  AEMCM_PERC_COMI    DECIMAL(4,2),
  AEMCM_TABELA_PRECO CHAR(5),
  PRIMARY KEY (AEMCM_EMPRESA, AEMCM_UNIDADE, AEMCM_TIPO, AEMCM_CODIGO)
);

CREATE TABLE VNDAEMEN (
  AEMEN_TIPO         CHAR(1)  NOT NULL,
  AEMEN_CODIGO       CHAR(5)  NOT NULL,
  AEMEN_ENDERECO_COD CHAR(2)  NOT NULL,
  AEMEN_ENDERECO     CHAR(40),
  AEMEN_NUMERO       CHAR(5),
  AEMEN_COMPLEMENTO  CHAR(10),
  AEMEN_BAIRRO       CHAR(30),
  AEMEN_CEP          CHAR(8),
  AEMEN_CIDADE       CHAR(30),
  AEMEN_ESTADO       CHAR(2),
  AEMEN_PAIS         CHAR(2),
  AEMEN_CGC_CPF      CHAR(1),
  AEMEN_CGC          CHAR(15),
  AEMEN_CPF          CHAR(11),
  AEMEN_INSC_EST     CHAR(15),
  PRIMARY KEY (AEMEN_TIPO, AEMEN_CODIGO, AEMEN_ENDERECO_COD)
);

CREATE TABLE GRLASCRE (
  ASCRE_CODIGO       CHAR(1)  NOT NULL PRIMARY KEY,
  ASCRE_DESCRICAO    CHAR(20),
  ASCRE_BLOQUEIA     CHAR(1)
);
