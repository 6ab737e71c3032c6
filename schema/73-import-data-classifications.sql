-- The captions of the sixteen import expenses of a purchase-order guide
-- (AOCDI_VLR_DESP_01 .. _16), kept for the whole installation and read by
-- CHK00136. A blank caption hides its expense on the prints.
CREATE TABLE SUPADIMP (
  ADIMP_DESPESA  CHAR(2)  NOT NULL PRIMARY KEY,
  ADIMP_NOME     CHAR(10)
);
INSERT INTO SUPADIMP (ADIMP_DESPESA, ADIMP_NOME) VALUES
  ('01', 'DESPESA 01'), ('02', 'DESPESA 02'), ('03', 'DESPESA 03'), ('04', 'DESPESA 04'),
  ('05', 'DESPESA 05'), ('06', 'DESPESA 06'), ('07', 'DESPESA 07'), ('08', 'DESPESA 08'),
  ('09', 'DESPESA 09'), ('10', 'DESPESA 10'), ('11', 'DESPESA 11'), ('12', 'DESPESA 12'),
  ('13', 'DESPESA 13'), ('14', 'DESPESA 14'), ('15', 'DESPESA 15'), ('16', 'DESPESA 16');

-- Observation lines of a fiscal classification (GRLACLFI), printed under it
-- by the classification list.
CREATE TABLE GRLACLFO (
  ACLFO_EMPRESA       CHAR(2)  NOT NULL,
  ACLFO_UNIDADE       CHAR(8)  NOT NULL,
  ACLFO_CLASS_FISCAL  CHAR(15) NOT NULL,
  ACLFO_LINHA         CHAR(2)  NOT NULL,
  ACLFO_DESCRICAO     CHAR(55),
  PRIMARY KEY (ACLFO_EMPRESA, ACLFO_UNIDADE, ACLFO_CLASS_FISCAL, ACLFO_LINHA)
);
