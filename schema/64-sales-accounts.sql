-- The accounting accounts that the stand-in account check CHK00146 accepts:
-- a small chart of accounts, one row per account code as the screens hold
-- it (eleven characters).
CREATE TABLE CTBAPLCT (
  APLCT_CONTA      CHAR(11) NOT NULL PRIMARY KEY,
  APLCT_DESCRICAO  CHAR(40)
);
