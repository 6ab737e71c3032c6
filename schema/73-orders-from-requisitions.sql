-- Purchase orders generated from open requisitions and from a price
-- collection: the price-collection header (its buyer, revision and the
-- days it was made, last changed and closed, year, month, day; a closed
-- collection has a closing day), the day each letter was sent and answered,
-- the requisition's number of installments, and the list of the lines the
-- orders-from-requisitions screen generated (one list per screen run,
-- printed by PURI0010).
CREATE TABLE SUPACOCD (
  ACOCD_EMPRESA     CHAR(2)  NOT NULL,
  ACOCD_UNIDADE     CHAR(8)  NOT NULL,
  ACOCD_NUM_COLETA  CHAR(10) NOT NULL,
  ACOCD_COMPRADOR   CHAR(2),
  ACOCD_REVISAO     CHAR(2),
  ACOCD_DATA_CAD    CHAR(8),
  ACOCD_DATA_ATU    CHAR(8),
  ACOCD_DATA_FEC    CHAR(8),
  PRIMARY KEY (ACOCD_EMPRESA, ACOCD_UNIDADE, ACOCD_NUM_COLETA)
);

ALTER TABLE SUPACOLE ADD COLUMN ACOLE_DATA_ENV CHAR(8);
ALTER TABLE SUPACOLE ADD COLUMN ACOLE_DATA_RET CHAR(8);

ALTER TABLE SUPARCCD ADD COLUMN ARCCD_NRO_PARCELAS CHAR(2);

-- The generated lines: list number, line in the list, and what was listed.
-- Mode "I" a line of a new order, "A" a line added to an open order.
CREATE TABLE SUPAOCGE (
  AOCGE_LISTA       CHAR(10) NOT NULL,
  AOCGE_SEQ         CHAR(5)  NOT NULL,
  AOCGE_RC          CHAR(10),
  AOCGE_COD_ITEM    CHAR(16),
  AOCGE_DESCRICAO   CHAR(55),
  AOCGE_PROCEDENCIA CHAR(1),
  AOCGE_UM          CHAR(4),
  AOCGE_QUANTIDADE  DECIMAL(11,3),
  AOCGE_TIPO_OC     CHAR(1),
  AOCGE_OC          CHAR(10),
  AOCGE_LINHA_OC    CHAR(2),
  AOCGE_TIPO_EMPR   CHAR(1),
  AOCGE_COD_EMPR    CHAR(5),
  AOCGE_NOME_ABREV  CHAR(20),
  AOCGE_MODO        CHAR(1),
  AOCGE_FECHADA     CHAR(1),
  PRIMARY KEY (AOCGE_LISTA, AOCGE_SEQ)
);
