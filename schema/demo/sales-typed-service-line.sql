-- A service billed on an invoice typed at the terminal: the installation
-- service SERV-INSTALACAO (sales data of a service, sales-lines.sql)
-- becomes a service line taxed by ISS under the fiscal operation code 5933.
--
-- The unit's ISS rate, which a service line takes (CHK00241 positions
-- 101-104, digits 2.2): 5 %.
UPDATE GRLAPRMS SET APRMS_REGISTRO = SUBSTR(APRMS_REGISTRO || '                                                                                                    ', 1, 100) || '0500'
WHERE APRMS_ROTINA = 'CHK00241' AND APRMS_EMPRESA = '01' AND APRMS_UNIDADE = 'MATRIZ  ';

-- Code 5933, a service taxed by the municipality's ISS: active (rules 1,
-- 2), no stock moved, neither IPI nor ICMS, PIS (38) and COFINS (43)
-- charged, every base whole; its nature is that of the demo's sales (5101).
INSERT INTO GRLACFRG (ACFRG_EMPRESA, ACFRG_UNIDADE, ACFRG_CODIGO, ACFRG_DESCRICAO, ACFRG_GRUPO, ACFRG_REGRAS,
  ACFRG_PERC_IPI, ACFRG_PERC_ICMS, ACFRG_PERC_PIS, ACFRG_PERC_COFINS, ACFRG_PERC_SUBST)
SELECT '01', 'MATRIZ  ', '5933', 'Prestação de serviço tributado pelo ISSQN', '5000',
  'SSNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNSNNNNSNNNNN', 100, 100, 100, 100, 100
WHERE NOT EXISTS (SELECT 1 FROM GRLACFRG WHERE ACFRG_EMPRESA = '01' AND ACFRG_UNIDADE = 'MATRIZ  '
  AND ACFRG_CODIGO = '5933');
INSERT INTO GRLACFNT (ACFNT_EMPRESA, ACFNT_UNIDADE, ACFNT_CODIGO, ACFNT_NATUREZA)
SELECT '01', 'MATRIZ  ', '5933', '5101    '
WHERE NOT EXISTS (SELECT 1 FROM GRLACFNT WHERE ACFNT_EMPRESA = '01' AND ACFNT_UNIDADE = 'MATRIZ  '
  AND ACFNT_CODIGO = '5933');

-- The services' class under 5933: no ICMS (41), IPI outside its field
-- (53), PIS and COFINS taxed (01); its approximate taxes 16.33 %; and the
-- service list item of an installation of equipment (LC 116, item 14.06),
-- which the NF-e's ISSQN group carries.
INSERT INTO GRLATRIB (ATRIB_EMPRESA, ATRIB_UNIDADE, ATRIB_CLASSE, ATRIB_COD_FISCAL, ATRIB_CST_PIS,
  ATRIB_CST_COFINS, ATRIB_CST_IPI, ATRIB_CST_ICMS, ATRIB_CSOSN, ATRIB_PERC_SUBST, ATRIB_MVA, ATRIB_OBS_GRUPO,
  ATRIB_OBS_CODIGO)
SELECT '01', 'MATRIZ  ', '00             ', '5933', '01', '01', '53', '41', '000', 0, 0, ' ', '   '
WHERE NOT EXISTS (SELECT 1 FROM GRLATRIB WHERE ATRIB_EMPRESA = '01' AND ATRIB_UNIDADE = 'MATRIZ  '
  AND ATRIB_CLASSE = '00             ' AND ATRIB_COD_FISCAL = '5933');
INSERT INTO GRLABENF (ABENF_EMPRESA, ABENF_UNIDADE, ABENF_CLASSE, ABENF_COD_FISCAL, ABENF_COD_BENEF,
  ABENF_COD_ENQ, ABENF_MOT_DESON, ABENF_PERC_DIF, ABENF_PERC_TRIB)
SELECT '01', 'MATRIZ  ', '00             ', '5933', '', '999', '  ', 0, 16.33
WHERE NOT EXISTS (SELECT 1 FROM GRLABENF WHERE ABENF_EMPRESA = '01' AND ABENF_UNIDADE = 'MATRIZ  '
  AND ABENF_CLASSE = '00             ' AND ABENF_COD_FISCAL = '5933');
UPDATE GRLACLFI SET ACLFI_COD_LST = '1406'
WHERE ACLFI_EMPRESA = '01' AND ACLFI_UNIDADE = 'MATRIZ  ' AND ACLFI_CLASS_FISCAL = '00             '
  AND COALESCE(ACLFI_COD_LST, ' ') IN (' ', '', '0000');
