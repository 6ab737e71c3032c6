-- The stock screens: four submenus on the first level of selector 0001
-- (Estoque, Compras, Produção, Custos; later options go inside them), the
-- transfer between locations in Estoque with the rights of the demo
-- administrator to it and to every window it opens, the stock documents
-- of the transfer, locations of each kind and an item in three stock
-- positions whose quantities are the sums of its stock transactions.
INSERT INTO GRLAMENU (AMENU_SELETOR, AMENU_MENU, AMENU_LINHA, AMENU_TEXTO, AMENU_SENHA, AMENU_PRIORIDADE,
  AMENU_DISPONIVEL, AMENU_TIPO, AMENU_DESTINO, AMENU_SUBMENU) VALUES
  ('0001', '0000000000', '23', 'Estoque', '', '9', 'S', 'N', '', '0000000002'),
  ('0001', '0000000000', '24', 'Compras', '', '9', 'S', 'N', '', '0000000003'),
  ('0001', '0000000000', '25', 'Produção', '', '9', 'S', 'N', '', '0000000004'),
  ('0001', '0000000000', '26', 'Custos', '', '9', 'S', 'N', '', '0000000005'),
  ('0001', '0000000002', '01', 'Transferência entre Localizações', '', '9', 'S', 'N', 'MTLP0013', '');

INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA)
SELECT 'ADMIN          ', P.PROGRAMA FROM (
  SELECT 'MTLP0013' AS PROGRAMA UNION ALL SELECT 'LKPW0085' UNION ALL SELECT 'LKPW0050' UNION ALL
  SELECT 'LKPW0034' UNION ALL SELECT 'LKPW0044' UNION ALL SELECT 'LKPW0066' UNION ALL SELECT 'LKPW0089' UNION ALL
  SELECT 'LKPW0082' UNION ALL SELECT 'LKPW0108' UNION ALL SELECT 'GENP0018') P
WHERE NOT EXISTS (SELECT 1 FROM GRLADIRE D WHERE D.ADIRE_MATRICULA = 'ADMIN          ' AND D.ADIRE_PROGRAMA = P.PROGRAMA);

-- The transfer's exit and entry documents, the unit's defaults (CHK00142
-- positions 31-35 the entry document, 36-40 the exit document).
INSERT INTO GRLADOCU (ADOCU_EMPRESA, ADOCU_UNIDADE, ADOCU_CODIGO, ADOCU_DESCRICAO, ADOCU_SINAL, ADOCU_GENERICO,
  ADOCU_ESTATISTICA, ADOCU_DEV_ESP, ADOCU_USA_NORMA, ADOCU_CONTA_CONTAB, ADOCU_USA_LIVRO) VALUES
  ('01', 'MATRIZ  ', 'TRS  ', 'Transferência - saída', '-', 'S', 'N', 'N', 'N', '1.1.4.01   ', 'S'),
  ('01', 'MATRIZ  ', 'TRE  ', 'Transferência - entrada', '+', 'S', 'N', 'N', 'N', '1.1.4.01   ', 'S');
UPDATE GRLAPRMS SET APRMS_REGISTRO = SUBSTR(APRMS_REGISTRO, 1, 30) || 'TRE  TRS  ' || SUBSTR(APRMS_REGISTRO, 41)
WHERE APRMS_ROTINA = 'CHK00142' AND APRMS_EMPRESA = '01' AND APRMS_UNIDADE = 'MATRIZ  ';

-- Locations: two of general use, one for shipping, one for production, one
-- blocked for consumption, one deactivated.
INSERT INTO GRLALOCA (ALOCA_EMPRESA, ALOCA_UNIDADE, ALOCA_CODIGO, ALOCA_DESCRICAO, ALOCA_DESCRICAO2,
  ALOCA_BLOQ_CONSUMO, ALOCA_USO, ALOCA_STATUS, ALOCA_LIMITE_1, ALOCA_LIMITE_2, ALOCA_LIMITE_3) VALUES
  ('01', 'MATRIZ  ', 'ALM01     ', 'Almoxarifado Central', 'Prateleiras A-F', 'N', ' ', 'A', 0, 0, 0),
  ('01', 'MATRIZ  ', 'ALM02     ', 'Almoxarifado Norte', 'Prateleiras G-M', 'N', ' ', 'A', 0, 0, 0),
  ('01', 'MATRIZ  ', 'EXP01     ', 'Expedição', 'Doca 1', 'N', 'E', 'A', 0, 0, 0),
  ('01', 'MATRIZ  ', 'PRD01     ', 'Produção', 'Linha 1', 'N', 'P', 'A', 0, 0, 0),
  ('01', 'MATRIZ  ', 'QUA01     ', 'Quarentena', 'Inspeção', 'S', ' ', 'A', 0, 0, 0),
  ('01', 'MATRIZ  ', 'ANT01     ', 'Depósito antigo', 'Fora de uso', 'N', ' ', 'D', 0, 0, 0);

-- An item in three positions: ALM01 lots L001 (10) and L002 (5), ALM02 lot
-- L001 (20); each position is the sum of its stock transactions.
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA, AITCD_COMMC_CODE)
VALUES ('EST-PARAFUSO    ', 'Parafuso sextavado M8', 'AT', 'PC  ', '7318      ');
INSERT INTO ADMAESTQ (AESTQ_EMPRESA, AESTQ_UNIDADE, AESTQ_COD_ITEM, AESTQ_LOCALIZACAO, AESTQ_LOTE, AESTQ_PROJETO,
  AESTQ_DATA, AESTQ_QTD_ESTOQUE) VALUES
  ('01', 'MATRIZ  ', 'EST-PARAFUSO    ', 'ALM01     ', 'L001           ', '                                                  ', '20261201', 10),
  ('01', 'MATRIZ  ', 'EST-PARAFUSO    ', 'ALM01     ', 'L002           ', '                                                  ', '20261202', 5),
  ('01', 'MATRIZ  ', 'EST-PARAFUSO    ', 'ALM02     ', 'L001           ', '                                                  ', '20261203', 20);
INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, ATRNS_SEQUENCIA,
  ATRNS_DOCUMENTO, ATRNS_NUM_DOCUM, ATRNS_LOCALIZACAO, ATRNS_LOTE, ATRNS_PROJETO, ATRNS_MATRICULA, ATRNS_SINAL,
  ATRNS_APLICACAO, ATRNS_QTD_ESTOQUE) VALUES
  ('01', 'MATRIZ  ', 'EST-PARAFUSO    ', '20261201', '0000080000', 1, 'TRE  ', '0000009801', 'ALM01     ',
   'L001           ', '                                                  ', 'ADMIN          ', '+', 'ADMIN          ', 10),
  ('01', 'MATRIZ  ', 'EST-PARAFUSO    ', '20261202', '0000080000', 1, 'TRE  ', '0000009802', 'ALM01     ',
   'L002           ', '                                                  ', 'ADMIN          ', '+', 'ADMIN          ', 5),
  ('01', 'MATRIZ  ', 'EST-PARAFUSO    ', '20261203', '0000080000', 1, 'TRE  ', '0000009803', 'ALM02     ',
   'L001           ', '                                                  ', 'ADMIN          ', '+', 'ADMIN          ', 20);

-- The item's origin, costing row and values, so the inventory book counts
-- the positions the transfers stand on (0.35 a unit, 0.07 and 0.06 in the
-- other currencies).
INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA)
VALUES ('01', 'MATRIZ  ', 'EST-PARAFUSO    ', 'C');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_TIPO_ITEM)
VALUES ('01', 'MATRIZ  ', 'EST-PARAFUSO    ', '01');
UPDATE ADMATRNS SET ATRNS_VALOR_MAP_01 = ROUND(ATRNS_QTD_ESTOQUE * 0.35, 2), ATRNS_VALOR_MAP_02 = ROUND(ATRNS_QTD_ESTOQUE * 0.07, 2),
  ATRNS_VALOR_MAP_03 = ROUND(ATRNS_QTD_ESTOQUE * 0.06, 2), ATRNS_VALOR_MOD_01 = 0, ATRNS_VALOR_CIF_01 = 0,
  ATRNS_VALOR_BEN_01 = 0, ATRNS_VALOR_CEP_01 = 0, ATRNS_VALOR_CEI_01 = 0, ATRNS_VALOR_CGQ_01 = 0,
  ATRNS_VALOR_DBD_01 = 0, ATRNS_VALOR_MOD_02 = 0, ATRNS_VALOR_CIF_02 = 0, ATRNS_VALOR_BEN_02 = 0,
  ATRNS_VALOR_CEP_02 = 0, ATRNS_VALOR_CEI_02 = 0, ATRNS_VALOR_CGQ_02 = 0, ATRNS_VALOR_DBD_02 = 0,
  ATRNS_VALOR_MOD_03 = 0, ATRNS_VALOR_CIF_03 = 0, ATRNS_VALOR_BEN_03 = 0, ATRNS_VALOR_CEP_03 = 0,
  ATRNS_VALOR_CEI_03 = 0, ATRNS_VALOR_CGQ_03 = 0, ATRNS_VALOR_DBD_03 = 0
WHERE ATRNS_EMPRESA = '01' AND ATRNS_UNIDADE = 'MATRIZ  ' AND ATRNS_COD_ITEM = 'EST-PARAFUSO    ';
