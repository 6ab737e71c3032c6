-- Register screens, part 2: the work centres (their resources are
-- CPRACCTR, with the other production registers).
CREATE TABLE CPRACTRB (
  ACTRB_EMPRESA      CHAR(2)  NOT NULL,
  ACTRB_UNIDADE      CHAR(8)  NOT NULL,
  ACTRB_CENTRO_TRAB  CHAR(15) NOT NULL,
  ACTRB_DESCRICAO    CHAR(20),
  PRIMARY KEY (ACTRB_EMPRESA, ACTRB_UNIDADE, ACTRB_CENTRO_TRAB)
);

