-- What the electronic-invoice generators look up for the demo invoices
-- (S 7901 to customer 07901, S 7902 to customer 07902): the addresses the
-- invoices go to, the customer's own code of the bearing, the GTINs of the
-- items, the customer's alternate addresses (pick-up 01 and delivery 02 in
-- São Paulo, a delivery address 03 abroad) with their municipalities, the
-- customer's reference of demo order 500 line 01, and a batch-controlled
-- medicine with two batches for line 01 of invoice S 8401.
INSERT INTO SUPAMAIL (AMAIL_TIPO, AMAIL_CODIGO, AMAIL_ACESSO, AMAIL_IDENTIFICA, AMAIL_E_MAIL_WWW)
VALUES ('C', '07901', 'S', 'NFE-ENVIO01         ', 'nfe@saojoaoferragens.com.br                       '),
  ('C', '07901', ' ', 'COBRANCA            ', 'financeiro@saojoaoferragens.com.br                '),
  ('C', '07902', 'S', 'NFE-ENVIO01         ', 'xml.nfe@maquinasparana.com.br                     ');
INSERT INTO VNDAITCL (AITCL_TIPO, AITCL_CODIGO, AITCL_COD_ITEM, AITCL_COD_CLIENTE)
VALUES ('C', '07901', 'NFE-ROL-6204    ', 'SJ-ROL&6204                                       ');
INSERT INTO ENGAITNF (AITNF_COD_ITEM, AITNF_GTIN, AITNF_GTIN_TRIB, AITNF_DESCRICAO, AITNF_CONTROLA_LOTE,
  AITNF_COD_ANVISA, AITNF_PRECO_MAXIMO)
VALUES ('NFE-ROL-6204    ', '7896543210982   ', '7896543210982   ',
  'ROLAMENTO RÍGIDO DE ESFERAS 6204                       ', 'N', '             ', 0),
  ('NFE-EIXO-20     ', '                ', '                ',
  '                                                       ', 'N', '             ', 0),
  ('NFE-MED-DIPI    ', '7891058001155   ', '17891058001152  ',
  'DIPIRONA SÓDICA 500 MG CX 10 COMPRIMIDOS               ', 'S', '1058300120016', 12.35);
INSERT INTO VNDANFLT (ANFLT_EMPRESA, ANFLT_UNIDADE, ANFLT_TIPO_NOTA, ANFLT_NUM_NOTA, ANFLT_LINHA_NOTA,
  ANFLT_LOTE, ANFLT_VALIDADE, ANFLT_FABRICACAO, ANFLT_QUANTIDADE)
VALUES ('01', 'MATRIZ  ', 'S', '0000008401', '01', 'DP2611A        ', '20281130', '20261105', 60),
  ('01', 'MATRIZ  ', 'S', '0000008401', '01', 'DP2611B        ', '20281215', '20261120', 40);
INSERT INTO VNDAPEIC (APEIC_EMPRESA, APEIC_UNIDADE, APEIC_PEDIDO, APEIC_LINHA, APEIC_PED_CLIENTE,
  APEIC_ITEM_CLIENTE)
VALUES ('01', 'MATRIZ  ', '0000000500', '01', 'PO 4711        ', '0010  ');
INSERT INTO VNDAEMEN (AEMEN_TIPO, AEMEN_CODIGO, AEMEN_ENDERECO_COD, AEMEN_ENDERECO, AEMEN_NUMERO,
  AEMEN_COMPLEMENTO, AEMEN_BAIRRO, AEMEN_CEP, AEMEN_CIDADE, AEMEN_ESTADO, AEMEN_PAIS, AEMEN_CGC_CPF, AEMEN_CGC,
  AEMEN_CPF, AEMEN_INSC_EST)
VALUES ('C', '07901', '01', 'Rodovia Anhanguera km 104               ', '00042', 'Galpão 3  ',
  'Jardim Santa Clara            ', '13181001', 'SUMARÉ                        ', 'SP', 'BR', 'J',
  '045987654000270', '00000000000', '671234560111   '),
  ('C', '07901', '02', 'Rua Treze de Maio                       ', '00870', 'Loja 2    ',
  'Centro                        ', '13185070', 'HORTOLÂNDIA                   ', 'SP', 'BR', 'F',
  '000000000000000', '12345678909', 'ISENTO         '),
  ('C', '07902', '03', 'Avenida Corrientes                      ', '01234', 'Piso 5    ',
  'San Nicolás                   ', '00000000', 'BUENOS AIRES                  ', 'EX', 'AR', 'J',
  '000000000000000', '00000000000', '               ');
INSERT INTO GRLAMUNI (UNIDADE_FEDERACAO, MUNICIPIO, COD_MUNIC_IBGE)
VALUES ('SP', 'SUMARÉ                        ', '3552403'), ('SP', 'HORTOLÂNDIA                   ', '3519071');
