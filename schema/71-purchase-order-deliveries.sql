-- Purchase requisitions as the order lines draw on them: revision, buyer,
-- issue and effective dates (year, month, day; effective zero or blank
-- while the requisition is not effective), account, application,
-- destination, unit and requester; each instalment's project code.
ALTER TABLE SUPARCCD ADD COLUMN ARCCD_REVISAO CHAR(2);
ALTER TABLE SUPARCCD ADD COLUMN ARCCD_COMPRADOR CHAR(2);
ALTER TABLE SUPARCCD ADD COLUMN ARCCD_DATA_EMISSAO CHAR(8);
ALTER TABLE SUPARCCD ADD COLUMN ARCCD_DATA_EFET CHAR(8);
ALTER TABLE SUPARCCD ADD COLUMN ARCCD_CONTA CHAR(11);
ALTER TABLE SUPARCCD ADD COLUMN ARCCD_APLICACAO CHAR(15);
ALTER TABLE SUPARCCD ADD COLUMN ARCCD_DESTINO CHAR(2);
ALTER TABLE SUPARCCD ADD COLUMN ARCCD_UM CHAR(4);
ALTER TABLE SUPARCCD ADD COLUMN ARCCD_REQUISITANTE CHAR(8);
ALTER TABLE SUPARCPC ADD COLUMN ARCPC_COD_PROJETO CHAR(50);

-- The requisition instalment a purchase-order delivery draws on ("00" for
-- a line without requisition).
ALTER TABLE SUPAOCPC ADD COLUMN AOCPC_PARCELA_RC CHAR(2);

-- Purchasing data of an application, per company and unit: its indicator
-- and whether it may be bought on a purchase order ("N" not).
CREATE TABLE GRLAAPDT (
  AAPDT_EMPRESA     CHAR(2)  NOT NULL,
  AAPDT_UNIDADE     CHAR(8)  NOT NULL,
  AAPDT_APLICACAO   CHAR(15) NOT NULL,
  AAPDT_IND_APLIC   CHAR(1),
  AAPDT_PERMITE_OC  CHAR(1),
  PRIMARY KEY (AAPDT_EMPRESA, AAPDT_UNIDADE, AAPDT_APLICACAO)
);

-- Requesters of purchases.
CREATE TABLE SUPAREQT (
  AREQT_CODIGO  CHAR(8)  NOT NULL PRIMARY KEY,
  AREQT_NOME    CHAR(80),
  AREQT_SETOR   CHAR(20)
);

-- References of an item (the buyer's variants of it).
CREATE TABLE ENGAITRF (
  AITRF_COD_ITEM    CHAR(16) NOT NULL,
  AITRF_REFERENCIA  CHAR(2)  NOT NULL,
  AITRF_DESCRICAO   CHAR(30),
  PRIMARY KEY (AITRF_COD_ITEM, AITRF_REFERENCIA)
);
