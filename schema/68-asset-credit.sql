-- The asset-credit ledger's finished lines of the fiscal file (block 0's
-- 0300, 0305, 0500, 0600 and block G), filled by the outside ledger per
-- company, unit and assessment date and copied as they stand. Sequencial
-- orders the lines as ten characters (zero-padded). DataApuracao is a DATE,
-- compared with 'YYYY-MM-DD' literals.
CREATE TABLE FisApropICMS (
  CodigoEmp      CHAR(2) NOT NULL,
  CodigoUnidade  CHAR(8) NOT NULL,
  DataApuracao   DATE NOT NULL,
  Registro       CHAR(4) NOT NULL,
  Sequencial     CHAR(10) NOT NULL,
  Descricao      VARCHAR(2000) NOT NULL
);
CREATE INDEX FisApropICMS_Periodo ON FisApropICMS (CodigoEmp, CodigoUnidade, DataApuracao);
