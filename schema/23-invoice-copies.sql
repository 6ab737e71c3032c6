-- Packing lists of invoices: each list has a number of its own (series
-- "ROM") and belongs to one invoice; the quantities it ships per invoice
-- line are the VNDANFRL rows carrying its number (60-lists.sql).
-- Codes, numbers that travel as zero-padded digits and dates (year, month,
-- day) are CHAR of their width.

CREATE TABLE VNDANFRO (
  ANFRO_EMPRESA       CHAR(2)  NOT NULL,
  ANFRO_UNIDADE       CHAR(8)  NOT NULL,
  ANFRO_NUM_ROMANEIO  CHAR(10) NOT NULL,
  ANFRO_TIPO_NOTA     CHAR(1)  NOT NULL,
  ANFRO_NUM_NOTA      CHAR(10) NOT NULL,
  ANFRO_DATA_CAD      CHAR(8),
  PRIMARY KEY (ANFRO_EMPRESA, ANFRO_UNIDADE, ANFRO_NUM_ROMANEIO)
);
CREATE INDEX VNDANFRO_NOTA ON VNDANFRO (ANFRO_EMPRESA, ANFRO_UNIDADE, ANFRO_TIPO_NOTA, ANFRO_NUM_NOTA);
