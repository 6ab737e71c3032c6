-- The fiscal file's block C reads every booked issued-invoice line with its
-- item's fiscal classification (CSTADCIT): the output register demo's items
-- (80-output-register.sql) gain theirs, so invoices S 8001 to 8003 reach
-- block C after the README's TXBI0003 run.
INSERT INTO CSTADCIT (ADCIT_EMPRESA, ADCIT_UNIDADE, ADCIT_COD_ITEM, ADCIT_TIPO_ITEM, ADCIT_CLASS_FISCAL)
VALUES ('01', 'MATRIZ  ', 'ROLAMENTO-6204  ', '00', '8482.10.10     '),
       ('01', 'MATRIZ  ', 'FRETE-80        ', '09', '00             ');
