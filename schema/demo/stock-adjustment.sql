-- The inventory adjustment: its line in the Estoque submenu with the rights
-- of the demo administrator to it and to every window it opens (the text
-- window included), the series "IVA" of its transactions, its entry and
-- exit documents as the unit's defaults (CHK00097 positions 34-38 and
-- 39-43) and a further location where the demo item holds no stock yet.
-- The demo item EST-PARAFUSO and the blocked (QUA01) and deactivated
-- (ANT01) locations come with the transfer's demo data.
INSERT INTO GRLAMENU (AMENU_SELETOR, AMENU_MENU, AMENU_LINHA, AMENU_TEXTO, AMENU_SENHA, AMENU_PRIORIDADE,
  AMENU_DISPONIVEL, AMENU_TIPO, AMENU_DESTINO, AMENU_SUBMENU) VALUES
  ('0001', '0000000002', '04', 'Ajuste de Inventário', '', '9', 'S', 'N', 'MTLP0004', '');

INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA)
SELECT 'ADMIN          ', P.PROGRAMA FROM (
  SELECT 'MTLP0004' AS PROGRAMA UNION ALL SELECT 'LKPW0050' UNION ALL SELECT 'LKPW0085' UNION ALL
  SELECT 'LKPW0066' UNION ALL SELECT 'LKPW0108' UNION ALL SELECT 'GENP0019') P
WHERE NOT EXISTS (SELECT 1 FROM GRLADIRE D WHERE D.ADIRE_MATRICULA = 'ADMIN          ' AND D.ADIRE_PROGRAMA = P.PROGRAMA);

INSERT INTO GRLANUMS (ANUMS_EMPRESA, ANUMS_UNIDADE, ANUMS_SERIE, ANUMS_ULT_NUM)
SELECT '01', 'MATRIZ  ', 'IVA', '0000000000'
WHERE NOT EXISTS (SELECT 1 FROM GRLANUMS WHERE ANUMS_EMPRESA = '01' AND ANUMS_UNIDADE = 'MATRIZ  ' AND ANUMS_SERIE = 'IVA');

-- Not generic: the transfer's document lists do not offer them.
INSERT INTO GRLADOCU (ADOCU_EMPRESA, ADOCU_UNIDADE, ADOCU_CODIGO, ADOCU_DESCRICAO, ADOCU_SINAL, ADOCU_GENERICO,
  ADOCU_ESTATISTICA, ADOCU_DEV_ESP, ADOCU_USA_NORMA, ADOCU_CONTA_CONTAB, ADOCU_USA_LIVRO) VALUES
  ('01', 'MATRIZ  ', 'IVE  ', 'Ajuste de inventário - entrada', '+', 'N', 'N', 'N', 'N', '1.1.4.01   ', 'S'),
  ('01', 'MATRIZ  ', 'IVS  ', 'Ajuste de inventário - saída', '-', 'N', 'N', 'N', 'N', '1.1.4.01   ', 'S');
UPDATE GRLAPRMS SET APRMS_REGISTRO = SUBSTR(APRMS_REGISTRO, 1, 33) || 'IVE  IVS  ' || SUBSTR(APRMS_REGISTRO, 44)
WHERE APRMS_ROTINA = 'CHK00097' AND APRMS_EMPRESA = '01' AND APRMS_UNIDADE = 'MATRIZ  ';

INSERT INTO GRLALOCA (ALOCA_EMPRESA, ALOCA_UNIDADE, ALOCA_CODIGO, ALOCA_DESCRICAO, ALOCA_DESCRICAO2,
  ALOCA_BLOQ_CONSUMO, ALOCA_USO, ALOCA_STATUS, ALOCA_LIMITE_1, ALOCA_LIMITE_2, ALOCA_LIMITE_3) VALUES
  ('01', 'MATRIZ  ', 'ALM03     ', 'Almoxarifado Sul', 'Prateleiras N-S', 'N', ' ', 'A', 0, 0, 0);

-- The lots of the demo item (those its stock positions hold), which the
-- lot list (F2 on the lot of the adjustment and of the transfer's
-- destination) shows.
INSERT INTO CGQALOTE (ALOTE_EMPRESA, ALOTE_UNIDADE, ALOTE_COD_ITEM, ALOTE_LOTE, ALOTE_TIPO) VALUES
  ('01', 'MATRIZ  ', 'EST-PARAFUSO    ', 'L001           ', 'C'),
  ('01', 'MATRIZ  ', 'EST-PARAFUSO    ', 'L002           ', 'C'),
  ('01', 'MATRIZ  ', 'EST-PARAFUSO    ', 'L004           ', 'C');
