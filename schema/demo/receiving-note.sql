-- Demo receiving note 0000000001 of the demo company and unit, from supplier
-- F/00010, with what the receiving-note reader joins: the states with their
-- IBGE codes, the note type, the series, the application of its lines, the
-- purchase order its first line is received against and a line
-- observation. Its lines and the order's instalment are in
-- receiving-note-lines.sql. The natures of operation of the demo's
-- receiving notes (1102 here, 1124 and 1208 in receiving-note-print.sql),
-- which the receiving screens propose for a supplier's next note and check
-- against the nature register.
INSERT INTO GRLANTOP (ANTOP_NAT_OPER, ANTOP_DESCRICAO) VALUES
  ('1102    ', 'COMPRA PARA COMERCIALIZACAO'),
  ('1124    ', 'INDUSTRIALIZACAO EFETUADA POR OUTRA EMPRESA'),
  ('1208    ', 'DEVOLUCAO DE PRODUCAO DO ESTAB. REMETIDA EM TRANSF.');
INSERT INTO GRLAUFED VALUES ('AC', '12'), ('AL', '27'), ('AP', '16'), ('AM', '13'), ('BA', '29'),
  ('CE', '23'), ('DF', '53'), ('ES', '32'), ('GO', '52'), ('MA', '21'), ('MT', '51'), ('MS', '50'),
  ('MG', '31'), ('PA', '15'), ('PB', '25'), ('PR', '41'), ('PE', '26'), ('PI', '22'), ('RJ', '33'),
  ('RN', '24'), ('RS', '43'), ('RO', '11'), ('RR', '14'), ('SC', '42'), ('SP', '35'), ('SE', '28'),
  ('TO', '17');
-- A party abroad (state EX, as the supplier Weserlager of the import note
-- 0000009301) is shown on the receiving-note screen as any other: the
-- screen reads the note with its supplier's state. A party abroad has no
-- IBGE state code; 99 stands for it, as 9999999 for its municipality.
INSERT INTO GRLAUFED VALUES ('EX', '99');
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL,
  AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO, AEMPR_CIDADE, AEMPR_PAIS)
VALUES ('F', '00010', '047123890000192', '00000000000', 'J', 'Aços Fornecedora Ltda',
  'Aços Fornecedora', '110042490114', 'AT', 'SP', 'SAO PAULO', 'BR');
INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_DOCUMENTO, ATNFC_FINALIDADE,
  ATNFC_EMISSOR, ATNFC_SINTEGRA, ATNFC_DESC_ABREV, ATNFC_DUPLICATA)
VALUES ('01', 'MATRIZ  ', 'NFE', '55   ', '1', '1', '55', 'NF-e de compra', 'S');
INSERT INTO GRLASERI (SERIE_NOTA_FISCAL, COD_SERIE_NFE, COD_SERIE_SINTEGRA, ABREVIADA_SERIE)
VALUES ('001', '001', '1  ', 'Série 1');
INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_STATUS) VALUES ('ESTOQUE        ', 'A');
INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, AOCCD_FORN,
  AOCCD_DATA_EMISSAO, AOCCD_DATA_AUTO, AOCCD_DATA_FECHA, AOCCD_PRAZO_PAG)
VALUES ('01', 'MATRIZ  ', 'N', '0000000100', 'F', '00010', '20240201', '20240202', '00000000', '30');
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM,
  AOCIT_APLICACAO, AOCIT_UM_COMPRA, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, AOCIT_VALOR_1,
  AOCIT_VALOR_2, AOCIT_DATA_BASE)
VALUES ('01', 'MATRIZ  ', 'N', '0000000100', '01', 'CHAPA-ACO-2MM   ', 'ESTOQUE        ', 'CX  ', 10,
  '00000', 450.00, 0, 0, '20240201');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_DATA_CAD, ANRMC_DATA_CHE,
  ANRMC_HORA_CHE, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF, ANRMC_SERIE_NF, ANRMC_NUM_NF,
  ANRMC_DATA_EMISSAO, ANRMC_NAT_OPER, ANRMC_COND_FRETE, ANRMC_CHAVE_NFE, ANRMC_FLAG_CTB, ANRMC_FLAG_LVF,
  ANRMC_FLAG_FRETE, ANRMC_VALOR_FRETE, ANRMC_VALOR_SEGURO, ANRMC_VALOR_NF, ANRMC_NRO_LINHAS)
VALUES ('01', 'MATRIZ  ', '0000000001', '20240305', '20240305', '1430000000', 'F', '00010', 'NFE', '001',
  '0000004711', '20240304', '1102    ', 'CF', '35240347123890000192550010000047111100047116', 'N', 'N',
  'N', 0, 0, 1079.00, 2);
INSERT INTO ADMANRMO (ANRMO_EMPRESA, ANRMO_UNIDADE, ANRMO_NUM_NRM, ANRMO_LINHA_NRM, ANRMO_LINHA, ANRMO_OBSERVACAO)
VALUES ('01', 'MATRIZ  ', '0000000001', '001', '01', 'Entregue em duas caixas lacradas');
