-- What the outside routines of the invoice generation answer from: the
-- natures of operation and the fiscal operation code each destination gets,
-- the billing data of a destination, the fiscal data of an item, the rules
-- and base shares of a fiscal operation code, the tax situations of an item
-- class under a fiscal operation code and the cost table of an item.
-- Codes, numbers that travel as zero-padded digits and dates (year, month,
-- day) are CHAR of their width; amounts, rates and quantities are DECIMAL.
-- A set of rule flags is one CHAR column, flag n being its n-th character.

-- Natures of operation (CHK00164): eleven rule flags, a further code, the
-- entry ("E") or exit ("S") type.
CREATE TABLE GRLANATO (
  ANATO_EMPRESA   CHAR(2)  NOT NULL,
  ANATO_UNIDADE   CHAR(8)  NOT NULL,
  ANATO_CODIGO    CHAR(3)  NOT NULL,
  ANATO_DESCRICAO CHAR(55),
  ANATO_REGRAS    CHAR(11),
  ANATO_COD_AUX   CHAR(3),
  ANATO_TEXTO     CHAR(2),
  ANATO_TIPO      CHAR(1),
  PRIMARY KEY (ANATO_EMPRESA, ANATO_UNIDADE, ANATO_CODIGO)
);

-- Nature of operation and fiscal operation codes by destination and the
-- other party's state (CHK00167): the row with a blank provenance is the
-- general one (function "1"); a row for an item provenance gives that
-- provenance its own fiscal operation code (function "2").
CREATE TABLE GRLANTDS (
  ANTDS_EMPRESA     CHAR(2)  NOT NULL,
  ANTDS_UNIDADE     CHAR(8)  NOT NULL,
  ANTDS_DESTINO     CHAR(2)  NOT NULL,
  ANTDS_UF          CHAR(2)  NOT NULL,
  ANTDS_PROCEDENCIA CHAR(1)  NOT NULL,
  ANTDS_NATUREZA    CHAR(3),
  ANTDS_TEXTO       CHAR(8),
  ANTDS_COD_FISCAL  CHAR(4),
  ANTDS_COD_ALTERN  CHAR(4),
  PRIMARY KEY (ANTDS_EMPRESA, ANTDS_UNIDADE, ANTDS_DESTINO, ANTDS_UF, ANTDS_PROCEDENCIA)
);

-- Billing data of a destination (CHK00048); ATPFI_DESP_FIN "S": the
-- financial charge applies to its lines.
CREATE TABLE GRLATPFI (
  ATPFI_CODIGO    CHAR(2) NOT NULL PRIMARY KEY,
  ATPFI_DESCRICAO CHAR(80),
  ATPFI_ABREVIADA CHAR(20),
  ATPFI_DESP_FIN  CHAR(1)
);

-- Fiscal data of an item (CHK00025): its tax class, the IPI, PIS and
-- COFINS rates, the base-reduction code, the substitution flag, the
-- fiscal classification (NBM/SH) and the assessment flag.
CREATE TABLE ENGAITFI (
  AITFI_COD_ITEM    CHAR(16) NOT NULL PRIMARY KEY,
  AITFI_CLASSE      CHAR(15),
  AITFI_DESCRICAO   CHAR(40),
  AITFI_PERC_IPI    DECIMAL(4,2),
  AITFI_PERC_PIS    DECIMAL(4,2),
  AITFI_PERC_COFINS DECIMAL(4,2),
  AITFI_RED_BASE    CHAR(1),
  AITFI_SUBST       CHAR(1),
  AITFI_NBMSH       CHAR(15),
  AITFI_APURACAO    CHAR(1)
);

-- Settings of a fiscal operation code (CHK00165): group, 48 rule flags
-- and the shares of the IPI, ICMS, PIS, COFINS and substitution bases.
CREATE TABLE GRLACFRG (
  ACFRG_EMPRESA     CHAR(2)  NOT NULL,
  ACFRG_UNIDADE     CHAR(8)  NOT NULL,
  ACFRG_CODIGO      CHAR(4)  NOT NULL,
  ACFRG_DESCRICAO   CHAR(55),
  ACFRG_GRUPO       CHAR(4),
  ACFRG_REGRAS      CHAR(48),
  ACFRG_PERC_IPI    DECIMAL(10,7),
  ACFRG_PERC_ICMS   DECIMAL(10,7),
  ACFRG_PERC_PIS    DECIMAL(10,7),
  ACFRG_PERC_COFINS DECIMAL(10,7),
  ACFRG_PERC_SUBST  DECIMAL(10,7),
  PRIMARY KEY (ACFRG_EMPRESA, ACFRG_UNIDADE, ACFRG_CODIGO)
);

-- Tax situations of an item class under a fiscal operation code (CHK00171):
-- PIS, COFINS, IPI and ICMS situations, the Simples Nacional situation,
-- the substitution rate and margin and the code of the observation text.
CREATE TABLE GRLATRIB (
  ATRIB_EMPRESA     CHAR(2)  NOT NULL,
  ATRIB_UNIDADE     CHAR(8)  NOT NULL,
  ATRIB_CLASSE      CHAR(15) NOT NULL,
  ATRIB_COD_FISCAL  CHAR(4)  NOT NULL,
  ATRIB_CST_PIS     CHAR(2),
  ATRIB_CST_COFINS  CHAR(2),
  ATRIB_CST_IPI     CHAR(2),
  ATRIB_CST_ICMS    CHAR(2),
  ATRIB_CSOSN       CHAR(3),
  ATRIB_PERC_SUBST  DECIMAL(9,7),
  ATRIB_MVA         DECIMAL(10,7),
  ATRIB_OBS_GRUPO   CHAR(1),
  ATRIB_OBS_CODIGO  CHAR(3),
  PRIMARY KEY (ATRIB_EMPRESA, ATRIB_UNIDADE, ATRIB_CLASSE, ATRIB_COD_FISCAL)
);

-- Cost of an item (CHK00012 function "4"): the quantity the costs refer to
-- and the eight cost components.
CREATE TABLE CSTAITCU (
  AITCU_EMPRESA    CHAR(2)  NOT NULL,
  AITCU_UNIDADE    CHAR(8)  NOT NULL,
  AITCU_COD_ITEM   CHAR(16) NOT NULL,
  AITCU_QUANTIDADE DECIMAL(11,3),
  AITCU_CUSTO_1    DECIMAL(12,2),
  AITCU_CUSTO_2    DECIMAL(12,2),
  AITCU_CUSTO_3    DECIMAL(12,2),
  AITCU_CUSTO_4    DECIMAL(12,2),
  AITCU_CUSTO_5    DECIMAL(12,2),
  AITCU_CUSTO_6    DECIMAL(12,2),
  AITCU_CUSTO_7    DECIMAL(12,2),
  AITCU_CUSTO_8    DECIMAL(12,2),
  PRIMARY KEY (AITCU_EMPRESA, AITCU_UNIDADE, AITCU_COD_ITEM)
);
