-- The installation's heading: the company heading shown in window titles and
-- printed in report headings, and the company and unit a login works in
-- (the company code letter and number name its row in SUPAEMPR). One row.
CREATE TABLE GRLAINST (
  AINST_TITULO   VARCHAR(80) NOT NULL,
  AINST_TIPO     CHAR(1)  NOT NULL,
  AINST_CODIGO   CHAR(5)  NOT NULL,
  AINST_EMPRESA  CHAR(2)  NOT NULL,
  AINST_UNIDADE  CHAR(8)  NOT NULL
);
