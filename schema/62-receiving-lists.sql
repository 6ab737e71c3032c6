-- Registers behind two drop-down lists of the receiving-note screen: the
-- freight terms (the note's ANRMC_COND_FRETE), each with its freight class,
-- the digit of the electronic invoice's freight mode (0 by the issuer, 1 by
-- the recipient, 2 by a third party, 3 own transport of the issuer, 4 own
-- transport of the recipient, 9 no transport); and the ICMS taxation codes
-- (a line's ANRMI_COD_TRIB) with their descriptions. Their fixed contents
-- come with every installation (schema/install).

CREATE TABLE GRLACFRE (
  ACFRE_CODIGO     CHAR(2)  NOT NULL PRIMARY KEY,
  ACFRE_DESCRICAO  CHAR(20),
  ACFRE_CLASSE     CHAR(1)
);

CREATE TABLE GRLATICM (
  ATICM_CODIGO     CHAR(2)  NOT NULL PRIMARY KEY,
  ATICM_DESCRICAO  CHAR(80),
  ATICM_ABREVIADA  CHAR(20)
);
