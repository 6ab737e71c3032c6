-- The company e-mail screens: their lines in the Compras submenu with the
-- rights of the demo administrator to them and to the windows they open,
-- and the addresses of supplier 08503 (the party of the demo entry invoice
-- E 8503): quality, price-collection letters and two purchase-order
-- addresses in their purpose groups, and two free addresses. Its NF-e
-- groups are left empty, to be filled on the screen.
INSERT INTO GRLAMENU (AMENU_SELETOR, AMENU_MENU, AMENU_LINHA, AMENU_TEXTO, AMENU_SENHA, AMENU_PRIORIDADE,
  AMENU_DISPONIVEL, AMENU_TIPO, AMENU_DESTINO, AMENU_SUBMENU) VALUES
  ('0001', '0000000003', '02', 'E-mails da Empresa', '', '9', 'S', 'N', 'PURP0005', ''),
  ('0001', '0000000003', '03', 'Endereços Adicionais da Empresa', '', '9', 'S', 'N', 'PURP0007', '');

INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA)
SELECT 'ADMIN          ', P.PROGRAMA FROM (
  SELECT 'PURP0005' AS PROGRAMA UNION ALL SELECT 'PURP0007' UNION ALL SELECT 'LKPW0005') P
WHERE NOT EXISTS (SELECT 1 FROM GRLADIRE D WHERE D.ADIRE_MATRICULA = 'ADMIN          ' AND D.ADIRE_PROGRAMA = P.PROGRAMA);

INSERT INTO SUPAMAIL (AMAIL_TIPO, AMAIL_CODIGO, AMAIL_ACESSO, AMAIL_IDENTIFICA, AMAIL_E_MAIL_WWW) VALUES
  ('F', '08503', 'S', 'QUALIDADE01         ', 'qualitaet@weserlager.de                           '),
  ('F', '08503', 'S', 'CARTA-COLETA01      ', 'angebote@weserlager.de                            '),
  ('F', '08503', 'S', 'ORDEM-COMPRA01      ', 'bestellung@weserlager.de                          '),
  ('F', '08503', 'S', 'ORDEM-COMPRA02      ', 'einkauf@weserlager.de                             '),
  ('F', '08503', ' ', 'SITE                ', 'www.weserlager.de                                 '),
  ('F', '08503', ' ', 'VENDAS              ', 'vertrieb@weserlager.de                            ');
