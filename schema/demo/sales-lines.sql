-- The invoice lines screen SLSP0008 for the demo administrator: menu option
-- 18 with the rights to the screen and to the windows and sub-screens it
-- opens; the unit's parameters it reads at start; three items (goods with
-- IPI 10 %, a service, freight), the fiscal operation codes 5102 and 6102,
-- the customer's price list, a second currency with its rate and an open
-- sales order of the demo customer in that currency.
--   CHK00158 positions 77-78 and 79-80: the line limits of input and output
--            invoices (30); 88: PIS and COFINS rates from the item ("I");
--            123: the ICMS rule ("1"); 124-125, 129-130: the carriers,
--            payment, delivery and transport conditions of a sales order
--            must be the invoice's ("S"); 126: no order check ("N"); 131-132:
--            addresses not compared ("N"); 144: the stock is checked ("S");
--            147: an order line keeps the order's price ("N"); 150: the
--            order line's texts become the line's observations ("S"). The
--            positions the invoice header screen reads (72-76, 84-87, 133,
--            134, 143) keep their values.
--   CHK00143 positions 125-136: the fiscal-code classes of exits in the
--            state, to other states and abroad ("5000", "6000", "7000"), as
--            the fiscal operation codes 5101, 5102 and 6102 carry them.
INSERT INTO GRLAMENU (AMENU_SELETOR, AMENU_MENU, AMENU_LINHA, AMENU_TEXTO, AMENU_SENHA, AMENU_PRIORIDADE,
  AMENU_DISPONIVEL, AMENU_TIPO, AMENU_DESTINO, AMENU_SUBMENU)
VALUES ('0001', '0000000000', '18', 'Linhas da Nota Fiscal', '', '9', 'S', 'N', 'SLSP0008', '');
INSERT INTO GRLADIRE (ADIRE_MATRICULA, ADIRE_PROGRAMA)
SELECT 'ADMIN          ', P.PROGRAMA FROM (
  SELECT 'SLSP0008' AS PROGRAMA UNION ALL SELECT 'SLSP0012' UNION ALL SELECT 'SLSP0013'
  UNION ALL SELECT 'LKPW0100' UNION ALL SELECT 'LKPW0010' UNION ALL SELECT 'LKPW0073'
  UNION ALL SELECT 'LKPW0068' UNION ALL SELECT 'LKPW0070' UNION ALL SELECT 'LKPW0071'
  UNION ALL SELECT 'LKPW0050' UNION ALL SELECT 'LKPW0002' UNION ALL SELECT 'LKPW0017'
  UNION ALL SELECT 'LKPW0149' UNION ALL SELECT 'LKPW0089' UNION ALL SELECT 'LKPW0101'
  UNION ALL SELECT 'LKPW0121' UNION ALL SELECT 'LKPW0112' UNION ALL SELECT 'LKPW0102'
  UNION ALL SELECT 'LKPW0129' UNION ALL SELECT 'LKPW0130' UNION ALL SELECT 'LKPW0132') P
WHERE NOT EXISTS (SELECT 1 FROM GRLADIRE D WHERE D.ADIRE_MATRICULA = 'ADMIN          ' AND D.ADIRE_PROGRAMA = P.PROGRAMA);

UPDATE GRLAPRMS SET APRMS_REGISTRO = '                                                                       000003030   1010I01650760                          1SSNNNSSNNNN        SS NNNNS'
WHERE APRMS_ROTINA = 'CHK00158' AND APRMS_EMPRESA = '01' AND APRMS_UNIDADE = 'MATRIZ  ';
UPDATE GRLAPRMS SET APRMS_REGISTRO = SUBSTR(APRMS_REGISTRO, 1, 124) || '500060007000' || SUBSTR(APRMS_REGISTRO, 137)
WHERE APRMS_ROTINA = 'CHK00143' AND APRMS_EMPRESA = '01' AND APRMS_UNIDADE = 'MATRIZ  ';

-- The invoice type of a sale (V01): the invoice is an electronic invoice
-- (model 55) with instalments and charges ICMS, ISS and IPI.
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO, ATINF_DUPLICATA, ATINF_ICMS,
  ATINF_ISS, ATINF_IPI, ATINF_SUFRAMA)
SELECT '01', 'MATRIZ  ', 'V01', '55', 'S', 'S', 'S', 'S', 'N'
WHERE NOT EXISTS (SELECT 1 FROM GRLATINF WHERE ATINF_EMPRESA = '01' AND ATINF_UNIDADE = 'MATRIZ  '
  AND ATINF_TIPO_NOTA = 'V01');

-- The sale type of a reseller ("RV", the customer's category), without
-- financial expenses.
INSERT INTO GRLATPFI (ATPFI_CODIGO, ATPFI_DESCRICAO, ATPFI_ABREVIADA, ATPFI_DESP_FIN)
VALUES ('RV', 'Venda para revenda', 'Revenda', 'N');
INSERT INTO GRLATPVE (ATPVE_CODIGO, ATPVE_ABREVIADA) VALUES ('RV', 'Revenda');

-- The items: screws (goods, IPI 10 %), an installation service and the
-- freight charged on a sale.
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES
  ('PARAFUSO-SX-10  ', 'Parafuso sextavado M10 zincado', 'AT', 'PC  '),
  ('SERV-INSTALACAO ', 'Serviço de instalação de equipamentos', 'AT', 'HR  '),
  ('FRETE01         ', 'Frete sobre vendas', 'AT', 'UN  ');
INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA) VALUES
  ('01', 'MATRIZ  ', 'PARAFUSO-SX-10  ', '0'),
  ('01', 'MATRIZ  ', 'SERV-INSTALACAO ', '0'),
  ('01', 'MATRIZ  ', 'FRETE01         ', '0');
INSERT INTO ENGAITFI (AITFI_COD_ITEM, AITFI_CLASSE, AITFI_DESCRICAO, AITFI_PERC_IPI, AITFI_PERC_PIS,
  AITFI_PERC_COFINS, AITFI_RED_BASE, AITFI_SUBST, AITFI_NBMSH, AITFI_APURACAO) VALUES
  ('PARAFUSO-SX-10  ', '73181500       ', 'Parafusos de ferro ou aço', 10.00, 1.65, 7.60, '0', 'N',
   '73181500       ', '0'),
  ('SERV-INSTALACAO ', '00             ', 'Serviços', 0, 1.65, 7.60, '0', 'N', '00             ', '0'),
  ('FRETE01         ', '00             ', 'Frete', 0, 0, 0, '0', 'N', '00             ', '0');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_TIPO_ITEM, ADCIT_CLASS_FISCAL) VALUES
  ('01', 'MATRIZ  ', 'PARAFUSO-SX-10  ', '00', '73181500       '),
  ('01', 'MATRIZ  ', 'SERV-INSTALACAO ', '09', '00             '),
  ('01', 'MATRIZ  ', 'FRETE01         ', '99', '00             ');
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_DESC_CLASS_F, ACLFI_IPI)
SELECT '01', 'MATRIZ  ', C.CLASSE, C.DESCRICAO, C.IPI FROM (
  SELECT '73181500       ' AS CLASSE, 'Parafusos de ferro ou aço' AS DESCRICAO, 10.00 AS IPI
  UNION ALL SELECT '00             ', 'Serviços e outros', 0) C
WHERE NOT EXISTS (SELECT 1 FROM GRLACLFI L WHERE L.ACLFI_EMPRESA = '01' AND L.ACLFI_UNIDADE = 'MATRIZ  '
  AND L.ACLFI_CLASS_FISCAL = C.CLASSE);
INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM, AVITM_PERC_DESC, AVITM_PERC_COMI,
  AVITM_PERC_ICMS, AVITM_COD_ORIG, AVITM_COD_VENDA, AVITM_TIPO) VALUES
  ('01', 'MATRIZ  ', 'PARAFUSO-SX-10  ', 0, 0, 18.00, '0', 'RV', 'P'),
  ('01', 'MATRIZ  ', 'SERV-INSTALACAO ', 0, 0, 0, '0', 'RV', 'S'),
  ('01', 'MATRIZ  ', 'FRETE01         ', 0, 0, 0, '0', 'RV', 'O');
-- 500 screws in stock.
INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, ATRNS_DOCUMENTO,
  ATRNS_NUM_DOCUM, ATRNS_LOCALIZACAO, ATRNS_LOTE, ATRNS_MATRICULA, ATRNS_SINAL, ATRNS_APLICACAO,
  ATRNS_QTD_ESTOQUE)
VALUES ('01', 'MATRIZ  ', 'PARAFUSO-SX-10  ', '20241001', '0800000000', 'NRM  ', '0000000001', 'ALMOX-01  ',
  '               ', 'ADMIN          ', '+', 'ADMIN          ', 500);

-- The fiscal operation codes of a sale of goods bought for resale, in the
-- state (5102) and to another state (6102): active, moving stock, IPI and
-- ICMS charged, IPI in the substitution base, PIS and COFINS charged on a
-- base without the ICMS; every base whole (100 %). Their nature of
-- operation is that of the demo invoices (5101, 6101).
INSERT INTO GRLACFRG (ACFRG_EMPRESA, ACFRG_UNIDADE, ACFRG_CODIGO, ACFRG_DESCRICAO, ACFRG_GRUPO, ACFRG_REGRAS,
  ACFRG_PERC_IPI, ACFRG_PERC_ICMS, ACFRG_PERC_PIS, ACFRG_PERC_COFINS, ACFRG_PERC_SUBST) VALUES
  ('01', 'MATRIZ  ', '5102', 'Venda de mercadoria adquirida de terceiros', '5000',
   'SSNNNNNNNNNNSNNNNNNSNNNSNNNNNSNNNNNNNSNNNNSNNNNN', 100, 100, 100, 100, 100),
  ('01', 'MATRIZ  ', '6102', 'Venda de mercadoria de terceiros fora do estado', '6000',
   'SSNNNNNNNNNNSNNNNNNSNNNSNNNNNSNNNNNNNSNNNNSNNNNN', 100, 100, 100, 100, 100);
INSERT INTO GRLACFNT (ACFNT_EMPRESA, ACFNT_UNIDADE, ACFNT_CODIGO, ACFNT_NATUREZA) VALUES
  ('01', 'MATRIZ  ', '5101', '5101    '),
  ('01', 'MATRIZ  ', '5102', '5101    '),
  ('01', 'MATRIZ  ', '6102', '6101    ');
-- The fiscal operation codes of a reseller's line by the item's provenance
-- ("0", national): 5102 in the state, 6102 to Rio de Janeiro (5405 and
-- 6404 under tax substitution).
INSERT INTO GRLANTDS (ANTDS_EMPRESA, ANTDS_UNIDADE, ANTDS_DESTINO, ANTDS_UF, ANTDS_PROCEDENCIA, ANTDS_NATUREZA,
  ANTDS_TEXTO, ANTDS_COD_FISCAL, ANTDS_COD_ALTERN) VALUES
  ('01', 'MATRIZ  ', 'RV', 'SP', '0', 'V01', '5101    ', '5102', '5405'),
  ('01', 'MATRIZ  ', 'RV', 'RJ', '0', 'V01', '6101    ', '6102', '6404');
-- The tax situations of the items' classes under both codes.
INSERT INTO GRLATRIB (ATRIB_EMPRESA, ATRIB_UNIDADE, ATRIB_CLASSE, ATRIB_COD_FISCAL, ATRIB_CST_PIS,
  ATRIB_CST_COFINS, ATRIB_CST_IPI, ATRIB_CST_ICMS, ATRIB_CSOSN, ATRIB_PERC_SUBST, ATRIB_MVA, ATRIB_OBS_GRUPO,
  ATRIB_OBS_CODIGO) VALUES
  ('01', 'MATRIZ  ', '73181500       ', '5102', '01', '01', '50', '00', '000', 18.0000000, 40.0000000, ' ', '   '),
  ('01', 'MATRIZ  ', '73181500       ', '6102', '01', '01', '50', '00', '000', 12.0000000, 40.0000000, ' ', '   '),
  ('01', 'MATRIZ  ', '00             ', '5102', '01', '01', '53', '41', '000', 0, 0, ' ', '   '),
  ('01', 'MATRIZ  ', '00             ', '6102', '01', '01', '53', '41', '000', 0, 0, ' ', '   ');
-- ICMS between the states of the sales (in the state 18 %, SP to RJ 12 %).
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA)
SELECT S.ORIGEM, S.DESTINO, S.TEXTO, S.ALIQUOTA FROM (
  SELECT 'SP' AS ORIGEM, 'SP' AS DESTINO, 'INTERNA' AS TEXTO, 18 AS ALIQUOTA
  UNION ALL SELECT 'SP', 'RJ', 'INTERESTADUAL', 12) S
WHERE NOT EXISTS (SELECT 1 FROM GRLAICUF I WHERE I.AICUF_ORIGEM = S.ORIGEM AND I.AICUF_DESTINO = S.DESTINO);
-- A reduction code of the ICMS base: 61.1111111111 % of the base taxed
-- (18 % on it is 11 % of the whole).
INSERT INTO GRLARDBC (ARDBC_CODIGO, ARDBC_ALIQUOTA, ARDBC_PERC_BASE) VALUES ('1', 0, 61.1111111111);

-- The customer's price list and commission, its delivery flags (partial and
-- early deliveries accepted, no tax substitution), the representative's
-- commission.
UPDATE VNDAEMCM SET AEMCM_TABELA_PRECO = 'TAB01', AEMCM_PERC_COMI = 0
WHERE AEMCM_EMPRESA = '01' AND AEMCM_UNIDADE = 'MATRIZ  ' AND AEMCM_TIPO = 'C' AND AEMCM_CODIGO = '00140';
INSERT INTO VNDAEMFL (AEMFL_TIPO, AEMFL_CODIGO, AEMFL_FLAG1, AEMFL_FLAG2, AEMFL_ENTR_PARC, AEMFL_FLAG4,
  AEMFL_ENTR_ANTEC, AEMFL_SUBST) VALUES ('C', '00140', '1', '1', '1', '1', '1', 'N');
INSERT INTO VNDAREPR (AREPR_TIPO, AREPR_CODIGO, AREPR_PERC_COMI) VALUES ('R', '00141', 3.00);

-- Price lists: TAB01 in reais (the customer's), TABUS in dollars (the
-- sales order's); the dollar at R$ 5,0000 from 2024 on.
INSERT INTO GRLATAPR (EMPRESA, UNIDADE, TABELA_PRECO, ABREV_TAB_PRECO) VALUES
  ('01', 'MATRIZ  ', 'TAB01', 'Tabela em reais'),
  ('01', 'MATRIZ  ', 'TABUS', 'Tabela em dólares');
INSERT INTO VNDATBPR (ATBPR_EMPRESA, ATBPR_UNIDADE, ATBPR_TABELA, ATBPR_COD_ITEM, ATBPR_DATA, ATBPR_MOEDA,
  ATBPR_PRECO) VALUES
  ('01', 'MATRIZ  ', 'TAB01', 'PARAFUSO-SX-10  ', '20240101', '00000', 25.00),
  ('01', 'MATRIZ  ', 'TAB01', 'SERV-INSTALACAO ', '20240101', '00000', 150.00),
  ('01', 'MATRIZ  ', 'TAB01', 'FRETE01         ', '20240101', '00000', 80.00),
  ('01', 'MATRIZ  ', 'TABUS', 'PARAFUSO-SX-10  ', '20240101', 'USD  ', 5.00);
INSERT INTO GRLATXCB (ATXCB_MOEDA, ATXCB_DATA, ATXCB_TAXA)
SELECT 'USD  ', '20240101', 5.0000
WHERE NOT EXISTS (SELECT 1 FROM GRLATXCB WHERE ATXCB_MOEDA = 'USD  ' AND ATXCB_DATA = '20240101');

-- Sales order 500 of the customer, open for invoicing: 20 screws at
-- US$ 5,00, with the same carrier, payment, delivery and transport
-- conditions and representative as the customer's invoices; two text lines
-- on its line.
INSERT INTO VNDAPECD (APECD_EMPRESA, APECD_UNIDADE, APECD_PEDIDO, APECD_TIPO_CLI, APECD_CLIENTE, APECD_DESTINO,
  APECD_TABELA_PRECO, APECD_TIPO_TRANS, APECD_TRANSP, APECD_REDESPACHO, APECD_COND_PGTO, APECD_COND_MONT,
  APECD_COND_ENTR, APECD_COND_TRNS, APECD_MATR_EMISSAO, APECD_DATA_EMISSAO, APECD_DATA_CADAST, APECD_DESCONTO,
  APECD_VALOR_BASE, APECD_AFM, APECD_NRO_ITENS, APECD_MULTA, APECD_MERCADO, APECD_TIPO, APECD_CANAL,
  APECD_CLASSE, APECD_MARKETING, APECD_TIPO_REPRE, APECD_REPRE)
VALUES ('01', 'MATRIZ  ', '0000000500', 'C', '00140', 'RV', 'TABUS', 'T', '00142', '00000', '63', '  ',
  'CF', '63', 'ADMIN          ', '20241101', '20241101', 0, 0, 'AFM-500        ', '00001', 'N',
  '          ', '          ', '          ', '     ', '          ', 'R', '00141');
INSERT INTO VNDAPEIT (APEIT_EMPRESA, APEIT_UNIDADE, APEIT_PEDIDO, APEIT_LINHA, APEIT_COD_ITEM, APEIT_REV_ITEM,
  APEIT_APLICACAO)
VALUES ('01', 'MATRIZ  ', '0000000500', '01', 'PARAFUSO-SX-10  ', '00', 'ADMIN          ');
INSERT INTO VNDAPEPC (APEPC_EMPRESA, APEPC_UNIDADE, APEPC_PEDIDO, APEPC_LINHA, APEPC_PARCELA, APEPC_MOEDA,
  APEPC_QTD_PEDIDA, APEPC_QTD_ENTREGUE, APEPC_DATA_CONTR, APEPC_DATA_PREV, APEPC_PERC_DESCONT, APEPC_VLR_DESCONTO,
  APEPC_VALOR_ENC, APEPC_PERC_COMI, APEPC_DESTINO, APEPC_STATUS, APEPC_QTD_RESERV, APEPC_QTD_FAT_VLR,
  APEPC_END_ENTR, APEPC_END_COBR)
VALUES ('01', 'MATRIZ  ', '0000000500', '01', '001', 'USD  ', 20.000, 0, '20241201', '20241201', 0, 0, 5.00,
  3.00, 'RV', 'A', 0, 0, '00', '00');
INSERT INTO VNDAPEOB (APEOB_EMPRESA, APEOB_UNIDADE, APEOB_PEDIDO, APEOB_LINHA, APEOB_LINHA_OBS, APEOB_DESCRICAO)
VALUES
  ('01', 'MATRIZ  ', '0000000500', '01', '01', 'Entregar no depósito da Avenida do Depósito'),
  ('01', 'MATRIZ  ', '0000000500', '01', '02', 'Embalagem em caixas de 100 peças');
