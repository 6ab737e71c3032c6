-- The tax assessment books as the fiscal file's block E reads them (the
-- books themselves are kept by the wider suite): LVFALIVT the totals per
-- tax, period and entry code (CHK00105; the codes are those of the unit's
-- fiscal parameters: entries "1000" to "3000", exits "5000" to "7000"),
-- LVFALIVA the entries per tax, last day of the period, book code (002
-- other debits, 003 credit reversals, 006 other credits, 007 debit
-- reversals, 009 credit balance of the previous period, 012 deductions)
-- and sequence (CHK00218). Dates year first. A total is never negative.
CREATE TABLE LVFALIVT (
  ALIVT_EMPRESA    CHAR(2) NOT NULL,
  ALIVT_UNIDADE    CHAR(8) NOT NULL,
  ALIVT_IMPOSTO    CHAR(1) NOT NULL,
  ALIVT_DATA_INI   CHAR(8) NOT NULL,
  ALIVT_DATA_FIN   CHAR(8) NOT NULL,
  ALIVT_CODIGO     CHAR(4) NOT NULL,
  ALIVT_DESCRICAO  VARCHAR(36),
  ALIVT_VALOR      DECIMAL(12,2) NOT NULL CHECK (ALIVT_VALOR >= 0),
  PRIMARY KEY (ALIVT_EMPRESA, ALIVT_UNIDADE, ALIVT_IMPOSTO, ALIVT_DATA_INI, ALIVT_CODIGO)
);

CREATE TABLE LVFALIVA (
  ALIVA_EMPRESA    CHAR(2) NOT NULL,
  ALIVA_UNIDADE    CHAR(8) NOT NULL,
  ALIVA_IMPOSTO    CHAR(1) NOT NULL,
  ALIVA_DATA_FIN   CHAR(8) NOT NULL,
  ALIVA_LIVRO      CHAR(3) NOT NULL,
  ALIVA_SEQUENCIA  CHAR(3) NOT NULL,
  ALIVA_DESCRICAO  VARCHAR(55),
  ALIVA_VALOR      DECIMAL(12,2) NOT NULL,
  PRIMARY KEY (ALIVA_EMPRESA, ALIVA_UNIDADE, ALIVA_IMPOSTO, ALIVA_DATA_FIN, ALIVA_LIVRO, ALIVA_SEQUENCIA)
);
