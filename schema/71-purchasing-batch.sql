-- Price collections and the purchasing batch reports' tables.
--
-- SUPACOLE: one row per supplier asked to quote for a requisition in a
-- price collection; send type "C" a printed letter, "E" an e-mail; the
-- answer term in days (three digits); status blank or "R" while the letter
-- is still to be issued, "E" once issued (who and when alongside).
CREATE TABLE SUPACOLE (
  ACOLE_EMPRESA       CHAR(2)  NOT NULL,
  ACOLE_UNIDADE       CHAR(8)  NOT NULL,
  ACOLE_NUM_COLETA    CHAR(10) NOT NULL,
  ACOLE_TIPO_EMPR     CHAR(1)  NOT NULL,
  ACOLE_COD_EMPR      CHAR(5)  NOT NULL,
  ACOLE_RC            CHAR(10) NOT NULL,
  ACOLE_TIPO_ENV      CHAR(1),
  ACOLE_PRAZO         CHAR(3),
  ACOLE_STATUS        CHAR(1),
  ACOLE_USUARIO       CHAR(15),
  ACOLE_DATA_EMISSAO  CHAR(8),
  PRIMARY KEY (ACOLE_EMPRESA, ACOLE_UNIDADE, ACOLE_NUM_COLETA, ACOLE_TIPO_EMPR, ACOLE_COD_EMPR, ACOLE_RC)
);

-- The requisition's description revision (its application, unit and buyer
-- come with the purchase-order lines, 71-purchase-order-deliveries.sql).
ALTER TABLE SUPARCCD ADD COLUMN ARCCD_REV_DESC CHAR(2);

-- The partner's first contact.
ALTER TABLE SUPAEMPR ADD COLUMN AEMPR_NOME_CONT1 CHAR(20);

-- Letter texts of the purchasing letters (code "1": the price-collection
-- letter), 80 characters a line, at most 50 lines, per company.
CREATE TABLE SUPACART (
  ACART_EMPRESA  CHAR(2)  NOT NULL,
  ACART_CODIGO   CHAR(1)  NOT NULL,
  ACART_LINHA    CHAR(2)  NOT NULL,
  ACART_TEXTO    CHAR(80),
  PRIMARY KEY (ACART_EMPRESA, ACART_CODIGO, ACART_LINHA)
);

-- An item's description lines by description revision (55 characters).
CREATE TABLE ENGAIDES (
  AIDES_COD_ITEM  CHAR(16) NOT NULL,
  AIDES_REV_DESC  CHAR(2)  NOT NULL,
  AIDES_SEQ       CHAR(3)  NOT NULL,
  AIDES_TEXTO     CHAR(55),
  PRIMARY KEY (AIDES_COD_ITEM, AIDES_REV_DESC, AIDES_SEQ)
);

-- A requisition's text lines (55 characters).
CREATE TABLE SUPARCOB (
  ARCOB_EMPRESA  CHAR(2)  NOT NULL,
  ARCOB_UNIDADE  CHAR(8)  NOT NULL,
  ARCOB_RC       CHAR(10) NOT NULL,
  ARCOB_SEQ      CHAR(2)  NOT NULL,
  ARCOB_TEXTO    CHAR(55),
  PRIMARY KEY (ARCOB_EMPRESA, ARCOB_UNIDADE, ARCOB_RC, ARCOB_SEQ)
);

-- An item's quality requirements for its suppliers (58 characters).
CREATE TABLE ENGAIQUA (
  AIQUA_COD_ITEM  CHAR(16) NOT NULL,
  AIQUA_SEQ       CHAR(3)  NOT NULL,
  AIQUA_TEXTO     CHAR(58),
  PRIMARY KEY (AIQUA_COD_ITEM, AIQUA_SEQ)
);

-- The e-mail queue also holds the messages of the purchasing mail sender
-- (CHK00196): purpose ("6" price-collection letter, "7" purchase order),
-- document, partner, option bytes, recipients, subject, the message file
-- in the outbox, its state ("P" waiting, "E" sent, "F" the mail command
-- failed), the mail command's exit status and when it was queued.
ALTER TABLE SUPAOCEM ADD COLUMN AOCEM_FINALIDADE CHAR(1);
ALTER TABLE SUPAOCEM ADD COLUMN AOCEM_DOCUMENTO CHAR(10);
ALTER TABLE SUPAOCEM ADD COLUMN AOCEM_TIPO_EMPR CHAR(1);
ALTER TABLE SUPAOCEM ADD COLUMN AOCEM_COD_EMPR CHAR(5);
ALTER TABLE SUPAOCEM ADD COLUMN AOCEM_OPCOES CHAR(8);
ALTER TABLE SUPAOCEM ADD COLUMN AOCEM_DESTINOS VARCHAR(510);
ALTER TABLE SUPAOCEM ADD COLUMN AOCEM_ASSUNTO CHAR(80);
ALTER TABLE SUPAOCEM ADD COLUMN AOCEM_ARQUIVO VARCHAR(256);
ALTER TABLE SUPAOCEM ADD COLUMN AOCEM_SITUACAO CHAR(1);
ALTER TABLE SUPAOCEM ADD COLUMN AOCEM_SAIDA CHAR(3);
ALTER TABLE SUPAOCEM ADD COLUMN AOCEM_HORA CHAR(14);
