-- What the IN86 audit files read beyond the other books: the stock-control
-- book (one row per stock movement of an item, as the tax books record
-- it), the engineering structure of a product by revision (its components
-- with the quantity per unit and the scrap percentage), the assembly
-- sequence of a material allocation (the structure line it comes from) and
-- the note type's own code.
CREATE TABLE LVFARCPE (
  ARCPE_EMPRESA      CHAR(2)  NOT NULL,
  ARCPE_UNIDADE      CHAR(8)  NOT NULL,
  ARCPE_COD_ITEM     CHAR(16) NOT NULL,
  ARCPE_DATA         CHAR(8)  NOT NULL,
  ARCPE_SEQUENCIA    DECIMAL(6,0) NOT NULL,
  ARCPE_TIPO         CHAR(3),
  ARCPE_DOCU         CHAR(5),
  ARCPE_SERIE        CHAR(3),
  ARCPE_NUM_DOCUM    CHAR(10),
  ARCPE_COD_FISCAL   CHAR(4),
  ARCPE_QTD_ESTOQUE  DECIMAL(11,3),
  ARCPE_VALOR        DECIMAL(12,2),
  ARCPE_ENTR_SAIDA   CHAR(1),
  ARCPE_CODIGO       CHAR(1),
  PRIMARY KEY (ARCPE_EMPRESA, ARCPE_UNIDADE, ARCPE_COD_ITEM, ARCPE_DATA, ARCPE_SEQUENCIA)
);

CREATE TABLE ENGAESTE (
  AESTE_COD_PRODUTO  CHAR(16) NOT NULL,
  AESTE_REV_PRODUTO  CHAR(2)  NOT NULL,
  AESTE_SEQUENCIA    CHAR(3)  NOT NULL,
  AESTE_COD_COMP     CHAR(16) NOT NULL,
  AESTE_REV_COMP     CHAR(2)  NOT NULL,
  AESTE_QNT_UTIL     DECIMAL(18,10),
  AESTE_PORC_REFUGO  DECIMAL(4,2),
  PRIMARY KEY (AESTE_COD_PRODUTO, AESTE_REV_PRODUTO, AESTE_SEQUENCIA, AESTE_COD_COMP, AESTE_REV_COMP)
);

ALTER TABLE ADMAALOC ADD AALOC_SEQ_MONTAGEM CHAR(3);
ALTER TABLE GRLATNFC ADD ATNFC_CODIGO CHAR(3);
