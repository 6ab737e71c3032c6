-- Purchase-order instalments: the key this system deletes by, and the dates
-- and quantities the purchase history reads. Their other columns belong to
-- the purchasing writers of the wider suite. Their import documents
-- (SUPAOCDI) are in 30-sales.sql.
CREATE TABLE SUPAOCPC (
  AOCPC_EMPRESA   CHAR(2)  NOT NULL,
  AOCPC_UNIDADE   CHAR(8)  NOT NULL,
  AOCPC_TIPO_OC   CHAR(1)  NOT NULL,
  AOCPC_OC        CHAR(10) NOT NULL,
  AOCPC_LINHA_OC  CHAR(2)  NOT NULL,
  AOCPC_PARCELA   CHAR(2)  NOT NULL,
  AOCPC_DATA_CAD    CHAR(8),
  AOCPC_DATA_CONT   CHAR(8),
  AOCPC_DATA_NEC    CHAR(8),
  AOCPC_DATA_PREV   CHAR(8),
  AOCPC_DATA_FECH   CHAR(8),
  AOCPC_QNT_ENC     DECIMAL(11,3),
  AOCPC_QNT_REC     DECIMAL(11,3),
  AOCPC_QNT_ACEITA  DECIMAL(11,3),
  AOCPC_COD_PROJETO CHAR(50),
  PRIMARY KEY (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA)
);
