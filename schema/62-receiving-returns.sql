-- Returns by lot: goods a customer sends back on a receiving note, set
-- against the sales-invoice line they left on.

-- The stock rows of a sales-invoice line: one per lot and sequence, with
-- the quantity that left stock (negative for an exit) and its cost in the
-- three cost currencies.
CREATE TABLE VNDANFTR (
  ANFTR_EMPRESA      CHAR(2)  NOT NULL,
  ANFTR_UNIDADE      CHAR(8)  NOT NULL,
  ANFTR_TIPO_NOTA    CHAR(1)  NOT NULL,
  ANFTR_NUM_NOTA     CHAR(10) NOT NULL,
  ANFTR_LINHA_NOTA   CHAR(2)  NOT NULL,
  ANFTR_SEQUENCIA    CHAR(3)  NOT NULL,
  ANFTR_LOTE         CHAR(15) NOT NULL,
  ANFTR_QTD_ESTOQUE  DECIMAL(11,3),
  ANFTR_CUSTO_1      DECIMAL(12,2),
  ANFTR_CUSTO_2      DECIMAL(12,2),
  ANFTR_CUSTO_3      DECIMAL(12,2),
  PRIMARY KEY (ANFTR_EMPRESA, ANFTR_UNIDADE, ANFTR_TIPO_NOTA, ANFTR_NUM_NOTA, ANFTR_LINHA_NOTA, ANFTR_SEQUENCIA)
);

-- What a receiving-note line returns of one lot of a sales-invoice line.
CREATE TABLE ADMANRLD (
  ANRLD_EMPRESA      CHAR(2)  NOT NULL,
  ANRLD_UNIDADE      CHAR(8)  NOT NULL,
  ANRLD_NRM          CHAR(10) NOT NULL,
  ANRLD_LINHA_NRM    CHAR(3)  NOT NULL,
  ANRLD_TIPO_NOTA    CHAR(1)  NOT NULL,
  ANRLD_NUM_NOTA     CHAR(10) NOT NULL,
  ANRLD_LINHA_NOTA   CHAR(2)  NOT NULL,
  ANRLD_LOTE         CHAR(15) NOT NULL,
  ANRLD_COD_ITEM     CHAR(16),
  ANRLD_QTD_DEV      DECIMAL(11,3),
  PRIMARY KEY (ANRLD_EMPRESA, ANRLD_UNIDADE, ANRLD_NRM, ANRLD_LINHA_NRM, ANRLD_TIPO_NOTA, ANRLD_NUM_NOTA,
               ANRLD_LINHA_NOTA, ANRLD_LOTE)
);
CREATE INDEX ADMANRLD_NOTA ON ADMANRLD (ANRLD_EMPRESA, ANRLD_UNIDADE, ANRLD_TIPO_NOTA, ANRLD_NUM_NOTA,
                                        ANRLD_LINHA_NOTA);

-- The link of a receiving-note line to the sales-invoice line its goods
-- came from: the quantity returned (the sum of its lots) and its value.
CREATE TABLE ADMANRDV (
  ANRDV_EMPRESA      CHAR(2)  NOT NULL,
  ANRDV_UNIDADE      CHAR(8)  NOT NULL,
  ANRDV_NRM          CHAR(10) NOT NULL,
  ANRDV_LINHA_NRM    CHAR(3)  NOT NULL,
  ANRDV_TIPO_NOTA    CHAR(1)  NOT NULL,
  ANRDV_NUM_NOTA     CHAR(10) NOT NULL,
  ANRDV_LINHA_NOTA   CHAR(2)  NOT NULL,
  ANRDV_QTD_DEV      DECIMAL(11,3),
  ANRDV_VLR_DEV      DECIMAL(12,2),
  PRIMARY KEY (ANRDV_EMPRESA, ANRDV_UNIDADE, ANRDV_NRM, ANRDV_LINHA_NRM, ANRDV_TIPO_NOTA, ANRDV_NUM_NOTA,
               ANRDV_LINHA_NOTA)
);
