-- Generic stock documents of a company and unit: sign ("+" or "-"), generic
-- flag ("S"), the statistics, special-return and uses-norm flags and the
-- accounting account.
CREATE TABLE GRLADOCU (
  ADOCU_EMPRESA       CHAR(2)  NOT NULL,
  ADOCU_UNIDADE       CHAR(8)  NOT NULL,
  ADOCU_CODIGO        CHAR(5)  NOT NULL,
  ADOCU_DESCRICAO     CHAR(80),
  ADOCU_SINAL         CHAR(1),
  ADOCU_GENERICO      CHAR(1),
  ADOCU_ESTATISTICA   CHAR(1),
  ADOCU_DEV_ESP       CHAR(1),
  ADOCU_USA_NORMA     CHAR(1),
  ADOCU_CONTA_CONTAB  CHAR(11),
  ADOCU_USA_LIVRO     CHAR(1),
  PRIMARY KEY (ADOCU_EMPRESA, ADOCU_UNIDADE, ADOCU_CODIGO)
);
