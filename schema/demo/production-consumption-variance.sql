-- The consumption variance report (SCHI0003, parameters schema/demo/sch/PLNLVCMO):
-- a welded frame made on two orders against its structure, where the tube
-- stands under two assembly sequences (the frame and its brace), and an
-- order of a bought kit that the manufactured-only report leaves out.
-- Order 9801 served more tube than planned at sequence 010 and no paint
-- (listed as unallocated); order 9802 served less tube and some paint.
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA, AITCD_CLASSE) VALUES
  ('VCM-QUADRO-01   ', 'QUADRO SOLDADO DE TUBO 25MM', 'AT', 'PC  ', 'F'),
  ('VCM-KIT-REVENDA ', 'KIT DE FIXACAO PARA REVENDA', 'AT', 'PC  ', 'E'),
  ('VCM-TUBO-25     ', 'TUBO DE ACO 25MM PAREDE 1,5', 'AT', 'KG  ', 'E'),
  ('VCM-PARAFUSO-M6 ', 'PARAFUSO SEXTAVADO M6 X 20', 'AT', 'PC  ', 'E'),
  ('VCM-TINTA-PO    ', 'TINTA EM PO EPOXI PRETA', 'AT', 'KG  ', 'E');
INSERT INTO ENGAESTE (AESTE_COD_PRODUTO, AESTE_REV_PRODUTO, AESTE_SEQUENCIA, AESTE_COD_COMP, AESTE_REV_COMP,
  AESTE_QNT_UTIL, AESTE_PORC_REFUGO) VALUES
  ('VCM-QUADRO-01   ', '01', '010', 'VCM-TUBO-25     ', '00', 2.5, 3),
  ('VCM-QUADRO-01   ', '01', '020', 'VCM-PARAFUSO-M6 ', '00', 8, 0),
  ('VCM-QUADRO-01   ', '01', '030', 'VCM-TUBO-25     ', '00', 0.5, 0),
  ('VCM-QUADRO-01   ', '01', '040', 'VCM-TINTA-PO    ', '00', 0.2, 5);
INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_REVISAO, AOPSF_APLICACAO,
  AOPSF_TIPO_OP, AOPSF_DATA_INI, AOPSF_DATA_EFET, AOPSF_DATA_NEC, AOPSF_DATA_TER, AOPSF_QTD_FABRICAR,
  AOPSF_QTD_FABRICAD) VALUES
  ('01', 'MATRIZ  ', '0000009801', 'VCM-QUADRO-01   ', '01', 'ESTOQUE        ', 'N', '20261102', '20261102',
   '20261113', '20261112', 40, 40),
  ('01', 'MATRIZ  ', '0000009802', 'VCM-QUADRO-01   ', '01', 'ESTOQUE        ', 'N', '20261116', '20261116',
   '20261127', '20261126', 20, 20),
  ('01', 'MATRIZ  ', '0000009803', 'VCM-KIT-REVENDA ', '01', 'ESTOQUE        ', 'N', '20261116', '20261116',
   '20261120', '20261119', 10, 10);
INSERT INTO ADMAALOC (AALOC_EMPRESA, AALOC_UNIDADE, AALOC_NUM_OP, AALOC_LISTA, AALOC_LINHA, AALOC_COMPL,
  AALOC_ORIGEM, AALOC_COD_ITEM, AALOC_REVISAO, AALOC_SEQ_MONTAGEM, AALOC_QTD_REQ, AALOC_QTD_ATENDIDA) VALUES
  ('01', 'MATRIZ  ', '0000009801', 'E', '001', '00', 'P', 'VCM-TUBO-25     ', '00', '010', 100, 100),
  ('01', 'MATRIZ  ', '0000009801', 'E', '001', '01', 'N', 'VCM-TUBO-25     ', '00', '010', 4, 4),
  ('01', 'MATRIZ  ', '0000009801', 'E', '002', '00', 'P', 'VCM-PARAFUSO-M6 ', '00', '020', 320, 330),
  ('01', 'MATRIZ  ', '0000009801', 'E', '003', '00', 'P', 'VCM-TUBO-25     ', '00', '030', 20, 19.5),
  ('01', 'MATRIZ  ', '0000009802', 'E', '001', '00', 'P', 'VCM-TUBO-25     ', '00', '010', 50, 49),
  ('01', 'MATRIZ  ', '0000009802', 'E', '002', '00', 'P', 'VCM-PARAFUSO-M6 ', '00', '020', 160, 160),
  ('01', 'MATRIZ  ', '0000009802', 'E', '003', '00', 'P', 'VCM-TUBO-25     ', '00', '030', 10, 10),
  ('01', 'MATRIZ  ', '0000009802', 'E', '004', '00', 'P', 'VCM-TINTA-PO    ', '00', '040', 4, 4.6),
  ('01', 'MATRIZ  ', '0000009803', 'E', '001', '00', 'P', 'VCM-TUBO-25     ', '00', '010', 5, 5);
