-- The lot numbers of the NF-e text layout (SLSI0002): the series "LNE",
-- none handed out yet. The demo's invoices S 7901 and S 7902 (sales-nfe-xml.sql)
-- and its parameter file schema/demo/nfe/VNDLCNFE serve the text layout too:
-- `erp-batch --params schema/demo/nfe/VNDLCNFE SLSI0002` writes the lot file
-- var/nfe/0000000001-env-lot.TXT.
INSERT INTO GRLANUMS (ANUMS_EMPRESA, ANUMS_UNIDADE, ANUMS_SERIE, ANUMS_ULT_NUM)
SELECT '01', 'MATRIZ  ', 'LNE', '0000000000'
WHERE NOT EXISTS (SELECT 1 FROM GRLANUMS WHERE ANUMS_EMPRESA = '01' AND ANUMS_UNIDADE = 'MATRIZ  '
                  AND ANUMS_SERIE = 'LNE');
