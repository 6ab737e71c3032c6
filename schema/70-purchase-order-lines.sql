-- Currencies a purchase-order line may be priced in, for the currency list
-- of the order lines.
CREATE TABLE GRLAMOED (
  AMOED_CODIGO     CHAR(5)  NOT NULL PRIMARY KEY,
  AMOED_DESCRICAO  CHAR(20)
);

-- Conversion factors between units of measure: how many of the stock unit
-- (AFCNV_UM_DE) one purchase unit (AFCNV_UM_PARA) holds.
CREATE TABLE GRLAFCNV (
  AFCNV_UM_DE    CHAR(4)  NOT NULL,
  AFCNV_UM_PARA  CHAR(4)  NOT NULL,
  AFCNV_FATOR    DECIMAL(15,7) NOT NULL,
  PRIMARY KEY (AFCNV_UM_DE, AFCNV_UM_PARA)
);
