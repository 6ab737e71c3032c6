-- The electronic register of issued invoices (TXBI0005): the commodity
-- register its selection joins to every item, the item's bridge code and
-- the document and topic codes of an invoice type that its row carries.
CREATE TABLE GRLACOMC (
  ACOMC_COD_COMC    CHAR(10) NOT NULL PRIMARY KEY,
  ACOMC_DESCR_COMC  CHAR(80)
);
ALTER TABLE ENGAITCD ADD AITCD_COD_PONTE CHAR(16);
ALTER TABLE GRLATINF ADD ATINF_DOCUMENTO CHAR(5);
ALTER TABLE GRLATINF ADD ATINF_TIPO_TOP CHAR(1);
ALTER TABLE GRLATINF ADD ATINF_TOPICO CHAR(3);
