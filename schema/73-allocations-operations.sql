-- Allocation process data and production-order operations.
-- An allocation's process data: a note, a process number and sequence, the
-- structure dimensions (pieces, length, width) and the quantity used per
-- structure computed from them.
ALTER TABLE ADMAALOC ADD AALOC_OBS_PROCESSO CHAR(50);
ALTER TABLE ADMAALOC ADD AALOC_NUM_PROCESSO CHAR(5);
ALTER TABLE ADMAALOC ADD AALOC_SEQ_PROCESSO CHAR(3);
ALTER TABLE ADMAALOC ADD AALOC_QTD_UTIL DECIMAL(18,10);
ALTER TABLE ADMAALOC ADD AALOC_NRO_PECAS DECIMAL(5,0);
ALTER TABLE ADMAALOC ADD AALOC_COMPRIMENTO DECIMAL(11,3);
ALTER TABLE ADMAALOC ADD AALOC_LARGURA DECIMAL(11,3);

-- The free process-data text of an allocation (up to 5445 characters).
CREATE TABLE ADMADPRC (
  ADPRC_EMPRESA  CHAR(2)  NOT NULL,
  ADPRC_UNIDADE  CHAR(8)  NOT NULL,
  ADPRC_NUM_OP   CHAR(10) NOT NULL,
  ADPRC_LISTA    CHAR(1)  NOT NULL,
  ADPRC_LINHA    CHAR(3)  NOT NULL,
  ADPRC_COMPL    CHAR(2)  NOT NULL,
  ADPRC_TEXTO    VARCHAR(5445),
  PRIMARY KEY (ADPRC_EMPRESA, ADPRC_UNIDADE, ADPRC_NUM_OP, ADPRC_LISTA, ADPRC_LINHA, ADPRC_COMPL)
);

-- The item's class (the allocation list it goes to), and the item kind of
-- each class ("C" bought, "F" made).
ALTER TABLE ENGAITCD ADD AITCD_CLASSE CHAR(1);
CREATE TABLE GRLATPIT (
  ATPIT_CLASSE  CHAR(1) NOT NULL PRIMARY KEY,
  ATPIT_TIPO    CHAR(1)
);

-- Whether a unit's quantity depends on the number of pieces, the length or
-- the width of a structure ("S").
ALTER TABLE GRLAUNIM ADD AUNIM_DEP_PECAS CHAR(1);
ALTER TABLE GRLAUNIM ADD AUNIM_DEP_COMPR CHAR(1);
ALTER TABLE GRLAUNIM ADD AUNIM_DEP_LARG CHAR(1);

-- What the production-order operations screen keeps on an operation: the
-- two times, the production lot, the minimum quantity or percentage, the
-- order's start date and planned quantity when the operation was added,
-- and its sequence.
ALTER TABLE CPRAOPOP ADD AOPOP_TEMPO_PREP DECIMAL(8,2);
ALTER TABLE CPRAOPOP ADD AOPOP_TEMPO_EXEC DECIMAL(8,2);
ALTER TABLE CPRAOPOP ADD AOPOP_LOTE_PROD DECIMAL(11,3);
ALTER TABLE CPRAOPOP ADD AOPOP_QTD_MINIMA DECIMAL(11,3);
ALTER TABLE CPRAOPOP ADD AOPOP_PERC_MINIMO DECIMAL(5,2);
ALTER TABLE CPRAOPOP ADD AOPOP_DATA_INI CHAR(8);
ALTER TABLE CPRAOPOP ADD AOPOP_QTD_PREVISTA CHAR(10);
ALTER TABLE CPRAOPOP ADD AOPOP_SEQUENCIA CHAR(3);
