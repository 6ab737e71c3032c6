-- Stock positions and locations of the stock screens.
--
-- ADMAESTQ: the stock of an item in one location, lot and project code of
-- the company and unit. Only the stock screens' posting moves it (receiving
-- notes and invoices keep to ADMATRNS); a position whose quantity comes to
-- zero is removed.
CREATE TABLE ADMAESTQ (
  AESTQ_EMPRESA       CHAR(2)  NOT NULL,
  AESTQ_UNIDADE       CHAR(8)  NOT NULL,
  AESTQ_COD_ITEM      CHAR(16) NOT NULL,
  AESTQ_LOCALIZACAO   CHAR(10) NOT NULL,
  AESTQ_LOTE          CHAR(15) NOT NULL,
  AESTQ_PROJETO       CHAR(50) NOT NULL,
  AESTQ_DATA          CHAR(8),
  AESTQ_QTD_ESTOQUE   DECIMAL(11,3) NOT NULL,
  PRIMARY KEY (AESTQ_EMPRESA, AESTQ_UNIDADE, AESTQ_COD_ITEM, AESTQ_LOCALIZACAO, AESTQ_LOTE, AESTQ_PROJETO)
);

-- GRLALOCA: the stock locations of the company and unit: two texts, the
-- consumption block ("S" blocked), the use ("E" shipping, "P" production,
-- blank any), the status ("D" deactivated) and three capacity limits (all
-- zero: no capacity check).
CREATE TABLE GRLALOCA (
  ALOCA_EMPRESA       CHAR(2)  NOT NULL,
  ALOCA_UNIDADE       CHAR(8)  NOT NULL,
  ALOCA_CODIGO        CHAR(10) NOT NULL,
  ALOCA_DESCRICAO     CHAR(20),
  ALOCA_DESCRICAO2    CHAR(20),
  ALOCA_BLOQ_CONSUMO  CHAR(1),
  ALOCA_USO           CHAR(1),
  ALOCA_STATUS        CHAR(1),
  ALOCA_LIMITE_1      DECIMAL(11,3),
  ALOCA_LIMITE_2      DECIMAL(11,3),
  ALOCA_LIMITE_3      DECIMAL(11,3),
  PRIMARY KEY (ALOCA_EMPRESA, ALOCA_UNIDADE, ALOCA_CODIGO)
);
