-- The transfer between project codes and the reversal of stock
-- transactions in the Estoque submenu, with the rights of the demo
-- administrator to both and to every window they open; the unit's default
-- documents where the project transfer reads them (CHK00142 positions 72-76
-- the entry document, 77-81 the exit document); and the demo item in a
-- position of project "A" at ALM01, lot L004, with the stock transaction
-- that brought it in.
INSERT INTO GRLAMENU (AMENU_SELETOR, AMENU_MENU, AMENU_LINHA, AMENU_TEXTO, AMENU_SENHA, AMENU_PRIORIDADE,
  AMENU_DISPONIVEL, AMENU_TIPO, AMENU_DESTINO, AMENU_SUBMENU) VALUES
  ('0001', '0000000002', '02', 'Transferência entre Códigos de Projeto', '', '9', 'S', 'N', 'MTLP0012', ''),
  ('0001', '0000000002', '03', 'Devolução de Transações de Estoque', '', '9', 'S', 'N', 'MTLP0001', '');

INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA)
SELECT 'ADMIN          ', P.PROGRAMA FROM (
  SELECT 'MTLP0012' AS PROGRAMA UNION ALL SELECT 'MTLP0001' UNION ALL SELECT 'LKPW0050' UNION ALL
  SELECT 'LKPW0034' UNION ALL SELECT 'LKPW0076' UNION ALL SELECT 'LKPW0089' UNION ALL SELECT 'LKPW0082' UNION ALL
  SELECT 'LKPW0085' UNION ALL SELECT 'LKPW0108' UNION ALL SELECT 'LKPW0053' UNION ALL SELECT 'LKPW0044' UNION ALL
  SELECT 'LKPW0090' UNION ALL SELECT 'LKPW0091' UNION ALL SELECT 'GENP0018') P
WHERE NOT EXISTS (SELECT 1 FROM GRLADIRE D WHERE D.ADIRE_MATRICULA = 'ADMIN          ' AND D.ADIRE_PROGRAMA = P.PROGRAMA);

UPDATE GRLAPRMS SET APRMS_REGISTRO = SUBSTR(APRMS_REGISTRO || '                                                                                ', 1, 71) || 'TRE  TRS  ' ||
  SUBSTR(APRMS_REGISTRO || '                                                                                ', 82, 43)
WHERE APRMS_ROTINA = 'CHK00142' AND APRMS_EMPRESA = '01' AND APRMS_UNIDADE = 'MATRIZ  ';

INSERT INTO ADMAESTQ (AESTQ_EMPRESA, AESTQ_UNIDADE, AESTQ_COD_ITEM, AESTQ_LOCALIZACAO, AESTQ_LOTE, AESTQ_PROJETO,
  AESTQ_DATA, AESTQ_QTD_ESTOQUE) VALUES
  ('01', 'MATRIZ  ', 'EST-PARAFUSO    ', 'ALM01     ', 'L004           ', 'A                                                 ', '20261204', 8);
INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, ATRNS_SEQUENCIA,
  ATRNS_DOCUMENTO, ATRNS_NUM_DOCUM, ATRNS_LOCALIZACAO, ATRNS_LOTE, ATRNS_PROJETO, ATRNS_MATRICULA, ATRNS_SINAL,
  ATRNS_APLICACAO, ATRNS_QTD_ESTOQUE, ATRNS_VALOR_MAP_01, ATRNS_VALOR_MAP_02, ATRNS_VALOR_MAP_03) VALUES
  ('01', 'MATRIZ  ', 'EST-PARAFUSO    ', '20261204', '0000080000', 1, 'TRE  ', '0000009804', 'ALM01     ',
   'L004           ', 'A                                                 ', 'ADMIN          ', '+', 'ADMIN          ', 8,
   2.80, 0.56, 0.48);
