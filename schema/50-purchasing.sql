-- Purchase-order instalments, as far as this system deletes them: their
-- other columns belong to the purchasing writers of the wider suite. Their
-- import documents (SUPAOCDI) are in 30-sales.sql.
CREATE TABLE SUPAOCPC (
  AOCPC_EMPRESA   CHAR(2)  NOT NULL,
  AOCPC_UNIDADE   CHAR(8)  NOT NULL,
  AOCPC_TIPO_OC   CHAR(1)  NOT NULL,
  AOCPC_OC        CHAR(10) NOT NULL,
  AOCPC_LINHA_OC  CHAR(2)  NOT NULL,
  AOCPC_PARCELA   CHAR(2)  NOT NULL,
  PRIMARY KEY (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA)
);
