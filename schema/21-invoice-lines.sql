-- FCP rate (Fundo de Combate à Pobreza) of a destination state, added to
-- its internal ICMS rate; a state without a row has none.
CREATE TABLE GRLAFCUF (
  AFCUF_ESTADO    CHAR(2) NOT NULL,
  AFCUF_PERC_FCP  DECIMAL(9,7),
  PRIMARY KEY (AFCUF_ESTADO)
);
