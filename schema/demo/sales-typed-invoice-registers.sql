-- The registers an invoice typed by hand at the terminal needs before its
-- NF-e and its text layout can be written: the units of measure the demo's
-- items carry, and the demo customer's city written as the city register
-- holds it (the NF-e selection finds the city by its name, as written);
-- and the demo imported invoice's access key with its right check digit.
INSERT INTO GRLAUNIM (AUNIM_CODIGO, AUNIM_DESCRICAO, AUNIM_COD_FISCAL)
SELECT 'PC  ', 'PEÇA', 'PC'
WHERE NOT EXISTS (SELECT 1 FROM GRLAUNIM WHERE AUNIM_CODIGO = 'PC  ');
INSERT INTO GRLAUNIM (AUNIM_CODIGO, AUNIM_DESCRICAO, AUNIM_COD_FISCAL)
SELECT 'UN  ', 'UNIDADE', 'UN'
WHERE NOT EXISTS (SELECT 1 FROM GRLAUNIM WHERE AUNIM_CODIGO = 'UN  ');
INSERT INTO GRLAUNIM (AUNIM_CODIGO, AUNIM_DESCRICAO, AUNIM_COD_FISCAL)
SELECT 'KG  ', 'QUILOGRAMA', 'KG'
WHERE NOT EXISTS (SELECT 1 FROM GRLAUNIM WHERE AUNIM_CODIGO = 'KG  ');
INSERT INTO GRLAUNIM (AUNIM_CODIGO, AUNIM_DESCRICAO, AUNIM_COD_FISCAL)
SELECT 'HR  ', 'HORA', 'HR'
WHERE NOT EXISTS (SELECT 1 FROM GRLAUNIM WHERE AUNIM_CODIGO = 'HR  ');

UPDATE SUPAEMPR SET AEMPR_CIDADE = 'CAMPINAS' WHERE AEMPR_CIDADE = 'Campinas';

-- The demo's imported invoice: its access key with the check digit its 43
-- digits give (modulus 11), and the file name that follows the key.
UPDATE UTLWRENF SET WRENF_CHAVE_NFE = '35211101234567800019055001000004521100045218',
  WRENF_ANEXO = 'importacao/ESPERA/35211101234567800019055001000004521100045218-nfe.xml'
WHERE WRENF_CHAVE_NFE = '35211101234567800019055001000004521100045213';
