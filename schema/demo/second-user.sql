-- A second demo user, the salesperson VENDAS, so that two people can work on
-- the same invoice at once: priority 1 (not an administrator), the demo menu
-- (selector 0001), no password yet and renewal date '00000000', so that the
-- first login leads to the password change, as for ADMIN. Rights: the main
-- program and, as the administrator has them, the sales screens and the
-- lookup windows they open.
INSERT INTO GRLAMATR (AMATR_MATRICULA, AMATR_NOME, AMATR_ABREVIADA, AMATR_SENHA, AMATR_RENOVA, AMATR_PRIORIDADE,
  AMATR_SELETOR, AMATR_ORGAO, AMATR_GRUPO, AMATR_TEXTO_01, AMATR_TEXTO_02, AMATR_TEXTO_03, AMATR_TEXTO_04,
  AMATR_TEXTO_05, AMATR_TEXTO_06, AMATR_TEXTO_07, AMATR_TEXTO_08, AMATR_TEXTO_09, AMATR_TEXTO_10,
  AMATR_PROGRAMA1, AMATR_PROGRAMA2, AMATR_PROGRAMA3, AMATR_PROGRAMA4, AMATR_PROGRAMA5, AMATR_EMAIL,
  AMATR_DILI, AMATR_PRGR, AMATR_COOR, AMATR_CMPR, AMATR_STS_ATIVA)
SELECT 'VENDAS         ', 'Vendedora de Demonstração                                                       ',
  'Vendedora           ',
  '                                                                                                              ',
  '00000000', '1', '0001', '        ', '  ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', '        ',
  '        ', '        ', '        ', '        ', '                                                  ', '  ', '  ',
  '  ', '  ', 'S'
WHERE NOT EXISTS (SELECT 1 FROM GRLAMATR WHERE AMATR_MATRICULA = 'VENDAS         ');
INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA)
SELECT 'VENDAS         ', D.ADIRE_PROGRAMA FROM GRLADIRE D
WHERE D.ADIRE_MATRICULA = 'ADMIN          '
  AND (D.ADIRE_PROGRAMA = 'GENP0008' OR D.ADIRE_PROGRAMA LIKE 'SLSP%' OR D.ADIRE_PROGRAMA LIKE 'LKPW%')
  AND NOT EXISTS (SELECT 1 FROM GRLADIRE V WHERE V.ADIRE_MATRICULA = 'VENDAS         '
    AND V.ADIRE_PROGRAMA = D.ADIRE_PROGRAMA);
