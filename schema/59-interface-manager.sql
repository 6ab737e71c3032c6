-- What the receiving-interface manager keeps besides the user settings: the
-- paths each user keeps per program (the folder of the suppliers' XML files),
-- and the company's parameter records that the manager's checks read, one
-- record per reader routine, company and unit.

CREATE TABLE GRLACAMI (
  ACAMI_MATRICULA  CHAR(15)     NOT NULL,
  ACAMI_PROGRAMA   CHAR(8)      NOT NULL,
  ACAMI_NUMERO     CHAR(2)      NOT NULL,
  ACAMI_CAMINHO    VARCHAR(256) NOT NULL,
  PRIMARY KEY (ACAMI_MATRICULA, ACAMI_PROGRAMA, ACAMI_NUMERO)
);

CREATE TABLE GRLAPRMS (
  APRMS_ROTINA    CHAR(8)      NOT NULL,
  APRMS_EMPRESA   CHAR(2)      NOT NULL,
  APRMS_UNIDADE   CHAR(8)      NOT NULL,
  APRMS_REGISTRO  VARCHAR(160) NOT NULL,
  PRIMARY KEY (APRMS_ROTINA, APRMS_EMPRESA, APRMS_UNIDADE)
);
