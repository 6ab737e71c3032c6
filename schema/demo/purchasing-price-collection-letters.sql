-- The price-collection letters PURI0004 (run with erp-batch and the
-- parameter file schema/demo/pur/SUPLEMCP): the letter text of the demo
-- company with every placeholder and a "." line between head and tail, the
-- buyers' requisitions with their installments, texts, item descriptions
-- and quality requirements, and three letters to issue: collection
-- 0000000701 printed for Aços Paulista (two requisitions, three
-- installments on one), collection 0000000702 e-mailed to Weserlager (two
-- price-collection addresses) and collection 0000000703 e-mailed to Aços
-- Paulista, which has no address for it and is listed as not sent.
INSERT INTO SUPACART (ACART_EMPRESA, ACART_CODIGO, ACART_LINHA, ACART_TEXTO) VALUES
  ('01', '1', '01', 'São Paulo, ^XX^                                                                 '),
  ('01', '1', '02', '                                                                                '),
  ('01', '1', '03', 'À                                                                               '),
  ('01', '1', '04', '&&FORN                                                                          '),
  ('01', '1', '05', '&&ENDR                                                                          '),
  ('01', '1', '06', 'CEP &&CEPP    - &&CDDE                         - &&ESTD                         '),
  ('01', '1', '07', 'A/C Sr(a). &&CNT1                                                               '),
  ('01', '1', '08', '                                                                                '),
  ('01', '1', '09', 'Ref.: Coleta de preços nº &&COLE                                                '),
  ('01', '1', '10', '                                                                                '),
  ('01', '1', '11', 'Prezados Senhores da &&NOME                                                     '),
  ('01', '1', '12', '                                                                                '),
  ('01', '1', '13', 'Solicitamos a gentileza de nos enviar sua cotação para os itens relacionados    '),
  ('01', '1', '14', 'abaixo, com prazo de entrega e condições de pagamento, até ~XX~      .          '),
  ('01', '1', '15', '.                                                                               '),
  ('01', '1', '16', '                                                                                '),
  ('01', '1', '17', 'Atenciosamente,                                                                 '),
  ('01', '1', '18', '                                                                                '),
  ('01', '1', '19', 'Departamento de Compras                                                         ');

UPDATE SUPAEMPR SET AEMPR_RUA_AV = 'Avenida Paulista                        ', AEMPR_NRO = 1578,
  AEMPR_COMPL = 'Conj. 42  ', AEMPR_BAIRRO_DIST = 'Bela Vista                    ', AEMPR_CEP = 1310100,
  AEMPR_NOME_CONT1 = 'Roberto Almeida     '
WHERE AEMPR_TIPO = 'F' AND AEMPR_CODIGO = '00310';
UPDATE SUPAEMPR SET AEMPR_NOME_CONT1 = 'Klaus Becker        '
WHERE AEMPR_TIPO = 'F' AND AEMPR_CODIGO = '08503';
INSERT INTO SUPAMAIL (AMAIL_TIPO, AMAIL_CODIGO, AMAIL_ACESSO, AMAIL_IDENTIFICA, AMAIL_E_MAIL_WWW) VALUES
  ('F', '08503', 'S', 'CARTA-COLETA02      ', 'compras@weserlager.de                             ');

INSERT INTO SUPARCCD (ARCCD_EMPRESA, ARCCD_UNIDADE, ARCCD_RC, ARCCD_COD_ITEM, ARCCD_REV_DESC, ARCCD_APLICACAO,
  ARCCD_UM, ARCCD_COMPRADOR) VALUES
  ('01', 'MATRIZ  ', '0000009501', 'CHAPA-ACO-2MM   ', '01', 'ESTAMPARIA     ', 'KG  ', '01'),
  ('01', 'MATRIZ  ', '0000009502', 'SUPORTE-MOTOR   ', '00', 'MONTAGEM       ', 'PC  ', '01'),
  ('01', 'MATRIZ  ', '0000009503', 'CHAPA-ACO-3MM   ', '00', 'ESTAMPARIA     ', 'KG  ', '02');
INSERT INTO SUPARCPC (ARCPC_EMPRESA, ARCPC_UNIDADE, ARCPC_RC, ARCPC_PARCELA, ARCPC_DATA_NEC, ARCPC_QNT_REQ,
  ARCPC_QNT_ATENDIDA) VALUES
  ('01', 'MATRIZ  ', '0000009501', '01', '20270115', 1500.000, 0),
  ('01', 'MATRIZ  ', '0000009501', '02', '20270215', 1500.000, 0),
  ('01', 'MATRIZ  ', '0000009501', '03', '20270315', 750.500, 0),
  ('01', 'MATRIZ  ', '0000009502', '01', '20270120', 40.000, 0),
  ('01', 'MATRIZ  ', '0000009503', '01', '20270201', 2300.250, 0);
INSERT INTO ENGAIDES (AIDES_COD_ITEM, AIDES_REV_DESC, AIDES_SEQ, AIDES_TEXTO) VALUES
  ('CHAPA-ACO-2MM   ', '01', '001', 'Chapa de aço carbono SAE 1020 laminada a quente        '),
  ('CHAPA-ACO-2MM   ', '01', '002', 'espessura 2,00 mm, bobina de 1.200 mm de largura       ');
INSERT INTO SUPARCOB (ARCOB_EMPRESA, ARCOB_UNIDADE, ARCOB_RC, ARCOB_SEQ, ARCOB_TEXTO) VALUES
  ('01', 'MATRIZ  ', '0000009501', '01', 'Entregar na portaria 2, das 7h às 16h                  ');
INSERT INTO ENGAIQUA (AIQUA_COD_ITEM, AIQUA_SEQ, AIQUA_TEXTO) VALUES
  ('CHAPA-ACO-2MM   ', '001', 'Certificado de qualidade da usina com cada lote           '),
  ('CHAPA-ACO-2MM   ', '002', 'Tolerância de espessura conforme NBR 11888                ');

INSERT INTO SUPAITFR (AITFR_EMPRESA, AITFR_UNIDADE, AITFR_ITEM, AITFR_TIPO_EMPR, AITFR_FORN, AITFR_DT_ULT_COTA,
  AITFR_PZ_ULT_ENTR, AITFR_QUANTIDADE, AITFR_VLR_ULT_COTA, AITFR_MOED_ULT_COT, AITFR_COND_PAG, AITFR_ITEM_FORN)
SELECT '01', 'MATRIZ  ', 'CHAPA-ACO-2MM   ', 'F', '00310', '20261110', '020', 1000.000, 8450.00, 'REAL ', '30',
  'AP-LQ-1020-2,00X1200                              '
WHERE NOT EXISTS (SELECT 1 FROM SUPAITFR WHERE AITFR_EMPRESA = '01' AND AITFR_UNIDADE = 'MATRIZ  '
  AND AITFR_ITEM = 'CHAPA-ACO-2MM   ' AND AITFR_TIPO_EMPR = 'F' AND AITFR_FORN = '00310');

INSERT INTO SUPACOLE (ACOLE_EMPRESA, ACOLE_UNIDADE, ACOLE_NUM_COLETA, ACOLE_TIPO_EMPR, ACOLE_COD_EMPR, ACOLE_RC,
  ACOLE_TIPO_ENV, ACOLE_PRAZO, ACOLE_STATUS, ACOLE_USUARIO, ACOLE_DATA_EMISSAO) VALUES
  ('01', 'MATRIZ  ', '0000000701', 'F', '00310', '0000009501', 'C', '010', ' ', '               ', '00000000'),
  ('01', 'MATRIZ  ', '0000000701', 'F', '00310', '0000009502', 'C', '010', 'R', '               ', '00000000'),
  ('01', 'MATRIZ  ', '0000000702', 'F', '08503', '0000009501', 'E', '015', ' ', '               ', '00000000'),
  ('01', 'MATRIZ  ', '0000000702', 'F', '08503', '0000009503', 'E', '015', ' ', '               ', '00000000'),
  ('01', 'MATRIZ  ', '0000000703', 'F', '00310', '0000009503', 'E', '015', ' ', '               ', '00000000');
