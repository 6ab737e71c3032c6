-- What blocks H and K of the fiscal file (TXBI0001) read of the stock and
-- production tables.

-- Reclassifications between items: a stock transfer from an origin item to
-- a destination item, each side with the stock transaction that moved it
-- (document, document number, location and lot of ADMATRNS).
CREATE TABLE ADMATRIT (
  ATRIT_EMPRESA      CHAR(2)  NOT NULL,
  ATRIT_UNIDADE      CHAR(8)  NOT NULL,
  ATRIT_COD_ITEM_O   CHAR(16) NOT NULL,
  ATRIT_DOCUMENTO_O  CHAR(5)  NOT NULL,
  ATRIT_NUM_DOCUM_O  CHAR(10) NOT NULL,
  ATRIT_LOCAL_O      CHAR(10) NOT NULL,
  ATRIT_LOTE_O       CHAR(15) NOT NULL,
  ATRIT_COD_ITEM_D   CHAR(16) NOT NULL,
  ATRIT_DOCUMENTO_D  CHAR(5)  NOT NULL,
  ATRIT_NUM_DOCUM_D  CHAR(10) NOT NULL,
  ATRIT_LOCAL_D      CHAR(10) NOT NULL,
  ATRIT_LOTE_D       CHAR(15) NOT NULL,
  ATRIT_QTD_ESTOQUE  DECIMAL(11,3) DEFAULT 0 NOT NULL,
  PRIMARY KEY (ATRIT_EMPRESA, ATRIT_UNIDADE, ATRIT_COD_ITEM_O, ATRIT_DOCUMENTO_O, ATRIT_NUM_DOCUM_O,
               ATRIT_LOCAL_O, ATRIT_LOTE_O, ATRIT_COD_ITEM_D, ATRIT_DOCUMENTO_D, ATRIT_NUM_DOCUM_D,
               ATRIT_LOCAL_D, ATRIT_LOTE_D)
);

-- The stock period (yyyymmdd) a production-order output and a consumption
-- are booked to, and their stock quantity (signed: a reversal is negative).
ALTER TABLE CPRAOPTR ADD AOPTR_DATA_REF CHAR(8) DEFAULT '00000000' NOT NULL;
ALTER TABLE CPRAOPTR ADD AOPTR_QTD_ESTOQUE DECIMAL(11,3) DEFAULT 0 NOT NULL;
ALTER TABLE CSTACALO ADD ACALO_DATA_REF CHAR(8) DEFAULT '00000000' NOT NULL;
ALTER TABLE CSTACALO ADD ACALO_QTD_ESTOQUE DECIMAL(11,3) DEFAULT 0 NOT NULL;
