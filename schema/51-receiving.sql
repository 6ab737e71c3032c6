-- References of a receiving note to other documents: one row per referenced
-- invoice (type = the invoice type) or receiving note of the same company
-- and unit (type "N"), stamped with the server date of the insert. The
-- writer inserts a reference as given, without looking for an existing
-- row, so the table has no unique key. Headers and observations of the
-- notes (ADMANRMC, ADMANRMO) are in 30-sales.sql.
CREATE TABLE ADMANRRF (
  ANRRF_EMPRESA       CHAR(2)  NOT NULL,
  ANRRF_UNIDADE       CHAR(8)  NOT NULL,
  ANRRF_NUM_NRM       CHAR(10) NOT NULL,
  ANRRF_TIPO_NREF     CHAR(1)  NOT NULL,
  ANRRF_NUM_NREF      CHAR(10) NOT NULL,
  ANRRF_DATA_ULT_ALT  CHAR(8)
);
CREATE INDEX ADMANRRF_NOTA ON ADMANRRF (ANRRF_EMPRESA, ANRRF_UNIDADE, ANRRF_NUM_NRM);
CREATE INDEX ADMANRRF_REF ON ADMANRRF (ANRRF_EMPRESA, ANRRF_UNIDADE, ANRRF_TIPO_NREF, ANRRF_NUM_NREF);
