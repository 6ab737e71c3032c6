-- Planning and production: allocations of production orders and the
-- calculated allocations they are checked against, the qualification codes
-- and which qualifications each resource (machine) has.

-- Allocations of a production order, by list, list line and complement;
-- origin "P" marks those the planning made.
CREATE TABLE ADMAALOC (
  AALOC_EMPRESA  CHAR(2)  NOT NULL,
  AALOC_UNIDADE  CHAR(8)  NOT NULL,
  AALOC_NUM_OP   CHAR(10) NOT NULL,
  AALOC_LISTA    CHAR(1)  NOT NULL,
  AALOC_LINHA    CHAR(3)  NOT NULL,
  AALOC_COMPL    CHAR(2)  NOT NULL,
  AALOC_ORIGEM   CHAR(1),
  AALOC_COD_ITEM      CHAR(16),
  AALOC_REVISAO       CHAR(2),
  AALOC_QTD_REQ       DECIMAL(11,3),
  AALOC_QTD_ATENDIDA  DECIMAL(11,3),
  PRIMARY KEY (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, AALOC_LINHA, AALOC_COMPL)
);

CREATE TABLE CSTACALO (
  ACALO_EMPRESA      CHAR(2)  NOT NULL,
  ACALO_UNIDADE      CHAR(8)  NOT NULL,
  ACALO_NUM_OP       CHAR(10) NOT NULL,
  ACALO_LISTA        CHAR(1)  NOT NULL,
  ACALO_LINHA        CHAR(3)  NOT NULL,
  ACALO_COMPLEMENTO  CHAR(2)  NOT NULL,
  ACALO_DATA         CHAR(8),
  ACALO_SOMA         CHAR(1),
  ACALO_COD_ITEM     CHAR(16),
  ACALO_DOCUMENTO    CHAR(5),
  ACALO_NUM_DOCUM    CHAR(10),
  ACALO_LOCALIZACAO  CHAR(10),
  ACALO_LOTE         CHAR(15),
  PRIMARY KEY (ACALO_EMPRESA, ACALO_UNIDADE, ACALO_NUM_OP, ACALO_LISTA, ACALO_LINHA, ACALO_COMPLEMENTO)
);

-- Qualification codes, without company or unit.
CREATE TABLE GRLAQUAL (
  AQUAL_CODIGO     CHAR(2)  NOT NULL PRIMARY KEY,
  AQUAL_ABREVIADA  CHAR(20),
  AQUAL_DESCRICAO  CHAR(80)
);

-- The qualifications of a resource, with the date of the last revision
-- ("99999999" when the resource's list was replaced as a whole).
CREATE TABLE CPRAMAQL (
  AMAQL_EMPRESA       CHAR(2)  NOT NULL,
  AMAQL_UNIDADE       CHAR(8)  NOT NULL,
  AMAQL_RECURSO       CHAR(15) NOT NULL,
  AMAQL_QUALIFICACAO  CHAR(2)  NOT NULL,
  AMAQL_DATA_REV      CHAR(8),
  PRIMARY KEY (AMAQL_EMPRESA, AMAQL_UNIDADE, AMAQL_RECURSO, AMAQL_QUALIFICACAO)
);
