-- The inventory-book request screen for the demo administrator: menu option
-- 21, with the rights to the screen and to every lookup window it opens
-- (granted only where no other demo file has granted it already). The
-- company's currencies that the request carries come from GRLAMCST
-- (registers-items.sql).
INSERT INTO GRLAMENU (AMENU_SELETOR, AMENU_MENU, AMENU_LINHA, AMENU_TEXTO, AMENU_SENHA, AMENU_PRIORIDADE,
  AMENU_DISPONIVEL, AMENU_TIPO, AMENU_DESTINO, AMENU_SUBMENU)
VALUES ('0001', '0000000000', '21', 'Registro de Inventário', '', '9', 'S', 'N', 'TXBP0002', '');

INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA)
SELECT 'ADMIN          ', P.PROGRAMA FROM (
  SELECT 'TXBP0002' AS PROGRAMA UNION ALL SELECT 'LKPW0050' UNION ALL SELECT 'LKPW0088'
  UNION ALL SELECT 'LKPW0119' UNION ALL SELECT 'LKPW0156' UNION ALL SELECT 'LKPW0158'
  UNION ALL SELECT 'LKPW0128') P
WHERE NOT EXISTS (SELECT 1 FROM GRLADIRE WHERE ADIRE_MATRICULA = 'ADMIN          ' AND ADIRE_PROGRAMA = P.PROGRAMA);
