-- The first administrator, in every new installation: user ADMIN, priority 0
-- (the connection administrator admits it), menu selector 0001, no password
-- yet and renewal date '00000000', so that the first login leads straight to
-- the password change. Rights to the session programs.
INSERT INTO GRLAMATR VALUES (
  'ADMIN          ',
  'Administrador do Sistema                                                        ',
  'Administrador       ',
  '                                                                                                              ',
  '00000000',
  '0',
  '0001',
  '        ',
  '  ',
  ' ',
  ' ',
  ' ',
  ' ',
  ' ',
  ' ',
  ' ',
  ' ',
  ' ',
  ' ',
  '        ',
  '        ',
  '        ',
  '        ',
  '        ',
  '                                                  ',
  '  ',
  '  ',
  '  ',
  '  ',
  'S');
INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA) VALUES ('ADMIN          ', 'GENP0008');
INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA) VALUES ('ADMIN          ', 'GENP0003');
INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA) VALUES ('ADMIN          ', 'GENP0018');
INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA) VALUES ('ADMIN          ', 'GENP0015');
INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA) VALUES ('ADMIN          ', 'GENP0016');
INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA) VALUES ('ADMIN          ', 'LKPW0151');
