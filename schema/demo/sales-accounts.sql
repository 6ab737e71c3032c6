-- The sales screens for the demo administrator: the item accounting
-- accounts (menu option 15), the contact-letter request (16) and the
-- invoice observations (17), with the rights to them and to every window
-- they open (granted only where no other demo file has granted it already).
-- A small chart of accounts holds the accounts of item PARAFUSO-M8X30
-- (registers-keyed-lists.sql) and a few more; fiscal code 5405 has no row for
-- the item yet. Customer C/00064 (registers-consults.sql) has invoices in several
-- states: S/0000000074 issued (blank status) and S/0000000075 changed ("A"),
-- both open to their observations, S/0000000076 authorised and
-- S/0000000077 cancelled, which the observations screen refuses.
INSERT INTO CTBAPLCT (APLCT_CONTA, APLCT_DESCRICAO) VALUES
  ('1.1.2.01   ', 'Estoque de mercadorias'),
  ('3.1.1.01   ', 'Receita de vendas de produtos'),
  ('3.1.1.02   ', 'Receita de vendas no estado'),
  ('3.1.1.03   ', 'Receita de vendas interestaduais'),
  ('3.1.1.04   ', 'Receita de vendas com substituição'),
  ('3.1.2.01   ', 'Devoluções de vendas'),
  ('3.1.2.02   ', 'Devoluções de vendas no estado'),
  ('3.1.2.03   ', 'Devoluções de vendas interestaduais'),
  ('3.2.1.01   ', 'IPI sobre vendas'),
  ('3.2.1.02   ', 'ICMS sobre vendas'),
  ('3.2.1.03   ', 'Diferencial de alíquota'),
  ('3.2.1.04   ', 'ISS sobre serviços'),
  ('3.2.1.05   ', 'PIS sobre faturamento'),
  ('3.2.1.06   ', 'COFINS sobre faturamento'),
  ('3.2.1.07   ', 'ICMS substituição tributária'),
  ('3.2.1.12   ', 'ICMS sobre vendas interestaduais'),
  ('3.2.1.13   ', 'Diferencial de alíquota interestadual'),
  ('3.2.1.17   ', 'ICMS ST interestadual');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_DESC_RED)
SELECT '01', 'MATRIZ  ', '5405', 'Venda com substituição tributária'
WHERE NOT EXISTS (SELECT 1 FROM GRLACOFI WHERE ACOFI_EMPRESA = '01' AND ACOFI_UNIDADE = 'MATRIZ  ' AND ACOFI_CODIGO = '5405');

INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR,
  ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_FLAG_NOTA, ANFCD_STS_NFE, ANFCD_FLAG_RSCD) VALUES
  ('01', 'MATRIZ  ', 'S', '0000000074', 'C', '00064', '20240402', ' ', ' ', 'N'),
  ('01', 'MATRIZ  ', 'S', '0000000075', 'C', '00064', '20240403', ' ', 'A', 'N'),
  ('01', 'MATRIZ  ', 'S', '0000000076', 'C', '00064', '20240404', ' ', 'P', 'N'),
  ('01', 'MATRIZ  ', 'S', '0000000077', 'C', '00064', '20240405', ' ', 'C', 'N');
INSERT INTO VNDANFOB (ANFOB_EMPRESA, ANFOB_UNIDADE, ANFOB_TIPO_NOTA, ANFOB_NUM_NOTA, ANFOB_LINHA_NOTA,
  ANFOB_LINHA_OBS, ANFOB_DESCRICAO) VALUES
  ('01', 'MATRIZ  ', 'S', '0000000074', 'ZZ', '01', 'Pedido do cliente 4530/2024'),
  ('01', 'MATRIZ  ', 'S', '0000000075', 'ZZ', '01', 'Mercadoria retirada pelo cliente'),
  ('01', 'MATRIZ  ', 'S', '0000000075', 'ZZ', '02', 'Conferida na expedição'),
  ('01', 'MATRIZ  ', 'S', '0000000076', 'ZZ', '01', 'Nota autorizada pela SEFAZ'),
  ('01', 'MATRIZ  ', 'S', '0000000077', 'ZZ', '01', 'Nota cancelada a pedido do cliente');

INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA)
SELECT 'ADMIN          ', P.PROGRAMA FROM (
  SELECT 'SLSP0004' AS PROGRAMA UNION ALL SELECT 'SLSP0003' UNION ALL SELECT 'SLSP0009'
  UNION ALL SELECT 'LKPW0029' UNION ALL SELECT 'LKPW0050' UNION ALL SELECT 'LKPW0101'
  UNION ALL SELECT 'LKPW0087' UNION ALL SELECT 'LKPW0100' UNION ALL SELECT 'LKPW0005'
  UNION ALL SELECT 'LKPW0125' UNION ALL SELECT 'LKPW0157' UNION ALL SELECT 'GENP0014'
  UNION ALL SELECT 'GENP0018') P
WHERE NOT EXISTS (SELECT 1 FROM GRLADIRE WHERE ADIRE_MATRICULA = 'ADMIN          ' AND ADIRE_PROGRAMA = P.PROGRAMA);
