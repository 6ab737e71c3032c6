-- Other parties' goods in stock (MTLI0002, MTLI0003): a customer sends
-- steel sheet, paint and screws to be worked into cabinets. Two receiving
-- notes of an other-parties' fiscal code (1901), their open entry
-- invoices (one invoice without a note), the lots they entered, a
-- production order served from two of them, and a finished cabinet lot
-- over a painted-panel lot over a sheet lot and a paint lot.
UPDATE GRLAUNIM SET AUNIM_FLAG_INTEIRA = 'S' WHERE AUNIM_CODIGO = 'PC  ';

INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_DESC_RED, ACOFI_ESTOQUE, ACOFI_DE_TERCEIRO)
VALUES ('01', 'MATRIZ  ', '1901', 'Entrada para industrialização por encomenda', 'S', 'S');
-- On the receiving-note screen the customer's goods come into stock as a
-- purchase's (1102) do, every base whole.
INSERT INTO GRLACFRG (ACFRG_EMPRESA, ACFRG_UNIDADE, ACFRG_CODIGO, ACFRG_DESCRICAO, ACFRG_GRUPO, ACFRG_REGRAS,
  ACFRG_PERC_IPI, ACFRG_PERC_ICMS, ACFRG_PERC_PIS, ACFRG_PERC_COFINS, ACFRG_PERC_SUBST)
VALUES ('01', 'MATRIZ  ', '1901', 'Entrada para industrialização por encomenda', '1000',
  'NSNNNNNNNNNNSNNNNNNNNNNNNNNNNNSSNNNNNNNNNNNNNNNN', 100, 100, 100, 100, 100);

INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA, AITCD_COMMC_CODE) VALUES
  ('TER-CHAPA       ', 'Chapa de aço 2 mm do cliente', 'AT', 'KG  ', '7208      '),
  ('TER-TINTA       ', 'Tinta epóxi cinza do cliente', 'AT', 'KG  ', '3208      '),
  ('TER-PARAFUSO    ', 'Parafuso M6 do cliente', 'AT', 'PC  ', '7318      '),
  ('SA-PAINEL       ', 'Painel pintado', 'AT', 'PC  ', '9403      '),
  ('PA-GABINETE     ', 'Gabinete montado', 'AT', 'PC  ', '9403      ');
INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA) VALUES
  ('01', 'MATRIZ  ', 'TER-CHAPA       ', '0'),
  ('01', 'MATRIZ  ', 'TER-TINTA       ', '0'),
  ('01', 'MATRIZ  ', 'TER-PARAFUSO    ', '0'),
  ('01', 'MATRIZ  ', 'SA-PAINEL       ', '0'),
  ('01', 'MATRIZ  ', 'PA-GABINETE     ', '0');
-- The customer's goods are in the inventory book as goods of others held
-- by the company: their costing rows give their item type and fiscal
-- classification.
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_DESC_CLASS_F, ACLFI_DATA_ATU, ACLFI_IPI,
  ACLFI_PIS, ACLFI_COFINS, ACLFI_CPREV, ACLFI_UNIM_MEDIDA, ACLFI_COM_SUBT, ACLFI_COM_FCP, ACLFI_COM_DIPI, ACLFI_STATUS)
VALUES
  ('01', 'MATRIZ  ', '3208.90.10     ', 'Tintas à base de outros polímeros       ', '20240102', 5.00, 1.65, 7.60, 0.00,
   'KG  ', 'N', 'N', 'N', 'S'),
  ('01', 'MATRIZ  ', '7606.12.90     ', 'Chapas e tiras de ligas de alumínio     ', '20240102', 5.00, 1.65, 7.60, 0.00,
   'KG  ', 'N', 'N', 'N', 'S');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_TIPO_ITEM, ADCIT_CLASS_FISCAL) VALUES
  ('01', 'MATRIZ  ', 'TER-CHAPA       ', '01', '7209.16.00     '),
  ('01', 'MATRIZ  ', 'TER-TINTA       ', '01', '3208.90.10     '),
  ('01', 'MATRIZ  ', 'TER-PARAFUSO    ', '01', '7318.15.00     ');
-- Planners: sheet P1, paint P2; the screws have no planning row.
INSERT INTO ADMAPEST (APEST_EMPRESA, APEST_UNIDADE, APEST_COD_ITEM, APEST_PLANEJADOR) VALUES
  ('01', 'MATRIZ  ', 'TER-CHAPA       ', 'P1'),
  ('01', 'MATRIZ  ', 'TER-TINTA       ', 'P2');

-- Note 99501 (customer 00101, invoice 4501): 500 kg of sheet, 300 accepted,
-- in lots LC01 and LC02; 50 kg of paint, all accepted, in lot LT01. Note
-- 99502 (customer 00102, invoice 4502): 1000 screws, 400 accepted, lot LP01.
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF,
  ANRMC_NUM_NF, ANRMC_DATA_CHE) VALUES
  ('01', 'MATRIZ  ', '0000099501', 'C', '00101', 'NFE', '0000004501', '20261201'),
  ('01', 'MATRIZ  ', '0000099502', 'C', '00102', 'NFE', '0000004502', '20261202');
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO_OC, ANRMI_COD_ITEM,
  ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_DATA_CONF, ANRMI_COD_FISCAL) VALUES
  ('01', 'MATRIZ  ', '0000099501', '001', 'N', 'TER-CHAPA       ', 500, 300, '00000000', '1901'),
  ('01', 'MATRIZ  ', '0000099501', '002', 'N', 'TER-TINTA       ', 50, 50, '00000000', '1901'),
  ('01', 'MATRIZ  ', '0000099502', '001', 'N', 'TER-PARAFUSO    ', 1000, 400, '00000000', '1901');
INSERT INTO ADMANRTR (ANRTR_EMPRESA, ANRTR_UNIDADE, ANRTR_NUM_NRM, ANRTR_LINHA_NRM, ANRTR_COD_ITEM, ANRTR_DOCUMENTO,
  ANRTR_NUM_DOCUM, ANRTR_LOCALIZACAO, ANRTR_LOTE) VALUES
  ('01', 'MATRIZ  ', '0000099501', '001', 'TER-CHAPA       ', 'TRE  ', '0000099501', 'ALM01     ', 'LC01           '),
  ('01', 'MATRIZ  ', '0000099501', '001', 'TER-CHAPA       ', 'TRE  ', '0000099501', 'ALM02     ', 'LC02           '),
  ('01', 'MATRIZ  ', '0000099501', '002', 'TER-TINTA       ', 'TRE  ', '0000099501', 'ALM01     ', 'LT01           '),
  ('01', 'MATRIZ  ', '0000099502', '001', 'TER-PARAFUSO    ', 'TRE  ', '0000099502', 'ALM01     ', 'LP01           ');
INSERT INTO ADMAESTQ (AESTQ_EMPRESA, AESTQ_UNIDADE, AESTQ_COD_ITEM, AESTQ_LOCALIZACAO, AESTQ_LOTE, AESTQ_PROJETO,
  AESTQ_DATA, AESTQ_QTD_ESTOQUE) VALUES
  ('01', 'MATRIZ  ', 'TER-CHAPA       ', 'ALM01     ', 'LC01           ', '                                                  ', '20261201', 150),
  ('01', 'MATRIZ  ', 'TER-CHAPA       ', 'ALM02     ', 'LC02           ', '                                                  ', '20261201', 100),
  ('01', 'MATRIZ  ', 'TER-TINTA       ', 'ALM01     ', 'LT01           ', '                                                  ', '20261201', 30),
  ('01', 'MATRIZ  ', 'TER-PARAFUSO    ', 'ALM01     ', 'LP01           ', '                                                  ', '20261202', 350),
  ('01', 'MATRIZ  ', 'PA-GABINETE     ', 'EXP01     ', 'F001           ', '                                                  ', '20261210', 10);

-- The open entry invoices of the other parties' goods: sheet and paint of
-- invoice 4501 (10 kg of paint returned), screws of invoice 4502, and 80 kg
-- of sheet on invoice 4600, which has no receiving note yet.
INSERT INTO ADMANFMS (ANFMS_EMPRESA, ANFMS_UNIDADE, ANFMS_TIPO, ANFMS_TIPO_EMP, ANFMS_COD_EMPRESA, ANFMS_NF_ABERTURA,
  ANFMS_ITEM_NF_AB, ANFMS_CODIGO_ITEM, ANFMS_DATA_CHE, ANFMS_QTD_NF, ANFMS_VLR_MATERIAL, ANFMS_QTD_DEV, ANFMS_DATA_ENC,
  ANFMS_NUMERO_NRM, ANFMS_LINHA_NRM) VALUES
  ('01', 'MATRIZ  ', 'E', 'C', '00101', '0000004501', '001', 'TER-CHAPA       ', '20261201', 500, 0, 0, '00000000',
   '0000099501', '001'),
  ('01', 'MATRIZ  ', 'E', 'C', '00101', '0000004501', '002', 'TER-TINTA       ', '20261201', 50, 0, 10, '00000000',
   '0000099501', '002'),
  ('01', 'MATRIZ  ', 'E', 'C', '00102', '0000004502', '001', 'TER-PARAFUSO    ', '20261202', 1000, 0, 0, '00000000',
   '0000099502', '001'),
  ('01', 'MATRIZ  ', 'E', 'C', '00101', '0000004600', '001', 'TER-CHAPA       ', '20261211', 80, 0, 0, '00000000',
   '0000000000', '000');
-- The 10 kg of paint went back to the customer unused on the company's
-- return invoice 4701 of 10/12/2026: its closing note refers them to line
-- 002 of invoice 4501, so that the inventory book, and from it IN86 and
-- the fiscal file's blocks H and K, hold the 40 kg still open.
INSERT INTO ADMANFDT (ANFDT_EMPRESA, ANFDT_UNIDADE, ANFDT_TIPO, ANFDT_TIPO_EMP, ANFDT_COD_EMPRESA, ANFDT_NF_ABERTURA,
  ANFDT_ITEM_NF_AB, ANFDT_NF_FECHAMENTO, ANFDT_DATA_NF_FEC, ANFDT_QTDREF_NF_AB, ANFDT_VLR_MATERIAL)
VALUES ('01', 'MATRIZ  ', 'E', 'C', '00101', '0000004501', '002', '0000004701', '20261210', 10, 0);

-- Production order 951 (not ended) served 40 kg of sheet lot LC01 and 50
-- screws of lot LP01.
INSERT INTO CPRAOPSF (AOPSF_EMPRESA, AOPSF_UNIDADE, AOPSF_NUM_OP, AOPSF_COD_ITEM, AOPSF_TIPO_OP, AOPSF_DATA_INI,
  AOPSF_DATA_TER, AOPSF_QTD_FABRICAR, AOPSF_QTD_FABRICAD, AOPSF_DATA_EMISSAO) VALUES
  ('01', 'MATRIZ  ', '0000000951', 'PA-GABINETE     ', 'N', '20261205', '00000000', 20, 10, '20261205');
INSERT INTO CGQAOPLO (AOPLO_EMPRESA, AOPLO_UNIDADE, AOPLO_NUM_OP, AOPLO_COD_ITEM, AOPLO_LOTE_COMP, AOPLO_QTD_ATENDIDA)
VALUES
  ('01', 'MATRIZ  ', '0000000951', 'TER-CHAPA       ', 'LC01           ', 40),
  ('01', 'MATRIZ  ', '0000000951', 'TER-PARAFUSO    ', 'LP01           ', 50);

-- Lots and their types, and the composition of finished lot F001 (10
-- cabinets): panel lot I001 (1 a cabinet) and 4.5 screws a cabinet of lot
-- LP01 (45 whole screws, 40 served); the panel lot over 2.5 kg of sheet
-- LC01 and 0.35 kg of paint LT01 a panel.
INSERT INTO CGQALOTE (ALOTE_EMPRESA, ALOTE_UNIDADE, ALOTE_COD_ITEM, ALOTE_LOTE, ALOTE_TIPO) VALUES
  ('01', 'MATRIZ  ', 'PA-GABINETE     ', 'F001           ', 'F'),
  ('01', 'MATRIZ  ', 'SA-PAINEL       ', 'I001           ', 'I'),
  ('01', 'MATRIZ  ', 'TER-CHAPA       ', 'LC01           ', 'C'),
  ('01', 'MATRIZ  ', 'TER-CHAPA       ', 'LC02           ', 'C'),
  ('01', 'MATRIZ  ', 'TER-TINTA       ', 'LT01           ', 'C'),
  ('01', 'MATRIZ  ', 'TER-PARAFUSO    ', 'LP01           ', 'C');
INSERT INTO CGQAFLOC (AFLOC_EMPRESA, AFLOC_UNIDADE, AFLOC_COD_ITEM, AFLOC_NS_MP, AFLOC_COD_COMP, AFLOC_NS_MP_COMP,
  AFLOC_QTD_UTL_PRO, AFLOC_QTD_ATENDIDA) VALUES
  ('01', 'MATRIZ  ', 'PA-GABINETE     ', 'F001           ', 'SA-PAINEL       ', 'I001           ', 1, 10),
  ('01', 'MATRIZ  ', 'PA-GABINETE     ', 'F001           ', 'TER-PARAFUSO    ', 'LP01           ', 4.5, 40),
  ('01', 'MATRIZ  ', 'SA-PAINEL       ', 'I001           ', 'TER-CHAPA       ', 'LC01           ', 2.5, 30),
  ('01', 'MATRIZ  ', 'SA-PAINEL       ', 'I001           ', 'TER-TINTA       ', 'LT01           ', 0.35, 5);

-- A coil of another customer, all in stock as invoiced: no difference, so
-- print option "1" leaves it out.
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA, AITCD_COMMC_CODE)
VALUES ('TER-BOBINA      ', 'Bobina de alumínio do cliente', 'AT', 'KG  ', '7606      ');
INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA)
VALUES ('01', 'MATRIZ  ', 'TER-BOBINA      ', '0');
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_TIPO_ITEM, ADCIT_CLASS_FISCAL)
VALUES ('01', 'MATRIZ  ', 'TER-BOBINA      ', '01', '7606.12.90     ');
INSERT INTO ADMANRMC (ANRMC_EMPRESA, ANRMC_UNIDADE, ANRMC_NUM_NRM, ANRMC_TIPO, ANRMC_FORNECEDOR, ANRMC_TIPO_NF,
  ANRMC_NUM_NF, ANRMC_DATA_CHE)
VALUES ('01', 'MATRIZ  ', '0000099503', 'C', '00103', 'NFE', '0000004503', '20261203');
INSERT INTO ADMANRMI (ANRMI_EMPRESA, ANRMI_UNIDADE, ANRMI_NUM_NRM, ANRMI_LINHA_NRM, ANRMI_TIPO_OC, ANRMI_COD_ITEM,
  ANRMI_QTD_RECEBIDA, ANRMI_QTD_ACEITA, ANRMI_DATA_CONF, ANRMI_COD_FISCAL)
VALUES ('01', 'MATRIZ  ', '0000099503', '001', 'N', 'TER-BOBINA      ', 1200, 1200, '00000000', '1901');
INSERT INTO ADMANRTR (ANRTR_EMPRESA, ANRTR_UNIDADE, ANRTR_NUM_NRM, ANRTR_LINHA_NRM, ANRTR_COD_ITEM, ANRTR_DOCUMENTO,
  ANRTR_NUM_DOCUM, ANRTR_LOCALIZACAO, ANRTR_LOTE)
VALUES ('01', 'MATRIZ  ', '0000099503', '001', 'TER-BOBINA      ', 'TRE  ', '0000099503', 'ALM02     ', 'LB01           ');
INSERT INTO ADMAESTQ (AESTQ_EMPRESA, AESTQ_UNIDADE, AESTQ_COD_ITEM, AESTQ_LOCALIZACAO, AESTQ_LOTE, AESTQ_PROJETO,
  AESTQ_DATA, AESTQ_QTD_ESTOQUE)
VALUES ('01', 'MATRIZ  ', 'TER-BOBINA      ', 'ALM02     ', 'LB01           ', '                                                  ', '20261203', 1200);
INSERT INTO ADMANFMS (ANFMS_EMPRESA, ANFMS_UNIDADE, ANFMS_TIPO, ANFMS_TIPO_EMP, ANFMS_COD_EMPRESA, ANFMS_NF_ABERTURA,
  ANFMS_ITEM_NF_AB, ANFMS_CODIGO_ITEM, ANFMS_DATA_CHE, ANFMS_QTD_NF, ANFMS_VLR_MATERIAL, ANFMS_QTD_DEV, ANFMS_DATA_ENC,
  ANFMS_NUMERO_NRM, ANFMS_LINHA_NRM)
VALUES ('01', 'MATRIZ  ', 'E', 'C', '00103', '0000004503', '001', 'TER-BOBINA      ', '20261203', 1200, 0, 0, '00000000',
  '0000099503', '001');

-- The customers whose goods the company holds, registered as the fiscal
-- file's participants need them (name, CNPJ, IE, address and city).
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL,
  AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO, AEMPR_CIDADE, AEMPR_PAIS, AEMPR_RUA_AV, AEMPR_NRO,
  AEMPR_BAIRRO_DIST, AEMPR_CEP) VALUES
  ('C', '00101', '011234567000149', '00000000000', 'J', 'Gabinetes Campineiros Industria Ltda', 'GAB CAMPINAS',
   '110123453117', 'AT', 'SP', 'CAMPINAS', 'BR', 'Rua Barao de Jaguara', 1200, 'Centro', 13015000),
  ('C', '00102', '022345678000149', '00000000000', 'J', 'Fixadores Paulistas Ltda', 'FIX PAULISTAS',
   '220234560112', 'AT', 'SP', 'CAMPINAS', 'BR', 'Avenida John Boyd Dunlop', 3900, 'Jardim Ipaussurama', 13060904),
  ('C', '00103', '033456789000149', '00000000000', 'J', 'Aluminio Campinas Laminados S/A', 'ALU CAMPINAS',
   '330345676110', 'AT', 'SP', 'CAMPINAS', 'BR', 'Rodovia Anhanguera', 105, 'Parque Industrial', 13069000);
