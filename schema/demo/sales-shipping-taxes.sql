-- The shipping-order demo (sales-shipping-order.sql) invoices a taxed sale: its
-- sales order 0000000610 goes to the destination "RT" (resale, taxed),
-- whose operation type V02 charges ICMS and IPI on the invoice and whose
-- fiscal operation code 5104 charges ICMS, IPI, PIS and COFINS on every
-- line (PIS and COFINS on a base without the ICMS). The other demos keep
-- the reseller destination "RV", type V01 and codes 5101/5102 as they are.

-- Operation type V02: an outgoing sale like V01 (receivables, the order's
-- quantity and value deducted) with ICMS (rule 3) and IPI (rule 5).
INSERT INTO GRLANATO (ANATO_EMPRESA, ANATO_UNIDADE, ANATO_CODIGO, ANATO_DESCRICAO, ANATO_REGRAS, ANATO_COD_AUX,
  ANATO_TEXTO, ANATO_TIPO)
VALUES ('01', 'MATRIZ  ', 'V02', 'Venda tributada', 'SNSNSN  SSN', '   ', '01', 'S');
-- Its invoices: model 55 with instalments, ICMS and IPI.
INSERT INTO GRLATINF (ATINF_EMPRESA, ATINF_UNIDADE, ATINF_TIPO_NOTA, ATINF_MODELO, ATINF_DUPLICATA, ATINF_ICMS,
  ATINF_ISS, ATINF_IPI, ATINF_SUFRAMA, ATINF_FINALIDADE, ATINF_INDPRES, ATINF_PERC_REDUTOR)
VALUES ('01', 'MATRIZ  ', 'V02', '55', 'S', 'S', 'N', 'S', 'N', '1', '1', 0);

-- The destination, without financial expenses, and its sale type (the
-- invoice lines screen shows it).
INSERT INTO GRLATPFI (ATPFI_CODIGO, ATPFI_DESCRICAO, ATPFI_ABREVIADA, ATPFI_DESP_FIN)
VALUES ('RT', 'Venda para revenda tributada', 'Revenda tributada', 'N');
INSERT INTO GRLATPVE (ATPVE_CODIGO, ATPVE_ABREVIADA) VALUES ('RT', 'Revenda tributada');

-- Its operation in São Paulo: type V02, nature 5101, code 5104 for the
-- national goods (provenance "0") and for any other.
INSERT INTO GRLANTDS (ANTDS_EMPRESA, ANTDS_UNIDADE, ANTDS_DESTINO, ANTDS_UF, ANTDS_PROCEDENCIA, ANTDS_NATUREZA,
  ANTDS_TEXTO, ANTDS_COD_FISCAL, ANTDS_COD_ALTERN) VALUES
  ('01', 'MATRIZ  ', 'RT', 'SP', ' ', 'V02', '5101    ', '5104', '5104'),
  ('01', 'MATRIZ  ', 'RT', 'SP', '0', 'V02', '5101    ', '5104', '5104');

-- Code 5104: active (rules 1, 2), stock posted (20), PIS (28), COFINS (29),
-- IPI (30) and ICMS (31) charged, every base whole.
INSERT INTO GRLACFRG (ACFRG_EMPRESA, ACFRG_UNIDADE, ACFRG_CODIGO, ACFRG_DESCRICAO, ACFRG_GRUPO, ACFRG_REGRAS,
  ACFRG_PERC_IPI, ACFRG_PERC_ICMS, ACFRG_PERC_PIS, ACFRG_PERC_COFINS, ACFRG_PERC_SUBST)
VALUES ('01', 'MATRIZ  ', '5104', 'Venda de mercadoria de terceiros, tributada', '5000',
  'SSNNNNNNNNNNSNNNNNNSNNNNNNNSSSSNNNNNNNNNNNNNNNNN', 100, 100, 100, 100, 100);
INSERT INTO GRLACFNT (ACFNT_EMPRESA, ACFNT_UNIDADE, ACFNT_CODIGO, ACFNT_NATUREZA)
VALUES ('01', 'MATRIZ  ', '5104', '5101    ');
INSERT INTO GRLACOFI (ACOFI_EMPRESA, ACOFI_UNIDADE, ACOFI_CODIGO, ACOFI_DESC_RED, ACOFI_NAT_OPER_RED,
  ACOFI_INTEGRA_ICMS, ACOFI_IPI_INT_SUBT)
SELECT '01', 'MATRIZ  ', '5104', 'Venda de mercadoria de terceiros', '5104    ', 'N', 'N'
WHERE NOT EXISTS (SELECT 1 FROM GRLACOFI WHERE ACOFI_EMPRESA = '01' AND ACOFI_UNIDADE = 'MATRIZ  '
  AND ACOFI_CODIGO = '5104');
-- The tax situations under it: the screws taxed (ICMS 00, IPI 50, PIS and
-- COFINS 01); the freight charged on the invoice bears ICMS (00), no IPI.
INSERT INTO GRLATRIB (ATRIB_EMPRESA, ATRIB_UNIDADE, ATRIB_CLASSE, ATRIB_COD_FISCAL, ATRIB_CST_PIS,
  ATRIB_CST_COFINS, ATRIB_CST_IPI, ATRIB_CST_ICMS, ATRIB_CSOSN, ATRIB_PERC_SUBST, ATRIB_MVA, ATRIB_OBS_GRUPO,
  ATRIB_OBS_CODIGO) VALUES
  ('01', 'MATRIZ  ', '73181500       ', '5104', '01', '01', '50', '00', '000', 0, 0, ' ', '   '),
  ('01', 'MATRIZ  ', '00             ', '5104', '01', '01', '53', '00', '000', 0, 0, ' ', '   ');

-- Sales order 610 (the shipping order's) goes to the new destination.
UPDATE VNDAPECD SET APECD_DESTINO = 'RT'
WHERE APECD_EMPRESA = '01' AND APECD_UNIDADE = 'MATRIZ  ' AND APECD_PEDIDO = '0000000610';
UPDATE VNDAPEPC SET APEPC_DESTINO = 'RT'
WHERE APEPC_EMPRESA = '01' AND APEPC_UNIDADE = 'MATRIZ  ' AND APEPC_PEDIDO = '0000000610';
