-- The registers the receiving-note reader joins besides the note, its
-- supplier, note type and series: the states with their IBGE codes, and the
-- applications (cost destinations) of note lines with their status.

CREATE TABLE GRLAUFED (
  UNIDADE_FEDERACAO  CHAR(2) NOT NULL PRIMARY KEY,
  COD_UF_IBGE        CHAR(2)
);

-- Applications are not kept per company or unit.
CREATE TABLE GRLAAPLC (
  AAPLC_CODIGO  CHAR(15) NOT NULL PRIMARY KEY,
  AAPLC_STATUS  CHAR(1),
  AAPLC_ABREVIADA  CHAR(20)
);
