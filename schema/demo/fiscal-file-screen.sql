-- The fiscal-file parameter screen for the demo administrator (menu option
-- 20), with the rights to it and to the print-options window it opens
-- (granted only where no other demo file has granted it already), and the
-- company record of the fiscal file that the screen reads at its start
-- (CHK00163): positions 78-88 the account of goods of others held in the
-- plant (block-H item lines with ownership "2"), 89-99 the account of the
-- company's goods held by others (ownership "1").
-- The submit runs the fiscal-file run TXBI0001 on the record written (a
-- period of 2026 takes layout version 020), which writes the text file the
-- screen names.
INSERT INTO GRLAMENU (AMENU_SELETOR, AMENU_MENU, AMENU_LINHA, AMENU_TEXTO, AMENU_SENHA, AMENU_PRIORIDADE,
  AMENU_DISPONIVEL, AMENU_TIPO, AMENU_DESTINO, AMENU_SUBMENU) VALUES
  ('0001', '0000000000', '20', 'Geração do Arquivo Fiscal SPED', '', '9', 'S', 'N', 'TXBP0001', '');

INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA)
SELECT 'ADMIN          ', P.PROGRAMA FROM (
  SELECT 'TXBP0001' AS PROGRAMA UNION ALL SELECT 'GENP0018') P
WHERE NOT EXISTS (SELECT 1 FROM GRLADIRE WHERE ADIRE_MATRICULA = 'ADMIN          ' AND ADIRE_PROGRAMA = P.PROGRAMA);

INSERT INTO GRLAPRMS (APRMS_ROTINA, APRMS_EMPRESA, APRMS_UNIDADE, APRMS_REGISTRO) VALUES
  ('CHK00163', '01', 'MATRIZ  ', '                                                                             1.1.2.01   1.1.2.02');
