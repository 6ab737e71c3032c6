-- FCP rate (Fundo de Combate à Pobreza) of a destination state, added to
-- its internal ICMS rate; a state without a row has none. MVA_ORIGINAL "S":
-- the state's agreements give original ST margins, adjusted on a sale from
-- another state; BASE_DIF "2": the rate difference on a sale to a
-- non-contributor is worked out on two bases (any other value: one base).
CREATE TABLE GRLAFCUF (
  AFCUF_ESTADO    CHAR(2) NOT NULL,
  AFCUF_PERC_FCP  DECIMAL(9,7),
  AFCUF_MVA_ORIGINAL CHAR(1),
  AFCUF_BASE_DIF  CHAR(1),
  PRIMARY KEY (AFCUF_ESTADO)
);
