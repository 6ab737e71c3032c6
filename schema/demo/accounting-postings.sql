-- Accounting postings of stock and cost movements (ACTI0001): one period,
-- December 2026 (after 30/11/2026 up to 31/12/2026, the parameter file
-- schema/demo/act/CTBLGCOP), with movements of every part of the posting
-- run, on an item of its own and documents that take part in accounting.
--
-- Settings codes the rules compare with: CHK00097 positions 24-28 the
-- requisition (rule 1a), 29-33 its return (1b), 79-83 the consumption
-- (1e); CHK00142 positions 21-25 the document code of the production
-- orders' costs (part 7). Positions 34-43 (inventory adjustment) and 31-40
-- of CHK00142 (transfers) keep the documents the stock screens set.
UPDATE GRLAPRMS SET APRMS_REGISTRO = SUBSTR(APRMS_REGISTRO, 1, 23) || 'ACR  ACD  ' || SUBSTR(APRMS_REGISTRO, 34, 45) || 'ACC  ' || SUBSTR(APRMS_REGISTRO, 84)
WHERE APRMS_ROTINA = 'CHK00097' AND APRMS_EMPRESA = '01' AND APRMS_UNIDADE = 'MATRIZ  ';
UPDATE GRLAPRMS SET APRMS_REGISTRO = SUBSTR(APRMS_REGISTRO, 1, 20) || 'ACP  ' || SUBSTR(APRMS_REGISTRO, 26)
WHERE APRMS_ROTINA = 'CHK00142' AND APRMS_EMPRESA = '01' AND APRMS_UNIDADE = 'MATRIZ  ';

INSERT INTO GRLADOCU (ADOCU_EMPRESA, ADOCU_UNIDADE, ADOCU_CODIGO, ADOCU_DESCRICAO, ADOCU_SINAL, ADOCU_GENERICO,
  ADOCU_ESTATISTICA, ADOCU_DEV_ESP, ADOCU_USA_NORMA, ADOCU_CONTA_CONTAB, ADOCU_USA_LIVRO, ADOCU_DEVOLUCAO,
  ADOCU_USA_CONT) VALUES
  ('01', 'MATRIZ  ', 'ACR  ', 'Requisição ao almoxarifado', '-', 'N', 'N', 'N', 'S', '4.1.9.01   ', 'S', 'N', 'S'),
  ('01', 'MATRIZ  ', 'ACD  ', 'Devolução ao almoxarifado', '+', 'N', 'N', 'N', 'S', '4.1.9.01   ', 'S', 'N', 'S'),
  ('01', 'MATRIZ  ', 'ACC  ', 'Consumo interno', '-', 'N', 'N', 'N', 'S', '4.1.9.01   ', 'S', 'N', 'S'),
  ('01', 'MATRIZ  ', 'ACG  ', 'Acerto genérico', '+', 'S', 'N', 'N', 'N', '4.1.9.02   ', 'S', 'N', 'S'),
  ('01', 'MATRIZ  ', 'ACO  ', 'Entrada da produção', '+', 'N', 'N', 'N', 'S', '4.1.9.01   ', 'S', 'N', 'S'),
  ('01', 'MATRIZ  ', 'ACA  ', 'Consumo da ordem', '-', 'N', 'N', 'N', 'S', '4.1.9.01   ', 'S', 'N', 'S'),
  ('01', 'MATRIZ  ', 'ACV  ', 'Saída por venda', '-', 'N', 'N', 'N', 'S', '4.1.9.01   ', 'S', 'N', 'S'),
  ('01', 'MATRIZ  ', 'ACN  ', 'Entrada por recebimento', '+', 'N', 'N', 'N', 'S', '4.1.9.01   ', 'S', 'N', 'S'),
  ('01', 'MATRIZ  ', 'ACX  ', 'Devolução de cliente', '+', 'N', 'N', 'N', 'S', '4.1.9.01   ', 'S', 'S', 'S');
INSERT INTO GRLATNFC (ATNFC_EMPRESA, ATNFC_UNIDADE, ATNFC_TIPO_NOTA, ATNFC_DOCUMENTO, ATNFC_FINALIDADE,
  ATNFC_EMISSOR, ATNFC_SINTEGRA, ATNFC_DESC_ABREV, ATNFC_DUPLICATA) VALUES
  ('01', 'MATRIZ  ', 'AC1', 'ACN  ', '1', 'T', '01', 'Compra contabilizada', 'S'),
  ('01', 'MATRIZ  ', 'AC2', 'ACX  ', '4', 'T', '01', 'Devolução de cliente', 'N');

INSERT INTO CTBAPLCT (APLCT_CONTA, APLCT_DESCRICAO) VALUES
  ('1.1.4.91   ', 'Estoque de chapas de aço'),
  ('1.1.4.92   ', 'Produção em andamento - chapas'),
  ('1.1.3.91   ', 'Materiais recebidos a classificar'),
  ('3.2.1.91   ', 'Consumo de materiais'),
  ('1.1.4.99   ', 'Ordens de serviço em andamento'),
  ('2.1.5.91   ', 'Contrapartida de requisições'),
  ('4.1.9.01   ', 'Custo das movimentações de estoque'),
  ('4.1.9.02   ', 'Acertos de estoque');

INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA) VALUES
  ('ACT-CHAPA-2MM   ', 'CHAPA DE ACO 2MM', 'LB', 'KG  ');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_TIPO_ITEM, ADCIT_CONTA_REC,
  ADCIT_CONTA_ESTQ, ADCIT_CONTA_PROC, ADCIT_CONTA_DESP) VALUES
  ('01', 'MATRIZ  ', 'ACT-CHAPA-2MM   ', '01', '1.1.3.91   ', '1.1.4.91   ', '1.1.4.92   ', '3.2.1.91   ');
INSERT INTO VNDAVITM (AVITM_EMPRESA, AVITM_UNIDADE, AVITM_COD_ITEM, AVITM_CNT_CONTABIL, AVITM_CNT_RECEITA,
  AVITM_CNT_DEVOLVE) VALUES
  ('01', 'MATRIZ  ', 'ACT-CHAPA-2MM   ', '3.1.1.01   ', '3.1.1.01   ', '3.1.2.01   ');

-- Stock transactions of the period: a requisition (two withdrawals of one
-- document: one movement), its return, a consumption, a generic
-- adjustment, a production receipt (part 2), an order's consumption (part
-- 3), a sale (part 4), a receipt and a customer's return on receiving
-- notes (part 6), and a requisition of November (already closed).
INSERT INTO ADMATRNS (ATRNS_EMPRESA, ATRNS_UNIDADE, ATRNS_COD_ITEM, ATRNS_DATA, ATRNS_HORA, ATRNS_DOCUMENTO,
  ATRNS_NUM_DOCUM, ATRNS_LOCALIZACAO, ATRNS_LOTE, ATRNS_SINAL, ATRNS_APLICACAO, ATRNS_QTD_ESTOQUE,
  ATRNS_VALOR_MAP_01, ATRNS_VALOR_MOD_01, ATRNS_VALOR_CIF_01, ATRNS_SEQUENCIA) VALUES
  ('01', 'MATRIZ  ', 'ACT-CHAPA-2MM   ', '20261128', '0800000000', 'ACR  ', '0000008800', 'ALM01     ', '               ', '-', 'ESTOQUE        ', 10, 85.00, 0, 0, 0),
  ('01', 'MATRIZ  ', 'ACT-CHAPA-2MM   ', '20261202', '0800000000', 'ACR  ', '0000008801', 'ALM01     ', '               ', '-', 'ESTOQUE        ', 40, 340.00, 12.40, 3.10, 0),
  ('01', 'MATRIZ  ', 'ACT-CHAPA-2MM   ', '20261202', '0815000000', 'ACR  ', '0000008801', 'ALM01     ', '               ', '-', 'ESTOQUE        ', 10, 85.00, 3.10, 0.78, 0),
  ('01', 'MATRIZ  ', 'ACT-CHAPA-2MM   ', '20261203', '0800000000', 'ACD  ', '0000008802', 'ALM01     ', '               ', '+', 'ESTOQUE        ', 5, 42.50, 1.55, 0.39, 0),
  ('01', 'MATRIZ  ', 'ACT-CHAPA-2MM   ', '20261204', '0800000000', 'ACC  ', '0000008803', 'ALM01     ', '               ', '-', 'ESTOQUE        ', 2, 17.00, 0, 0, 0),
  ('01', 'MATRIZ  ', 'ACT-CHAPA-2MM   ', '20261205', '0800000000', 'ACG  ', '0000008804', 'ALM01     ', '               ', '+', 'ESTOQUE        ', 1, 8.50, 0, 0, 0),
  ('01', 'MATRIZ  ', 'ACT-CHAPA-2MM   ', '20261207', '0800000000', 'ACO  ', '0000008805', 'ALM01     ', '               ', '+', 'ESTOQUE        ', 100, 850.00, 210.00, 95.50, 0),
  ('01', 'MATRIZ  ', 'ACT-CHAPA-2MM   ', '20261208', '0800000000', 'ACA  ', '0000008806', 'ALM01     ', '               ', '-', 'ESTOQUE        ', 20, 170.00, 0, 0, 0),
  ('01', 'MATRIZ  ', 'ACT-CHAPA-2MM   ', '20261209', '0800000000', 'ACV  ', '0000008807', 'ALM01     ', '               ', '-', 'ESTOQUE        ', 15, 127.50, 4.65, 1.17, 0),
  ('01', 'MATRIZ  ', 'ACT-CHAPA-2MM   ', '20261210', '0800000000', 'ACN  ', '0000008808', 'ALM01     ', '               ', '+', 'ESTOQUE        ', 200, 1700.00, 0, 0, 0),
  ('01', 'MATRIZ  ', 'ACT-CHAPA-2MM   ', '20261211', '0800000000', 'ACX  ', '0000008809', 'ALM01     ', '               ', '+', 'ESTOQUE        ', 3, 25.50, 0, 0, 0);
INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_REVISAO, AOPSF_APLICACAO,
  AOPSF_TIPO_OP, AOPSF_DATA_INI, AOPSF_DATA_EFET, AOPSF_DATA_NEC, AOPSF_DATA_TER, AOPSF_QTD_FABRICAR,
  AOPSF_QTD_FABRICAD, AOPSF_DATA_EMISSAO, AOPSF_LOTE, AOPSF_CONTA_1, AOPSF_CONTA_2, AOPSF_CONTA_3) VALUES
  ('01', 'MATRIZ  ', '0000008850', 'ACT-CHAPA-2MM   ', '01', 'ESTOQUE        ', 'N', '20261201', '20261201',
   '20261215', '00000000', 100, 100, '20261201', '               ', '1.1.4.92   ', '1.1.4.92   ', '1.1.4.92   '),
  ('01', 'MATRIZ  ', '0000008851', 'ACT-CHAPA-2MM   ', '01', 'MANUTENCAO     ', 'S', '20261201', '20261201',
   '20261220', '00000000', 1, 0, '20261201', '               ', '1.1.4.99   ', '1.1.4.99   ', '1.1.4.99   ');
INSERT INTO CPRAOPTR (AOPTR_EMPRESA, AOPTR_UNIDADE, AOPTR_NUM_OP, AOPTR_DATA, AOPTR_COD_ITEM, AOPTR_DOCUMENTO,
  AOPTR_NUM_DOCUM, AOPTR_LOCALIZACAO, AOPTR_LOTE) VALUES
  ('01', 'MATRIZ  ', '0000008850', '20261207', 'ACT-CHAPA-2MM   ', 'ACO  ', '0000008805', 'ALM01     ', '               ');
INSERT INTO CSTACALO (ACALO_EMPRESA, ACALO_UNIDADE, ACALO_NUM_OP, ACALO_LISTA, ACALO_LINHA, ACALO_COMPLEMENTO,
  ACALO_DATA, ACALO_SOMA, ACALO_COD_ITEM, ACALO_DOCUMENTO, ACALO_NUM_DOCUM, ACALO_LOCALIZACAO, ACALO_LOTE) VALUES
  ('01', 'MATRIZ  ', '0000008850', '1', '001', '00', '20261208', 'S', 'ACT-CHAPA-2MM   ', 'ACA  ', '0000008806',
   'ALM01     ', '               ');
INSERT INTO VNDANFTR (ANFTR_EMPRESA, ANFTR_UNIDADE, ANFTR_TIPO_NOTA, ANFTR_NUM_NOTA, ANFTR_LINHA_NOTA, ANFTR_SEQUENCIA,
  ANFTR_LOTE, ANFTR_QTD_ESTOQUE, ANFTR_CUSTO_1, ANFTR_CUSTO_2, ANFTR_CUSTO_3, ANFTR_COD_ITEM, ANFTR_DOCUMENTO,
  ANFTR_NUM_DOCUM, ANFTR_LOCALIZACAO, ANFTR_DATA) VALUES
  ('01', 'MATRIZ  ', 'S', '0000008870', '01', '001', '               ', 15, 133.32, 0, 0, 'ACT-CHAPA-2MM   ',
   'ACV  ', '0000008807', 'ALM01     ', '20261209');
INSERT INTO VNDANFLN (ANFLN_EMPRESA, ANFLN_UNIDADE, ANFLN_TIPO_NOTA, ANFLN_NUM_NOTA, ANFLN_LINHA_NOTA, ANFLN_PRODUTO,
  ANFLN_COD_FISCAL, ANFLN_APLICACAO, ANFLN_QTD_ENTR, ANFLN_VALOR_LINHA) VALUES
  ('01', 'MATRIZ  ', 'S', '0000008870', '01', 'ACT-CHAPA-2MM   ', '5101', 'ESTOQUE        ', 15, 240.00);
-- The receiving notes: a purchase (part 6 and its costs, part 5) and a
-- customer's return (part 6, the return rule: the item's sales account).
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_TIPO_NF, ANRMC_DATA_CHE,
  ANRMC_DATA_CAD) VALUES
  ('01', 'MATRIZ  ', '0000008880', 'N', 'AC1', '20261210', '20261210'),
  ('01', 'MATRIZ  ', '0000008881', 'N', 'AC2', '20261211', '20261211');
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_COD_ITEM, ANRMI_QTD_RECEBIDA,
  ANRMI_QTD_ACEITA, ANRMI_COD_FISCAL, ANRMI_APLICACAO) VALUES
  ('01', 'MATRIZ  ', '0000008880', '001', 'ACT-CHAPA-2MM   ', 200, 200, '1101', 'ESTOQUE        '),
  ('01', 'MATRIZ  ', '0000008881', '001', 'ACT-CHAPA-2MM   ', 3, 3, '1201', 'ESTOQUE        ');
-- The customer's return code on the receiving-note screen: a return (rule
-- 5) that moves stock back in, every base whole.
INSERT INTO GRLACFRG (ACFRG_EMPRESA, ACFRG_UNIDADE, ACFRG_CODIGO, ACFRG_DESCRICAO, ACFRG_GRUPO, ACFRG_REGRAS,
  ACFRG_PERC_IPI, ACFRG_PERC_ICMS, ACFRG_PERC_PIS, ACFRG_PERC_COFINS, ACFRG_PERC_SUBST)
VALUES ('01', 'MATRIZ  ', '1201', 'Devolução de venda de produção do estabelecimento', '1000',
  'NSNNSNNNNNNNSNNNNNNNNNNNNNNNNNSSNNNNNNNNNNNNNNNN', 100, 100, 100, 100, 100);
INSERT INTO ADMANRTR (ANRTR_EMPRESA, ANRTR_UNIDADE, ANRTR_NUM_NRM, ANRTR_LINHA_NRM, ANRTR_COD_ITEM, ANRTR_DOCUMENTO,
  ANRTR_NUM_DOCUM, ANRTR_LOCALIZACAO, ANRTR_LOTE) VALUES
  ('01', 'MATRIZ  ', '0000008880', '001', 'ACT-CHAPA-2MM   ', 'ACN  ', '0000008808', 'ALM01     ', '               '),
  ('01', 'MATRIZ  ', '0000008881', '001', 'ACT-CHAPA-2MM   ', 'ACX  ', '0000008809', 'ALM01     ', '               ');
INSERT INTO CSTABENE (ABENE_EMPRESA, ABENE_UNIDADE, ABENE_NUM_OP, ABENE_NUM_NRM, ABENE_LINHA_NRM, ABENE_DATA_CAD,
  ABENE_VALOR_MAP1, ABENE_VALOR_MOD1, ABENE_VALOR_CIF1, ABENE_VALOR_BEN1, ABENE_VALOR_CEP1, ABENE_VALOR_CEI1,
  ABENE_VALOR_CGQ1, ABENE_VALOR_DBD1) VALUES
  ('01', 'MATRIZ  ', '0000008850', '0000008880', '001', '20261210', 120.00, 0, 0, 35.40, 0, 0, 0, 0);
-- The service order's booked costs (part 7): two bookings of one day.
INSERT INTO CSTACOPB (ACOPB_EMPRESA, ACOPB_UNIDADE, ACOPB_NUM_OP, ACOPB_DATA, ACOPB_HORA, ACOPB_QTD_ESTOQUE,
  ACOPB_VALOR_MAP_01, ACOPB_VALOR_MOD_01, ACOPB_VALOR_CIF_01, ACOPB_VALOR_BEN_01, ACOPB_VALOR_CEP_01,
  ACOPB_VALOR_CEI_01, ACOPB_VALOR_CGQ_01, ACOPB_VALOR_DBD_01) VALUES
  ('01', 'MATRIZ  ', '0000008851', '20261212', '0800000000', 1, 60.00, 145.00, 38.25, 0, 0, 0, 0, 0),
  ('01', 'MATRIZ  ', '0000008851', '20261212', '1400000000', 0, 0, 72.50, 19.10, 0, 0, 0, 0, 0);

-- The posting demo's sheet is kept out of the inventory book (origin "9",
-- no inventory), so its movements here are registered yet book nothing.
INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA)
SELECT '01', 'MATRIZ  ', AITCD_COD_ITEM, '9' FROM ENGAITCD
WHERE AITCD_COD_ITEM = 'ACT-CHAPA-2MM   '
  AND NOT EXISTS (SELECT 1 FROM ENGAITDT WHERE AITDT_EMPRESA = '01' AND AITDT_UNIDADE = 'MATRIZ  '
    AND AITDT_COD_ITEM = AITCD_COD_ITEM);
