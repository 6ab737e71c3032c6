-- The fiscal data of the demo supplier's imported steel sheets, which the
-- receiving screen of imported invoices reads in its line checks before it
-- saves the invoice as a receiving note.
INSERT INTO ENGAITFI (AITFI_COD_ITEM, AITFI_CLASSE, AITFI_DESCRICAO, AITFI_NBMSH)
SELECT I.ITEM, 'CHAPAS         ', 'Chapa de aço laminada a quente', '72085100       ' FROM (
  SELECT 'CHAPA-ACO-2MM   ' AS ITEM UNION ALL SELECT 'CHAPA-ACO-3MM   ') I
WHERE NOT EXISTS (SELECT 1 FROM ENGAITFI F WHERE F.AITFI_COD_ITEM = I.ITEM);
-- The sheets' classification among the unit's fiscal classifications, where
-- the receiving screen checks the NCM of an imported invoice's line.
INSERT INTO GRLACLFI (ACLFI_EMPRESA, ACLFI_UNIDADE, ACLFI_CLASS_FISCAL, ACLFI_DESC_CLASS_F, ACLFI_COD_REDU)
SELECT '01', 'MATRIZ  ', '72085100       ', 'Laminados planos de ferro ou aço', '  '
WHERE NOT EXISTS (SELECT 1 FROM GRLACLFI WHERE ACLFI_EMPRESA = '01' AND ACLFI_UNIDADE = 'MATRIZ  '
  AND ACLFI_CLASS_FISCAL = '72085100       ');
-- The unit's classes of fiscal operation codes for entries (CHK00143
-- positions 113-124: in the state, from another state, from abroad) as the
-- fiscal operation codes carry them (1102 is of class "1000"), so that the
-- line checks of the receiving screen and of the interface manager accept
-- an entry in the state; the rest of the record stays.
UPDATE GRLAPRMS SET APRMS_REGISTRO = SUBSTR(APRMS_REGISTRO, 1, 112) || '100020003000' || SUBSTR(APRMS_REGISTRO, 125)
WHERE APRMS_ROTINA = 'CHK00143' AND APRMS_EMPRESA = '01' AND APRMS_UNIDADE = 'MATRIZ  ';
-- The unit's default application code (CHK00142 positions 41-55, "ADMIN"),
-- which a line of an imported invoice without an application code takes.
INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_STATUS, AAPLC_ABREVIADA)
SELECT 'ADMIN          ', 'A', 'Administração'
WHERE NOT EXISTS (SELECT 1 FROM GRLAAPLC WHERE AAPLC_CODIGO = 'ADMIN          ');
