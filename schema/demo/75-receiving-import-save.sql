-- The fiscal data of the demo supplier's imported steel sheets, which the
-- receiving screen of imported invoices reads in its line checks before it
-- saves the invoice as a receiving note.
INSERT INTO ENGAITFI (AITFI_COD_ITEM, AITFI_CLASSE, AITFI_DESCRICAO, AITFI_NBMSH)
SELECT I.ITEM, 'CHAPAS         ', 'Chapa de aço laminada a quente', '72085100       ' FROM (
  SELECT 'CHAPA-ACO-2MM   ' AS ITEM UNION ALL SELECT 'CHAPA-ACO-3MM   ') I
WHERE NOT EXISTS (SELECT 1 FROM ENGAITFI F WHERE F.AITFI_COD_ITEM = I.ITEM);
-- The fiscal operation code 1102 in the class of entries in the state as the
-- unit's fiscal parameters (CHK00143) name it, so that the line checks of
-- the receiving screen and of the interface manager accept it.
UPDATE GRLACFRG SET ACFRG_GRUPO = '1   '
WHERE ACFRG_EMPRESA = '01' AND ACFRG_UNIDADE = 'MATRIZ  ' AND ACFRG_CODIGO = '1102';
-- The unit's default application code (CHK00142 positions 41-55, "ADMIN"),
-- which a line of an imported invoice without an application code takes.
INSERT INTO GRLAAPLC (AAPLC_CODIGO, AAPLC_STATUS, AAPLC_ABREVIADA)
SELECT 'ADMIN          ', 'A', 'Administração'
WHERE NOT EXISTS (SELECT 1 FROM GRLAAPLC WHERE AAPLC_CODIGO = 'ADMIN          ');
