-- The receiving-note screen MTLP0006 for the demo administrator: the right
-- to open it and every window and sub-screen it opens, and the receiving
-- notes' number series of the demo company and unit (the next new note is
-- 0000000011; note 0000000001 is in receiving-note.sql). The rights to LKPW0094
-- and LKPW0050, which the consult menus open too, come with registers-consults.sql.
INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA) VALUES
  ('ADMIN          ', 'MTLP0006'), ('ADMIN          ', 'LKPW0005'),
  ('ADMIN          ', 'LKPW0081'), ('ADMIN          ', 'LKPW0126'), ('ADMIN          ', 'LKPW0127'),
  ('ADMIN          ', 'LKPW0105'), ('ADMIN          ', 'LKPW0106'),
  ('ADMIN          ', 'LKPW0101'), ('ADMIN          ', 'LKPW0121'), ('ADMIN          ', 'LKPW0112'),
  ('ADMIN          ', 'LKPW0130'), ('ADMIN          ', 'LKPW0129'), ('ADMIN          ', 'LKPW0089'),
  ('ADMIN          ', 'MTLP0008'), ('ADMIN          ', 'MTLP0014'), ('ADMIN          ', 'MTLP0015'),
  ('ADMIN          ', 'MTLP0016'), ('ADMIN          ', 'GENP0019');
INSERT INTO GRLANUMS (ANUMS_EMPRESA, ANUMS_UNIDADE, ANUMS_SERIE, ANUMS_ULT_NUM)
VALUES ('01', 'MATRIZ  ', 'NRM', '0000000010');
