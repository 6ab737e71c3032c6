-- E-mail and web addresses of a company of the register (SUPAEMPR: supplier,
-- customer, carrier, representative). Access "S" marks the rows of the
-- purpose groups (identification = group prefix + entry number "01" to
-- "10": QUALIDADE, CARTA-COLETA, ORDEM-COMPRA, NFE-ENVIO, NFE-COPIA), which
-- the electronic-invoice generators and the purchasing mail look up by
-- prefix; a blank access marks the freely identified addresses.
CREATE TABLE SUPAMAIL (
  AMAIL_TIPO        CHAR(1)  NOT NULL,
  AMAIL_CODIGO      CHAR(5)  NOT NULL,
  AMAIL_ACESSO      CHAR(1)  NOT NULL,
  AMAIL_IDENTIFICA  CHAR(20) NOT NULL,
  AMAIL_E_MAIL_WWW  CHAR(50),
  PRIMARY KEY (AMAIL_TIPO, AMAIL_CODIGO, AMAIL_ACESSO, AMAIL_IDENTIFICA)
);
