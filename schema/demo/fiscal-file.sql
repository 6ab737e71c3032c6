-- The fiscal file of December 2026: the accountant who signs it and the
-- assessment periods of the company and unit (own ICMS "C", ICMS
-- substitution "S" in Goiás and Pernambuco, rate difference "D" in Minas
-- Gerais, where the company holds no registration, production "P").
INSERT INTO GRLACONT (ACONT_EMPRESA, ACONT_UNIDADE, ACONT_NOME, ACONT_CPF, ACONT_CNPJ, ACONT_CRC, ACONT_RUA,
  ACONT_NRO, ACONT_COMPL, ACONT_BAIRRO, ACONT_CEP, ACONT_CIDADE, ACONT_ESTADO, ACONT_FONE, ACONT_FAX, ACONT_EMAIL)
VALUES ('01', 'MATRIZ  ', 'Maria Contadora da Silva', '12345678909', '012345678000195', '1SP123456/O', 'Rua dos Contadores',
  '00125', 'Sala 3', 'Centro', '13015000', 'CAMPINAS', 'SP', '(19) 3456-7890', '', 'contabil@demo.com.br');

INSERT INTO LVFARACD (ARACD_EMPRESA, ARACD_UNIDADE, ARACD_IMPOSTO, ARACD_UF, ARACD_DATA_INI, ARACD_DATA_FIN, ARACD_IND_APU)
VALUES ('01', 'MATRIZ  ', 'C', 'SP', '20261201', '20261231', '0'),
       ('01', 'MATRIZ  ', 'S', 'GO', '20261201', '20261231', '0'),
       ('01', 'MATRIZ  ', 'S', 'PE', '20261201', '20261231', '0'),
       ('01', 'MATRIZ  ', 'D', 'MG', '20261201', '20261231', '0'),
       ('01', 'MATRIZ  ', 'P', 'SP', '20261201', '20261231', '0');

-- The company's address and contacts as the NF-e files state them, for
-- record 0005 (only where the demo left them empty).
UPDATE SUPAEMPR SET AEMPR_RUA_AV = 'Avenida Industrial', AEMPR_NRO = 1000, AEMPR_BAIRRO_DIST = 'Distrito Industrial',
  AEMPR_CEP = 13087000, AEMPR_CIDADE = 'CAMPINAS', AEMPR_INSC_MUN = '12345', AEMPR_FONE_CONT1 = '(19) 3232-0000'
WHERE AEMPR_TIPO = 'E' AND AEMPR_CODIGO = '00001' AND AEMPR_RUA_AV IS NULL;

-- The company's registrations as a substitute taxpayer in Goiás and
-- Pernambuco, which the state-rate routine gives for the pair of states.
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA)
SELECT 'SP', 'GO', '104567899', 7 WHERE NOT EXISTS (SELECT 1 FROM GRLAICUF WHERE AICUF_ORIGEM = 'SP' AND AICUF_DESTINO = 'GO');
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA)
SELECT 'SP', 'PE', '032141840', 7 WHERE NOT EXISTS (SELECT 1 FROM GRLAICUF WHERE AICUF_ORIGEM = 'SP' AND AICUF_DESTINO = 'PE');
