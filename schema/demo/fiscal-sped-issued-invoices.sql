-- The fiscal file's block C reads every booked issued-invoice line with its
-- item's fiscal classification (CSTADCIT): the output register demo's items
-- (fiscal-output-register.sql) gain theirs, so invoices S 8001 to 8003 reach
-- block C after the README's TXBI0003 run.
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_TIPO_ITEM, ADCIT_CLASS_FISCAL)
VALUES ('01', 'MATRIZ  ', 'ROLAMENTO-6204  ', '00', '8482.10.10     '),
       ('01', 'MATRIZ  ', 'FRETE-80        ', '09', '00             ');
-- The invoices' totals (VL_DOC of C100): goods, freight and IPI less the
-- discount, as their lines hold them.
UPDATE VNDANFCD SET ANFCD_TOT_NOTA = 1715.25
WHERE ANFCD_EMPRESA = '01' AND ANFCD_UNIDADE = 'MATRIZ  ' AND ANFCD_TIPO_NOTA = 'S' AND ANFCD_NUM_NOTA = '0000008001';
UPDATE VNDANFCD SET ANFCD_TOT_NOTA = 52.50
WHERE ANFCD_EMPRESA = '01' AND ANFCD_UNIDADE = 'MATRIZ  ' AND ANFCD_TIPO_NOTA = 'S' AND ANFCD_NUM_NOTA = '0000008002';
UPDATE VNDANFCD SET ANFCD_TOT_NOTA = 145.00
WHERE ANFCD_EMPRESA = '01' AND ANFCD_UNIDADE = 'MATRIZ  ' AND ANFCD_TIPO_NOTA = 'S' AND ANFCD_NUM_NOTA = '0000008003';
