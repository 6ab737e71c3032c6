-- Register screens, part 2: the machine qualifications and the
-- qualification revision dates in the Produção submenu, with the rights of
-- the demo administrator to them and to every window they open; the saw
-- holds two qualifications without limit, the drill one with a revision
-- date and one without.
INSERT INTO GRLAMENU (AMENU_SELETOR, AMENU_MENU, AMENU_LINHA, AMENU_TEXTO, AMENU_SENHA, AMENU_PRIORIDADE,
  AMENU_DISPONIVEL, AMENU_TIPO, AMENU_DESTINO, AMENU_SUBMENU) VALUES
  ('0001', '0000000004', '03', 'Qualificações de Máquinas', '', '9', 'S', 'N', 'PRDP0005', ''),
  ('0001', '0000000004', '04', 'Revisão de Qualificações', '', '9', 'S', 'N', 'PRDP0004', '');

INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA)
SELECT 'ADMIN          ', P.PROGRAMA FROM (
  SELECT 'PRDP0005' AS PROGRAMA UNION ALL SELECT 'PRDP0004' UNION ALL SELECT 'LKPW0116' UNION ALL
  SELECT 'LKPW0153' UNION ALL SELECT 'LKPW0028') P
WHERE NOT EXISTS (SELECT 1 FROM GRLADIRE D WHERE D.ADIRE_MATRICULA = 'ADMIN          ' AND D.ADIRE_PROGRAMA = P.PROGRAMA);

INSERT INTO CPRAMAQL (AMAQL_EMPRESA, AMAQL_UNIDADE, AMAQL_RECURSO, AMAQL_QUALIFICACAO, AMAQL_DATA_REV) VALUES
  ('01', 'MATRIZ  ', 'SERRA-01       ', '01', '99999999'),
  ('01', 'MATRIZ  ', 'SERRA-01       ', '03', '99999999'),
  ('01', 'MATRIZ  ', 'FURAD-01       ', '45', '20271231'),
  ('01', 'MATRIZ  ', 'FURAD-01       ', '03', '99999999');
