-- More sales invoices for the two NF-e generators (the XML file, SLSI0001,
-- and the text layout, SLSI0002), each showing what the groups after the
-- items carry: totals, transport, billing, payment, additional information
-- and export.
-- The run of a normal issuer (schema/demo/nfe/VNDLCNFE lists them besides the
-- invoices of sales-nfe-xml.sql and sales-nfe-groups.sql):
--   S 9001 goods with a service under ISS (service list 14.01), a carrier with
--          vehicle and two volumes, three installments (the last without a
--          due date), general, fiscal and item observations;
--   S 9002 a return of purchased steel to its supplier (finNFe 4) with IPI,
--          referring to the supplier's invoice E 9000, without transport;
--   S 9003 an export to the buyer in Montevideo (idDest 3) with its export
--          row, a carrier who is a natural person, freight paid by the buyer;
--   S 9004 one line per ICMS tax situation (00, 10, 20, 40, 41, 51, 60, 70,
--          90) to a customer in Rio Grande do Norte, whose state charges FCP
--          (2 %), with tax substitution on lines 10, 60, 70 and 90 and the
--          whole ICMS of line 51 deferred;
--   S 9005 an invoice type whose values are reduced by 10 %, with two
--          installments of 100.00 and 50.00.
-- The run of a Simples Nacional issuer (schema/demo/nfe/VNDLCNFE-SIMPLES,
-- regime "1" for the whole run):
--   S 9011 one line per CSOSN (101, 102, 103, 201, 202, 500, 900) to the
--          customer in Rio Grande do Norte, with FCP on the substitution;
--   S 9012 a small cash sale, carrier without vehicle.

-- Registers: units, items, fiscal classes (the service's list code, a class
-- that bears FCP), fiscal operation codes, natures, invoice types (a return,
-- a reduced type), the classes' tax data, delivery and payment terms.
INSERT INTO GRLAUNIM (AUNIM_CODIGO, AUNIM_DESCRICAO, AUNIM_COD_FISCAL) VALUES ('HR90', 'HORA', 'HR');
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_UNID_MEDIDA)
VALUES ('NFE-SRV-REVIS', 'Revisão e lubrificação de redutores', 'HR90'),
  ('NFE-ACO-1045', 'Barra de aço SAE 1045 redonda 50 mm', 'KG85'),
  ('NFE-ROL-FCP', 'Rolamento autocompensador de rolos 22210', 'PC79');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_CLASS_FISCAL, ADCIT_FATOR_CONV)
VALUES ('01', 'MATRIZ  ', 'NFE-SRV-REVIS', '00000000SRV', 1), ('01', 'MATRIZ  ', 'NFE-ACO-1045', '72142000NFE', 1),
  ('01', 'MATRIZ  ', 'NFE-ROL-FCP', '84821010FCP', 1);
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_COM_FCP, ACLFI_COD_LST)
VALUES ('01', 'MATRIZ  ', '00000000SRV', 'N', '1401'), ('01', 'MATRIZ  ', '72142000NFE', 'N', '0000'),
  ('01', 'MATRIZ  ', '84821010FCP', 'S', '0000');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_DESC_RED, ACOFI_NAT_OPER_RED,
  ACOFI_INTEGRA_ICMS, ACOFI_IPI_INT_SUBT)
SELECT '01', 'MATRIZ  ', S.CODIGO, S.DESCRICAO, S.CODIGO || '    ', 'N', 'N' FROM (
  SELECT '5933' AS CODIGO, 'Prestação de serviço tributado pelo ISSQN' AS DESCRICAO
  UNION ALL SELECT '5201', 'Devolução de compra para industrialização'
  UNION ALL SELECT '6401', 'Venda de produção sujeita a ST - interestadual'
  UNION ALL SELECT '6404', 'Venda de mercadoria com ST já retida - interestadual') S
WHERE NOT EXISTS (SELECT 1 FROM GRLACOFI WHERE ACOFI_EMPRESA = '01' AND ACOFI_UNIDADE = 'MATRIZ  '
  AND ACOFI_CODIGO = S.CODIGO);
INSERT INTO GRLANTOP (ANTOP_NAT_OPER, ANTOP_DESCRICAO)
SELECT S.CODIGO, S.DESCRICAO FROM (
  SELECT '5101SRV ' AS CODIGO, 'VENDA DE PRODUÇÃO E PRESTAÇÃO DE SERVIÇO' AS DESCRICAO
  UNION ALL SELECT '5201NFE ', 'DEVOLUÇÃO DE COMPRA PARA INDUSTRIALIZAÇÃO'
  UNION ALL SELECT '7101NFE ', 'VENDA DE PRODUÇÃO - EXPORTAÇÃO'
  UNION ALL SELECT '6101NFE ', 'VENDA DE PRODUÇÃO - INTERESTADUAL') S
WHERE NOT EXISTS (SELECT 1 FROM GRLANTOP WHERE ANTOP_NAT_OPER = S.CODIGO);
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO, ATINF_FINALIDADE,
  ATINF_INDPRES, ATINF_PERC_REDUTOR)
VALUES ('01', 'MATRIZ  ', 'NFD', '55', '4', '0', 0), ('01', 'MATRIZ  ', 'NFR', '55', '1', '1', 10);
-- What each class bears under each fiscal operation code of these invoices:
-- the IPI framework (999 taxed as a rule, 301 immune on export), the reason
-- of a relieved ICMS (09, other) for the interstate sale and the share of
-- the approximate taxes (0 for a return or an export).
INSERT INTO GRLABENF (ABENF_EMPRESA, ABENF_UNIDADE, ABENF_CLASSE, ABENF_COD_FISCAL, ABENF_COD_BENEF,
  ABENF_COD_ENQ, ABENF_MOT_DESON, ABENF_PERC_DIF, ABENF_PERC_TRIB)
VALUES ('01', 'MATRIZ  ', '84821010FCP    ', '5101', '', '999', '  ', 0, 31.45),
  ('01', 'MATRIZ  ', '84821010FCP    ', '6101', '', '999', '09', 0, 31.45),
  ('01', 'MATRIZ  ', '84821010FCP    ', '6401', '', '999', '  ', 0, 31.45),
  ('01', 'MATRIZ  ', '84821010FCP    ', '6404', '', '999', '  ', 0, 31.45),
  ('01', 'MATRIZ  ', '00000000SRV    ', '5933', '', '999', '  ', 0, 16.33),
  ('01', 'MATRIZ  ', '72142000NFE    ', '5201', '', '999', '  ', 0, 0),
  ('01', 'MATRIZ  ', '84821010EXP    ', '7101', '', '301', '  ', 0, 0);
INSERT INTO GRLACETR (COND_ENTR_VENDA, ABREV_COND_ENTREGA, COD_COND_ENTR_NF, MODA_COND_ENTREGA)
VALUES ('91', 'SEM FRETE', '9 ', '9'), ('92', 'FOB', '1 ', '1');
INSERT INTO GRLACPAG (ACPAG_EMPRESA, ACPAG_UNIDADE, ACPAG_PRAZO_PAG, ACPAG_DESC_ABREV, ACPAG_TIPO_PGTO)
VALUES ('01', 'MATRIZ  ', '91', 'A VISTA', '0');

-- ICMS from São Paulo to Rio Grande do Norte (12 %) and the FCP rate of
-- Rio Grande do Norte (2 %); the municipalities of the new parties.
INSERT INTO GRLAICUF (AICUF_ORIGEM, AICUF_DESTINO, AICUF_TEXTO, AICUF_ALIQUOTA)
SELECT 'SP', 'RN', 'INTERESTADUAL', 12
WHERE NOT EXISTS (SELECT 1 FROM GRLAICUF WHERE AICUF_ORIGEM = 'SP' AND AICUF_DESTINO = 'RN');
INSERT INTO GRLAFCUF (AFCUF_ESTADO, AFCUF_PERC_FCP) VALUES ('RN', 2);
INSERT INTO GRLAMUNI (UNIDADE_FEDERACAO, MUNICIPIO, COD_MUNIC_IBGE)
VALUES ('RN', 'NATAL', '2408102'), ('SP', 'SOROCABA', '3552205');

-- The parties: a steel supplier in Sorocaba, a distributor in Natal, a
-- carrier company (its state registration written with dots) and a carrier
-- who is a natural person.
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL,
  AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_RUA_AV, AEMPR_NRO, AEMPR_COMPL, AEMPR_BAIRRO_DIST, AEMPR_CEP,
  AEMPR_CIDADE, AEMPR_ESTADO, AEMPR_PAIS, AEMPR_FONE_CONT1)
VALUES ('F', '09002', '007123456000198', '00000000000', 'J', 'Aços Sorocaba Indústria e Comércio Ltda',
  'ACOS SOROCABA', '669123454115', 'Avenida Independência', 2100, '', 'Éden', 18103000, 'SOROCABA', 'SP', 'BR',
  '(15) 3225-4400'),
  ('C', '09004', '012345678000195', '00000000000', 'J', 'Potiguar Rolamentos & Transmissões Ltda',
  'POTIGUAR ROL', '201234564', 'Avenida Senador Salgado Filho', 2234, 'Sala 12', 'Lagoa Nova', 59075000, 'NATAL',
  'RN', 'BR', '(84) 3206-1100'),
  ('T', '09001', '011222333000181', '00000000000', 'J', 'Transportadora Bandeirantes Ltda', 'BANDEIRANTES',
  '244.555.677.113', 'Rodovia Dom Pedro I km 131', 131, 'Galpão 4', 'Jardim Nova Aparecida', 13069000,
  'CAMPINAS', 'SP', 'BR', '(19) 3743-9000'),
  ('T', '09003', '000000000000000', '39053344705', 'F', 'José Antônio Ferreira', 'JOSE FERREIRA',
  'ISENTO', 'Rua Barão de Jaguara', 845, '', 'Centro', 13015001, 'CAMPINAS', 'SP', 'BR', '(19) 99812-3344');
INSERT INTO VNDAEMDF (AEMDF_TIPO, AEMDF_CODIGO, AEMDF_CONTB_ICMS, AEMDF_CONS_FINAL)
VALUES ('F', '09002', 'S', '0'), ('C', '09004', 'S', '0');

-- The invoices. E 9000 stands for the supplier's invoice that S 9002 returns
-- goods of: only its header, with its access key.
INSERT INTO VNDANFCD (ANFCD_EMPRESA, ANFCD_UNIDADE, ANFCD_TIPO_NOTA, ANFCD_NUM_NOTA, ANFCD_TIPO_EMPR,
  ANFCD_CLIENTE, ANFCD_DATA_EMISSAO, ANFCD_NATU_OPER, ANFCD_TIPO_OPER, ANFCD_SERIE_NF, ANFCD_UF, ANFCD_DATA_CAD,
  ANFCD_DATA_ENT_SAI, ANFCD_FRETE, ANFCD_COND_PGTO, ANFCD_CONTROLE, ANFCD_TOT_NOTA, ANFCD_END_RETI,
  ANFCD_END_ENTR, ANFCD_CHAVE_NFE, ANFCD_TRANSP, ANFCD_OBS_TRNS)
VALUES ('01', 'MATRIZ  ', 'E', '0000009000', 'F', '09002', '20261105', '5101NFE ', 'NFE', '790', 'SP',
  '20261106', '20261106', '79', '79', '0000000000', 4200.00, '00', '00',
  '35261107123456000198550010000456781000456780', '00000', ''),
  ('01', 'MATRIZ  ', 'S', '0000009001', 'C', '07901', '20261214', '5101SRV ', 'NFE', '790', 'SP',
  '20261214', '20261214', '79', '79', '0000000000', 442.50, '00', '00', '', '09001', 'FRT4B21 SP012345678'),
  ('01', 'MATRIZ  ', 'S', '0000009002', 'F', '09002', '20261214', '5201NFE ', 'NFD', '790', 'SP',
  '20261214', '20261214', '91', '91', '0000000000', 1323.00, '00', '00', '', '00000', ''),
  ('01', 'MATRIZ  ', 'S', '0000009003', 'C', '08502', '20261214', '7101NFE ', 'NFE', '790', 'EX',
  '20261214', '20261214', '92', '79', '0000000000', 2500.00, '00', '00', '', '09003', 'GHI5J67 SP'),
  ('01', 'MATRIZ  ', 'S', '0000009004', 'C', '09004', '20261214', '6101NFE ', 'NFE', '790', 'RN',
  '20261214', '20261214', '79', '79', '0000000000', 1563.00, '00', '00', '', '09001', 'BRA2E19 SP87654321'),
  ('01', 'MATRIZ  ', 'S', '0000009005', 'C', '07901', '20261214', '5101NFE ', 'NFR', '790', 'SP',
  '20261214', '20261214', '79', '79', '0000000000', 150.00, '00', '00', '', '00000', ''),
  ('01', 'MATRIZ  ', 'S', '0000009011', 'C', '09004', '20261214', '6101NFE ', 'NFE', '790', 'RN',
  '20261214', '20261214', '79', '79', '0000000000', 1046.00, '00', '00', '', '09001', 'FRT4B21 SP012345678'),
  ('01', 'MATRIZ  ', 'S', '0000009012', 'C', '07901', '20261214', '5101NFE ', 'NFE', '790', 'SP',
  '20261214', '20261214', '92', '91', '0000000000', 350.00, '00', '00', '', '09003', '');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO,
  ANFLN_UNID_MEDIDA, ANFLN_COD_FISCAL, ANFLN_COD_ORIG, ANFLN_COD_TRIB, ANFLN_CSOSN, ANFLN_CST_IPI,
  ANFLN_CST_PIS, ANFLN_CST_COFINS, ANFLN_CST_ISS, ANFLN_TIPO_LINHA, ANFLN_MOD_BCICMS, ANFLN_MOD_BCST,
  ANFLN_IND_TOT, ANFLN_NBMSH, ANFLN_DET_ESP, ANFLN_PEDIDO, ANFLN_LINHA_PED, ANFLN_QTD_IMP, ANFLN_QTD_ENTR,
  ANFLN_VALOR_UNIT, ANFLN_VALOR_ENTR, ANFLN_VALOR_LINHA, ANFLN_PERC_ICMS, ANFLN_BASE_ICMS, ANFLN_VALOR_ICMS,
  ANFLN_RED_BCICMS, ANFLN_PERC_MVAST, ANFLN_RED_BCST, ANFLN_PERC_SUBST, ANFLN_BASE_SUBST, ANFLN_VALOR_SUBST,
  ANFLN_PERC_DIF, ANFLN_BASE_DIF, ANFLN_VALOR_DIF, ANFLN_PERC_IPI, ANFLN_BASE_IPI, ANFLN_VALOR_IPI,
  ANFLN_PERC_PIS, ANFLN_BASE_PIS, ANFLN_VALOR_PIS, ANFLN_PERC_COFINS, ANFLN_BASE_COFINS, ANFLN_VALOR_COFINS,
  ANFLN_PERC_ISS, ANFLN_BASE_ISS, ANFLN_VALOR_ISS, ANFLN_PERC_CREDSN, ANFLN_VALOR_CREDSN)
VALUES
-- S 9001: a bearing (ICMS 00, IPI 50) and a service under ISS (no ICMS).
  ('01', 'MATRIZ  ', 'S', '0000009001', '01', 'NFE-ROL-FCP', 'PC79', '5101', '0', '00', '000', '50', '01',
    '01', ' ', 'P', '3', '4', '1', '84821010       ', ' ', '0000000000', '  ', 10, 10, 25, 250, 262.5, 18, 250, 45,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 250, 12.5, 1.65, 250, 4.13, 7.6, 250, 19, 0, 0, 0, 0, 0),
  ('01', 'MATRIZ  ', 'S', '0000009001', '02', 'NFE-SRV-REVIS', 'HR90', '5933', '0', '41', '000', '  ', '01',
    '01', 'N', 'S', '3', '4', '1', '00             ', ' ', '0000000000', '  ', 4, 4, 45, 180, 180, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 1.65, 180, 2.97, 7.6, 180, 13.68, 5, 180, 9, 0, 0),
-- S 9002: the steel returned, with its IPI; PIS and COFINS 49.
  ('01', 'MATRIZ  ', 'S', '0000009002', '01', 'NFE-ACO-1045', 'KG85', '5201', '0', '00', '000', '50', '49',
    '49', ' ', 'P', '3', '4', '1', '72142000       ', ' ', '0000000000', '  ', 150, 150, 8.4, 1260, 1323, 18, 1260,
    226.8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 1260, 63, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
-- S 9003: the shafts exported, ICMS 41, IPI 53, PIS and COFINS 08.
  ('01', 'MATRIZ  ', 'S', '0000009003', '01', 'NFE-EIXO-EXP', 'PC79', '7101', '0', '41', '000', '53', '08',
    '08', ' ', 'P', '3', '4', '1', '84821010       ', ' ', '0000000000', '  ', 40, 40, 62.5, 2500, 2500, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
-- S 9004: one line per ICMS tax situation, at the register's 7 % from São Paulo to Rio Grande do
-- Norte (the destination's FCP is no part of an interstate ICMS); the ST rates are Rio Grande do
-- Norte's 18 % and its FCP 2 %.
  ('01', 'MATRIZ  ', 'S', '0000009004', '01', 'NFE-ROL-FCP', 'PC79', '6101', '0', '00', '000', '50', '01',
    '01', ' ', 'P', '3', '4', '1', '84821010       ', ' ', '0000000000', '  ', 10, 10, 20, 200, 210, 7, 200, 14,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 200, 10, 1.65, 200, 3.3, 7.6, 200, 15.2, 0, 0, 0, 0, 0),
  ('01', 'MATRIZ  ', 'S', '0000009004', '02', 'NFE-ROL-FCP', 'PC79', '6401', '0', '10', '000', '  ', '01',
    '01', ' ', 'P', '3', '4', '1', '84821010       ', ' ', '0000000000', '  ', 10, 10, 20, 200, 242, 7, 200, 14,
    0, 40, 0, 20, 280, 42, 0, 0, 0, 0, 0, 0, 1.65, 200, 3.3, 7.6, 200, 15.2, 0, 0, 0, 0, 0),
  ('01', 'MATRIZ  ', 'S', '0000009004', '03', 'NFE-ROL-FCP', 'PC79', '6101', '0', '20', '000', '  ', '01',
    '01', ' ', 'P', '3', '4', '1', '84821010       ', ' ', '0000000000', '  ', 10, 10, 20, 200, 200, 7, 133.34,
    9.33, 33.33, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.65, 200, 3.3, 7.6, 200, 15.2, 0, 0, 0, 0, 0),
  ('01', 'MATRIZ  ', 'S', '0000009004', '04', 'NFE-ROL-FCP', 'PC79', '6101', '0', '40', '000', '  ', '01',
    '01', ' ', 'P', '3', '4', '1', '84821010       ', ' ', '0000000000', '  ', 5, 5, 20, 100, 100, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.65, 100, 1.65, 7.6, 100, 7.6, 0, 0, 0, 0, 0),
  ('01', 'MATRIZ  ', 'S', '0000009004', '05', 'NFE-ROL-FCP', 'PC79', '6101', '0', '41', '000', '  ', '01',
    '01', ' ', 'P', '3', '4', '1', '84821010       ', ' ', '0000000000', '  ', 5, 5, 20, 100, 100, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.65, 100, 1.65, 7.6, 100, 7.6, 0, 0, 0, 0, 0),
  ('01', 'MATRIZ  ', 'S', '0000009004', '06', 'NFE-ROL-FCP', 'PC79', '6101', '0', '51', '000', '  ', '01',
    '01', ' ', 'P', '3', '4', '1', '84821010       ', ' ', '0000000000', '  ', 10, 10, 20, 200, 200, 0, 200, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.65, 200, 3.3, 7.6, 200, 15.2, 0, 0, 0, 0, 0),
  ('01', 'MATRIZ  ', 'S', '0000009004', '07', 'NFE-ROL-FCP', 'PC79', '6404', '0', '60', '000', '  ', '01',
    '01', ' ', 'P', '3', '4', '1', '84821010       ', ' ', '0000000000', '  ', 7.5, 7.5, 20, 150, 162, 0, 0, 0, 0,
    0, 0, 20, 210, 12, 0, 0, 0, 0, 0, 0, 1.65, 150, 2.48, 7.6, 150, 11.4, 0, 0, 0, 0, 0),
  ('01', 'MATRIZ  ', 'S', '0000009004', '08', 'NFE-ROL-FCP', 'PC79', '6401', '0', '70', '000', '  ', '01',
    '01', ' ', 'P', '3', '4', '1', '84821010       ', ' ', '0000000000', '  ', 10, 10, 20, 200, 228, 7, 133.34,
    9.33, 33.33, 40, 33.33, 20, 186.67, 28, 0, 0, 0, 0, 0, 0, 1.65, 200, 3.3, 7.6, 200, 15.2, 0, 0, 0,
    0, 0),
  ('01', 'MATRIZ  ', 'S', '0000009004', '09', 'NFE-ROL-FCP', 'PC79', '6401', '0', '90', '000', '  ', '01',
    '01', ' ', 'P', '3', '4', '1', '84821010       ', ' ', '0000000000', '  ', 5, 5, 20, 100, 121, 7, 100, 7, 0,
    40, 0, 20, 140, 21, 0, 0, 0, 0, 0, 0, 1.65, 100, 1.65, 7.6, 100, 7.6, 0, 0, 0, 0, 0),
-- S 9005: one line, reduced with its invoice type.
  ('01', 'MATRIZ  ', 'S', '0000009005', '01', 'NFE-ROL-6204', 'PC79', '5101', '0', '00', '000', '  ', '01',
    '01', ' ', 'P', '3', '4', '1', '84821010       ', ' ', '0000000000', '  ', 12, 12, 12.5, 150, 150, 18, 150, 27,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.65, 150, 2.48, 7.6, 150, 11.4, 0, 0, 0, 0, 0),
-- S 9011: one line per CSOSN (Simples Nacional); the own ICMS at the register's 7 %, the ST
-- rates Rio Grande do Norte's 18 % and its FCP 2 %.
  ('01', 'MATRIZ  ', 'S', '0000009011', '01', 'NFE-ROL-FCP', 'PC79', '6101', '0', '90', '101', '  ', '99',
    '99', ' ', 'P', '3', '4', '1', '84821010       ', ' ', '0000000000', '  ', 10, 10, 20, 200, 200, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2.56, 5.12),
  ('01', 'MATRIZ  ', 'S', '0000009011', '02', 'NFE-ROL-FCP', 'PC79', '6101', '0', '90', '102', '  ', '99',
    '99', ' ', 'P', '3', '4', '1', '84821010       ', ' ', '0000000000', '  ', 5, 5, 20, 100, 100, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  ('01', 'MATRIZ  ', 'S', '0000009011', '03', 'NFE-ROL-FCP', 'PC79', '6101', '0', '90', '103', '  ', '99',
    '99', ' ', 'P', '3', '4', '1', '84821010       ', ' ', '0000000000', '  ', 5, 5, 20, 100, 100, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  ('01', 'MATRIZ  ', 'S', '0000009011', '04', 'NFE-ROL-FCP', 'PC79', '6401', '0', '90', '201', '  ', '99',
    '99', ' ', 'P', '3', '4', '1', '84821010       ', ' ', '0000000000', '  ', 10, 10, 20, 200, 242, 0, 0, 0, 0,
    40, 0, 20, 280, 42, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2.56, 5.12),
  ('01', 'MATRIZ  ', 'S', '0000009011', '05', 'NFE-ROL-FCP', 'PC79', '6401', '0', '90', '202', '  ', '99',
    '99', ' ', 'P', '3', '4', '1', '84821010       ', ' ', '0000000000', '  ', 5, 5, 20, 100, 121, 0, 0, 0, 0, 40,
    0, 20, 140, 21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  ('01', 'MATRIZ  ', 'S', '0000009011', '06', 'NFE-ROL-FCP', 'PC79', '6404', '0', '90', '500', '  ', '99',
    '99', ' ', 'P', '3', '4', '1', '84821010       ', ' ', '0000000000', '  ', 7.5, 7.5, 20, 150, 162, 0, 0, 0, 0,
    0, 0, 20, 210, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  ('01', 'MATRIZ  ', 'S', '0000009011', '07', 'NFE-ROL-FCP', 'PC79', '6101', '0', '90', '900', '  ', '99',
    '99', ' ', 'P', '3', '4', '1', '84821010       ', ' ', '0000000000', '  ', 5, 5, 20, 100, 121, 7, 100, 7, 0,
    40, 0, 20, 140, 21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2.56, 2.56),
-- S 9012: two lines of the Simples Nacional, CSOSN 102 and 103.
  ('01', 'MATRIZ  ', 'S', '0000009012', '01', 'NFE-EIXO-20', 'PC79', '5101', '0', '90', '102', '  ', '99',
    '99', ' ', 'P', '3', '4', '1', '84821010       ', ' ', '0000000000', '  ', 4, 4, 62.5, 250, 250, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  ('01', 'MATRIZ  ', 'S', '0000009012', '02', 'NFE-ROL-6204', 'PC79', '5101', '0', '90', '103', '  ', '99',
    '99', ' ', 'P', '3', '4', '1', '84821010       ', ' ', '0000000000', '  ', 8, 8, 12.5, 100, 100, 0, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- S 9002 returns goods of E 9000; S 9003 leaves the country through Santos.
INSERT INTO VNDANFRF (ANFRF_EMPRESA, ANFRF_UNIDADE, ANFRF_TIPO_NOTA, ANFRF_NUM_NOTA, ANFRF_TIPO_NREF,
  ANFRF_NUM_NREF)
VALUES ('01', 'MATRIZ  ', 'S', '0000009002', 'E', '0000009000');
INSERT INTO VNDANFDE (ANFDE_EMPRESA, ANFDE_UNIDADE, ANFDE_TIPO_NOTA, ANFDE_NUM_NOTA, ANFDE_UF_SAIDA,
  ANFDE_LOCAL_EMB, ANFDE_LOCAL_ARM)
VALUES ('01', 'MATRIZ  ', 'S', '0000009003', 'SP', 'Porto de Santos', 'Recinto Alfandegado de Campinas');

-- Volumes: a box and a pallet for S 9001, boxes for the others.
INSERT INTO VNDANFVL (ANFVL_EMPRESA, ANFVL_UNIDADE, ANFVL_TIPO_NOTA, ANFVL_NUM_NOTA, ANFVL_SEQUENCIA,
  ANFVL_ESPECIE, ANFVL_DESC_ESPECIE, ANFVL_NUMERO, ANFVL_MARCA, ANFVL_QUANTIDADE, ANFVL_PESO_LIQ,
  ANFVL_PESO_BRUTO)
VALUES ('01', 'MATRIZ  ', 'S', '0000009001', '01', 'CX', 'CAIXA DE PAPELÃO', '1/2', 'DEMO', 1, 4.600, 5.150),
  ('01', 'MATRIZ  ', 'S', '0000009001', '02', 'PLT', 'PALETE', '2/2', 'DEMO', 1, 0, 0),
  ('01', 'MATRIZ  ', 'S', '0000009003', '01', 'CX', 'CAIXA DE MADEIRA', '1-4', 'DEMO EXP', 4, 100.000, 112.400),
  ('01', 'MATRIZ  ', 'S', '0000009004', '01', 'CX', 'CAIXA DE PAPELÃO', '', 'POTIGUAR', 6, 36.250, 39.800),
  ('01', 'MATRIZ  ', 'S', '0000009011', '01', 'CX', 'CAIXA DE PAPELÃO', '', 'POTIGUAR', 4, 23.750, 26.100),
  ('01', 'MATRIZ  ', 'S', '0000009012', '01', 'CX', 'CAIXA', '', '', 1, 0, 12.500);

-- Installments: three for S 9001, two for
-- S 9004, 9005 and 9011, one for S 9003; S 9002 and S 9012 have none.
INSERT INTO VNDANFPC (ANFPC_EMPRESA, ANFPC_UNIDADE, ANFPC_TIPO_NOTA, ANFPC_NUM_NOTA, ANFPC_SEQUENCIA,
  ANFPC_VENCIMENTO, ANFPC_COD_VENC, ANFPC_TEXTO_VENC, ANFPC_VALOR)
VALUES ('01', 'MATRIZ  ', 'S', '0000009001', '01', '20270113', '  ', '', 147.50),
  ('01', 'MATRIZ  ', 'S', '0000009001', '02', '20270212', '  ', '', 147.50),
  ('01', 'MATRIZ  ', 'S', '0000009001', '03', '20270314', '  ', '', 147.50),
  ('01', 'MATRIZ  ', 'S', '0000009003', '01', '20270115', '  ', '', 2500.00),
  ('01', 'MATRIZ  ', 'S', '0000009004', '01', '20270113', '  ', '', 781.50),
  ('01', 'MATRIZ  ', 'S', '0000009004', '02', '20270212', '  ', '', 781.50),
  ('01', 'MATRIZ  ', 'S', '0000009005', '01', '20270113', '  ', '', 100.00),
  ('01', 'MATRIZ  ', 'S', '0000009005', '02', '20270212', '  ', '', 50.00),
  ('01', 'MATRIZ  ', 'S', '0000009011', '01', '20270113', '  ', '', 523.00),
  ('01', 'MATRIZ  ', 'S', '0000009011', '02', '20270212', '  ', '', 523.00);

-- Observations: "00" general, "ZZ" fiscal, otherwise of the invoice line.
-- S 9001's general observations 01 and 03 leave 02 out.
INSERT INTO VNDANFOB (ANFOB_EMPRESA, ANFOB_UNIDADE, ANFOB_TIPO_NOTA, ANFOB_NUM_NOTA, ANFOB_LINHA_NOTA,
  ANFOB_LINHA_OBS, ANFOB_DESCRICAO)
VALUES ('01', 'MATRIZ  ', 'S', '0000009001', '00', '01', 'Pedido do cliente PO 4711, entrega no Galpão 3.'),
  ('01', 'MATRIZ  ', 'S', '0000009001', '00', '03', 'Serviço executado nas instalações do cliente.'),
  ('01', 'MATRIZ  ', 'S', '0000009001', 'ZZ', '01', 'ISS do serviço 14.01 devido em Campinas (LC 116/2003).'),
  ('01', 'MATRIZ  ', 'S', '0000009001', '01', '01', 'Lote R22210-2612 & certificado de qualidade anexo.'),
  ('01', 'MATRIZ  ', 'S', '0000009002', '00', '01', 'Devolução parcial da NF-e 45678 de 05/11/2026:'),
  ('01', 'MATRIZ  ', 'S', '0000009002', '00', '02', 'material fora da especificação de dureza.'),
  ('01', 'MATRIZ  ', 'S', '0000009003', '00', '01', 'Exportação - RE 26/1234567-001, Incoterm FOB Santos.'),
  ('01', 'MATRIZ  ', 'S', '0000009004', 'ZZ', '01', 'ICMS retido por substituição tributária.'),
  ('01', 'MATRIZ  ', 'S', '0000009011', '00', '01', 'Documento emitido por ME ou EPP optante pelo Simples'),
  ('01', 'MATRIZ  ', 'S', '0000009011', '00', '02', 'Nacional. Não gera direito a crédito fiscal de IPI.'),
  ('01', 'MATRIZ  ', 'S', '0000009011', '00', '03', 'Permite o aproveitamento do crédito de ICMS no valor'),
  ('01', 'MATRIZ  ', 'S', '0000009011', '00', '04', 'de R$ 12,80, nos termos do art. 23 da LC 123/2006.'),
  ('01', 'MATRIZ  ', 'S', '0000009012', '00', '01', 'Documento emitido por ME ou EPP optante pelo Simples'),
  ('01', 'MATRIZ  ', 'S', '0000009012', '00', '02', 'Nacional.');
