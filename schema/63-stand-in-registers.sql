-- The register of codes that the stand-in check routines accept: one row per
-- routine and code (a user id, a document type, an item with lots ...). A
-- routine answers "00000" for a registered code and its message otherwise.

CREATE TABLE STDACODE (
  ACODE_ROTINA  CHAR(8)     NOT NULL,
  ACODE_CODIGO  VARCHAR(60) NOT NULL,
  PRIMARY KEY (ACODE_ROTINA, ACODE_CODIGO)
);
