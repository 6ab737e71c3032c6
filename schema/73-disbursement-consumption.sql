-- The disbursement forecast: the disbursement event of a commodity, the
-- origin of an item's costing data (for the ICMS rate), and the events of
-- the forecast's grid in the order they print (what CHK00247 answers).
ALTER TABLE GRLACOMC ADD ACOMC_DESEMB_COMC CHAR(2);
ALTER TABLE CSTADCIT ADD ADCIT_COD_ORIG CHAR(1);
CREATE TABLE CSTAEVDE (
  AEVDE_SEQUENCIA  CHAR(3)  NOT NULL PRIMARY KEY,
  AEVDE_CODIGO     CHAR(2)  NOT NULL,
  AEVDE_NOME       CHAR(20)
);
