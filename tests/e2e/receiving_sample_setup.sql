-- What the public sample 15231207933914000154550010006643501427015088
-- (tests/pgms/MTL/data) needs of the demo database to be imported, validated
-- and received there. Run on the test's own copy of the demo database, never
-- on the shipped demo.
--
-- The demo company takes the sample's recipient CNPJ (00.127.912/0001-29),
-- so that the importer accepts the invoice as addressed to it.
UPDATE SUPAEMPR SET AEMPR_CGC = '000127912000129' WHERE AEMPR_TIPO = 'E' AND AEMPR_CODIGO = '00001';
-- The issuer, a new supplier of the company (no receiving note yet): F 00050
-- with the sample's CNPJ 00.127.786/0001-02, in Pará.
INSERT INTO SUPAEMPR (AEMPR_TIPO, AEMPR_CODIGO, AEMPR_CGC, AEMPR_CPF, AEMPR_CGC_CPF, AEMPR_RAZAO_SOCIAL,
  AEMPR_NOME_ABREV, AEMPR_INSC_EST, AEMPR_STATUS, AEMPR_ESTADO, AEMPR_CIDADE, AEMPR_PAIS)
VALUES ('F', '00050', '000127786000102', '00000000000', 'J', 'Contribuinte A', 'Contribuinte A',
  '151198446      ', 'AT', 'PA', 'MARABA', 'BR');
-- The company's item for the sample's only product, with its fiscal data, and
-- the supplier's code for it (98007) in the supplier's price history, where
-- the item of an imported line is looked up.
INSERT INTO ENGAITCD (AITCD_COD_ITEM, AITCD_DESCRICAO, AITCD_STS_DOCUM, AITCD_UNID_MEDIDA, AITCD_COMMC_CODE)
VALUES ('POLPA-ACEROLA   ', 'Polpa de acerola congelada 100 g', 'AT', 'UN  ', '0811.90   ');
INSERT INTO ENGAITDT (AITDT_EMPRESA, AITDT_UNIDADE, AITDT_COD_ITEM, AITDT_PROCEDENCIA)
VALUES ('01', 'MATRIZ  ', 'POLPA-ACEROLA   ', 'C');
INSERT INTO ENGAITFI (AITFI_COD_ITEM, AITFI_CLASSE, AITFI_DESCRICAO, AITFI_PERC_IPI, AITFI_PERC_PIS,
  AITFI_PERC_COFINS, AITFI_RED_BASE, AITFI_SUBST, AITFI_NBMSH, AITFI_APURACAO)
VALUES ('POLPA-ACEROLA   ', 'POLPAS         ', 'Polpas de frutas', 0, 1.65, 7.60, 'N', 'S', '08119000       ', 'N');
INSERT INTO SUPAITFR (AITFR_EMPRESA, AITFR_UNIDADE, AITFR_ITEM, AITFR_TIPO_EMPR, AITFR_FORN, AITFR_DT_ULT_COTA,
  AITFR_ITEM_FORN)
VALUES ('01', 'MATRIZ  ', 'POLPA-ACEROLA   ', 'F', '00050', '20250601',
  '98007                                             ');
-- The product's classification 0811.90.00 among the company's fiscal
-- classifications, where the receiving screen checks a line's NCM.
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_DESC_CLASS_F)
VALUES ('01', 'MATRIZ  ', '08119000       ', 'Polpas de frutas');
-- The importer names the invoice's instalments "DPL" (duplicata).
INSERT INTO STDACODE (ACODE_ROTINA, ACODE_CODIGO) VALUES ('CHK00186', 'DPL');
-- The supplier's fiscal operation code 5405 (a sale under tax substitution),
-- which the interface manager checks as an entry from another state.
INSERT INTO GRLACFRG (ACFRG_EMPRESA, ACFRG_UNIDADE, ACFRG_CODIGO, ACFRG_DESCRICAO, ACFRG_GRUPO, ACFRG_REGRAS,
  ACFRG_PERC_IPI, ACFRG_PERC_ICMS, ACFRG_PERC_PIS, ACFRG_PERC_COFINS, ACFRG_PERC_SUBST)
VALUES ('01', 'MATRIZ  ', '5405', 'Venda de mercadoria com substituição tributária', '2000',
  'NSNNNNNNNNNNSNNNNNNNNNNNNNNNNNSSNNNNNNNNNNNNNNNN', 100, 100, 100, 100, 100);
-- The receiving user's settings on the receiving screen of imported
-- invoices: suppliers named by CNPJ (search kind "G", type "F") and the
-- company's item of each imported line looked up by the supplier's item code
-- (position 12 "1"); the other switches off.
INSERT INTO GRLACONF (ACONF_MATRICULA, ACONF_PROGRAMA, ACONF_EMPRESA, ACONF_UNIDADE, ACONF_REGISTRO)
VALUES ('ADMIN          ', 'MTLP0010', '  ', '        ',
  ' GF    000010                                                                   ');
-- The entry code the receiving user gives the line: 2403, a purchase for
-- resale under tax substitution from another state.
INSERT INTO GRLACFRG (ACFRG_EMPRESA, ACFRG_UNIDADE, ACFRG_CODIGO, ACFRG_DESCRICAO, ACFRG_GRUPO, ACFRG_REGRAS,
  ACFRG_PERC_IPI, ACFRG_PERC_ICMS, ACFRG_PERC_PIS, ACFRG_PERC_COFINS, ACFRG_PERC_SUBST)
VALUES ('01', 'MATRIZ  ', '2403', 'Compra para comercialização com substituição tributária', '2000',
  'NSNNNNNNNNNNSNNNNNNNNNNNNNNNNNSSNNNNNNNNNNNNNNNN', 100, 100, 100, 100, 100);
-- The nature of operation the receiving user gives the invoice in place of
-- the supplier's 5405, which the nature register does not hold: 2403.
INSERT INTO GRLANTOP (ANTOP_NAT_OPER, ANTOP_DESCRICAO)
VALUES ('2403    ', 'COMPRA P/ COMERCIALIZACAO EM OPERACAO COM ST');
