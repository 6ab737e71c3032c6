-- Blocks H and K of the fiscal file of December 2026 (TXBI0001, after the
-- inventory book of 31/12/2026 that TXBI0002 writes, README.md).
--
-- The four items of the inventory book get their fiscal classification and
-- stock account, so the book's inventory reaches H005/H010 and K200; the
-- supplier F 09002 holds ten plates of the company for processing (goods
-- with others, ownership "1"), beside the customer's pallets held in the
-- plant (goods of others, "2").
UPDATE CSTADCIT SET ADCIT_CLASS_FISCAL = '8482.10.10     ', ADCIT_CONTA_ESTQ = '1.1.4.01   '
 WHERE ADCIT_EMPRESA = '01' AND ADCIT_UNIDADE = 'MATRIZ  ' AND ADCIT_COD_ITEM = 'INV-ROLAMENTO   ';
UPDATE CSTADCIT SET ADCIT_CLASS_FISCAL = '7208.51.00     ', ADCIT_CONTA_ESTQ = '1.1.4.01   '
 WHERE ADCIT_EMPRESA = '01' AND ADCIT_UNIDADE = 'MATRIZ  ' AND ADCIT_COD_ITEM = 'INV-CHAPA       ';
UPDATE CSTADCIT SET ADCIT_CLASS_FISCAL = '8483.40.10     ', ADCIT_CONTA_ESTQ = '1.1.4.02   '
 WHERE ADCIT_EMPRESA = '01' AND ADCIT_UNIDADE = 'MATRIZ  ' AND ADCIT_COD_ITEM = 'INV-EIXO        ';
UPDATE CSTADCIT SET ADCIT_CLASS_FISCAL = '3926.90.90     '
 WHERE ADCIT_EMPRESA = '01' AND ADCIT_UNIDADE = 'MATRIZ  ' AND ADCIT_COD_ITEM = 'INV-PALETE      ';
INSERT INTO ADMANFMS (ANFMS_EMPRESA, ANFMS_UNIDADE, ANFMS_TIPO, ANFMS_TIPO_EMP, ANFMS_COD_EMPRESA, ANFMS_NF_ABERTURA,
  ANFMS_ITEM_NF_AB, ANFMS_CODIGO_ITEM, ANFMS_DATA_CHE, ANFMS_QTD_NF, ANFMS_VLR_MATERIAL)
VALUES ('01', 'MATRIZ  ', 'S', 'F', '09002', '0000009891', '001', 'INV-CHAPA       ', '20261222', 10, 800.00);

-- Items of the reclassification and the production order: outside the
-- inventory book (origin "9").
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA, AITCD_COMMC_CODE) VALUES
  ('SPK-PERFIL-A    ', 'Perfil de alumínio bruto', 'AT', 'PC  ', '7604      '),
  ('SPK-PERFIL-B    ', 'Perfil de alumínio para o cliente B', 'AT', 'PC  ', '7604      '),
  ('SPK-MANCAL      ', 'Mancal montado', 'AT', 'PC  ', '8483      '),
  ('SPK-BUCHA       ', 'Bucha de bronze', 'AT', 'PC  ', '7408      '),
  ('SPK-VEDACAO     ', 'Anel de vedação', 'AT', 'PC  ', '4016      '),
  ('SPK-PARAFUSO    ', 'Parafuso M8', 'AT', 'PC  ', '7318      ');
INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA) VALUES
  ('01', 'MATRIZ  ', 'SPK-PERFIL-A    ', '9'),
  ('01', 'MATRIZ  ', 'SPK-PERFIL-B    ', '9'),
  ('01', 'MATRIZ  ', 'SPK-MANCAL      ', '9'),
  ('01', 'MATRIZ  ', 'SPK-BUCHA       ', '9'),
  ('01', 'MATRIZ  ', 'SPK-VEDACAO     ', '9'),
  ('01', 'MATRIZ  ', 'SPK-PARAFUSO    ', '9');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_TIPO_ITEM, ADCIT_CLASS_FISCAL) VALUES
  ('01', 'MATRIZ  ', 'SPK-PERFIL-A    ', '00', '7604.29.20     '),
  ('01', 'MATRIZ  ', 'SPK-PERFIL-B    ', '00', '7604.29.20     '),
  ('01', 'MATRIZ  ', 'SPK-MANCAL      ', '04', '8483.40.10     '),
  ('01', 'MATRIZ  ', 'SPK-BUCHA       ', '01', '7408.11.00     '),
  ('01', 'MATRIZ  ', 'SPK-VEDACAO     ', '10', '4016.93.00     '),
  ('01', 'MATRIZ  ', 'SPK-PARAFUSO    ', '01', '7318.15.00     ');

-- 15/12/2026: six raw profiles reclassified as profiles for customer B,
-- the transfer's two stock transactions (transfer documents out and in).
INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, ATRNS_DOCUMENTO,
  ATRNS_NUM_DOCUM, ATRNS_LOCALIZACAO, ATRNS_LOTE, ATRNS_SINAL, ATRNS_QTD_ESTOQUE) VALUES
  ('01', 'MATRIZ  ', 'SPK-PERFIL-A    ', '20261215', '0000009891', 'TRS  ', '0000009891', 'ALM01     ',
   'LOTE-R         ', '-', -6),
  ('01', 'MATRIZ  ', 'SPK-PERFIL-B    ', '20261215', '0000009892', 'TRE  ', '0000009891', 'ALM01     ',
   'LOTE-R         ', '+', 6);
INSERT INTO ADMATRIT (ATRIT_EMPRESA, ATRIT_UNIDADE, ATRIT_COD_ITEM_O, ATRIT_DOCUMENTO_O, ATRIT_NUM_DOCUM_O,
  ATRIT_LOCAL_O, ATRIT_LOTE_O, ATRIT_COD_ITEM_D, ATRIT_DOCUMENTO_D, ATRIT_NUM_DOCUM_D, ATRIT_LOCAL_D, ATRIT_LOTE_D,
  ATRIT_QTD_ESTOQUE)
VALUES ('01', 'MATRIZ  ', 'SPK-PERFIL-A    ', 'TRS  ', '0000009891', 'ALM01     ', 'LOTE-R         ',
  'SPK-PERFIL-B    ', 'TRE  ', '0000009891', 'ALM01     ', 'LOTE-R         ', 6);

-- Production order 9891 of bearings, started 03/12/2026 and finished
-- 20/12/2026: twelve bearings posted, two of them reversed; it consumed
-- bushings, seals and screws in December.
INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_TIPO_OP, AOPSF_DATA_EMISSAO,
  AOPSF_DATA_INI, AOPSF_DATA_EFET, AOPSF_DATA_TER, AOPSF_QTD_FABRICAR)
VALUES ('01', 'MATRIZ  ', '0000009891', 'SPK-MANCAL      ', 'P', '20261201', '20261202', '20261203', '20261220', 10);
INSERT INTO CPRAOPTR (AOPTR_EMPRESA, AOPTR_UNIDADE, AOPTR_NUM_OP, AOPTR_DATA, AOPTR_COD_ITEM, AOPTR_DOCUMENTO,
  AOPTR_NUM_DOCUM, AOPTR_LOCALIZACAO, AOPTR_LOTE, AOPTR_DATA_REF, AOPTR_QTD_ESTOQUE) VALUES
  ('01', 'MATRIZ  ', '0000009891', '20261218', 'SPK-MANCAL      ', 'PRODU', '0000009891', 'ALM01     ',
   'LOTE-M         ', '20261218', 12),
  ('01', 'MATRIZ  ', '0000009891', '20261219', 'SPK-MANCAL      ', 'ESTPR', '0000009892', 'ALM01     ',
   'LOTE-M         ', '20261219', -2);
INSERT INTO CSTACALO (ACALO_EMPRESA, ACALO_UNIDADE, ACALO_NUM_OP, ACALO_LISTA, ACALO_LINHA, ACALO_COMPLEMENTO,
  ACALO_DATA, ACALO_SOMA, ACALO_COD_ITEM, ACALO_DOCUMENTO, ACALO_NUM_DOCUM, ACALO_LOCALIZACAO, ACALO_LOTE,
  ACALO_DATA_REF, ACALO_QTD_ESTOQUE) VALUES
  ('01', 'MATRIZ  ', '0000009891', '1', '001', '00', '20261204', 'S', 'SPK-BUCHA       ', 'CONSU', '0000009891',
   'ALM01     ', 'LOTE-C         ', '20261204', 20),
  ('01', 'MATRIZ  ', '0000009891', '1', '002', '00', '20261205', 'S', 'SPK-VEDACAO     ', 'CONSU', '0000009892',
   'ALM01     ', 'LOTE-C         ', '20261205', 10),
  ('01', 'MATRIZ  ', '0000009891', '1', '003', '00', '20261205', 'S', 'SPK-PARAFUSO    ', 'CONSU', '0000009893',
   'ALM01     ', 'LOTE-C         ', '20261205', 40);
