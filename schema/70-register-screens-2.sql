-- Register screens, part 2: the work centres, and the resources of a work
-- centre and sub-centre with their yield factor. The resources' table held
-- only the work centre and the machine (what the resource-in-use check
-- reads); it takes the sub-centre into its key and the yield factor.
CREATE TABLE CPRACTRB (
  ACTRB_EMPRESA      CHAR(2)  NOT NULL,
  ACTRB_UNIDADE      CHAR(8)  NOT NULL,
  ACTRB_CENTRO_TRAB  CHAR(15) NOT NULL,
  ACTRB_DESCRICAO    CHAR(20),
  PRIMARY KEY (ACTRB_EMPRESA, ACTRB_UNIDADE, ACTRB_CENTRO_TRAB)
);

DROP TABLE CPRACCTR;
CREATE TABLE CPRACCTR (
  ACCTR_EMPRESA      CHAR(2)  NOT NULL,
  ACCTR_UNIDADE      CHAR(8)  NOT NULL,
  ACCTR_CENTRO_TRAB  CHAR(15) NOT NULL,
  ACCTR_SUB_CENTRO   CHAR(15) NOT NULL,
  ACCTR_MAQUINA      CHAR(15) NOT NULL,
  ACCTR_FATOR_APROV  NUMERIC(9,2),
  PRIMARY KEY (ACCTR_EMPRESA, ACCTR_UNIDADE, ACCTR_CENTRO_TRAB, ACCTR_SUB_CENTRO, ACCTR_MAQUINA)
);
