-- Currencies a purchase-order line may be priced in, for the currency list
-- of the order lines.
CREATE TABLE GRLAMOED (
  AMOED_CODIGO     CHAR(5)  NOT NULL PRIMARY KEY,
  AMOED_DESCRICAO  CHAR(20)
);
