-- Purchase requisition check prints (PURI0011, KRAI0003): three requisitions
-- of the company 01, unit MATRIZ, to try with
--   erp-batch --params schema/demo/pur/SUPLRCIM --print r.txt PURI0011
-- 0000008301 bearings for the line 3 stop: nine installments (three with
-- project codes), observations, the item's description and quality
-- requirements, five references, quotations of two suppliers, the last
-- purchase in US dollars and two attachments (one of a long file name);
-- 0000008302 a valve never bought, one installment, not yet effective and
-- already printed; 0000008303 V-belts with a long list of observations, so
-- that its blocks run over a page.

INSERT INTO GRLASTEM (ASTEM_CODIGO, ASTEM_INATIVO)
SELECT 'AT', 'N' WHERE NOT EXISTS (SELECT 1 FROM GRLASTEM WHERE ASTEM_CODIGO = 'AT');
INSERT INTO GRLAPZPG (APZPG_PRAZO_PAG, APZPG_DESC_ABREV, APZPG_TIPO_PGTO)
SELECT '30', '30 dias', '1' WHERE NOT EXISTS (SELECT 1 FROM GRLAPZPG WHERE APZPG_PRAZO_PAG = '30');
INSERT INTO GRLATXCB (ATXCB_MOEDA, ATXCB_DATA, ATXCB_TAXA)
SELECT 'USD  ', '20261101', 5.2500
WHERE NOT EXISTS (SELECT 1 FROM GRLATXCB WHERE ATXCB_MOEDA = 'USD  ' AND ATXCB_DATA = '20261101');
INSERT INTO GRLATXCB (ATXCB_MOEDA, ATXCB_DATA, ATXCB_TAXA)
SELECT 'EUR  ', '20261101', 6.1000
WHERE NOT EXISTS (SELECT 1 FROM GRLATXCB WHERE ATXCB_MOEDA = 'EUR  ' AND ATXCB_DATA = '20261101');

INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES
  ('RC-VALVULA-ESF  ', 'Válvula esfera inox 1 pol. tripartida', 'AT', 'PC  '),
  ('RC-CORREIA-A42  ', 'Correia em V perfil A-42', 'AT', 'PC  ');

UPDATE SUPAEMPR SET AEMPR_FONE_CONT1 = '(11) 4004-1010', AEMPR_NOME_CONT1 = 'Renata Freitas'
WHERE AEMPR_TIPO = 'F' AND AEMPR_CODIGO = '00010' AND AEMPR_NOME_CONT1 IS NULL;

INSERT INTO SUPARCCD (ARCCD_EMPRESA, ARCCD_UNIDADE, ARCCD_RC, ARCCD_REVISAO, ARCCD_COD_ITEM, ARCCD_REV_DESC,
  ARCCD_CONT_CONTAB, ARCCD_MATR_EMISS, ARCCD_DATA_EMISS, ARCCD_MATR_EFET, ARCCD_DATA_EFET, ARCCD_APLICACAO,
  ARCCD_DESTINO, ARCCD_UM, ARCCD_REQUISITANTE, ARCCD_COMPRADOR, ARCCD_DATA_IMP) VALUES
  ('01', 'MATRIZ  ', '0000008301', '01', 'ROLAMENTO-6204  ', '02', '31101001   ', 'ANA.SOUZA      ', '20261201',
   'CARLOS.LIMA    ', '20261203', 'MANUTENCAO     ', '02', 'PC  ', 'JOSE    ', '01', '00000000'),
  ('01', 'MATRIZ  ', '0000008302', '00', 'RC-VALVULA-ESF  ', '00', '31101002   ', 'ANA.SOUZA      ', '20261205',
   '               ', '00000000', 'MANUTENCAO     ', '02', 'PC  ', 'MARIA   ', '02', '20261206'),
  ('01', 'MATRIZ  ', '0000008303', '00', 'RC-CORREIA-A42  ', '00', '31101001   ', 'JOSE.PRADO     ', '20261207',
   'CARLOS.LIMA    ', '20261208', 'MANUTENCAO     ', '01', 'PC  ', 'JOSE    ', '01', '00000000');
INSERT INTO SUPARCPC (ARCPC_EMPRESA, ARCPC_UNIDADE, ARCPC_RC, ARCPC_PARCELA, ARCPC_DATA_NEC, ARCPC_QNT_REQ,
  ARCPC_QNT_ATENDIDA, ARCPC_COD_PROJETO) VALUES
  ('01', 'MATRIZ  ', '0000008301', '01', '20270105', 40, 0, 'PARADA-LINHA-3-2027'),
  ('01', 'MATRIZ  ', '0000008301', '02', '20270205', 40, 0, ''),
  ('01', 'MATRIZ  ', '0000008301', '03', '20270305', 40, 0, 'PARADA-LINHA-3-2027'),
  ('01', 'MATRIZ  ', '0000008301', '04', '20270405', 25, 0, ''),
  ('01', 'MATRIZ  ', '0000008301', '05', '20270505', 25, 0, ''),
  ('01', 'MATRIZ  ', '0000008301', '06', '20270605', 25, 0, 'REFORMA-PRENSA-12'),
  ('01', 'MATRIZ  ', '0000008301', '07', '20270705', 10, 0, ''),
  ('01', 'MATRIZ  ', '0000008301', '08', '20270805', 10, 0, ''),
  ('01', 'MATRIZ  ', '0000008301', '09', '20270905', 10, 0, ''),
  ('01', 'MATRIZ  ', '0000008302', '01', '20261220', 6, 0, ''),
  ('01', 'MATRIZ  ', '0000008303', '01', '20261215', 12, 0, ''),
  ('01', 'MATRIZ  ', '0000008303', '02', '20270115', 12, 0, '');

INSERT INTO ENGAIDES (AIDES_COD_ITEM, AIDES_REV_DESC, AIDES_SEQ, AIDES_TEXTO) VALUES
  ('ROLAMENTO-6204  ', '02', '001', 'Rolamento rígido de uma carreira de esferas 6204'),
  ('ROLAMENTO-6204  ', '02', '002', 'vedação dupla de borracha (2RS), folga C3'),
  ('ROLAMENTO-6204  ', '02', '003', 'graxa de lítio para 120 graus');
-- Quality rows: two codes (2 and 1 characters) before the text.
INSERT INTO ENGAIQUA (AIQUA_COD_ITEM, AIQUA_SEQ, AIQUA_TEXTO) VALUES
  ('ROLAMENTO-6204  ', '001', '01ACertificado de conformidade do fabricante'),
  ('ROLAMENTO-6204  ', '002', '02BRastreabilidade do lote na embalagem');
INSERT INTO SUPARCOB (ARCOB_EMPRESA, ARCOB_UNIDADE, ARCOB_RC, ARCOB_SEQ, ARCOB_TEXTO) VALUES
  ('01', 'MATRIZ  ', '0000008301', '01', 'Parada programada da linha 3 em janeiro'),
  ('01', 'MATRIZ  ', '0000008301', '02', 'Entregar no almoxarifado da manutenção'),
  ('01', 'MATRIZ  ', '0000008303', '01', 'Correias para as bombas de resfriamento'),
  ('01', 'MATRIZ  ', '0000008303', '02', 'Comprar em jogos casados de quatro peças'),
  ('01', 'MATRIZ  ', '0000008303', '03', 'Linha 1: bombas B-101 a B-104'),
  ('01', 'MATRIZ  ', '0000008303', '04', 'Linha 2: bombas B-201 a B-204'),
  ('01', 'MATRIZ  ', '0000008303', '05', 'Linha 3: bombas B-301 a B-304'),
  ('01', 'MATRIZ  ', '0000008303', '06', 'Linha 4: bombas B-401 a B-404'),
  ('01', 'MATRIZ  ', '0000008303', '07', 'Linha 5: bombas B-501 a B-504'),
  ('01', 'MATRIZ  ', '0000008303', '08', 'Linha 6: bombas B-601 a B-604'),
  ('01', 'MATRIZ  ', '0000008303', '09', 'Linha 7: bombas B-701 a B-704'),
  ('01', 'MATRIZ  ', '0000008303', '10', 'Linha 8: bombas B-801 a B-804'),
  ('01', 'MATRIZ  ', '0000008303', '11', 'Torre 1: ventiladores V-11 a V-14'),
  ('01', 'MATRIZ  ', '0000008303', '12', 'Torre 2: ventiladores V-21 a V-24'),
  ('01', 'MATRIZ  ', '0000008303', '13', 'Torre 3: ventiladores V-31 a V-34'),
  ('01', 'MATRIZ  ', '0000008303', '14', 'Torre 4: ventiladores V-41 a V-44'),
  ('01', 'MATRIZ  ', '0000008303', '15', 'Compressor C-1: duas correias'),
  ('01', 'MATRIZ  ', '0000008303', '16', 'Compressor C-2: duas correias'),
  ('01', 'MATRIZ  ', '0000008303', '17', 'Compressor C-3: duas correias'),
  ('01', 'MATRIZ  ', '0000008303', '18', 'Exaustor E-1: uma correia'),
  ('01', 'MATRIZ  ', '0000008303', '19', 'Exaustor E-2: uma correia'),
  ('01', 'MATRIZ  ', '0000008303', '20', 'Exaustor E-3: uma correia'),
  ('01', 'MATRIZ  ', '0000008303', '21', 'Exaustor E-4: uma correia'),
  ('01', 'MATRIZ  ', '0000008303', '22', 'Misturador M-1: três correias'),
  ('01', 'MATRIZ  ', '0000008303', '23', 'Misturador M-2: três correias'),
  ('01', 'MATRIZ  ', '0000008303', '24', 'Misturador M-3: três correias'),
  ('01', 'MATRIZ  ', '0000008303', '25', 'Esteira T-1: duas correias'),
  ('01', 'MATRIZ  ', '0000008303', '26', 'Esteira T-2: duas correias'),
  ('01', 'MATRIZ  ', '0000008303', '27', 'Esteira T-3: duas correias'),
  ('01', 'MATRIZ  ', '0000008303', '28', 'Esteira T-4: duas correias'),
  ('01', 'MATRIZ  ', '0000008303', '29', 'Moinho R-1: quatro correias'),
  ('01', 'MATRIZ  ', '0000008303', '30', 'Moinho R-2: quatro correias'),
  ('01', 'MATRIZ  ', '0000008303', '31', 'Reserva do almoxarifado: oito peças'),
  ('01', 'MATRIZ  ', '0000008303', '32', 'Conferir a medida antes de comprar'),
  ('01', 'MATRIZ  ', '0000008303', '33', 'Marcas aceitas: Gates, Goodyear, Optibelt'),
  ('01', 'MATRIZ  ', '0000008303', '34', 'Não aceitar correias recondicionadas'),
  ('01', 'MATRIZ  ', '0000008303', '35', 'Entrega em caixa identificada por linha'),
  ('01', 'MATRIZ  ', '0000008303', '36', 'Nota fiscal com o número da requisição'),
  ('01', 'MATRIZ  ', '0000008303', '37', 'Dúvidas: ramal 2231 (manutenção)'),
  ('01', 'MATRIZ  ', '0000008303', '38', 'Prazo de pagamento a combinar'),
  ('01', 'MATRIZ  ', '0000008303', '39', 'Frete por conta do fornecedor'),
  ('01', 'MATRIZ  ', '0000008303', '40', 'Garantia mínima de seis meses'),
  ('01', 'MATRIZ  ', '0000008303', '41', 'Laudo de dureza da borracha'),
  ('01', 'MATRIZ  ', '0000008303', '42', 'Embalagem protegida da umidade'),
  ('01', 'MATRIZ  ', '0000008303', '43', 'Etiqueta com a data de fabricação'),
  ('01', 'MATRIZ  ', '0000008303', '44', 'Validade de pelo menos dois anos'),
  ('01', 'MATRIZ  ', '0000008303', '45', 'Fim das observações');
INSERT INTO SUPAIREF (AIREF_EMPRESA, AIREF_UNIDADE, AIREF_COD_ITEM, AIREF_SEQ, AIREF_CODIGO, AIREF_TEXTO,
  AIREF_NUMERO) VALUES
  ('01', 'MATRIZ  ', 'ROLAMENTO-6204  ', '01', 'FB', 'SKF 6204-2RSH/C3', '001'),
  ('01', 'MATRIZ  ', 'ROLAMENTO-6204  ', '02', 'FB', 'NSK 6204DDUC3', '002'),
  ('01', 'MATRIZ  ', 'ROLAMENTO-6204  ', '03', 'FB', 'FAG 6204-C-2HRS-C3', '003'),
  ('01', 'MATRIZ  ', 'ROLAMENTO-6204  ', '04', 'DS', 'Desenho 4711-B, folha 2', '004'),
  ('01', 'MATRIZ  ', 'ROLAMENTO-6204  ', '05', 'NM', 'NBR ISO 15', '005');
INSERT INTO SUPARCAN (ARCAN_EMPRESA, ARCAN_UNIDADE, ARCAN_RC, ARCAN_SEQ, ARCAN_ARQUIVO, ARCAN_DESCRICAO) VALUES
  ('01', 'MATRIZ  ', '0000008301', '001', 'manutencao/linha3/rolamentos/catalogo-6204-2rs-c3-skf.pdf',
   'Catálogo do fabricante'),
  ('01', 'MATRIZ  ', '0000008301', '002', 'fotos/mancal-b12.jpg', 'Foto do mancal B-12 com o rolamento gasto');

-- A second quotation of the bearing, from Aços Paulista, and its last
-- purchase: order N 0000008301 in US dollars.
INSERT INTO SUPAITFR (AITFR_EMPRESA, AITFR_UNIDADE, AITFR_ITEM, AITFR_TIPO_EMPR, AITFR_FORN, AITFR_DT_ULT_COTA,
  AITFR_PZ_ULT_ENTR, AITFR_QUANTIDADE, AITFR_VLR_ULT_COTA, AITFR_VALOR_01, AITFR_MOED_ULT_COT, AITFR_COND_PAG,
  AITFR_ITEM_FORN)
SELECT '01', 'MATRIZ  ', 'ROLAMENTO-6204  ', 'F', '00310', '20261115', '012', 100.000, 1890.00, 35.00, '00000',
  '30', 'AP-6204-2RS-C3'
WHERE NOT EXISTS (SELECT 1 FROM SUPAITFR WHERE AITFR_EMPRESA = '01' AND AITFR_UNIDADE = 'MATRIZ  '
  AND AITFR_ITEM = 'ROLAMENTO-6204  ' AND AITFR_TIPO_EMPR = 'F' AND AITFR_FORN = '00310');
INSERT INTO SUPAOCCD (AOCCD_EMPRESA, AOCCD_UNIDADE, AOCCD_TIPO_OC, AOCCD_OC, AOCCD_TIPO_FORN, AOCCD_FORN,
  AOCCD_DATA_EMISSAO, AOCCD_DATA_AUTO, AOCCD_DATA_FECHA, AOCCD_PRAZO_PAG) VALUES
  ('01', 'MATRIZ  ', 'N', '0000008301', 'F', '00010', '20261105', '20261105', '00000000', '30');
INSERT INTO SUPAOCIT (AOCIT_EMPRESA, AOCIT_UNIDADE, AOCIT_TIPO_OC, AOCIT_OC, AOCIT_LINHA_OC, AOCIT_ITEM,
  AOCIT_APLICACAO, AOCIT_UM_COMPRA, AOCIT_FCNV_EST_CMP, AOCIT_MOEDA, AOCIT_VALOR_UNI, AOCIT_VALOR_1,
  AOCIT_VALOR_2, AOCIT_DATA_BASE) VALUES
  ('01', 'MATRIZ  ', 'N', '0000008301', '01', 'ROLAMENTO-6204  ', 'MANUTENCAO     ', 'PC  ', 1, 'USD  ', 3.60,
   0, 0, '20261105');
INSERT INTO SUPAOCPC (AOCPC_EMPRESA, AOCPC_UNIDADE, AOCPC_TIPO_OC, AOCPC_OC, AOCPC_LINHA_OC, AOCPC_PARCELA,
  AOCPC_DATA_CAD, AOCPC_DATA_CONT, AOCPC_DATA_NEC, AOCPC_DATA_PREV, AOCPC_DATA_FECH, AOCPC_QNT_ENC,
  AOCPC_QNT_REC, AOCPC_QNT_ACEITA) VALUES
  ('01', 'MATRIZ  ', 'N', '0000008301', '01', '01', '20261105', '20261110', '20261201', '20261201', '00000000',
   200, 200, 200);
