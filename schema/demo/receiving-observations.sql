-- The observations editor MTLP0008 from the demo administrator's menu
-- (option 10), and the rights to what it opens: the topic program GENP0014
-- and the note lookup LKPW0094. The rights to MTLP0008 (also opened by the
-- receiving-note screen) and to LKPW0094 come with receiving-screen.sql
-- and registers-consults.sql; each is granted here only where no script has done so.
-- Note 0000000001 has observations under both texts ("000" and "ZZZ") from
-- registers-details.sql; note 0000000064 from registers-consults.sql.
INSERT INTO GRLAMENU VALUES ('0001', '0000000000', '10', 'Observações da Nota de Recebimento', '', '9', 'S', 'N', 'MTLP0008', '');
INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA)
SELECT 'ADMIN          ', 'MTLP0008' WHERE NOT EXISTS
  (SELECT 1 FROM GRLADIRE WHERE ADIRE_MATRICULA = 'ADMIN          ' AND ADIRE_PROGRAMA = 'MTLP0008');
INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA)
SELECT 'ADMIN          ', 'GENP0014' WHERE NOT EXISTS
  (SELECT 1 FROM GRLADIRE WHERE ADIRE_MATRICULA = 'ADMIN          ' AND ADIRE_PROGRAMA = 'GENP0014');
INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA)
SELECT 'ADMIN          ', 'LKPW0094' WHERE NOT EXISTS
  (SELECT 1 FROM GRLADIRE WHERE ADIRE_MATRICULA = 'ADMIN          ' AND ADIRE_PROGRAMA = 'LKPW0094');
