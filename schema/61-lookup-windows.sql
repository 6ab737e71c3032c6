-- What the outside routines of the lookup windows read.

-- The three cost currencies of a company and unit (CHK00096), in the order
-- of the stock values' currency slots.
CREATE TABLE GRLAMCST (
  AMCST_EMPRESA   CHAR(2) NOT NULL,
  AMCST_UNIDADE   CHAR(8) NOT NULL,
  AMCST_MOEDA_1   CHAR(5) NOT NULL,
  AMCST_MOEDA_2   CHAR(5) NOT NULL,
  AMCST_MOEDA_3   CHAR(5) NOT NULL,
  PRIMARY KEY (AMCST_EMPRESA, AMCST_UNIDADE)
);
