-- What a receiving note built from an imported invoice keeps besides its
-- header, lines, observations and references: its instalments (the
-- invoice's due dates), its attachments (the imported file, moved into a
-- month folder) and the payables that the note's instalments become.

-- One row per instalment of a note, numbered from 1 in the order written.
CREATE TABLE ADMANRDP (
  ANRDP_EMPRESA    CHAR(2)  NOT NULL,
  ANRDP_UNIDADE    CHAR(8)  NOT NULL,
  ANRDP_NUM_NRM    CHAR(10) NOT NULL,
  ANRDP_PARCELA    DECIMAL(3,0) NOT NULL,
  ANRDP_DATA_VENC  CHAR(8),
  ANRDP_DOCUMENTO  CHAR(5),
  ANRDP_MOEDA      CHAR(5),
  ANRDP_VALOR      DECIMAL(12,2),
  ANRDP_TEXTO      CHAR(48),
  ANRDP_NUM_DUP    VARCHAR(60),
  ANRDP_NUM_FAT    VARCHAR(60),
  PRIMARY KEY (ANRDP_EMPRESA, ANRDP_UNIDADE, ANRDP_NUM_NRM, ANRDP_PARCELA)
);

-- Files attached to a note, by path.
CREATE TABLE ADMANRAN (
  ANRAN_EMPRESA    CHAR(2)   NOT NULL,
  ANRAN_UNIDADE    CHAR(8)   NOT NULL,
  ANRAN_NUM_NRM    CHAR(10)  NOT NULL,
  ANRAN_ARQUIVO    CHAR(100) NOT NULL,
  ANRAN_DESCRICAO  CHAR(55),
  PRIMARY KEY (ANRAN_EMPRESA, ANRAN_UNIDADE, ANRAN_NUM_NRM, ANRAN_ARQUIVO)
);

-- Payables: one per instalment of a new receiving note, owed to the note's
-- supplier for its invoice.
CREATE TABLE FINATPAG (
  ATPAG_EMPRESA     CHAR(2)  NOT NULL,
  ATPAG_UNIDADE     CHAR(8)  NOT NULL,
  ATPAG_NUM_NRM     CHAR(10) NOT NULL,
  ATPAG_PARCELA     DECIMAL(3,0) NOT NULL,
  ATPAG_TIPO_EMPR   CHAR(1),
  ATPAG_FORNECEDOR  CHAR(5),
  ATPAG_TIPO_NF     CHAR(3),
  ATPAG_SERIE_NF    CHAR(3),
  ATPAG_NUM_NF      CHAR(10),
  ATPAG_DATA_VENC   CHAR(8),
  ATPAG_DOCUMENTO   CHAR(5),
  ATPAG_MOEDA       CHAR(5),
  ATPAG_VALOR       DECIMAL(12,2),
  ATPAG_USUARIO     CHAR(15),
  ATPAG_NUM_DUP     VARCHAR(60),
  ATPAG_NUM_FAT     VARCHAR(60),
  PRIMARY KEY (ATPAG_EMPRESA, ATPAG_UNIDADE, ATPAG_NUM_NRM, ATPAG_PARCELA)
);
